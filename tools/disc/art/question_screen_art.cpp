#include "tools/disc/art/question_screen_art.h"

#include <string>

#include "competition/competition_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/parchment_sheet.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace at = competition::layout::unit12;
namespace pal = art::palette;
using art::Box;

void Write(const fs::path& folder, const std::string& name, const gfx::Bitmap& picture) {
  gfx::WritePng(folder / (name + ".png"), picture);
}

// A dark glazed plate under white text, in a gold frame with a drop shadow.
void DrawTextPlate(gfx::Bitmap& b, const gfx::Rect& text, double margin, gfx::Pixel tile) {
  const Box plate = art::BoxOf(text).Inset(-margin);
  art::DropShadow(b, art::RoundRect(plate, 7), 1.2, 2, 2, 0.6);
  art::GoldFrame(b, plate, 7, 2, false);
  art::Fill(b, art::RoundRect(plate.Inset(3), 5), art::Vertical(plate, art::Darker(tile, 0.25), art::Darker(tile, 0.6)));
  art::StarLattice(b, art::RoundRect(plate.Inset(3), 5), 14, pal::kWhite, 0.06);
}

// The signs of the buttons' looks: a tick for a correct answer, a cross for a wrong one.
art::Sign TickSign() {
  return [](gfx::Bitmap& layer, const Box& box) {
    const double w = box.width(), h = box.height();
    const art::Vec a{box.left + w * 0.22, box.top + h * 0.52}, m{box.left + w * 0.42, box.top + h * 0.74},
        c{box.left + w * 0.8, box.top + h * 0.26};
    const art::Shape tick = art::Union(art::Segment(a, m, h * 0.16), art::Segment(m, c, h * 0.16));
    art::Fill(layer, art::Translate(tick, 0.8, 1.2), pal::kShadow, 0.5);
    art::Fill(layer, tick, pal::kWhite);
  };
}
art::Sign CrossSign() {
  return [](gfx::Bitmap& layer, const Box& box) {
    const Box in = box.Inset(box.width() * 0.27, box.height() * 0.27);
    const double stroke = box.height() * 0.15;
    const art::Shape cross = art::Union(art::Segment({in.left, in.top}, {in.right, in.bottom}, stroke),
                                        art::Segment({in.right, in.top}, {in.left, in.bottom}, stroke));
    art::Fill(layer, art::Translate(cross, 0.8, 1.2), pal::kShadow, 0.5);
    art::Fill(layer, cross, pal::kWhite);
  };
}
// The plain button's sign: a small gold diamond.
art::Sign DiamondSign() {
  return [](gfx::Bitmap& layer, const Box& box) {
    const art::Shape diamond = art::RegularPolygon(box.cx(), box.cy(), box.height() * 0.26, 4, 0);
    art::Fill(layer, diamond, art::Vertical(box, pal::kGoldLight, pal::kGold));
  };
}

// One look of the three answer buttons, in a strip that lies under them: the screen as it
// is, with each button drawn again, inside its own rectangle, over the screen without it.
gfx::Bitmap DrawButtonStrip(const QuestionScreenPlaces& places, const gfx::Bitmap& screen_as_is,
                            const gfx::Bitmap& without_buttons, gfx::Pixel tile, const art::Sign& sign, bool lit) {
  gfx::Bitmap screen = screen_as_is;
  for (const gfx::Rect& button : places.buttons) {
    art::DrawLitInside(screen, button, [&](gfx::Bitmap& copy) {
      copy = without_buttons;
      art::DrawTileCard(copy, button, tile, sign, lit);
    });
  }
  return art::Crop(screen, at::kButtonStrip);
}

// The clock's face behind the seconds: a parchment disc in a gold ring.
void DrawClock(gfx::Bitmap& b) {
  const Box seconds = art::BoxOf(at::kSeconds);
  const double r = seconds.height() / 2 + 6;
  art::DropShadow(b, art::Circle(seconds.cx(), seconds.cy(), r), 1.2, 2, 2, 0.6);
  art::Fill(b, art::Circle(seconds.cx(), seconds.cy(), r), art::Vertical(seconds.Inset(-6), pal::kGoldLight, pal::kGoldDark));
  art::Fill(b, art::Circle(seconds.cx(), seconds.cy(), r - 2.5), art::Vertical(seconds, pal::kParchment, pal::kParchmentShade));
}

