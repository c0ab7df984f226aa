/*
 * Draws, encodes and packs the two pictures of each quiz item. BuildNamingPictures reads the
 * items, EncodeAll runs one task per item, and WritePack stores the questions and the answers in
 * separate packs. Within a task the painter is first measured at a trial size, then drawn again at
 * the place and size that Fitted works out for each frame. The tasks share only the item list, the
 * disc path and the constant tables of things.
 */
#include "tools/disc/pictures/naming_pictures.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/resource_names.h"
#include "games/picture_naming/quiz_items.h"
#include "platform/gfx/jpeg.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/naming_settings.h"
#include "tools/disc/texts/naming_items.h"

namespace varendal::disc {

namespace pictures::naming {
namespace {

namespace pal = art::palette;

// The question's thing fills this square in the middle; the answer's stands on the bottom of
// its frame, above the plaque with its name.
constexpr Box kQuestionFrame{46, 46, 354, 354};
// The bottom, 300, is also the ground row given to PaintSetting, so the thing stands where the
// setting expects it, 18 rows above the plaque.
constexpr Box kAnswerFrame{72, 34, 328, 300};
constexpr Box kPlaque{62, 318, 338, 384};

// A painter's drawing is found by drawing it twice, over black and over white: where it
// covers the ground the two agree; where it left the ground bare, or laid only a soft shadow
// or a faint glow over it, they stay far apart.
constexpr int kCovered = 110;

// Bare ground differs by 255 in each channel. Paint blended at opacity a leaves 255 * (1 - a), so
// it counts as cover from about 0.57 upwards. All three channels must agree, or a strongly
// coloured glow could pass on one of them.
bool Covered(gfx::Pixel over_black, gfx::Pixel over_white) {
  const auto near = [](std::uint8_t a, std::uint8_t b) { return std::abs(a - b) < kCovered; };
  return near(gfx::RedOf(over_black), gfx::RedOf(over_white)) && near(gfx::GreenOf(over_black), gfx::GreenOf(over_white)) &&
         near(gfx::BlueOf(over_black), gfx::BlueOf(over_white));
}

Box InkOf(const gfx::Bitmap& over_black, const gfx::Bitmap& over_white) {
  // The bounds start inside out, so the first covered pixel sets all four; right stays -1 when
  // there is none.
  int left = over_black.width(), top = over_black.height(), right = -1, bottom = -1;
  for (int y = 0; y < over_black.height(); ++y) {
    const gfx::Pixel* black = over_black.row(y);
    const gfx::Pixel* white = over_white.row(y);
    for (int x = 0; x < over_black.width(); ++x) {
      if (!Covered(black[x], white[x])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // Right and bottom are exclusive edges: a single pixel in column 10 gives 10 to 11, a width of
  // 1.
  return {static_cast<double>(left), static_cast<double>(top), right + 1.0, bottom + 1.0};
}

// The extent's drawing scaled into `frame`, kept to its shape: in the middle of the frame,
// or standing on its bottom.
Place Fitted(const Extent& extent, const Box& frame, bool standing, const Look& look) {
  const Box& ink = extent.ink;
  // The tighter side decides. Ink 100 wide and 140 high in the 308 pixel question frame gives
  // min(3.08, 2.2) = 2.2, so a trial size of 100 becomes 220. The ink must have a width and a
  // height, which MeasureThing makes sure of.
  const double k = std::min(frame.width() / ink.width(), frame.height() / ink.height());
  const Vec at = extent.place.at;
  // The painter's point need not lie on the ink's edge or middle, so its distance from there is
  // scaled too. With the point at 272, the ink's bottom at 270 and k = 1.9, a standing thing is
  // placed at 300 + 2 * 1.9 = 303.8, which brings its ink down to 300 exactly.
  const double y = standing ? frame.bottom + (at.y - ink.bottom) * k : frame.cy() + (at.y - ink.cy()) * k;
  return {{frame.cx() + (at.x - ink.cx()) * k, y}, extent.place.size * k, look};
}

void PaintPlaque(gfx::Bitmap& p, std::string_view name, art::Lettering& lettering) {
  const art::Shape plaque = art::RoundRect(kPlaque, 12);
  art::DropShadow(p, plaque, 1.2, 2, 2, 0.6);
  art::GoldFrame(p, kPlaque, 12, 2, false);
  // Inset by 3 with the radius cut from 12 to 9, the parchment keeps its corners parallel to the
  // gold edge left showing around it.
  const Box inner = kPlaque.Inset(3);
  art::Fill(p, art::RoundRect(inner, 9), art::Vertical(inner, pal::kParchment, pal::kParchmentShade));
  const int em = lettering.FittingEm(name, 40, 18, true, kPlaque.width() - 40);
  art::Letters(p, lettering.Ink(name, em, true, kPlaque.cx(), kPlaque.cy()), pal::kInk, pal::kWhite, 0, 0);
}

// Depends on the key alone, so a thing gets the same setting in every build; "sun" gives 620699.
// The sum may wrap, which is defined for unsigned numbers, and the cast keeps bytes above 127 the
// same whether char is signed or not.
std::uint32_t SeedOf(const Thing& thing) {
  std::uint32_t seed = 17;
  for (const char c : thing.key) seed = seed * 31 + static_cast<unsigned char>(c);
  return seed;
}

}  // namespace

// Tries the sizes 100, 60, 36, 21.6 and 12.96 until the ink fits, on fresh bitmaps each time so
// that no larger attempt is left in the measurement.
Extent MeasureThing(const Thing& thing) {
  Place place{{kPictureSize / 2.0, kPictureSize * 0.68}, 100, QuestionLook()};
  for (int attempt = 0; attempt < 5; ++attempt) {
    gfx::Bitmap over_black(kPictureSize, kPictureSize, 0xFF000000u), over_white(kPictureSize, kPictureSize, 0xFFFFFFFFu);
    thing.draw(over_black, place);
    thing.draw(over_white, place);
    const Box ink = InkOf(over_black, over_white);
    // A painter that covers nothing is not helped by a smaller size, so this goes straight to the
    // error.
    if (ink.width() <= 0) break;
    // Ink touching the border may have been cut off there, so at least one bare pixel is required
    // on every side.
    if (ink.left > 0 && ink.top > 0 && ink.right < kPictureSize && ink.bottom < kPictureSize) return {ink, place};
    place.size *= 0.6;
  }
  std::string cause = "the painter \"";
  cause += thing.key;
  cause += "\" draws nothing inside the picture";
  throw std::runtime_error(cause);
}

gfx::Bitmap DrawQuestionPicture(const Thing& thing, const Extent& extent) {
  gfx::Bitmap picture(kPictureSize, kPictureSize);
  PaintQuestionGround(picture, thing.ground);
  thing.draw(picture, Fitted(extent, kQuestionFrame, false, QuestionLook()));
  figures::MakeOpaque(picture);
  return picture;
}

gfx::Bitmap DrawAnswerPicture(const Thing& thing, const Extent& extent, std::string_view name, art::Lettering& lettering) {
  gfx::Bitmap picture(kPictureSize, kPictureSize);
  // The setting comes first: the thing is drawn over it and in the light it returns, which
  // replaces the look used for measuring.
  const Look look = PaintSetting(picture, thing.setting, kAnswerFrame.bottom, SeedOf(thing));
  thing.draw(picture, Fitted(extent, kAnswerFrame, true, look));
  PaintPlaque(picture, name, lettering);
  figures::MakeOpaque(picture);
  return picture;
}

}  // namespace pictures::naming

namespace {

namespace quiz = games::picture_naming;

struct EncodedItem {
  std::vector<std::uint8_t> question;
  std::vector<std::uint8_t> answer;
};

const pictures::naming::Thing& ThingOf(const NamingItemSource& item) {
  const pictures::naming::Thing* thing = pictures::naming::FindThing(item.painter);
  if (!thing) {
    std::string cause = NamingItemFile().string();
    cause += ":";
    cause += std::to_string(item.line);
    cause += ": no painter is called \"";
    cause += item.painter;
    cause += "\"";
    throw std::runtime_error(cause);
  }
  return *thing;
}

// Both pictures of one item, drawn and encoded.
EncodedItem Encode(const NamingItemSource& item, const std::filesystem::path& disc) {
  const pictures::naming::Thing& thing = ThingOf(item);
  const pictures::naming::Extent extent = pictures::naming::MeasureThing(thing);
  // Each task makes its own lettering, so none is shared between threads.
  art::Lettering lettering(disc);
  return {gfx::EncodeJpeg(pictures::naming::DrawQuestionPicture(thing, extent), kBoardPictureQuality),
          gfx::EncodeJpeg(pictures::naming::DrawAnswerPicture(thing, extent, item.name, lettering), kBoardPictureQuality)};
}

// Each item on a task of its own; the results are taken in item order, so the packs are the
// same whichever task finished first.
std::vector<EncodedItem> EncodeAll(const std::vector<NamingItemSource>& items, const std::filesystem::path& disc) {
  // Looks up every painter before any task starts, so a misspelt name raises at once, for the
  // first such item in the list.
  for (const NamingItemSource& item : items) ThingOf(item);
  std::vector<std::future<EncodedItem>> tasks;
  tasks.reserve(items.size());
  // The references stay valid even when a get() below throws: a future from std::async waits for
  // its task when destroyed, and the caller's items and path outlive this function.
  for (const NamingItemSource& item : items) tasks.push_back(std::async(std::launch::async, [&item, &disc] { return Encode(item, disc); }));
  std::vector<EncodedItem> encoded;
  encoded.reserve(tasks.size());
  // An exception raised in a task comes out again here.
  for (auto& task : tasks) encoded.push_back(task.get());
  return encoded;
}

// A pack of the items' pictures under `prefix` + picture number, each with its byte count.
void WritePack(const std::filesystem::path& disc, const char* pack_name, const char* prefix, const std::vector<NamingItemSource>& items,
               std::vector<std::vector<std::uint8_t>> jpegs) {
  PackWriter pack;
  // Items and jpegs go together by index, so both must have the same length and order.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto number = static_cast<std::uint32_t>(items[i].number);
    // The byte count has to be taken before the next line moves the bytes away.
    pack.AddString(number, std::to_string(jpegs[i].size()));
    pack.AddResource("jpg", content::PictureName(prefix, items[i].number), std::move(jpegs[i]));
  }
  const std::filesystem::path file = OnDisc(disc, pack_name);
  std::filesystem::create_directories(file.parent_path());
  pack.WriteTo(file);
}

}  // namespace

// Neither pack is written until all pictures are encoded, so an error in drawing leaves the packs
// already on the disc as they were.
void BuildNamingPictures(const std::filesystem::path& disc) {
  const std::vector<NamingItemSource> items = ReadNamingItems(NamingItemFile());
  std::vector<EncodedItem> encoded = EncodeAll(items, disc);
  std::vector<std::vector<std::uint8_t>> questions, answers;
  for (EncodedItem& item : encoded) {
    questions.push_back(std::move(item.question));
    answers.push_back(std::move(item.answer));
  }
  WritePack(disc, quiz::kQuestionPicturePack, quiz::kQuestionPicturePrefix, items, std::move(questions));
  WritePack(disc, quiz::kAnswerPicturePack, quiz::kAnswerPicturePrefix, items, std::move(answers));
}

}  // namespace varendal::disc
