/*
 * Makes the card for one ladder or slide: a title, a close-up of the board and two lines of text.
 * The close-up is no separate artwork: AroundJump picks a window in board units, and
 * PaintDiceBoard draws the board again through it. The jump's direction decides the title, the
 * colours and the wording.
 */
#include "tools/disc/pictures/dice_square_pictures.h"

#include <algorithm>
#include <string>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/game2b_layout.h"
#include "platform/gfx/canvas.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/dice_board_painter.h"

namespace varendal::disc::pictures {
namespace {

using namespace art::palette;
using art::Box;

// With 96 pixels of width from x = 8, the close-up leaves 8 pixels on either side of the 112 pixel
// card.
constexpr gfx::Rect kCloseUp{8, 34, 96, 104};
constexpr Box kTitle{6, 6, kSquarePictureWidth - 6.0, 28};
constexpr double kSquareLine = 152;
constexpr double kLeadLine = 173;

// The part of the board the close-up shows: round the jump's squares, as wide for its
// height as the close-up is, and kept on the board where it fits there.
Box AroundJump(const DiceJump& jump) {
  Box around = art::BoxOf(games::dice_race::SquareRect(jump.from));
  for (int square : jump.path) {
    const Box b = art::BoxOf(games::dice_race::SquareRect(square));
    around = {std::min(around.left, b.left), std::min(around.top, b.top), std::max(around.right, b.right),
              std::max(around.bottom, b.bottom)};
  }
  around = around.Inset(-8);
  const double aspect = static_cast<double>(kCloseUp.width) / kCloseUp.height;
  // The box only ever grows to reach the close-up's shape of 96 to 104. One of 66 by 266 becomes
  // about 245.5 by 266.
  const double width = std::max(around.width(), around.height() * aspect);
  const double height = width / aspect;
  const Box board = art::BoxOf(games::dice_race::layout::kBoard);
  const auto place = [](double centre, double size, double low, double high) {
    // A window at least as large as the board is centred on it; a smaller one is pushed back
    // inside. With a board from 0 to 500 and a size of 200, a centre of 30 becomes 100. The size
    // test comes first because clamp needs its lower limit not above its upper one.
    return size >= high - low ? (low + high) / 2 : std::clamp(centre, low + size / 2, high - size / 2);
  };
  const double cx = place(around.cx(), width, board.left, board.right);
  const double cy = place(around.cy(), height, board.top, board.bottom);
  return {cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2};
}

// A gold ring round the square the jump starts from.
void MarkStart(art::Design& design, int square) {
  const gfx::Rect r = games::dice_race::SquareRect(square);
  design.Stroke(design.Rect(r.left + 1, r.top + 1, r.right() - 1, r.bottom() - 1, 3), 3, 0xFFE8701Cu);
}

std::string WithNumber(const char* words, int number) {
  std::string text = words;
  text += ' ';
  text += std::to_string(number);
  return text;
}

}  // namespace

gfx::Bitmap DrawSquarePicture(art::Lettering& lettering, int board, const DiceJump& jump) {
  gfx::Bitmap card(kSquarePictureWidth, kSquarePictureHeight, kParchmentShade);
  const Box whole{0, 0, static_cast<double>(kSquarePictureWidth), static_cast<double>(kSquarePictureHeight)};
  const Box inner = whole.Inset(3);
  art::GoldFrame(card, whole.Inset(0.5), 3, 2, false);
  art::Fill(card, art::RoundRect(inner, 2), art::Vertical(inner, 0xFFFFF7DEu, kParchmentShade));

  // The title colour goes by the kind of jump, not by the board, so it can differ from the chute's
  // colour.
  const gfx::Pixel tile = jump.up() ? kEmerald : kTerracotta;
  art::GlazedTile(card, kTitle, 4, tile, false);
  const char* name = jump.up() ? "سلّم" : "زلّاقة";
  art::Letters(card, lettering.Ink(name, 17, true, kTitle.cx(), kTitle.cy()), kGoldLight, kShadow, 2, 1.2);

  // The close-up: the board itself, drawn round the climb or the fall.
  gfx::Bitmap close_up(kCloseUp.width, kCloseUp.height, kShadow);
  // The board is painted into a bitmap of its own, so whatever runs past the window is cut off
  // there and cannot spill over the card.
  art::Design design(close_up, lettering, {0, 0, static_cast<double>(kCloseUp.width), static_cast<double>(kCloseUp.height)},
                     AroundJump(jump), false);
  PaintDiceBoard(design, board, true);
  // The ring comes after the board so that no ladder, slide or badge covers it.
  MarkStart(design, jump.from);
  art::GoldFrame(card, art::BoxOf(kCloseUp).Inset(-2), 3, 2, false);
  gfx::Canvas(card).Draw(kCloseUp.left, kCloseUp.top, close_up);

  const gfx::Pixel ink = jump.up() ? art::Darker(kEmerald, 0.3) : art::Darker(kTerracotta, 0.3);
  art::FillMask(card, lettering.Ink(WithNumber("الخانة", jump.from), 15, true, whole.cx(), kSquareLine), kInk);
  const std::string lead = WithNumber(jump.up() ? "اصعد إلى" : "انزل إلى", jump.to());
  // The text has 112 - 2 * 3 - 6 = 100 pixels to fit into.
  const int em = lettering.FittingEm(lead, 15, 10, true, inner.width() - 6);
  art::FillMask(card, lettering.Ink(lead, em, true, whole.cx(), kLeadLine), ink);
  return card;
}

}  // namespace varendal::disc::pictures
