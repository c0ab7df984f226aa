/*
 * Paints the competition screens and writes them as PNG files, one folder per form under art. A
 * screen's builder draws its fixed parts on a base bitmap, lists its buttons as rectangles with
 * drawing closures, and hands both to DrawButtons, which returns the whole screen plain and lit.
 * The plain screen is written whole; the lit parts are cut out at the layout's rectangles, except
 * for the rooms bar, whose lit picture is also whole. One Lettering is passed by reference and
 * must outlive the closures that capture it. The film, question and score table screens are left
 * to their own writers.
 */
#include "tools/disc/art/competition_art.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "competition/competition_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/entry_card.h"
#include "tools/disc/art/film_screens_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/parchment_sheet.h"
#include "tools/disc/art/question_screen_art.h"
#include "tools/disc/art/score_table_art.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = competition::layout;
namespace pal = art::palette;
using art::Box;

// A button of a screen: where it lies and how it is drawn, plain or lit.
struct Button {
  // Bounds the part of the lit drawing that reaches the lit screen, so a halo reaching beyond it
  // is lost.
  gfx::Rect area;
  std::function<void(gfx::Bitmap&, bool lit)> draw;
};

// The screen with its buttons plain, and the same with every button lit inside its own
// rectangle, drawn over `base`, the screen before the buttons.
struct Looks {
  gfx::Bitmap plain;
  gfx::Bitmap lit;
};
Looks DrawButtons(const gfx::Bitmap& base, const std::vector<Button>& buttons) {
  Looks looks{base, base};
  for (const Button& b : buttons) b.draw(looks.plain, false);
  // Starting from the finished plain screen keeps everything outside the button rectangles the
  // same in both pictures, so swapping one for the other changes only the buttons.
  looks.lit = looks.plain;
  for (const Button& b : buttons) {
    art::DrawLitInside(looks.lit, b.area, [&](gfx::Bitmap& copy) {
      // The lit button is drawn on the bare screen, not over its plain look, whose shadow and edge
      // would otherwise show through the lit one's halo and soft corners.
      copy = base;
      b.draw(copy, true);
    });
  }
  return looks;
}

void Write(const fs::path& folder, const std::string& name, const gfx::Bitmap& picture) {
  gfx::WritePng(folder / (name + ".png"), picture);
}

// The exit pictures, plain and lit, `size` pixels square, transparent outside the button.
void WriteExitPair(const fs::path& folder, const std::string& plain, const std::string& lit, int size) {
  Write(folder, plain, art::DrawExitButton(size, false));
  Write(folder, lit, art::DrawExitButton(size, true));
}

Box BoxOf(const gfx::Rect& r) { return art::BoxOf(r); }

// --- The player-count screen ---------------------------------------------------------

namespace lab1 = layout::lab1;

// The part of a choice that every look covers and the wipe copies: its click area within
// its pictures.
gfx::Rect ChoiceCard(const gfx::Rect& click, const gfx::Rect& look1, const gfx::Rect& look2) {
  // Keeps only what all three share: a click area from x 10 to 110 with looks from 0 to 105 and 12
  // to 120 leaves 12 to 105. A card drawn there is never cut by either crop.
  return click.Intersect(look1).Intersect(look2);
}

