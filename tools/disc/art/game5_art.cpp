#include "tools/disc/art/game5_art.h"

#include <cmath>

#include "games/jigsaw/game5_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/jigsaw_places.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::jigsaw::layout;
using namespace art::palette;
using art::Box;

constexpr gfx::Pixel kGrout = 0xFF2A1812u;  // the seams between the places, as on the picture board

gfx::Rect InScreen(const gfx::Rect& in_panel) { return in_panel.Offset(layout::kBoardPanel.left, layout::kBoardPanel.top); }

// The captions beside the board: gold lettering with a soft shadow, centred in `strip`.
void Caption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip) {
  const int em = lettering.FittingEm(utf8, 16, 10, true, strip.width() - 4);
  const art::Mask ink = lettering.Ink(utf8, em, true, strip.cx(), strip.cy());
  art::Mask shadow = art::Shifted(art::Padded(ink, 4), 1, 1);
  art::Blur(shadow, 2);
  art::FillMask(target, shadow, kShadow, 0.8);
  art::FillMask(target, ink, art::Linear({0, static_cast<double>(ink.area.top)}, {0, static_cast<double>(ink.area.bottom())},
                                         {{0, 0xFFFFF6D0u}, {0.55, kGoldLight}, {1, kGold}}));
}

// A gold frame just outside `area`, with a drop shadow, the grout inside it.
void FramedWell(gfx::Bitmap& target, const gfx::Rect& area, double rim) {
  const Box inside = art::BoxOf(area);
  const Box frame = inside.Inset(-rim);
  art::DropShadow(target, art::RoundRect(frame, rim), 1.5, 2.5, 3, 0.65);
  art::GoldFrame(target, frame, rim, rim - 2, false);
  art::Fill(target, art::RoundRect(inside, 0), kGrout);
}

// A small card inside `card`: its gold frame and the parchment within (lighter when lit);
// returns the parchment's box.
Box SmallCard(gfx::Bitmap& target, const Box& card, bool lit) {
  art::CardFrame(target, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 4),
            art::Linear({0, inner.top}, {0, inner.bottom},
                        lit ? std::vector<art::Stop>{{0, 0xFFFFFBEAu}, {1, 0xFFFBE3A8u}}
                            : std::vector<art::Stop>{{0, kParchment}, {1, kParchmentShade}}));
  return inner;
}

// An arrow along the circle round cx, cy from angle `from` to `to` (clockwise), its head at `to`.
void TurningArrow(gfx::Bitmap& target, double cx, double cy, double r, double from, double to, double width, const art::Paint& paint) {
  const art::Vec tip{cx + r * std::cos(to), cy + r * std::sin(to)};
  const art::Vec along{-std::sin(to), std::cos(to)};
  const art::Vec across{std::cos(to), std::sin(to)};
  const double head = width * 1.6;
  art::Fill(target,
            art::Union(art::Arc(cx, cy, r, from, to, width),
                       art::Polygon({{tip.x + across.x * head, tip.y + across.y * head},
                                     {tip.x + along.x * head * 1.3, tip.y + along.y * head * 1.3},
                                     {tip.x - across.x * head, tip.y - across.y * head}})),
            paint);
}

// Two arrows chasing each other round a circle: the sign of changing the piece.
void ChangeSign(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel colour) {
  constexpr double kHalfTurn = 3.141592653589793;
  for (double start : {-0.35, kHalfTurn - 0.35}) {
    TurningArrow(target, cx, cy, r, start, start + kHalfTurn * 0.72, r * 0.32, art::Solid(colour));
  }
}

