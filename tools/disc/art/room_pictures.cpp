#include "tools/disc/art/room_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "competition/competition_layout.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/films/film_scenes.h"
#include "tools/disc/pack_writer.h"

namespace varendal::disc {
namespace {

namespace pal = art::palette;

constexpr const char* kPack = "data1/data017.dat";
constexpr gfx::Rect kRoomPicture = competition::layout::unit4::kRoomPicture;
// The question screens show the room at this size.
constexpr int kQuestionWidth = 137, kQuestionHeight = 105;
// The room's name on the small pictures, in pixels to the em: at 20 an alef is 15 pixels high.
constexpr int kNameEm = 20, kSmallestNameEm = 18;

// Where each pixel of a row `to` wide takes from a row `from` wide: the source pixels it
// covers and how much of each.
struct Tap {
  int first = 0;
  std::vector<float> weights;
};
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * step, end = (i + 1) * step;
    Tap& tap = taps[static_cast<std::size_t>(i)];
    tap.first = static_cast<int>(std::floor(begin));
    for (int s = tap.first; s < end && s < from; ++s) {
      tap.weights.push_back(static_cast<float>((std::min(end, s + 1.0) - std::max(begin, static_cast<double>(s))) / step));
    }
  }
  return taps;
}

// `source` made smaller, each pixel the average of the part of the source it covers, so
// that the thin lines and the lettering of the room stay smooth.
gfx::Bitmap Shrink(const gfx::Bitmap& source, int width, int height) {
  const std::vector<Tap> across = Taps(source.width(), width), down = Taps(source.height(), height);
  // Rows first, into three channels of floats.
  std::vector<std::array<float, 3>> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height()));
  for (int y = 0; y < source.height(); ++y) {
    const gfx::Pixel* in = source.row(y);
    for (int x = 0; x < width; ++x) {
      const Tap& tap = across[static_cast<std::size_t>(x)];
      std::array<float, 3> sum{};
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        const gfx::Pixel p = in[tap.first + static_cast<int>(k)];
        sum[0] += tap.weights[k] * gfx::RedOf(p);
        sum[1] += tap.weights[k] * gfx::GreenOf(p);
        sum[2] += tap.weights[k] * gfx::BlueOf(p);
      }
      rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = sum;
    }
  }
  gfx::Bitmap out(width, height);
  const auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
  for (int y = 0; y < height; ++y) {
    const Tap& tap = down[static_cast<std::size_t>(y)];
    for (int x = 0; x < width; ++x) {
      std::array<float, 3> sum{};
      for (std::size_t k = 0; k < tap.weights.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(tap.first + static_cast<int>(k)) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x);
        for (std::size_t c = 0; c < 3; ++c) sum[c] += tap.weights[k] * rows[at][c];
      }
      out.set(x, y, gfx::MakePixel(channel(sum[0]), channel(sum[1]), channel(sum[2])));
    }
  }
  return out;
}

// The badge of a difficulty on the room's floor: a small glazed plaque of the difficulty's
// colour in a gold frame, with its stars in a row.
void DrawDifficultyBadge(gfx::Bitmap& b, int difficulty) {
  const double star = 5.2, pitch = 12, height = 18;
  const double width = difficulty * pitch + 10;
  const double cx = b.width() / 2.0, bottom = b.height() - 3.0;
  const art::Box card{std::round(cx - width / 2), bottom - height, std::round(cx - width / 2) + width, bottom};
  art::CardFrame(b, card, 5, 1.5, false);
  const art::Box face = card.Inset(2.5);
  art::GlazedTile(b, face, 3, art::DifficultyColour(difficulty), false);
  for (int k = 0; k < difficulty; ++k) {
    const double x = cx + (k - (difficulty - 1) / 2.0) * pitch, y = face.cy() + 0.3;
    const art::Shape shape = art::Star(x, y, star, star * 0.45, 5, 0);
    art::DropShadow(b, shape, 0.5, 0.8, 1, 0.5);
    art::Fill(b, art::Grow(shape, 0.6), pal::kOutline, 0.7);
    art::Fill(b, shape, art::Linear({0, y - star}, {0, y + star}, {{0, 0xFFFFF6D0u}, {0.5, pal::kGoldLight}, {1, pal::kGold}}));
  }
}

// The room's name plaque redrawn over the small picture, where the film's own plaque has
// shrunk past reading: a gold frame across the top, the name on its parchment in the
// display face, its tallest letters some 14 pixels high.
void DrawNamePlaque(gfx::Bitmap& b, art::Lettering& lettering, const char* name) {
  const gfx::Rect parchment = RoomNameParchment(b.width());
  const art::Box inner = art::BoxOf(parchment);
  const art::Box plaque = inner.Inset(-3);
  art::DropShadow(b, art::RoundRect(plaque, 6), 0.8, 1.2, 1, 0.6);
  art::GoldFrame(b, plaque, 6, 2, false);
  art::Fill(b, art::RoundRect(inner, 4), art::Vertical(inner, pal::kParchment, pal::kParchmentShade));
  const int em = lettering.FittingEm(name, kNameEm, kSmallestNameEm, true, inner.width() - 8);
  art::FillMask(b, lettering.Ink(name, em, true, inner.cx(), inner.cy()), pal::kInk);
}

}  // namespace

gfx::Rect RoomNameParchment(int picture_width) { return {7, 4, picture_width - 14, 30}; }

void BuildRoomPictures(const std::filesystem::path& disc) {
  art::Lettering lettering(disc);
  PackWriter pack;
  for (int room = 1; room <= 6; ++room) {
    const gfx::Bitmap still = films::DrawRoom(lettering, room);
    gfx::Bitmap framed = Shrink(still, kRoomPicture.width, kRoomPicture.height);
    DrawNamePlaque(framed, lettering, films::RoomName(room));
    pack.AddBitmap("AK" + std::to_string(room), framed);
    gfx::Bitmap small = Shrink(still, kQuestionWidth, kQuestionHeight);
    DrawNamePlaque(small, lettering, films::RoomName(room));
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
      gfx::Bitmap picture = small;
      DrawDifficultyBadge(picture, difficulty);
      pack.AddBitmap("AK" + std::to_string(room) + std::to_string(difficulty), picture);
    }
  }
  std::filesystem::create_directories(disc / "data1");
  pack.WriteTo(disc / kPack);
}

}  // namespace varendal::disc
