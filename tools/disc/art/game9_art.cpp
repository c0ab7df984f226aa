#include "tools/disc/art/game9_art.h"

#include <algorithm>
#include <vector>

#include "games/peg_solitaire/game9_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::peg_solitaire::layout;
using namespace art::palette;

enum class Rule { kDiagonal, kStraight };

struct RuleButton {
  gfx::Rect area;
  Rule rule;
};
constexpr RuleButton kRuleButtons[] = {{layout::kDiagonalButton, Rule::kDiagonal},
                                       {layout::kStraightButton, Rule::kStraight}};

// The wells behind the numbers the screen writes, a little larger than their labels, and
// the strips of their captions above them.
constexpr gfx::Rect kPiecesWell{556, 73, 55, 37};
constexpr gfx::Rect kClockWell{556, 329, 58, 29};
constexpr art::Box kRulesCaption{20, 54, 111, 80};
constexpr art::Box kPiecesCaption{542, 48, 634, 71};
constexpr art::Box kClockCaption{542, 303, 634, 326};

// The peg of each rule: lapis for the diagonal jumps, gold for the straight ones.
gfx::Pixel PegColour(Rule rule) { return rule == Rule::kDiagonal ? 0xFF4F7FD0u : kGold; }

// The sign of a rule: a peg, the peg it jumps and the hole it lands in, along a diagonal or
// along a row, inside `box`.
void RuleSign(gfx::Bitmap& target, const art::Box& box, Rule rule, bool lit) {
  const double r = std::min(box.width(), box.height()) * 0.16;
  const bool diagonal = rule == Rule::kDiagonal;
  const art::Vec a{box.left + r + 1, diagonal ? box.bottom - r - 1 : box.cy()};
  const art::Vec c{box.right - r - 1, diagonal ? box.top + r + 1 : box.cy()};
  const art::Vec m{(a.x + c.x) / 2, (a.y + c.y) / 2};
  art::Fill(target, art::Circle(c.x, c.y, r * 0.9), lit ? 0xFF1A3A2Au : 0xFF5A3A22u, 0.85);
  art::Piece(target, m.x, m.y, r, PegColour(rule));
  art::Piece(target, a.x, a.y, r, PegColour(rule));
  // The jump, over the middle peg into the hole.
  const art::Vec top{m.x + (diagonal ? -r : 0), m.y - r * 2.2 + (diagonal ? -r * 0.6 : 0)};
  const gfx::Pixel arrow = lit ? kWhite : kInkLit;
  art::Fill(target, art::Curve({a.x, a.y - r}, top, {c.x, c.y - r}, 1.4), arrow, 0.9);
}

// A rule button inside `area`: a small card with the rule's sign on the right, where the
// reading starts, and its name to the left. Lit, the card turns emerald and glows.
void DrawRuleButton(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, Rule rule, bool lit) {
  const char* name = rule == Rule::kDiagonal ? "قفز قطري" : "قفز مستقيم";
  const art::Box card = art::BoxOf(area).Inset(1.5);
  const double radius = 5.5, band = 1.5;
  art::CardFrame(target, card, radius, band, lit);
  const art::Box inner = card.Inset(band + 1);
  const art::Shape face = art::RoundRect(inner, radius - band);
  if (lit) {
    art::Fill(target, face, art::Linear({0, inner.top}, {0, inner.bottom},
                                        {{0, art::Lighter(kEmerald, 0.35)}, {0.55, kEmerald}, {1, art::Darker(kEmerald, 0.3)}}));
  } else {
    art::Fill(target, face, art::Linear({0, inner.top}, {0, inner.bottom}, {{0, kParchment}, {1, kParchmentShade}}));
  }
  const double sign = inner.height() - 4;
  const art::Box sign_box{inner.right - 2 - sign, inner.top + 2, inner.right - 2, inner.bottom - 2};
  RuleSign(target, sign_box, rule, lit);
  const double text_left = inner.left + 2, text_right = sign_box.left - 2;
  const int em = lettering.FittingEm(name, 14, 9, true, text_right - text_left);
  const art::Mask ink = lettering.Ink(name, em, true, (text_left + text_right) / 2, inner.cy() + 0.5);
  if (lit) {
    art::Letters(target, ink, 0xFFFFF6E0u, 0xFF0E2A1Au, 1, 1.4);
    art::Glint(target, card.right - 4.5, card.top + 4.5, 5);
  } else {
    art::Letters(target, ink, kInk, kWhite, 0, 0);
  }
}

