#include "tools/disc/art/game3_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "games/cipher_phrase/game3_layout.h"
#include "games/cipher_phrase/game3b_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/keyboard/arabic_101.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::cipher_phrase::layout;
namespace keys = games::cipher_phrase::keyboard_layout;
using namespace art::palette;
using art::Box;

constexpr gfx::Pixel kNight = 0xFF16143Au;  // the panel behind the letter cells

// The gold of lettering on the sky, with a soft shadow, centred in `strip`.
void GoldCaption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip) {
  const int em = lettering.FittingEm(utf8, 15, 10, true, strip.width());
  const art::Mask ink = lettering.Ink(utf8, em, true, strip.cx(), strip.cy());
  art::Mask shadow = art::Shifted(art::Padded(ink, 4), 1, 1);
  art::Blur(shadow, 2);
  art::FillMask(target, shadow, kShadow, 0.8);
  art::FillMask(target, ink, art::Linear({0, static_cast<double>(ink.area.top)}, {0, static_cast<double>(ink.area.bottom())},
                                         {{0, 0xFFFFF6D0u}, {0.55, kGoldLight}, {1, kGold}}));
}

// The plaque of the clue line: parchment in a gold frame just round the label, where the
// navy lettering reads well.
void CluePlaque(gfx::Bitmap& target) {
  const Box plaque = art::BoxOf(layout::kClue).Inset(-4, -3);
  art::DropShadow(target, art::RoundRect(plaque, 6), 1.2, 2, 2, 0.6);
  art::GoldFrame(target, plaque, 6, 2, false);
  const Box inner = plaque.Inset(3);
  art::Fill(target, art::RoundRect(inner, 4), art::Vertical(inner, 0xFFFBF3DCu, kParchment));
}

// The night behind the letter cells: a deep panel across the screen with a faint lattice of
// stars and a gold rule along its top and bottom, so the yellow and white cells stand out.
void LetterPanel(gfx::Bitmap& target) {
  const Box area = art::BoxOf(layout::kLetterArea);
  const art::Shape panel = art::RoundRect(area, 0);
  art::Fill(target, panel, art::Vertical(area, kNight, 0xFF2A1F4Au), 0.93);
  art::StarLattice(target, panel, 16, kWhite, 0.05);
  for (const double y : {area.top, area.bottom - 2}) {
    art::Fill(target, art::RoundRect({0, y, area.right, y + 2}, 0), art::Vertical({0, y, 1, y + 2}, kGoldLight, kGoldDark));
  }
}

// An oil lamp with its flame, the sign of a letter given away, on a glazed tile.
void Lamp(gfx::Bitmap& target, const Box& tile, bool lit) {
  // The lamp with its flame and handle takes about 32 x 22 units; the body's middle lies 4
  // units right of the tile's, so that the flame at the spout stays on the tile.
  const double s = std::min(tile.width() / 33, tile.height() / 25);
  const double cx = tile.cx() + 4 * s, base = tile.cy() + 8 * s;
  const gfx::Pixel brass = lit ? 0xFFFFE08Au : kGold;
  const art::Paint metal = art::Linear({0, base - 9 * s}, {0, base}, {{0, art::Lighter(brass, 0.45)}, {0.5, brass}, {1, kGoldDark}});
  const art::Shape body = art::Union(
      art::Ellipse(cx, base - 4 * s, 9 * s, 4.2 * s),
      art::Polygon({{cx - 6 * s, base - 6.5 * s}, {cx - 15 * s, base - 9.5 * s}, {cx - 14 * s, base - 7.5 * s}, {cx - 5 * s, base - 2 * s}}));
  const art::Shape handle = art::Arc(cx + 9 * s, base - 4.5 * s, 3.2 * s, -1.9, 1.7, 1.6 * s);
  const art::Shape foot = art::RoundRect({cx - 4.5 * s, base - 1 * s, cx + 4.5 * s, base + 1.2 * s}, 0.8 * s);
  const art::Shape lamp = art::Union(art::Union(body, handle), foot);
  art::DropShadow(target, lamp, 0.8, 1.2, 1, 0.5);
  art::Fill(target, lamp, metal);
  art::Stroke(target, body, 0.8, kOutline, 0.6);
  art::Fill(target, art::Ellipse(cx - 2 * s, base - 6 * s, 3.5 * s, 1.1 * s), kWhite, 0.45);
  // The flame at the spout's tip, glowing when lit.
  const art::Vec tip{cx - 14.5 * s, base - 9.5 * s};
  const art::Shape flame = art::Leaf({tip.x, tip.y}, {tip.x - 3 * s, tip.y - 5 * s}, {tip.x + 0.5 * s, tip.y - 11 * s}, 4.5 * s);
  art::Glow(target, flame, kGlow, 2, lit ? 3.0 : 1.5);
  art::Fill(target, flame, art::Linear({0, tip.y - 11 * s}, {0, tip.y}, {{0, 0xFFFFF6D0u}, {0.5, 0xFFFFC640u}, {1, 0xFFE8602Au}}));
}