// The bar of a question's time run out, filling the progress control: gold turning to red.
gfx::Bitmap DrawFullProgress() {
  const gfx::Rect full = at::kFullProgress;
  gfx::Bitmap bar(full.width, full.height, pal::kShadow);
  const Box box{0, 0, static_cast<double>(full.width), static_cast<double>(full.height)};
  art::Fill(bar, art::RoundRect(box, 0),
            art::Linear({0, 0}, {box.right, 0}, {{0, pal::kGoldLight}, {0.5, pal::kGold}, {1, pal::kTerracotta}}));
  art::Fill(bar, art::RoundRect({0, 0, box.right, box.bottom * 0.4}, 0), pal::kWhite, 0.25);
  art::Fill(bar, art::RoundRect({0, box.bottom - 3, box.right, box.bottom}, 0), pal::kShadow, 0.35);
  return bar;
}

// The score board: the words answered, correct and wrong on the right of a parchment
// board, each beside the well where the screen writes its count.
gfx::Bitmap DrawScoreBoard(art::Lettering& lettering) {
  const gfx::Rect panel = at::kPanel;
  gfx::Bitmap board(panel.width, panel.height, pal::kGoldDark);
  const Box box{0, 0, static_cast<double>(panel.width), static_cast<double>(panel.height)};
  art::GoldFrame(board, box.Inset(1), 4, 1.5, false);
  art::Fill(board, art::RoundRect(box.Inset(3.5), 2.5), art::Vertical(box, pal::kParchment, pal::kParchmentShade));
  const char* words[] = {"الأسئلة", "صحيح", "خطأ"};
  const gfx::Pixel inks[] = {pal::kInk, pal::kEmerald, pal::kInkLit};
  for (int k = 0; k < 3; ++k) {
    const gfx::Rect count = at::kCounts[k];
    art::Fill(board, art::RoundRect(art::BoxOf(count).Inset(1), 4), pal::kWhite, 0.55);
    art::Stroke(board, art::RoundRect(art::BoxOf(count).Inset(1), 4), 1, pal::kGold);
    const gfx::Rect word{count.right() + 4, count.top, panel.width - count.right() - 10, count.height};
    art::DrawWord(board, lettering, words[k], word, 18, inks[k]);
  }
  return board;
}

// Room 4's decoration down the left edge: a lapis ribbon of tiles with gold stars.
gfx::Bitmap DrawDecoration() {
  const gfx::Rect d = at::kDecoration;
  gfx::Bitmap ribbon = art::NewLayer(d.width, d.height);
  const Box box{0, 0, static_cast<double>(d.width), static_cast<double>(d.height)};
  art::GoldFrame(ribbon, box.Inset(0.5), 5, 1.5, false);
  art::GlazedTile(ribbon, box.Inset(3), 3, pal::kLapis, false);
  for (double cy = 19; cy < d.height - 10; cy += 32) {
    const art::Shape star = art::Star(box.cx(), cy, 8, 3.6, 8, 0);
    art::Fill(ribbon, art::Translate(star, 0.6, 1), pal::kShadow, 0.5);
    art::Fill(ribbon, star, art::Vertical({0, cy - 8, 0, cy + 8}, pal::kGoldLight, pal::kGold));
  }
  return ribbon;
}

