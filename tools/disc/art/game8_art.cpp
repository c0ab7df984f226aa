#include "tools/disc/art/game8_art.h"

#include <algorithm>
#include <array>

#include "games/sliding_puzzle/game8_layout.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::sliding_puzzle::layout;
using namespace art::palette;
using art::Box;

constexpr int kButton = 40;  // the shuffle button and each of its frames

// The strips of the captions: under the shuffle button, under the preview, over the clock.
constexpr Box kShuffleCaption{6, 290, 96, 308};
constexpr Box kPreviewCaption{512, 124, 617, 142};
constexpr Box kClockCaption{512, 334, 617, 354};
constexpr gfx::Rect kClockPlaque{522, 356, 78, 34};

// Gold lettering with a dark halo, as large as fits the strip.
void Caption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip) {
  const int em = lettering.FittingEm(utf8, 16, 10, true, strip.width() - 6);
  art::Letters(target, lettering.Ink(utf8, em, true, strip.cx(), strip.cy()), kGoldLight, kShadow, 3, 0.9);
}

// A gold frame just outside `area` with a shadow under it; the picture fills the inside.
void PictureFrame(gfx::Bitmap& target, const gfx::Rect& area) {
  const Box frame = art::BoxOf(area).Inset(-4);
  art::DropShadow(target, art::RoundRect(frame, 4), 1.5, 2.5, 3, 0.65);
  art::GoldFrame(target, frame, 4, 3, false);
  art::Fill(target, art::RoundRect(art::BoxOf(area), 0), kOutline);
}

// The parchment plaque the clock's black digits stand on, in a gold frame.
void ClockPlaque(gfx::Bitmap& target) {
  const Box card = art::BoxOf(kClockPlaque);
  art::CardFrame(target, card, 6, 2, false);
  const Box inner = card.Inset(3);
  art::Fill(target, art::RoundRect(inner, 4), art::Vertical(inner, 0xFFFFF7DEu, kParchmentShade));
}

// The nine cells of the little puzzle on the shuffle button, row by row: a picture of an
// evening over the dunes, its colours by cell.
constexpr std::array<gfx::Pixel, 9> kCellColours = {kSkyViolet, kSkyRose, kSkyViolet, kSkyEmber, kSun,
                                                    kSkyEmber,  kSand,    kSandShade, kSand};
// Where the white blank stands in the nine frames: once round the rim, then the middle.
constexpr std::array<int, 9> kBlankWalk = {0, 1, 2, 5, 8, 7, 6, 3, 4};
constexpr int kSolvedBlank = 8;  // the still look: the little puzzle solved

// The shuffle button, 40x40, on `ground` (the background under it): a gold frame round a
// teal glaze holding a 3x3 puzzle whose blank stands in cell `blank`.
gfx::Bitmap ShuffleButton(const gfx::Bitmap& ground, int blank) {
  gfx::Bitmap button = ground;
  const Box card{1, 1, kButton - 1.0, kButton - 1.0};
  art::CardFrame(button, card, 6, 2, false);
  const Box face = card.Inset(3);
  art::GlazedTile(button, face, 4, kTeal, false);
  constexpr double kCell = 9, kGap = 1.5;
  const double left = face.cx() - (3 * kCell + 2 * kGap) / 2, top = face.cy() - (3 * kCell + 2 * kGap) / 2;
  for (int c = 0; c < 9; ++c) {
    const Box cell{left + (c % 3) * (kCell + kGap), top + (c / 3) * (kCell + kGap), 0, 0};
    const Box box{cell.left, cell.top, cell.left + kCell, cell.top + kCell};
    const gfx::Pixel colour = c == blank ? kWhite : kCellColours[static_cast<std::size_t>(c)];
    art::Fill(button, art::RoundRect(box, 1.5), art::Vertical(box, art::Lighter(colour, 0.25), colour));
    art::Stroke(button, art::RoundRect(box, 1.5), 0.6, kOutline, 0.6);
  }
  return button;
}

