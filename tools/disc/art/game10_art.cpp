#include "tools/disc/art/game10_art.h"

#include <array>
#include <cstddef>

#include "games/picture_naming/game10_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::picture_naming::layout;
using namespace art::palette;
using art::Box;
using art::Vec;

// The card of the three counters: their captions on the parchment above three wells.
constexpr gfx::Rect kCountersCard{474, 46, 128, 52};
constexpr std::array<const char*, 3> kCounterCaptions = {"الأسئلة", "الخطأ", "الصواب"};
// The card of the seconds: its caption above the well.
constexpr gfx::Rect kSecondsCard{455, 361, 77, 55};
constexpr Box kSecondsCaption{459, 364, 528, 383};
// The question over the answers, and the screen's title over the picture.
constexpr Box kQuestionStrip{446, 99, 636, 119};
constexpr Box kTitleStrip{30, 2, 430, 36};

// The sockets of the marks stand in one column, each on its answer's row and inside its mark
// box with the mark's shadow.
constexpr double kSocketX = 612.5;
constexpr double kMarkRadius = 9.5;

enum class Mark { kRight, kWrong, kCorrect };

Vec SocketOf(std::size_t i) {
  const gfx::Rect& answer = layout::kAnswers[i];
  return {kSocketX, answer.top + answer.height / 2.0};
}

// The plaque of answer i: under its label and its mark box.
Box PlaqueOf(std::size_t i) {
  const gfx::Rect& answer = layout::kAnswers[i];
  return {448, answer.top - 2.0, 634, answer.top + answer.height + 2.0};
}

// A parchment card in a thin gold frame.
void ParchmentCard(gfx::Bitmap& target, const Box& card) {
  art::CardFrame(target, card, 5, 1.5, false);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 3.5), art::Vertical(inner, kParchment, kParchmentShade));
}

// Ink lettering centred in `strip`, as large as fits from 13 pixels down.
void InkCaption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip) {
  const int em = lettering.FittingEm(utf8, 13, 8, true, strip.width() - 2);
  art::Letters(target, lettering.Ink(utf8, em, true, strip.cx(), strip.cy()), kInk, kWhite, 0, 0);
}

// The gold frame round the question picture, which fills the inside.
void PictureFrame(gfx::Bitmap& target) {
  const Box area = art::BoxOf(layout::kPicture);
  const Box frame = area.Inset(-5);
  art::DropShadow(target, art::RoundRect(frame, 5), 1.5, 2.5, 3, 0.65);
  art::GoldFrame(target, frame, 5, 4, false);
  art::Fill(target, art::RoundRect(area, 0), kOutline);
}

// An answer's plaque: parchment in a gold frame, the answer's place on its left and the
// round socket of its mark on its right.
void AnswerPlaque(gfx::Bitmap& target, std::size_t i) {
  ParchmentCard(target, PlaqueOf(i));
  const Vec socket = SocketOf(i);
  const double r = kMarkRadius + 1;
  const art::Shape hole = art::Circle(socket.x, socket.y, r);
  art::Fill(target, hole, art::Vertical({socket.x, socket.y - r, socket.x, socket.y + r}, kParchmentShade, kParchment));
  // The upper rim's shade falls into the socket.
  art::Fill(target, art::Subtract(hole, art::Translate(hole, 0, 1.8)), kSandShade, 0.55);
  art::Stroke(target, hole, 0.8, kGoldDark, 0.6);
}

void CountersCard(gfx::Bitmap& target, art::Lettering& lettering) {
  ParchmentCard(target, art::BoxOf(kCountersCard));
  for (std::size_t k = 0; k < layout::kCounters.size(); ++k) {
    const gfx::Rect& counter = layout::kCounters[k];
    const gfx::Rect well{counter.left - 1, 70, counter.width + 2, 24};
    art::DrawCounterWell(target, well);
    InkCaption(target, lettering, kCounterCaptions[k], {well.left - 1.0, 49, well.left + well.width + 1.0, 68});
  }
}

void SecondsCard(gfx::Bitmap& target, art::Lettering& lettering) {
  ParchmentCard(target, art::BoxOf(kSecondsCard));
  InkCaption(target, lettering, "الوقت", kSecondsCaption);
  const gfx::Rect& seconds = layout::kSeconds;
  art::DrawCounterWell(target, {seconds.left - 2, seconds.top, seconds.width + 4, seconds.height + 1});
}

// A gold question in the evening sky.
void GoldCaption(gfx::Bitmap& target, art::Lettering& lettering, const char* utf8, const Box& strip) {
  const int em = lettering.FittingEm(utf8, 16, 10, true, strip.width() - 4);
  art::Letters(target, lettering.Ink(utf8, em, true, strip.cx(), strip.cy()), kGoldLight, kShadow, 3, 0.9);
}

