#include "tools/disc/art/game2_art.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/dice_race/board_squares.h"
#include "games/dice_race/game2_layout.h"
#include "games/dice_race/game2b_layout.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/design.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/dice_board_painter.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace board_at = games::dice_race::layout;
namespace chooser_at = games::dice_race::chooser_layout;
using namespace art::palette;
using art::Box;
using art::Vec;

// The card of the new-game area reaches a little past its narrow hot spot.
constexpr gfx::Rect kNewGameCard{534, 413, 31, 47};
constexpr Box kDieCaption{530, 128, 572, 150};
constexpr Box kDieTile{572.5, 122.5, 606.5, 156.5};
constexpr Vec kMarkerCentre{board_at::kMarker.left + board_at::kMarker.width / 2.0,
                            board_at::kMarker.top + board_at::kMarker.height / 2.0};

void GoldCaption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip, int largest) {
  const int em = lettering.FittingEm(utf8, largest, 10, true, strip.width() - 4);
  art::Letters(target, lettering.Ink(utf8, em, true, strip.cx(), strip.cy()), kGoldLight, kShadow, 3, 0.9);
}

// The face of a die with `pips` (1 to 6) white on a glazed tile.
void DieFace(gfx::Bitmap& target, const Box& box, int pips, gfx::Pixel tile, bool lit) {
  art::GlazedTile(target, box, std::max(2.0, box.width() * 0.18), tile, lit);
  const double r = box.width() * 0.09, q = box.width() * 0.26;
  const double cx = box.cx(), cy = box.cy();
  // Each pip of the face in steps of q from the middle, and from how many pips it shows.
  struct Pip {
    int dx, dy, from;
    bool odd_only;
  };
  constexpr Pip kPips[] = {{0, 0, 1, true},  {-1, -1, 2, false}, {1, 1, 2, false}, {1, -1, 4, false},
                           {-1, 1, 4, false}, {-1, 0, 6, false}, {1, 0, 6, false}};
  for (const Pip& pip : kPips) {
    if (pips < pip.from || (pip.odd_only && pips % 2 == 0)) continue;
    const Vec p{cx + pip.dx * q, cy + pip.dy * q};
    art::Fill(target, art::Circle(p.x + 0.4, p.y + 0.6, r), kShadow, 0.5);
    art::Fill(target, art::Circle(p.x, p.y, r), kWhite);
  }
}

