// Drawing a 30-byte label at 19 pt bold (synthetic bold of a regular display font): the
// first time, when every glyph is rendered, and again, from the glyph cache.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/text/font_library.h"

namespace {

using namespace varendal;

constexpr std::string_view kLabel = "Which river is the longest? 42";
// The words, spaces and marks add up to 5+1+5+1+2+1+3+1+8+1+2 = 30 bytes, so a changed text of
// another length stops the build.
static_assert(kLabel.size() == 30);

const std::filesystem::path kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The face must match the name that Library registers; bold is asked for although only a regular
// file is registered, which forces the synthetic bold.
gfx::FontSpec LabelFont() {
  gfx::FontSpec font;
  font.face = "Read01";
  font.points = 19;
  font.bold = true;
  font.color = gfx::MakePixel(20, 20, 120);
  return font;
}

// The final false registers the file as the regular face; a failed registration marks the run as
// an error, yet the library is still returned.
std::unique_ptr<text::FontLibrary> Library(benchmark::State& state) {
  auto fonts = std::make_unique<text::FontLibrary>();
  if (!fonts->RegisterFontFile(kFontFile, "Read01", false)) state.SkipWithError("DejaVuSans.ttf is not installed");
  return fonts;
}

void BM_DrawLabelCold(benchmark::State& state) {
  gfx::Bitmap target(640, 480, gfx::MakePixel(255, 255, 255));
  for (auto _ : state) {
    // A fresh library each pass starts with no cached glyphs; making it and registering the font
    // stay untimed.
    state.PauseTiming();
    auto fonts = Library(state);
    state.ResumeTiming();
    fonts->DrawText(target, {0, 0, 640, 480}, 20, 20, LabelFont(), kLabel);
    benchmark::DoNotOptimize(target.pixels().data());
    state.PauseTiming();
    // Freed while the clock is paused; left to the end of the scope, its destruction would be
    // timed.
    fonts.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawLabelCold)->Unit(benchmark::kMicrosecond);

void BM_DrawLabelWarm(benchmark::State& state) {
  gfx::Bitmap target(640, 480, gfx::MakePixel(255, 255, 255));
  auto fonts = Library(state);
  // This untimed draw fills the glyph cache, so the loop times only cached drawing.
  fonts->DrawText(target, {0, 0, 640, 480}, 20, 20, LabelFont(), kLabel);
  for (auto _ : state) {
    fonts->DrawText(target, {0, 0, 640, 480}, 20, 20, LabelFont(), kLabel);
    benchmark::DoNotOptimize(target.pixels().data());
  }
}
BENCHMARK(BM_DrawLabelWarm)->Unit(benchmark::kMicrosecond);

void BM_MeasureLabelWarm(benchmark::State& state) {
  auto fonts = Library(state);
  const gfx::FontSpec font = LabelFont();
  fonts->TextWidth(font, kLabel);
  for (auto _ : state) benchmark::DoNotOptimize(fonts->TextWidth(font, kLabel));
}
BENCHMARK(BM_MeasureLabelWarm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