// A caption in the evening sky, in the gold of the screen's title.
void Caption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const art::Box& strip) {
  art::DrawGameTitle(target, lettering, utf8, strip);
}

// The screen's background; `before_card` gets it as it is before the new-game card and
// `before_buttons` before the rule buttons.
gfx::Bitmap Background(art::Lettering& lettering, gfx::Bitmap& before_card, gfx::Bitmap& before_buttons) {
  const gfx::Rect panel = layout::kBoardPanel;
  const art::Vec moon{590.0, 245.0};
  const std::vector<gfx::Rect> quiet = {{panel.left, 0, panel.width, panel.top}, layout::kLitSheet, layout::kExitButtons,
                                        layout::kHelpButtons, layout::kPictureButton, kPiecesWell, kClockWell,
                                        {534, 44, 100, 30}, {534, 300, 100, 30}};
  gfx::Bitmap screen =
      art::DrawBoardGameBackground(lettering, 9, panel, layout::kNewGameButton, quiet, moon, before_card);
  Caption(screen, lettering, "طريقة القفز", kRulesCaption);
  Caption(screen, lettering, "القطع الباقية", kPiecesCaption);
  Caption(screen, lettering, "الوقت", kClockCaption);
  art::DrawCounterWell(screen, kPiecesWell);
  art::DrawCounterWell(screen, kClockWell);
  before_buttons = screen;
  for (const RuleButton& button : kRuleButtons) DrawRuleButton(screen, lettering, button.area, button.rule, false);
  return screen;
}

// The left column with every button in it lit, identical to the background elsewhere.
gfx::Bitmap LitSheet(art::Lettering& lettering, const gfx::Bitmap& screen, const gfx::Bitmap& before_card,
                     const gfx::Bitmap& before_buttons) {
  gfx::Bitmap lit = art::LitNewGameArt(lettering, screen, before_card, layout::kNewGameButton, layout::kBackground);
  for (const RuleButton& button : kRuleButtons) {
    art::DrawLitInside(lit, button.area, [&](gfx::Bitmap& b) {
      b = before_buttons;
      DrawRuleButton(b, lettering, button.area, button.rule, true);
    });
  }
  return art::Crop(lit, layout::kLitSheet);
}

// A rule's piece on a square: the peg standing on the square's empty tile, which the
// board panel's background shows beneath it (the picture is clear around the peg).
gfx::Bitmap PiecePicture(Rule rule) {
  gfx::Bitmap picture(kBoardTile, kBoardTile, 0x00000000u);
  const double c = kBoardTile / 2.0, r = 15;
  art::DropShadow(picture, art::Circle(c, c, r), 1.2, 2, 2, 0.6);
  art::Piece(picture, c, c, r, PegColour(rule));
  return picture;
}

}  // namespace

void BuildGame9Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame9";
  fs::create_directories(folder);

  gfx::Bitmap before_card, before_buttons;
  const gfx::Bitmap screen = Background(lettering, before_card, before_buttons);
  gfx::WritePng(folder / "Image3.png", screen);
  gfx::WritePng(folder / "Image5.png", LitSheet(lettering, screen, before_card, before_buttons));

  gfx::Bitmap panel = art::Crop(screen, layout::kBoardPanel);
  art::LayEmptyTiles(panel, art::DrawEmptyTile());
  gfx::WritePng(folder / "Image7.png", panel);
  gfx::WritePng(folder / "Image1.png", PiecePicture(Rule::kStraight));
  gfx::WritePng(folder / "Image2.png", PiecePicture(Rule::kDiagonal));

  art::WriteFrameButtons(folder, lettering, "Image4", layout::kPictureButton, layout::kExitButtons, layout::kHelpButtons);
}

}  // namespace varendal::disc