// The new-game card, narrow: the glazed emerald tile with an arrow turning round a red and
// a yellow piece, and "لعبة جديدة" on two lines beneath. Lit, it takes the lit looks.
void DrawNarrowNewGameCard(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, bool lit) {
  constexpr const char* kName = "لعبة جديدة";
  const Box card = art::BoxOf(area).Inset(1);
  const Box inner = SmallCard(target, card, lit);
  const art::CardName name = art::SetCardName(lettering, kName, true, 12, inner.width() - 1);
  const double strip = name.height() + 3;
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  art::GlazedTile(target, tile, 3, kEmerald, lit);
  const double cx = tile.cx(), cy = tile.cy(), r = std::min(tile.width(), tile.height()) * 0.36;
  const double width = std::max(2.0, r * 0.22);
  const art::Shape rim = art::Grow(art::Arc(cx, cy, r, -2.0, 3.55, width), 0.7);
  art::Fill(target, rim, kOutline, 0.7);
  TurningArrow(target, cx, cy, r, -2.0, 3.55, width, art::Linear({0, cy - r}, {0, cy + r}, {{0, kWhite}, {1, kGoldLight}}));
  const double pr = r * 0.42;
  art::Piece(target, cx - pr * 0.95, cy + pr * 0.1, pr, kPlayerRed);
  art::Piece(target, cx + pr * 0.95, cy + pr * 0.1, pr, kPlayerYellow);
  const art::Mask ink = art::CardNameInk(lettering, name, inner.cx(), inner.bottom - strip / 2);
  art::Letters(target, ink, lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(target, card.right - 4, card.top + 4, 4.5);
}

// The "change" button inside its hot spot: a parchment card with the sign and "تغيير";
// lit, the card takes the lit looks.
void DrawChangeButton(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, bool lit) {
  constexpr const char* kName = "تغيير";
  const Box card = art::BoxOf(area).Inset(1);
  const Box inner = SmallCard(target, card, lit);
  const gfx::Pixel ink = lit ? kInkLit : kInk;
  // The sign on the right, where the reading starts, the word to its left.
  const double sign_r = inner.height() * 0.26;
  const double sign_x = inner.right - 4 - sign_r;
  ChangeSign(target, sign_x, inner.cy(), sign_r, lit ? kInkLit : kEmerald);
  const double text_left = inner.left + 2, text_right = sign_x - sign_r - 4;
  const int em = lettering.FittingEm(kName, 17, 10, true, text_right - text_left);
  art::Letters(target, lettering.Ink(kName, em, true, (text_left + text_right) / 2, inner.cy()), ink, kWhite, 0, 0);
  if (lit) art::Glint(target, card.right - 4, card.top + 4, 5);
}

// The look of a place without its piece, of the tray and of the drag image before any
// piece: an indigo glazed tile with a golden "؟".
gfx::Bitmap DrawQuestionTile(art::Lettering& lettering) {
  constexpr int kSize = kJigsawPiece;
  gfx::Bitmap tile(kSize, kSize, kGrout);
  art::GlazedTile(tile, {0, 0, static_cast<double>(kSize), static_cast<double>(kSize)}, 4, kIndigo, false);
  // The glaze catches the light along the upper left.
  art::Fill(tile, art::Ellipse(kSize * 0.34, kSize * 0.18, kSize * 0.3, kSize * 0.1),
            art::Linear({0, kSize * 0.08}, {0, kSize * 0.28}, {{0, art::WithAlpha(kWhite, 0.14)}, {1, art::WithAlpha(kWhite, 0.0)}}));
  const art::Mask mark = lettering.Ink("؟", 46, true, kSize / 2.0, kSize / 2.0 + 1);
  art::Mask shadow = art::Shifted(art::Padded(mark, 4), 1, 2);
  art::Blur(shadow, 2);
  art::FillMask(tile, shadow, kShadow, 0.7);
  art::FillMask(tile, mark, art::Linear({0, static_cast<double>(mark.area.top)}, {0, static_cast<double>(mark.area.bottom())},
                                        {{0, 0xFFFFF6D0u}, {0.55, kGoldLight}, {1, kGold}}));
  return tile;
}

// Where the screen's captions lie: above the preview, the clock and the tray.
constexpr Box kPreviewCaption{8, 30, 108, 50};
constexpr Box kClockCaption{8, 290, 108, 310};
constexpr gfx::Rect kClockWell{24, 313, 64, 30};
gfx::Rect TrayCaption() { return InScreen({414, 50, 94, 34}); }

// The screen's drawing without its two lit-able buttons, the panel's part included.
gfx::Bitmap Drawing(art::Lettering& lettering) {
  const gfx::Rect panel = layout::kBoardPanel;
  const Box title{static_cast<double>(panel.left), 0, panel.left + 400.0, panel.top - 6.0};
  // The moon stands in the corner above the help button.
  const art::Vec moon{604, 21};
  gfx::Bitmap screen = art::DrawGameBackdrop(
      layout::kBackground.width, layout::kBackground.height,
      {{panel.left, 0, 400, panel.top}, layout::kPreview.Offset(0, -26), layout::kNewGameArt, layout::kExitButtons,
       {8, 290, 100, 56}, InScreen(layout::kHelpButtons), TrayCaption(), InScreen(layout::kTray), InScreen(layout::kChangeArt)},
      moon);
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(5).name, title);
  art::DrawBoardFrame(screen, panel.left, panel.top);
  FramedWell(screen, layout::kPreview, 4);
  Caption(screen, lettering, "الصورة", kPreviewCaption);
  art::DrawCounterWell(screen, kClockWell);
  Caption(screen, lettering, "الوقت", kClockCaption);
  FramedWell(screen, InScreen(layout::kTray), 5);
  Caption(screen, lettering, "القطعة", art::BoxOf(TrayCaption()));
  return screen;
}

}  // namespace

void BuildGame5Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame5";
  fs::create_directories(folder);

  const gfx::Bitmap base = Drawing(lettering);
  const gfx::Rect change = InScreen(layout::kChangeButton);
  gfx::Bitmap screen = base;
  DrawNarrowNewGameCard(screen, lettering, layout::kNewGameArea, false);
  DrawChangeButton(screen, lettering, change, false);
  // The lit looks are the plain drawing with the lit card inside the lit art only.
  gfx::Bitmap lit = screen;
  art::DrawLitInside(lit, layout::kNewGameArt, [&](gfx::Bitmap& b) {
    b = base;
    DrawNarrowNewGameCard(b, lettering, layout::kNewGameArea, true);
  });
  art::DrawLitInside(lit, InScreen(layout::kChangeArt), [&](gfx::Bitmap& b) {
    b = base;
    DrawChangeButton(b, lettering, change, true);
  });
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image6.png", art::Crop(lit, layout::kNewGameArt));
  gfx::WritePng(folder / "Image1.png", art::Crop(screen, layout::kBoardPanel));
  gfx::WritePng(folder / "Image4.png", art::Crop(lit, InScreen(layout::kChangeArt)));

  art::WriteExitAndHelpPairs(folder, lettering, layout::kExitButtons, layout::kHelpButtons);
  // One question-mark tile for the empty places, the lifted piece's place, the drag image
  // and the tray by design.
  const gfx::Bitmap tile = DrawQuestionTile(lettering);
  for (const char* name : {"ma1.png", "Image2.png", "mm2.png", "m22.png"}) gfx::WritePng(folder / name, tile);
}

}  // namespace varendal::disc