void BuildPlayerCount(art::Lettering& lettering, const fs::path& folder) {
  // Whatever is drawn on the base before DrawButtons appears in both looks; only the two choice
  // cards differ between them.
  gfx::Bitmap base = art::DrawParchmentSheet(lab1::kWidth, lab1::kHeight);
  art::DrawSheetTitle(base, lettering, "المسابقة", {150, 14, 470, 58}, 30);
  // The menu's emblem of the competition, a trophy on a podium, over the exit button.
  art::DrawEmblem(base, lettering, art::EntryArtOf(16), {28, 78, 228, 208}, false);
  const gfx::Rect one = ChoiceCard(lab1::kOnePlayer, lab1::kOnePlayerLook1, lab1::kOnePlayerLook2);
  const gfx::Rect two = ChoiceCard(lab1::kTwoPlayers, lab1::kTwoPlayersLook1, lab1::kTwoPlayersLook2);
  // A rosette between the two choices, joined to them by a gold rule.
  const double cx = (BoxOf(one).cx() + BoxOf(two).cx()) / 2, top = one.bottom() + 12, bottom = two.top - 12;
  art::Fill(base, art::Segment({cx, top}, {cx, bottom}, 1.1), pal::kGold, 0.7);
  // Drawn after the vertical rule, so that the rosette covers the middle of it and the rule seems
  // to run out from behind.
  art::PressedRosette(base, cx, (top + bottom) / 2, 26);
  art::DrawSheetRule(base, cx, (top + bottom) / 2, 40);

  // The players' pieces beside each choice, on the right where the reading starts.
  for (const auto& [card, players] : {std::pair{one, 1}, std::pair{two, 2}}) {
    // The sign's box is 28 high and 26 or 52 wide. By the sizes in PiecesSign, one piece gets
    // radius 10.4 and two get 11.2 each, so the pieces look alike beside both choices.
    const double right = card.right() + 12.0 + (players == 1 ? 26 : 52), cy = BoxOf(card).cy();
    art::PiecesSign(players)(base, {card.right() + 12.0, cy - 14, right, cy + 14});
  }
  const auto choice = [&](const gfx::Rect& area, const char* word) {
    // The area and the word pointer are copied into the closure because it outlives this call's
    // parameters; the word is a string literal, so the pointer stays valid.
    return Button{area, [&lettering, area, word](gfx::Bitmap& b, bool lit) { art::DrawLabelCard(b, lettering, area, word, lit); }};
  };
  const Looks looks = DrawButtons(base, {choice(one, "لاعب واحد"), choice(two, "لاعبان")});
  Write(folder, "Image1", looks.plain);
  // The wipes begin with the second look of "1 player" (m2) and the first of "2 players"
  // (m3): those are the lit ones, so that the first pass already changes the picture.
  Write(folder, "m1", art::Crop(looks.plain, lab1::kOnePlayerLook1));
  Write(folder, "m2", art::Crop(looks.lit, lab1::kOnePlayerLook2));
  Write(folder, "m3", art::Crop(looks.lit, lab1::kTwoPlayersLook1));
  Write(folder, "m4", art::Crop(looks.plain, lab1::kTwoPlayersLook2));
  // The exit button is not painted on the screen picture; its two looks are separate files, sized
  // by the layout's width alone.
  WriteExitPair(folder, "out1", "out2", lab1::kExitButtons.width);
}

// --- The rooms hub's button bar ------------------------------------------------------

namespace unit1 = layout::unit1;

// Dark wood with a fine grain under a gold rule, small gold stars inlaid along its middle
// away from the buttons.
gfx::Bitmap DrawBar(const std::vector<gfx::Rect>& buttons) {
  const gfx::Rect bar = unit1::kBarPicture;
  gfx::Bitmap b(bar.width, bar.height);
  for (int y = 0; y < bar.height; ++y) {
    for (int x = 0; x < bar.width; ++x) {
      // Sampled at the pixel's centre, so t runs from just above 0 to just below 1 down the bar.
      const double t = (y + 0.5) / bar.height;
      // Stays between 0 and 1. The factor 1.9 per row gives a streak about every 3.3 rows on
      // average, and the sines of x bend the streaks so that they don't run as straight lines.
      const double grain = 0.5 + 0.5 * std::sin((y + 1.6 * std::sin(x / 41.0 + y * 0.7)) * 1.9 + std::sin(x / 97.0) * 2);
      gfx::Pixel c = art::Mix(art::Darker(pal::kWood, 0.25), art::Darker(pal::kWoodDark, 0.35), t);
      // The grain darkens the wood by at most 18 percent of the way to the darker tone, which
      // keeps it fine.
      b.set(x, y, art::Mix(c, art::Darker(pal::kWoodDark, 0.5), 0.18 * grain));
    }
  }
  const double w = bar.width;
  art::Fill(b, art::RoundRect({0, 0, w, 3}, 0), art::Vertical({0, 0, w, 3}, pal::kGoldLight, pal::kGoldDark));
  // A single row of shade directly below the three rows of the gold rule lifts the rule off the
  // wood.
  art::Fill(b, art::RoundRect({0, 3, w, 4}, 0), pal::kShadow, 0.45);
  art::Fill(b, art::RoundRect({0, bar.height - 1.0, w, static_cast<double>(bar.height)}, 0), pal::kShadow, 0.6);
  for (double x = 14; x < w; x += 22) {
    const double cy = 21.5;
    bool clear = true;
    // Measured from the star's centre: a button from x 100 to 140 drops the stars at 102, 124 and
    // 146, while those at 80 and 168 stay. With a radius of 4.2, a star's tips keep at least 3.8
    // pixels away from a button.
    for (const gfx::Rect& r : buttons) clear = clear && (x < r.left - 8 || x > r.right() + 8);
    if (!clear) continue;
    const art::Shape star = art::Star(x, cy, 4.2, 1.9, 8, 0);
    art::Fill(b, art::Translate(star, 0, 0.8), pal::kShadow, 0.5);
    art::Fill(b, star, art::Vertical({0, cy - 4, 0, cy + 4}, pal::kGoldLight, pal::kGold), 0.85);
  }
  return b;
}

