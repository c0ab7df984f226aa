/*
 * Paints the film prompt and the film screen into bitmaps and saves them as PNG files. Both
 * pictures take their places from the film layout, so the painted buttons and panels line up with
 * the rectangles defined there. Painting goes from back to front, each step covering what lies
 * beneath: ground first, then film strips, then the window or picture frame, and the round buttons
 * last.
 */
#include "tools/disc/art/film_screens_art.h"

#include "competition/film_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/parchment_sheet.h"
#include "tools/disc/art/style.h"

namespace varendal::disc::art {
namespace {

using namespace palette;
namespace prompt = competition::layout::vidiob;
namespace screen = competition::layout::vidio;

constexpr gfx::Pixel kFilmBase = 0xFF2A1A22u;
constexpr gfx::Pixel kSprocket = 0xFFE9D8B0u;

// A strip of film over `strip`, its sprocket holes in a row along each long edge.
void FilmStrip(gfx::Bitmap& target, const Box& strip, bool upright) {
  DropShadow(target, RoundRect(strip, 2.5), 1.2, 2, 2, 0.6);
  Fill(target, RoundRect(strip, 2.5), Vertical(strip, Lighter(kFilmBase, 0.15), kFilmBase));
  const double along = upright ? strip.height() : strip.width();
  // Rounding the count down and then stretching the step spreads the holes evenly with no leftover
  // at the ends: a strip 100 long gets 11 holes, about 9.09 apart. A hole needs at least 9 pixels
  // of length.
  const int holes = static_cast<int>(along / 9);
  const double step = along / holes;
  for (int k = 0; k < holes; ++k) {
    // The half step centres a hole in its share of the strip, so both ends keep the same margin.
    const double at = step * (k + 0.5);
    for (const bool first_edge : {true, false}) {
      Box hole;
      if (upright) {
        const double x = first_edge ? strip.left + 2 : strip.right - 6;
        hole = {x, strip.top + at - 2, x + 4, strip.top + at + 2};
      } else {
        const double y = first_edge ? strip.top + 1.5 : strip.bottom - 5.5;
        hole = {strip.left + at - 2.2, y, strip.left + at + 2.2, y + 4};
      }
      Fill(target, RoundRect(hole, 1), kSprocket, 0.9);
    }
  }
}

// A round button as the exit's, in emerald, with a white triangle that says "play".
void DrawWatchBadge(gfx::Bitmap& target, double cx, double cy, double r) {
  RoundButton(target, cx, cy, r, 0xFF4FBF7Cu, 0xFF14502Cu);
  // The triangle scales with the button: for r = 10, s is 4.2, its back edge stands 2.94 left of
  // the centre and its tip 4.2 right.
  const double s = r * 0.42;
  const Shape play = Polygon({{cx - s * 0.7, cy - s}, {cx + s, cy}, {cx - s * 0.7, cy + s}});
  DropShadow(target, play, r * 0.04, r * 0.07, 1, 0.6);
  Fill(target, play, kWhite);
  ButtonHighlight(target, cx, cy, r * 0.8);
}

}  // namespace

gfx::Bitmap DrawFilmPrompt() {
  gfx::Bitmap b = DrawParchmentSheet(prompt::kWidth, prompt::kHeight);
  const Box number = BoxOf(prompt::kFilmNumber);
  // The strip runs across the number; its window is paper, for the ink of the digits.
  FilmStrip(b, {number.left - 20, number.top - 6, number.right + 2, number.bottom + 6}, false);
  // Painted after the strip, which would otherwise cover it. The strip reaches 6 pixels above and
  // below the number and its holes end 5.5 pixels in, so they stay clear of the digits.
  const Box window = number.Inset(2, 0);
  Fill(b, RoundRect(window, 1.5), Vertical(window, kParchment, kParchmentShade));
  Stroke(b, RoundRect(window, 1.5), 1, kGoldDark, 0.8);
  const Box watch = BoxOf(prompt::kWatch), decline = BoxOf(prompt::kDecline);
  // Half the height less 2 keeps the button's rim 2 pixels inside the hot spot at top and bottom.
  DrawWatchBadge(b, watch.cx(), watch.cy(), watch.height() / 2 - 2);
  DrawExitBadge(b, decline.cx(), decline.cy(), decline.height() / 2 - 2);
  return b;
}

gfx::Bitmap DrawFilmScreen() {
  const Box whole = BoxOf(screen::kBackground);
  gfx::Bitmap b(screen::kBackground.width, screen::kBackground.height);
  Fill(b, RoundRect(whole, 0), Vertical(whole, kSkyViolet, kShadow));
  GoldFrame(b, whole.Inset(2), 5, 2.5, false);
  const Box panel = BoxOf(screen::kFilmPanel);
  FilmStrip(b, {12, panel.top - 4, 30, panel.bottom + 4}, true);
  // Mirrors the left strip: on a screen 320 wide it spans 290 to 308, against 12 to 30.
  FilmStrip(b, {whole.right - 30, panel.top - 4, whole.right - 12, panel.bottom + 4}, true);
  DrawPictureFrame(b, screen::kFilmPanel);
  const Box exit = BoxOf(screen::kExit);
  DrawExitBadge(b, exit.cx(), exit.cy(), exit.height() / 2 - 1.5);
  return b;
}

void WriteFilmScreensArt(const std::filesystem::path& prompt_folder, const std::filesystem::path& screen_folder) {
  // Both pictures have the same file name, so the two folders must differ or the second would
  // replace the first.
  gfx::WritePng(prompt_folder / "Image1.png", DrawFilmPrompt());
  gfx::WritePng(screen_folder / "Image1.png", DrawFilmScreen());
}

}  // namespace varendal::disc::art