gfx::Bitmap Background(art::Lettering& lettering) {
  const gfx::Rect picture = layout::kPicture;
  gfx::Bitmap screen = art::DrawGameBackdrop(
      layout::kBackground.width, layout::kBackground.height,
      {{0, 0, 440, 40}, {picture.left - 10, picture.top - 10, picture.width + 20, picture.height + 20},
       {440, 40, 200, 330}, kSecondsCard, layout::kExitButtons},
      Vec{606, 22});
  art::DrawGameTitle(screen, lettering, art::EntryArtOf(10).name, kTitleStrip);
  PictureFrame(screen);
  CountersCard(screen, lettering);
  GoldCaption(screen, lettering, "ما اسم هذه الصورة؟", kQuestionStrip);
  for (std::size_t i = 0; i < layout::kAnswers.size(); ++i) AnswerPlaque(screen, i);
  SecondsCard(screen, lettering);
  return screen;
}

// A round mark on a socket: a green disc with a white tick (right), a red disc with a white
// cross (wrong), or a green arrow pointing at the answer that was right (after a wrong one).
void DrawMark(gfx::Bitmap& target, Vec at, Mark mark) {
  const double r = kMarkRadius;
  if (mark == Mark::kCorrect) {
    const art::Shape arrow = art::Polygon({{at.x - r, at.y},
                                           {at.x - 1, at.y - r * 0.85},
                                           {at.x - 1, at.y - r * 0.35},
                                           {at.x + r, at.y - r * 0.35},
                                           {at.x + r, at.y + r * 0.35},
                                           {at.x - 1, at.y + r * 0.35},
                                           {at.x - 1, at.y + r * 0.85}});
    art::DropShadow(target, arrow, 0.8, 1.2, 1, 0.6);
    art::Fill(target, art::Grow(arrow, 0.9), kOutline, 0.8);
    art::Fill(target, arrow, art::Vertical({at.x - r, at.y - r, at.x + r, at.y + r}, 0xFF6FD08Fu, kEmerald));
    return;
  }
  const gfx::Pixel base = mark == Mark::kRight ? 0xFF2E9A5Au : kPlayerRed;
  const art::Shape disc = art::Circle(at.x, at.y, r);
  art::DropShadow(target, disc, 0.8, 1.2, 1, 0.6);
  art::Fill(target, disc, art::Radial({at.x - r * 0.35, at.y - r * 0.4}, r * 1.5,
                                      {{0, art::Lighter(base, 0.35)}, {0.6, base}, {1, art::Darker(base, 0.35)}}));
  art::Stroke(target, disc, 0.8, kOutline, 0.7);
  if (mark == Mark::kRight) {
    const Vec a{at.x - r * 0.5, at.y}, b{at.x - r * 0.12, at.y + r * 0.42}, c{at.x + r * 0.55, at.y - r * 0.45};
    art::Fill(target, art::Union(art::Segment(a, b, 2.6), art::Segment(b, c, 2.6)), kWhite);
  } else {
    const double d = r * 0.42;
    art::Fill(target, art::Union(art::Segment({at.x - d, at.y - d}, {at.x + d, at.y + d}, 2.6),
                                 art::Segment({at.x - d, at.y + d}, {at.x + d, at.y - d}, 2.6)),
              kWhite);
  }
}

// The sheet of one mark: the mark column of the background with the mark in every socket,
// so that a mark box lit from it shows the background with its mark.
gfx::Bitmap MarkSheet(const gfx::Bitmap& screen, Mark mark) {
  gfx::Bitmap marked = screen;
  for (std::size_t i = 0; i < layout::kMarkBoxes.size(); ++i) DrawMark(marked, SocketOf(i), mark);
  return art::Crop(marked, layout::kMarkSheet);
}

}  // namespace

void BuildGame10Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame10";
  fs::create_directories(folder);

  const gfx::Bitmap screen = Background(lettering);
  gfx::WritePng(folder / "m1.png", screen);
  gfx::WritePng(folder / "mm1.png", MarkSheet(screen, Mark::kWrong));
  gfx::WritePng(folder / "mm2.png", MarkSheet(screen, Mark::kRight));
  gfx::WritePng(folder / "mm3.png", MarkSheet(screen, Mark::kCorrect));
  gfx::WritePng(folder / "out1.png", art::DrawExitButton(layout::kExitButtons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(layout::kExitButtons.width, true));
}

}  // namespace varendal::disc