void BuildRoomsBar(art::Lettering& lettering, const fs::path& folder) {
  const std::vector<Button> buttons = {
      {unit1::kNextRoom, [](gfx::Bitmap& b, bool lit) { art::DrawTileCard(b, unit1::kNextRoom, pal::kLapis, art::ArrowSign(true), lit); }},
      {unit1::kQuestions,
       [&lettering](gfx::Bitmap& b, bool lit) {
         art::DrawLabelCard(b, lettering, unit1::kQuestions, "أسئلة", lit);
       }},
      {unit1::kHighScore, [](gfx::Bitmap& b, bool lit) { art::DrawTileCard(b, unit1::kHighScore, pal::kPlum, art::TrophySign(), lit); }},
      {unit1::kPreviousRoom,
       [](gfx::Bitmap& b, bool lit) { art::DrawTileCard(b, unit1::kPreviousRoom, pal::kLapis, art::ArrowSign(false), lit); }},
  };
  // The exit button is missing from the buttons drawn here, as its pictures are written
  // separately, but its place must still be kept free of stars.
  std::vector<gfx::Rect> taken = {unit1::kExitButtons};
  for (const Button& button : buttons) taken.push_back(button.area);
  const Looks looks = DrawButtons(DrawBar(taken), buttons);
  Write(folder, "Image1", looks.plain);
  // The lit bar is written at full size, so a button's lit look is found in it at the same
  // coordinates as its plain one.
  Write(folder, "m2", looks.lit);
  WriteExitPair(folder, "out1", "out2", unit1::kExitButtons.width);
}

// --- The difficulty screen -----------------------------------------------------------

namespace unit4 = layout::unit4;

void BuildDifficulty(art::Lettering& lettering, const fs::path& folder) {
  gfx::Bitmap base = art::DrawParchmentSheet(unit4::kWidth, unit4::kHeight);
  const Box picture = BoxOf(unit4::kRoomPicture);
  art::DrawSheetTitle(base, lettering, "اختر المستوى", {picture.cx() - 170, 8, picture.cx() + 170, picture.top - 8}, 28);
  art::PressedRosette(base, picture.left - 75, picture.cy(), 34);
  art::PressedRosette(base, picture.right + 75, picture.cy(), 34);
  art::DrawPictureFrame(base, unit4::kRoomPicture);
  // The rule lies midway between the picture and the middle button, two pixels lower: with the
  // picture ending at 200 and the button starting at 220 it runs at 212.
  art::DrawSheetRule(base, picture.cx(), (picture.bottom + unit4::kMedium.top) / 2 + 2, 160);
  struct Level {
    gfx::Rect spot, word;
    const char* name;
    int difficulty;
  };
  const Level levels[] = {{unit4::kEasy, unit4::kEasyWord, "سهل", 1},
                          {unit4::kMedium, unit4::kMediumWord, "متوسط", 2},
                          {unit4::kHard, unit4::kHardWord, "صعب", 3}};
  std::vector<Button> buttons;
  for (const Level& level : levels) {
    // The words belong to the base, so they look the same whether the button beside them is plain
    // or lit.
    art::DrawWord(base, lettering, level.name, level.word, 20, pal::kInk);
    buttons.push_back({level.spot, [level](gfx::Bitmap& b, bool lit) {
                         // The level's number sets both the tile's colour and the count of stars,
                         // so 1 gives one star on emerald and 3 gives three on plum.
                         art::DrawTileCard(b, level.spot, art::DifficultyColour(level.difficulty), art::StarsSign(level.difficulty), lit);
                       }});
  }
  art::DrawWord(base, lettering, "ابدأ", unit4::kStartWord, 22, pal::kInk);
  buttons.push_back({unit4::kStart, [](gfx::Bitmap& b, bool lit) {
                       art::DrawTileCard(b, unit4::kStart, pal::kLapis, art::ArrowSign(true), lit);
                     }});
  const Looks looks = DrawButtons(base, buttons);
  Write(folder, "Image1", looks.plain);
  // Cut from the screen with all buttons lit at once, so each button inside the strip appears lit
  // in this one file.
  Write(folder, "mm5", art::Crop(looks.lit, unit4::kLitStrip));
  WriteExitPair(folder, "out", "out2", unit4::kExitButtons.width);
}

// --- The name screens ----------------------------------------------------------------

