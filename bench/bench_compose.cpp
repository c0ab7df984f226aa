// Composing one whole 640x480 frame of a board screen (all of it marked as changed, as when
// the screen opens): a background, a board panel with its own background, and 64 tiles of
// 48x48, the last drawn with a dotted owner mark.
#include <benchmark/benchmark.h>

#include "platform/backend/headless_backend.h"
#include "platform/text/font_library.h"
#include "platform/ui/application.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace {

using namespace varendal;

gfx::Bitmap Pattern(int width, int height, int seed) {
  gfx::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(x + seed), static_cast<std::uint8_t>(y * 2),
                                      static_cast<std::uint8_t>((x ^ y) + seed)));
  return bitmap;
}

void BM_ComposeBoardScreen(benchmark::State& state) {
  backend::HeadlessBackend headless;
  text::FontLibrary fonts;
  ui::Application app(headless, fonts);
  ui::Form& form = app.CreateForm<ui::Form>("TFgame1");
  ui::Image& background = ui::Create<ui::Image>(form, "m1");
  background.SetBounds(0, 0, 640, 480);
  background.SetPicture(Pattern(640, 480, 1));
  ui::Panel& board = ui::Create<ui::Panel>(form, "pm1");
  board.SetBounds(120, 40, 400, 400);
  ui::Image& panel_background = ui::Create<ui::Image>(board, "Image1");
  panel_background.SetBounds(0, 0, 400, 400);
  panel_background.SetPicture(Pattern(400, 400, 2));
  for (int n = 1; n <= 64; ++n) {
    ui::Image& tile = ui::Create<ui::Image>(board, "tile" + std::to_string(n));
    tile.SetBounds((n - 1) % 8 * 50 + 1, (n - 1) / 8 * 50 + 1, 48, 48);
    tile.SetPicture(Pattern(48, 48, n));
  }
  ui::Label& counter = ui::Create<ui::Label>(form, "Label7");
  counter.SetBounds(20, 20, 60, 30);
  counter.font = {"Read01", 19, 0, true, gfx::MakePixel(255, 255, 0)};
  counter.SetCaption("32");
  form.Show();
  for (auto _ : state) {
    app.Invalidate();
    const gfx::Bitmap& frame = app.Compose();
    benchmark::DoNotOptimize(frame.pixels().data());
  }
}
BENCHMARK(BM_ComposeBoardScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