// A small keyboard of three rows of keys and a space bar on a glazed tile.
void KeyboardSign(gfx::Bitmap& target, const Box& tile, bool lit) {
  const double w = tile.width() - 6, h = std::min(tile.height() - 8, w * 0.62);
  const Box body{tile.cx() - w / 2, tile.cy() - h / 2, tile.cx() + w / 2, tile.cy() + h / 2};
  art::DropShadow(target, art::RoundRect(body, 2.5), 0.8, 1.2, 1, 0.55);
  art::Fill(target, art::RoundRect(body, 2.5), art::Vertical(body, lit ? 0xFF5A4A6Au : 0xFF3A2E48u, kShadow));
  const double pitch = (body.width() - 3) / 6, key = pitch - 1.2;
  const gfx::Pixel cap = lit ? 0xFFFFFBEAu : kParchment;
  for (int row = 0; row < 3; ++row) {
    const double top = body.top + 2 + row * (key + 1.2);
    const int count = 6 - (row == 2 ? 1 : 0);
    const double left = body.left + 1.8 + (row == 1 ? pitch * 0.3 : row == 2 ? pitch * 0.7 : 0);
    for (int k = 0; k < count; ++k) {
      art::Fill(target, art::RoundRect({left + k * pitch, top, left + k * pitch + key, top + key}, 0.8), cap);
    }
  }
  const double bar_top = body.top + 2 + 3 * (key + 1.2);
  art::Fill(target, art::RoundRect({body.left + pitch * 1.5, bar_top, body.right - pitch * 1.5, std::min(bar_top + key, body.bottom - 1.5)}, 0.8), cap);
}

