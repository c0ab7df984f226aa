#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "tools/disc/art/lettering.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"
#include "tools/disc/pictures/calligraphy_grounds.h"
#include "tools/disc/pictures/picture_families.h"
#include "tools/disc/pictures/picture_helpers.h"

namespace varendal::disc::pictures {
namespace {

using namespace art::palette;

// Virtues, the seasons, greetings and wishes, short sayings and a few fine words: one for
// every picture of the family.
constexpr std::string_view kTexts[kVariantsPerFamily] = {
    "الصبر", "الصدق", "الأمانة", "الكرم", "الحكمة", "العدل", "الرحمة", "الشجاعة", "التواضع", "الوفاء",
    "الإحسان", "الحلم", "الشكر", "القناعة", "الإخلاص", "المحبة", "السلام", "الأمل", "العلم", "النظافة",
    "الربيع", "الصيف", "الخريف", "الشتاء", "أهلا وسهلا", "مرحبا بكم", "صباح الخير", "مساء الخير",
    "مع السلامة", "تصبحون على خير", "عيد سعيد", "رمضان كريم", "كل عام وأنتم بخير", "بالتوفيق والنجاح",
    "ألف مبروك", "شكرا جزيلا", "العلم نور", "الوقت من ذهب", "من جد وجد", "من زرع حصد",
    "الصبر مفتاح الفرج", "في التأني السلامة", "الصديق وقت الضيق", "خير الكلام ما قل ودل",
    "لكل مجتهد نصيب", "القناعة كنز لا يفنى", "العقل زينة", "يد واحدة لا تصفق", "الجار قبل الدار",
    "الكلمة الطيبة صدقة", "نور القمر", "زهرة الربيع", "الصحراء الذهبية", "طلوع الفجر", "النخلة الباسقة",
    "رحلة سعيدة", "دار السلام", "المعرفة قوة", "بحر الأمان",
};

// The size at which the text's ink is at most `width` wide, found from one measurement
// (ink width grows in step with the size) and checked downwards.
int FitEm(art::Lettering& lettering, std::string_view text, double width, int largest) {
  const int measured = lettering.InkWidth(text, 100, true);
  int em = std::clamp(static_cast<int>(100.0 * width / std::max(1, measured)), 14, largest);
  while (em > 14 && lettering.InkWidth(text, em, true) > width) em -= 2;
  return em;
}

// The text split at the blank nearest its middle, for two lines.
std::vector<std::string> Lines(std::string_view text) {
  std::size_t best = std::string_view::npos;
  const double middle = static_cast<double>(text.size()) / 2;
  for (std::size_t i = text.find(' '); i != std::string_view::npos; i = text.find(' ', i + 1)) {
    if (best == std::string_view::npos ||
        std::abs(static_cast<double>(i) - middle) < std::abs(static_cast<double>(best) - middle)) {
      best = i;
    }
  }
  if (best == std::string_view::npos) return {std::string(text)};
  return {std::string(text.substr(0, best)), std::string(text.substr(best + 1))};
}

void Inked(gfx::Bitmap& b, const art::Mask& ink, Ink style) {
  const double top = ink.area.top, bottom = ink.area.bottom();
  if (style == Ink::kBrown) {
    art::Mask shadow = art::Shifted(art::Padded(ink, 4), 1, 2);
    art::Blur(shadow, 2);
    art::FillMask(b, shadow, kShadow, 0.3);
    art::FillMask(b, ink, art::Linear({0, top}, {0, bottom}, {{0, 0xFF5A3418u}, {1, kInk}}));
    return;
  }
  // Gold or cream: a soft shadow, a dark edge round the strokes, then the metal shaded from
  // light at the top to dark at the foot.
  art::Mask shadow = art::Shifted(art::Padded(ink, 10), 2, 4);
  art::Blur(shadow, 4);
  art::FillMask(b, shadow, kShadow, 0.7);
  art::Mask edge = art::Padded(ink, 3);
  art::Blur(edge, 1);
  art::Strengthen(edge, 4);
  art::FillMask(b, edge, 0xFF3A220Eu, 0.85);
  if (style == Ink::kGold) {
    art::FillMask(b, ink, art::Linear({0, top}, {0, bottom}, {{0, 0xFFFFF6D0u}, {0.45, kGoldLight}, {0.75, kGold}, {1, kGoldDark}}));
  } else {
    art::FillMask(b, ink, art::Linear({0, top}, {0, bottom}, {{0, 0xFFFFFCF0u}, {1, 0xFFE8D8B8u}}));
  }
  // A glint along the upper edges of the strokes.
  art::Mask lit = art::Shifted(ink, 1, 1);
  for (std::size_t i = 0; i < lit.cover.size(); ++i) {
    const int x = lit.area.left + static_cast<int>(i % static_cast<std::size_t>(lit.area.width));
    const int y = lit.area.top + static_cast<int>(i / static_cast<std::size_t>(lit.area.width));
    lit.cover[i] = std::max(0.0f, ink.at(x - 1, y - 1) - ink.at(x, y));
  }
  art::FillMask(b, lit, 0xFFFFFFF4u, 0.6);
}

// Small gold diamonds and dots either side of a line of text.
void Flourish(gfx::Bitmap& b, double left, double right, double y, Ink style) {
  const gfx::Pixel c = style == Ink::kBrown ? kGoldDark : kGoldLight;
  for (double x : {left, right}) {
    art::Fill(b, art::Polygon({{x, y - 7}, {x + 7, y}, {x, y + 7}, {x - 7, y}}), c);
    art::Fill(b, art::Circle(x, y, 2), style == Ink::kBrown ? kInkLit : kShadow);
  }
}

}  // namespace

void PaintCalligraphy(gfx::Bitmap& picture, int variant, art::Lettering& lettering) {
  variant = std::clamp(variant, 0, kVariantsPerFamily - 1);
  const auto seed = Hash(static_cast<std::uint32_t>(variant) + 0xCA11u);
  // Six grounds in turn; each comes back every sixth picture in another tone.
  const int tone = variant / 6;
  Panel panel;
  switch (variant % 6) {
    case 0: panel = ParchmentGround(picture, tone, seed); break;
    case 1: panel = TileGround(picture, tone, seed); break;
    case 2: panel = MedallionGround(picture, tone, seed); break;
    case 3: panel = NightGround(picture, tone, seed); break;
    case 4: panel = WoodGround(picture, tone, seed); break;
    default: panel = ManuscriptGround(picture, tone, seed); break;
  }
  const std::string_view text = kTexts[static_cast<std::size_t>(variant)];
  const art::Box& box = panel.text;
  // One line, or two when the phrase stacked can be lettered clearly larger.
  const double height = box.height();
  std::vector<std::string> lines = {std::string(text)};
  int em = std::min(FitEm(lettering, text, box.width(), 150), static_cast<int>(height / 1.3));
  if (text.find(' ') != std::string_view::npos) {
    const std::vector<std::string> split = Lines(text);
    const int stacked = std::min({FitEm(lettering, split[0], box.width(), 120), FitEm(lettering, split[1], box.width(), 120),
                                  static_cast<int>(height / 2.3)});
    if (stacked > em * 1.15) {
      lines = split;
      em = stacked;
    }
  }
  const auto count = static_cast<double>(lines.size());
  const double pitch = em * 1.05;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double cy = box.cy() + (static_cast<double>(i) - (count - 1) / 2.0) * pitch;
    const art::Mask ink = lettering.Ink(lines[i], em, true, box.cx(), cy);
    Inked(picture, ink, panel.ink);
    if (lines.size() == 1 && ink.area.width < box.width() - 40) {
      Flourish(picture, ink.area.left - 18, ink.area.right() + 18, cy, panel.ink);
    }
  }
  Vignette(picture, 0.2);
}

}  // namespace varendal::disc::pictures