// The start button of a name screen: a card at its click area inside the lit picture.
Button StartButton(art::Lettering& lettering, const gfx::Rect& click, const gfx::Rect& lit_picture) {
  // The card must not reach outside the lit picture, because the lit file is cropped to that
  // rectangle and would slice the card's edge off.
  const gfx::Rect area = click.Intersect(lit_picture);
  return {area, [&lettering, area](gfx::Bitmap& b, bool lit) {
            art::DrawSideCard(b, lettering, area, pal::kLapis, art::ArrowSign(true), "ابدأ", lit);
          }};
}

// A player's caption above the plate of `label`: the player's piece on the right, where
// the reading starts, and the words.
void DrawPlayerCaption(gfx::Bitmap& b, art::Lettering& lettering, const gfx::Rect& label, const char* name, bool first) {
  constexpr int kEm = 18;
  constexpr double kPiece = 8, kGap = 8;
  // The width is measured at the same size and weight as the ink below, or the piece would not sit
  // right beside the words.
  const double cy = label.top - 20.0, text = lettering.InkWidth(name, kEm, true);
  // Centres words, gap and piece as one group. For a text 100 wide over a label centred on 200,
  // the group is 124 wide and starts at 138; the words are centred on 188, the piece on 254, and
  // the group ends at 262.
  const double left = BoxOf(label).cx() - (text + kGap + 2 * kPiece) / 2;
  art::Letters(b, lettering.Ink(name, kEm, true, left + text / 2, cy), pal::kInk, pal::kWhite, 0, 0);
  art::Piece(b, left + text + kGap + kPiece, cy, kPiece, first ? pal::kPlayerRed : pal::kPlayerYellow);
}

void BuildOneName(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::search;
  gfx::Bitmap base = art::DrawParchmentSheet(at::kWidth, at::kHeight);
  art::DrawSheetTitle(base, lettering, "اكتب اسمك", {40, 30, at::kWidth - 40.0, 84}, 32);
  art::DrawNamePlate(base, at::kName, competition::kNameLabelColor);
  // The only player counts as the first and so gets the red piece, the same colour PiecesSign
  // gives a single player.
  DrawPlayerCaption(base, lettering, at::kName, "اسم اللاعب", true);
  const Looks looks = DrawButtons(base, {StartButton(lettering, at::kStart, at::kStartLit)});
  Write(folder, "Image1", looks.plain);
  Write(folder, "m1", art::Crop(looks.lit, at::kStartLit));
  WriteExitPair(folder, "out1", "out2", at::kExitButtons.width);
}

void BuildTwoNames(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::search2;
  gfx::Bitmap base = art::DrawParchmentSheet(at::kWidth, at::kHeight);
  art::DrawSheetTitle(base, lettering, "اكتبا اسميكما", {60, 50, at::kWidth - 60.0, 106}, 32);
  // Both captions pass through the same code; the flag chooses the label, the words and the
  // piece's colour together, so they can't get out of step.
  for (bool first : {true, false}) {
    const gfx::Rect& label = first ? at::kName1 : at::kName2;
    art::DrawNamePlate(base, label, competition::kNameLabelColor);
    DrawPlayerCaption(base, lettering, label, first ? "اللاعب الأول" : "اللاعب الثاني", first);
  }
  const Looks looks = DrawButtons(base, {StartButton(lettering, at::kStart, at::kStartLit)});
  Write(folder, "Image1", looks.plain);
  Write(folder, "m1", art::Crop(looks.lit, at::kStartLit));
  WriteExitPair(folder, "out1", "out2", at::kExitButtons.width);
}

}  // namespace

void BuildCompetitionArt(const fs::path& disc) {
  // Made once and used by the builders one after the other; it lives until the last of them
  // returns, longer than any button closure that refers to it.
  art::Lettering lettering(disc);
  const auto folder = [&disc](const char* form_class) {
    fs::path f = disc / "art" / form_class;
    // Creates missing parent folders too and accepts a folder that already exists, so the art can
    // be built again in place; a failure throws before anything is written there.
    fs::create_directories(f);
    return f;
  };
  BuildPlayerCount(lettering, folder("Tlab11"));
  BuildRoomsBar(lettering, folder("TForm1"));
  BuildDifficulty(lettering, folder("TForm4"));
  BuildOneName(lettering, folder("Tsear"));
  BuildTwoNames(lettering, folder("Tsear2"));
  art::WriteFilmScreensArt(folder("Tfvidiob"), folder("TFvidio"));
  BuildQuestionScreenArt(lettering, folder("TFRM12"));
  BuildScoreTableArt(lettering, folder("TForm2"), folder("TForm3"));
  BuildTwoPlayerQuestionScreenArt(lettering, folder("TFRM122"));
}

}  // namespace varendal::disc