// A turn marker: a small glazed plate in the player's colour with one or two gold stars.
gfx::Bitmap DrawTurnMarker(int player) {
  namespace places = competition::layout::unit122;
  gfx::Bitmap marker(places::kMarkerWidth, places::kMarkerHeight, pal::kShadow);
  const Box box{0, 0, static_cast<double>(places::kMarkerWidth), static_cast<double>(places::kMarkerHeight)};
  art::GoldFrame(marker, box.Inset(0.5), 5, 1.5, false);
  art::GlazedTile(marker, box.Inset(2.5), 3, player == 1 ? pal::kTerracotta : gfx::MakePixel(232, 124, 24), false);
  for (int k = 0; k < player; ++k) {
    const double cx = box.cx() + (player == 1 ? 0 : (k == 0 ? -6.5 : 6.5));
    const art::Shape star = art::Star(cx, box.cy(), 6, 2.7, 5, 0);
    art::Fill(marker, art::Translate(star, 0.6, 1), pal::kShadow, 0.5);
    art::Fill(marker, star, art::Vertical({0, box.cy() - 6, 0, box.cy() + 6}, pal::kGoldLight, pal::kGold));
  }
  return marker;
}

void BuildScreen(art::Lettering& lettering, const QuestionScreenPlaces& places, const fs::path& folder) {
  gfx::Bitmap base = art::DrawParchmentSheet(at::kWidth, at::kHeight);
  art::PressedRosette(base, 320, 45, 30);
  art::DrawPictureFrame(base, at::kCharacter);
  art::DrawPictureFrame(base, at::kPanel);
  DrawClock(base);
  art::DrawCounterWell(base, at::kProgress);
  DrawTextPlate(base, places.question, 6, pal::kIndigo);
  for (const gfx::Rect& answer : places.answers) DrawTextPlate(base, answer, 2, pal::kPlum);

  // The skip card, plain on the background and lit in its own picture.
  const gfx::Rect skip = at::kSkip.Intersect(at::kSkipLit);
  gfx::Bitmap lit_skip = base;
  art::DrawTileCard(lit_skip, skip, pal::kTeal, art::ArrowSign(true), true);
  art::DrawTileCard(base, skip, pal::kTeal, art::ArrowSign(true), false);

  const gfx::Bitmap without_buttons = base;
  for (const gfx::Rect& button : places.buttons) art::DrawTileCard(base, button, pal::kLapis, DiamondSign(), false);
  Write(folder, "m1", base);
  Write(folder, "Image1", art::Crop(lit_skip, at::kSkipLit));

  Write(folder, "mm1", DrawButtonStrip(places, base, without_buttons, pal::kLapis, DiamondSign(), true));
  Write(folder, "mm2", DrawButtonStrip(places, base, without_buttons, pal::kEmerald, TickSign(), false));
  Write(folder, "mm3", DrawButtonStrip(places, base, without_buttons, pal::kTerracotta, CrossSign(), false));
  Write(folder, "mm4", DrawButtonStrip(places, base, without_buttons, pal::kEmerald, TickSign(), true));
  Write(folder, "m66", DrawFullProgress());
  Write(folder, places.score_board, DrawScoreBoard(lettering));
  Write(folder, places.decoration, DrawDecoration());
  Write(folder, "out1", art::DrawExitButton(at::kExitButtons.width, false));
  Write(folder, "out2", art::DrawExitButton(at::kExitButtons.width, true));
}

}  // namespace

void BuildQuestionScreenArt(art::Lettering& lettering, const fs::path& folder) {
  namespace one = competition::layout::unit12;
  BuildScreen(lettering,
              {one::kQuestion, {one::kAnswers[0], one::kAnswers[1], one::kAnswers[2]},
               {one::kButtons[0], one::kButtons[1], one::kButtons[2]}, "Image2", "Image3"},
              folder);
}

void BuildTwoPlayerQuestionScreenArt(art::Lettering& lettering, const fs::path& folder) {
  namespace two = competition::layout::unit122;
  BuildScreen(lettering,
              {two::kQuestion, {two::kAnswers[0], two::kAnswers[1], two::kAnswers[2]},
               {two::kButtons[0], two::kButtons[1], two::kButtons[2]}, "Image3", "Image4"},
              folder);
  Write(folder, "ml1", DrawTurnMarker(1));
  Write(folder, "ml2", DrawTurnMarker(2));
}

}  // namespace varendal::disc