// A button card inside its hot spot (2 pixels in): gold frame, parchment and a glazed tile
// with the button's sign; lit, the card takes the lit looks.
void ButtonCard(gfx::Bitmap& target, const gfx::Rect& area, gfx::Pixel tile_colour, bool lit,
                void (*sign)(gfx::Bitmap&, const Box&, bool)) {
  const Box card = art::BoxOf(area).Inset(2);
  art::CardFrame(target, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 4),
            art::Vertical(inner, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  const Box tile = inner.Inset(1.5);
  art::GlazedTile(target, tile, 3, tile_colour, lit);
  sign(target, tile, lit);
  if (lit) art::Glint(target, card.right - 4, card.top + 4, 5);
}

void HintButton(gfx::Bitmap& target, bool lit) { ButtonCard(target, layout::kHintButton, kTerracotta, lit, Lamp); }
void KeyboardButton(gfx::Bitmap& target, bool lit) {
  ButtonCard(target, layout::kKeyboardButton, kLapis, lit, KeyboardSign);
}

// The screen without the cards that light up.
gfx::Bitmap Drawing(art::Lettering& lettering) {
  constexpr gfx::Rect kClockWell{118, 413, 62, 31};
  constexpr gfx::Rect kScoreWell{457, 401, 58, 31};
  gfx::Bitmap screen = art::DrawGameBackdrop(
      layout::kBackground.width, layout::kBackground.height,
      {layout::kClue, layout::kLetterArea, layout::kNewGameArt, layout::kExitButtons, layout::kHelpButtons,
       layout::kHintArt, layout::kKeyboardArt, kClockWell, kScoreWell},
      art::Vec{40, 25});
  CluePlaque(screen);
  LetterPanel(screen);
  art::DrawCounterWell(screen, kClockWell);
  art::DrawCounterWell(screen, kScoreWell);
  GoldCaption(screen, lettering, "الوقت", {118, 390, 180, 411});
  GoldCaption(screen, lettering, "النقاط", {457, 378, 515, 399});
  return screen;
}

// UTF-8 of a few Arabic letters.
std::string Utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// A key cap over `box`: raised parchment with a darker lower lip; the keys that type
// nothing in the puzzle are dimmer and carry no letter.
void KeyCap(gfx::Bitmap& target, const Box& box, bool live) {
  const art::Shape cap = art::RoundRect(box, 2.5);
  art::Fill(target, cap, live ? kParchmentShade : 0xFF6B5A4Eu);
  const Box face = {box.left + 1, box.top + 0.5, box.right - 1, box.bottom - 2.5};
  art::Fill(target, art::RoundRect(face, 2), art::Vertical(face, live ? 0xFFFFFBEAu : 0xFF8E7C6Cu, live ? kParchment : 0xFF7C6A5Au));
}

// A key's cap under its label: the labels lie 19 to 22 pixels apart, some overlapping, so
// the caps keep a gap of their own between them.
Box KeyBox(const gfx::Rect& label) { return art::BoxOf(label).Inset(1.5, 0.5); }

gfx::Bitmap KeyboardPicture(art::Lettering& lettering) {
  gfx::Bitmap picture(keys::kClientWidth, keys::kClientHeight, kWoodDark);
  const Box all{0, 0, static_cast<double>(keys::kClientWidth), static_cast<double>(keys::kClientHeight)};
  art::Fill(picture, art::RoundRect(all, 0), art::Vertical(all, 0xFF4A3A5Au, 0xFF1E1630u));
  art::GoldFrame(picture, all.Inset(1), 4, 1.5, false);

  // The keys that are no letter of the puzzle, where a keyboard has them: the digit row, the
  // row ends, and the key between V and N, which gives the lam-alef ligature.
  const double pitch = 20;
  const double rows[] = {11, 31, 51, 71.5};
  for (int k = 0; k < 12; ++k) KeyCap(picture, {26 + k * pitch + 0.5, rows[0] + 0.5, 26 + (k + 1) * pitch - 0.5, rows[0] + 19}, false);
  KeyCap(picture, {266.5, rows[0] + 0.5, 304.5, rows[0] + 19}, false);  // backspace
  KeyCap(picture, {6.5, rows[1] + 0.5, 35.5, rows[1] + 19}, false);     // tab
  KeyCap(picture, {276.5, rows[1] + 0.5, 304.5, rows[1] + 19}, false);  // backslash
  KeyCap(picture, {6.5, rows[2] + 0.5, 39.5, rows[2] + 19}, false);     // caps lock
  KeyCap(picture, {261.5, rows[2] + 0.5, 304.5, rows[2] + 19}, false);  // enter
  KeyCap(picture, {6.5, rows[3] + 0.5, 51.5, rows[3] + 19}, false);     // shift
  KeyCap(picture, {130.5, rows[3] + 0.5, 149.5, rows[3] + 19}, false);  // lam-alef
  KeyCap(picture, {251.5, rows[3] + 0.5, 304.5, rows[3] + 19}, false);  // shift

  for (const keys::Key& key : keys::kKeys) {
    const Box box = KeyBox(key.bounds());
    KeyCap(picture, box, true);
    const char latin = key.code >= 'A' && key.code <= 'Z' ? static_cast<char>(key.code - 'A' + 'a') : key.code;
    const std::string letter = Utf8(Arabic101Gives(latin));
    const art::Mask ink = lettering.Ink(letter, 14, true, box.cx(), box.cy() - 1);
    art::FillMask(picture, ink, kInk);
  }
  KeyCap(picture, KeyBox(keys::kSpaceBar), true);
  return picture;
}

}  // namespace

void BuildGame3Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame3";
  fs::create_directories(folder);

  gfx::Bitmap screen = Drawing(lettering);
  art::DrawNewGameCard(screen, lettering, layout::kNewGameArea, false);
  HintButton(screen, false);
  KeyboardButton(screen, false);
  // The lit looks are the plain screen with a lit card drawn over the plain one inside its
  // lit art only: round the card, where its glow fades, the plain card's shadow stays, so the
  // lit art meets the background without a seam.
  gfx::Bitmap lit = screen;
  art::DrawLitInside(lit, layout::kNewGameArt,
                     [&](gfx::Bitmap& b) { art::DrawNewGameCard(b, lettering, layout::kNewGameArea, true); });
  art::DrawLitInside(lit, layout::kHintArt, [&](gfx::Bitmap& b) { HintButton(b, true); });
  art::DrawLitInside(lit, layout::kKeyboardArt, [&](gfx::Bitmap& b) { KeyboardButton(b, true); });
  gfx::WritePng(folder / "Image1.png", screen);
  gfx::WritePng(folder / "Image2.png", art::Crop(lit, layout::kNewGameArt));
  gfx::WritePng(folder / "Image3.png", art::Crop(lit, layout::kHintArt));
  gfx::WritePng(folder / "Image4.png", art::Crop(lit, layout::kKeyboardArt));

  art::WriteExitAndHelpPairs(folder, lettering, layout::kExitButtons, layout::kHelpButtons);

  const fs::path keyboard = disc / "art" / "Tfgame3b";
  fs::create_directories(keyboard);
  gfx::WritePng(keyboard / "Image1.png", KeyboardPicture(lettering));
}

}  // namespace varendal::disc