// The throw button on the part of the screen under it: a card with a die's face and
// "ارم النرد". Lit, the card glows and warms and a glint shines on its corner.
gfx::Bitmap ThrowButton(const gfx::Bitmap& ground, art::Lettering& lettering, bool lit) {
  gfx::Bitmap button = art::Crop(ground, board_at::kThrowButton);
  const Box card{1.5, 1.5, board_at::kThrowButton.width - 1.5, board_at::kThrowButton.height - 2.5};
  art::CardFrame(button, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(button, art::RoundRect(inner, 4), art::Vertical(inner, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  const Box die{inner.right - inner.height() + 1, inner.top + 1, inner.right - 1, inner.bottom - 1};
  DieFace(button, die, 5, kPlum, lit);
  const char* words = "ارم النرد";
  const Box text{inner.left + 1, inner.top, die.left - 1, inner.bottom};
  const int em = lettering.FittingEm(words, 14, 9, true, text.width() - 2);
  art::Letters(button, lettering.Ink(words, em, true, text.cx(), text.cy() + 0.5), lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(button, card.right - 4, card.top + 3.5, 4);
  return button;
}

// The new-game card round its narrow hot spot: an emerald tile with a red and a yellow
// piece over "لعبة جديدة" on two lines. Lit, the card glows and warms and a glint shines.
void NewGameCard(gfx::Bitmap& target, art::Lettering& lettering, bool lit) {
  const Box card = art::BoxOf(kNewGameCard);
  art::CardFrame(target, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 4), art::Vertical(inner, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  const art::CardName name = art::SetCardName(lettering, "لعبة جديدة", true, 11, inner.width() - 1);
  const double strip = name.height() + 2;
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  art::GlazedTile(target, tile, 3, kEmerald, lit);
  const double r = std::min(tile.width() / 4.6, tile.height() / 2.8);
  art::Piece(target, tile.cx() - r * 1.1, tile.cy(), r, kPlayerRed);
  art::Piece(target, tile.cx() + r * 1.1, tile.cy(), r, kPlayerYellow);
  art::Letters(target, art::CardNameInk(lettering, name, inner.cx(), inner.bottom - strip / 2), lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(target, card.right - 3.5, card.top + 3.5, 4);
}

void DrawPanel(gfx::Bitmap& screen, art::Lettering& lettering, gfx::Bitmap* before_button) {
  GoldCaption(screen, lettering, art::EntryArtOf(2).name, art::BoxOf(board_at::kTitle), 22);
  // The well the turn marker blinks in.
  const double r = board_at::kMarker.width / 2.0 - 1;
  art::DropShadow(screen, art::Circle(kMarkerCentre.x, kMarkerCentre.y, r), 1, 1.5, 2, 0.6);
  art::Fill(screen, art::Circle(kMarkerCentre.x, kMarkerCentre.y, r),
            art::Linear({0, kMarkerCentre.y - r}, {0, kMarkerCentre.y + r}, {{0, kGoldLight}, {0.5, kGold}, {1, kGoldDark}}));
  art::Fill(screen, art::Circle(kMarkerCentre.x, kMarkerCentre.y, r - 3),
            art::Radial({kMarkerCentre.x, kMarkerCentre.y + 4}, r, {{0, art::Lighter(kShadow, 0.2)}, {1, kShadow}}));
  // The die's tile, its white number the screen writes.
  GoldCaption(screen, lettering, "النرد", kDieCaption, 15);
  art::CardFrame(screen, kDieTile.Inset(-1.5), 6, 1.5, false);
  art::GlazedTile(screen, kDieTile, 5, kPlum, false);
  // The throw button, which the screen also shows as a picture of its own.
  if (before_button) *before_button = screen;
  gfx::Canvas(screen).Draw(board_at::kThrowButton.left, board_at::kThrowButton.top, ThrowButton(screen, lettering, false));
  // The well of the square pictures.
  const Box well = art::BoxOf(board_at::kSquarePicture).Inset(3, 2);
  art::Fill(screen, art::RoundRect(well, 6), kShadow, 0.35);
  art::Stroke(screen, art::RoundRect(well, 6), 1, kGoldLight, 0.55);
  art::StarLattice(screen, art::RoundRect(well.Inset(3), 4), 14, kGoldLight, 0.12);
  NewGameCard(screen, lettering, false);
}

// The turn marker of a player, transparent round it: the player's piece, glowing.
gfx::Bitmap Marker(gfx::Pixel colour) {
  gfx::Bitmap marker = art::NewLayer(board_at::kMarker.width, board_at::kMarker.height);
  const double c = board_at::kMarker.width / 2.0;
  art::Glow(marker, art::Circle(c, c, 17), kGlow, 4, 2.5);
  art::Piece(marker, c, c, 17, colour);
  return marker;
}

gfx::Bitmap Token(gfx::Pixel colour) {
  gfx::Bitmap token = art::NewLayer(games::dice_race::kTokenWidth, games::dice_race::kTokenHeight);
  art::Piece(token, games::dice_race::kTokenWidth / 2.0, games::dice_race::kTokenWidth / 2.0, 9, colour);
  return token;
}

// The arrowheads mv1 to mv4 (right, left, up, down), red as the arrow's bars, centred on
// the middle of the bar they end.
gfx::Bitmap Arrowhead(int picture) {
  constexpr double s = games::dice_race::kArrowheadSize;
  const std::array<std::vector<Vec>, 4> tips = {{
      {{1, 1}, {s - 1, s / 2}, {1, s - 1}},
      {{s - 1, 1}, {1, s / 2}, {s - 1, s - 1}},
      {{1, s - 1}, {s / 2, 1}, {s - 1, s - 1}},
      {{1, 1}, {s - 1, 1}, {s / 2, s - 1}},
  }};
  gfx::Bitmap head = art::NewLayer(static_cast<int>(s), static_cast<int>(s));
  const art::Shape triangle = art::Polygon(tips[static_cast<std::size_t>(picture)]);
  art::Fill(head, art::Grow(triangle, 0.6), 0xFF600000u);
  art::Fill(head, triangle, gfx::MakePixel(255, 0, 0));
  return head;
}

void WriteExitPair(const fs::path& folder, int size) {
  gfx::WritePng(folder / "out1.png", art::DrawExitButton(size, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(size, true));
}

// A board in the chooser: its small picture in a gold frame, a die's face showing the
// board's number on either side.
void BoardCard(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& spot, int board) {
  const Box card = art::BoxOf(spot);
  art::CardFrame(target, card, 6, 2, false);
  const Box inner = card.Inset(3);
  art::Fill(target, art::RoundRect(inner, 4), art::Vertical(inner, kSkyViolet, kSkyNight));
  const gfx::Rect at = board_at::kBoard;
  art::Design design(target, lettering, inner.Inset(2), art::BoxOf(at), false);
  pictures::PaintDiceBoard(design, board, false);
  const double side = (inner.width() - design.S(at.width)) / 2;
  const double face = std::min(side - 6, 18.0);
  for (double cx : {inner.left + side / 2, inner.right - side / 2}) {
    DieFace(target, {cx - face / 2, inner.cy() - face / 2, cx + face / 2, inner.cy() + face / 2}, board, kPlum, false);
  }
}

// The chooser's edge, a gold band, so that the small window stands out from the menu.
void WindowEdge(gfx::Bitmap& picture) {
  const Box whole{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
  const art::Shape band = art::Subtract(art::RoundRect(whole, 0), art::RoundRect(whole.Inset(4), 3));
  art::Fill(picture, band, art::Vertical(whole, kGoldLight, kGoldDark));
  art::Stroke(picture, art::RoundRect(whole.Inset(0.5), 0), 1, 0xFF4A2E12u);
  art::Stroke(picture, art::RoundRect(whole.Inset(4.5), 3), 1, kGoldDark, 0.8);
}

gfx::Bitmap ChooserPicture(art::Lettering& lettering) {
  const Box title{0, 4, chooser_at::kWidth, 46};
  const Box prompt{24, 96, 250, 126};
  const Box caption1{static_cast<double>(chooser_at::kBoard1.left), chooser_at::kBoard1.bottom() + 4.0,
                     static_cast<double>(chooser_at::kBoard1.right()), chooser_at::kBoard1.bottom() + 26.0};
  const Box caption2{static_cast<double>(chooser_at::kBoard2.left), chooser_at::kBoard2.bottom() + 4.0,
                     static_cast<double>(chooser_at::kBoard2.right()), chooser_at::kBoard2.bottom() + 26.0};
  gfx::Bitmap picture = art::DrawGameBackdrop(
      chooser_at::kWidth, chooser_at::kHeight,
      {{0, 0, chooser_at::kWidth, 48}, {20, 90, 236, 40}, chooser_at::kBoard1, chooser_at::kBoard2,
       {chooser_at::kBoard1.left, chooser_at::kBoard1.bottom(), chooser_at::kBoard1.width, 28},
       {chooser_at::kBoard2.left, chooser_at::kBoard2.bottom(), chooser_at::kBoard2.width, 28}, chooser_at::kExitButtons},
      Vec{440, 40});
  art::DrawGameTitle(picture, lettering, art::EntryArtOf(2).name, title);
  GoldCaption(picture, lettering, "اختر لوحة اللعب", prompt, 20);
  BoardCard(picture, lettering, chooser_at::kBoard1, 1);
  BoardCard(picture, lettering, chooser_at::kBoard2, 2);
  GoldCaption(picture, lettering, "اللوحة الأولى", caption1, 16);
  GoldCaption(picture, lettering, "اللوحة الثانية", caption2, 16);
  WindowEdge(picture);
  return picture;
}

}  // namespace

namespace art {

gfx::Bitmap DrawDiceScreenGround(Lettering& lettering, gfx::Bitmap* before_button) {
  const gfx::Rect board = board_at::kBoard;
  gfx::Bitmap screen = DrawGameBackdrop(
      board_at::kBackground.width, board_at::kBackground.height,
      {board, board_at::kSidePanel}, std::nullopt);
  DrawPanel(screen, lettering, before_button);
  return screen;
}

}  // namespace art

void BuildGame2Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path chooser = disc / "art" / "Tfgame2";
  fs::create_directories(chooser);
  gfx::WritePng(chooser / "Image1.png", ChooserPicture(lettering));
  WriteExitPair(chooser, chooser_at::kExitButtons.width);

  const fs::path folder = disc / "art" / "Tfgame2b";
  fs::create_directories(folder);
  // The panel's looks are drawn on the screen as both board pictures show it there.
  gfx::Bitmap before_button;
  gfx::Bitmap ground = art::DrawDiceScreenGround(lettering, &before_button);
  gfx::WritePng(folder / "Image3.png", ThrowButton(before_button, lettering, false));
  gfx::WritePng(folder / "Image8.png", ThrowButton(before_button, lettering, true));
  art::DrawLitInside(ground, board_at::kNewGameArt, [&](gfx::Bitmap& b) { NewGameCard(b, lettering, true); });
  gfx::WritePng(folder / "Image4.png", art::Crop(ground, board_at::kNewGameArt));
  gfx::WritePng(folder / "Image6.png", Marker(kPlayerRed));
  gfx::WritePng(folder / "Image7.png", Marker(kPlayerYellow));
  gfx::WritePng(folder / "m1.png", Token(kPlayerRed));
  gfx::WritePng(folder / "m2.png", Token(kPlayerYellow));
  for (int head = 0; head < 4; ++head) {
    std::string name = "mv";
    name += std::to_string(head + 1);
    name += ".png";
    gfx::WritePng(folder / name, Arrowhead(head));
  }
  WriteExitPair(folder, board_at::kExitButtons.width);
}

}  // namespace varendal::disc