// The new-game card inside its narrow hot spot: a gold-framed parchment card, an emerald
// glaze with a white star at the top and "لعبة جديدة" on two lines beneath. Lit, the frame
// glows, the parchment and the glaze warm and a glint shines on the corner.
void NewGameCard(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, bool lit) {
  const Box card = art::BoxOf(area).Inset(1);
  art::CardFrame(target, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 4),
            art::Vertical(inner, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  const art::CardName name = art::SetCardName(lettering, "لعبة جديدة", true, 12, inner.width() - 1);
  const double strip = name.height() + 3;
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  art::GlazedTile(target, tile, 3, kEmerald, lit);
  const double r = std::min(tile.width(), tile.height()) * 0.36;
  art::Fill(target, art::Grow(art::Star(tile.cx(), tile.cy(), r, r * 0.45, 8, 0), 0.8), kOutline, 0.6);
  art::Fill(target, art::Star(tile.cx(), tile.cy(), r, r * 0.45, 8, 0), art::Vertical(tile, kWhite, kGoldLight));
  const art::Mask ink = art::CardNameInk(lettering, name, inner.cx(), inner.bottom - strip / 2);
  art::Letters(target, ink, lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(target, card.right - 4, card.top + 4, 4.5);
}

// The screen without its lit new-game card.
gfx::Bitmap Drawing(art::Lettering& lettering) {
  const gfx::Rect panel = layout::kBoardPanel;
  const gfx::Rect title{panel.left, 0, panel.width, panel.top - 4};
  gfx::Bitmap screen = art::DrawGameBackdrop(
      layout::kBackground.width, layout::kBackground.height,
      {title, layout::kNewGameArt, {6, 240, 90, 70}, layout::kExitButtons,
       {508, 30, 112, 116}, {508, 330, 112, 64}},
      art::Vec{565, 226});
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(8).name, {static_cast<double>(panel.left), 0, panel.left + 400.0, panel.top - 6.0});
  art::DrawBoardFrame(screen, panel.left, panel.top);
  PictureFrame(screen, layout::kPreview);
  Caption(screen, lettering, "الصورة", kPreviewCaption);
  ClockPlaque(screen);
  Caption(screen, lettering, "الوقت", kClockCaption);
  Caption(screen, lettering, "تغيير", kShuffleCaption);
  return screen;
}

}  // namespace

void BuildGame8Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame8";
  fs::create_directories(folder);

  const gfx::Bitmap base = Drawing(lettering);
  const gfx::Bitmap ground = art::Crop(base, layout::kShuffleButton);
  gfx::Bitmap screen = base;
  // The still look is drawn into the background too, for the moment before ma1 gets it.
  gfx::Canvas(screen).Draw(layout::kShuffleButton.left, layout::kShuffleButton.top, ShuffleButton(ground, kSolvedBlank));
  NewGameCard(screen, lettering, layout::kNewGameArea, false);
  gfx::Bitmap lit = screen;
  art::DrawLitInside(lit, layout::kNewGameArt, [&](gfx::Bitmap& b) { NewGameCard(b, lettering, layout::kNewGameArea, true); });
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image5.png", art::Crop(lit, layout::kNewGameArt));

  gfx::WritePng(folder / "Image1.png", ShuffleButton(ground, kSolvedBlank));
  gfx::Bitmap sheet(3 * kButton, 3 * kButton);
  for (int f = 0; f < 9; ++f) {
    const gfx::Bitmap frame = ShuffleButton(ground, kBlankWalk[static_cast<std::size_t>(f)]);
    gfx::Canvas(sheet).Draw((f % 3) * kButton, (f / 3) * kButton, frame);
  }
  gfx::WritePng(folder / "ma2.png", sheet);

  gfx::WritePng(folder / "out1.png", art::DrawExitButton(layout::kExitButtons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(layout::kExitButtons.width, true));
}

}  // namespace varendal::disc
