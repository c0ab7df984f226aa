#include "tools/disc/art/game4_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "games/sorting_quiz/game4_layout.h"
#include "games/sorting_quiz/rules.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/entry_card.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/style.h"
#include "tools/disc/texts/sorting_names.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = games::sorting_quiz::layout;
namespace quiz = games::sorting_quiz;
using namespace art::palette;
using art::Box;

// The rims of the three baskets, as on the menu's card of the game.
constexpr std::array<gfx::Pixel, 3> kRimColours = {kPlayerRed, kEmerald, kLapis};
// The lamps: green for the right answers, red for the wrong ones.
constexpr gfx::Pixel kRightLamp = 0xFF43C85Au;
constexpr gfx::Pixel kWrongLamp = 0xFFE8443Au;

constexpr Box kTitleStrip{120, 0, 520, 36};
constexpr Box kQuestionStrip{222, 244, 507, 274};
constexpr Box kEmblemArea{236, 62, 404, 174};
constexpr gfx::Rect kNamePlaque{222, 279, 285, 47};
constexpr gfx::Rect kLampPanel{12, 196, 145, 152};
constexpr Box kLampCaption{16, 202, 153, 228};

// The parchment plaque the blue name stands on, in a gold frame.
void NamePlaque(gfx::Bitmap& target) {
  const Box card = art::BoxOf(kNamePlaque);
  art::CardFrame(target, card, 8, 2, false);
  const Box inner = card.Inset(3);
  art::Fill(target, art::RoundRect(inner, 6), art::Vertical(inner, 0xFFFFF9E6u, kParchmentShade));
}

// The panel of the lamps: a dark wooden board in a gold frame, its caption on top, and
// beside each counter its sign on the right, where the reading starts: a tick for the right
// answers, a cross for the wrong ones.
void LampPanel(gfx::Bitmap& target, art::Lettering& lettering) {
  const Box card = art::BoxOf(kLampPanel);
  art::CardFrame(target, card, 8, 2, false);
  const Box inner = card.Inset(3);
  art::Fill(target, art::RoundRect(inner, 6), art::Vertical(inner, 0xFF4A2C1Cu, 0xFF2A180Fu));
  const char* caption = "الإجابات";
  const int em = lettering.FittingEm(caption, 17, 10, true, kLampCaption.width() - 10);
  art::Letters(target, lettering.Ink(caption, em, true, kLampCaption.cx(), kLampCaption.cy()), kGoldLight, kShadow, 2, 0.9);
  const double sign_x = layout::kLampsLeft + 5 * layout::kLampStep + 7.5;
  const double right_y = layout::kRightLampsTop + layout::kLampHeight;
  const double wrong_y = layout::kWrongLampsTop + layout::kLampHeight;
  const art::Shape tick = art::Union(art::Segment({sign_x - 4, right_y}, {sign_x - 1, right_y + 4}, 2.2),
                                     art::Segment({sign_x - 1, right_y + 4}, {sign_x + 4, right_y - 5}, 2.2));
  art::Fill(target, tick, kRightLamp);
  const art::Shape cross = art::Union(art::Segment({sign_x - 4, wrong_y - 4}, {sign_x + 4, wrong_y + 4}, 2.2),
                                      art::Segment({sign_x - 4, wrong_y + 4}, {sign_x + 4, wrong_y - 4}, 2.2));
  art::Fill(target, cross, kWrongLamp);
}

// Lamp n inside its rectangle: dark, a socket of dull glass; lit, a glowing bulb of its
// counter's colour. Every lamp keeps off the column its rectangle shares with the next.
void Lamp(gfx::Bitmap& target, int n, bool lit) {
  const gfx::Rect at = layout::Lamp(n);
  const double cx = at.left + 10.5, cy = at.top + at.height / 2.0, r = 7.5;
  const gfx::Pixel colour = n <= quiz::kAnswersToEnd ? kRightLamp : kWrongLamp;
  art::Fill(target, art::Circle(cx, cy, r + 1), kGoldDark);
  if (lit) {
    art::Fill(target, art::Circle(cx, cy, r),
              art::Radial({cx - 2, cy - 2.5}, r * 1.3, {{0, art::Lighter(colour, 0.7)}, {0.45, colour}, {1, art::Darker(colour, 0.35)}}));
    art::Fill(target, art::Ellipse(cx - 2, cy - 3, 2.6, 1.6), kWhite, 0.8);
  } else {
    art::Fill(target, art::Circle(cx, cy, r),
              art::Radial({cx - 2, cy - 2.5}, r * 1.3, {{0, art::Darker(colour, 0.55)}, {1, art::Darker(colour, 0.85)}}));
    art::Fill(target, art::Ellipse(cx - 2, cy - 3, 2.2, 1.3), kWhite, 0.18);
  }
}

// The basket of `group` inside its button's rectangle: a woven body under a rim of the
// group's colour and the group's name on a parchment label across its front. Lit, the
// basket glows, the wood and the rim brighten, the name turns red and a glint shines.
void Basket(gfx::Bitmap& target, art::Lettering& lettering, const gfx::Rect& area, int group, const std::string& caption,
            bool lit) {
  const Box b = art::BoxOf(area).Inset(2.5);
  const gfx::Pixel rim_colour = kRimColours[static_cast<std::size_t>(group - 1)];
  const double rim_top = b.top + 2, rim_bottom = b.top + 10;
  const art::Shape body = art::Polygon({{b.left + 2, rim_bottom - 2},
                                        {b.right - 2, rim_bottom - 2},
                                        {b.right - 8, b.bottom},
                                        {b.left + 8, b.bottom}});
  const art::Shape rim = art::RoundRect({b.left, rim_top, b.right, rim_bottom}, 3.5);
  const art::Shape whole = art::Union(body, rim);
  if (lit) {
    art::Glow(target, whole, kGlow, 2, 3);
  } else {
    art::DropShadow(target, whole, 1.2, 2, 2, 0.6);
  }
  const double wood = lit ? 1.15 : 1.0;
  art::Fill(target, body, art::Vertical(b, art::Brighter(kWoodLight, wood), art::Brighter(kWood, wood)));
  for (double y = rim_bottom + 3; y < b.bottom; y += 6) {
    art::Fill(target, art::Intersect(body, art::Segment({b.left, y}, {b.right, y}, 1.1)), kWoodDark, 0.5);
  }
  for (int w = -5; w <= 5; ++w) {
    const double x = b.cx() + w * 8.5;
    art::Fill(target, art::Intersect(body, art::Segment({x, rim_bottom}, {x - w * 0.55, b.bottom}, 1.1)), kWoodDark, 0.4);
  }
  art::Stroke(target, body, 1, kOutline, 0.75);
  const gfx::Pixel rim_light = lit ? art::Lighter(rim_colour, 0.55) : art::Lighter(rim_colour, 0.3);
  art::Fill(target, rim, art::Vertical({b.left, rim_top, b.right, rim_bottom}, rim_light, art::Darker(rim_colour, lit ? 0.05 : 0.25)));
  art::Stroke(target, rim, 0.9, kOutline, 0.8);
  // The label across the front.
  const Box label{b.cx() - 31, rim_bottom + 3, b.cx() + 31, b.bottom - 4};
  art::Fill(target, art::RoundRect(label, 4), art::Vertical(label, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  art::Stroke(target, art::RoundRect(label, 4), 1, lit ? kGold : kGoldDark, 0.9);
  const int em = lettering.FittingEm(caption, 20, 10, true, label.width() - 8);
  art::Letters(target, lettering.Ink(caption, em, true, label.cx(), label.cy() + 0.5), lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(target, b.right - 4, b.top + 4, 5);
}

// The new-game card inside its narrow hot spot: a gold-framed parchment card, an emerald
// glaze holding three pieces in the baskets' colours, and "لعبة جديدة" on two lines
// beneath. Lit, the frame glows, the parchment and the glaze warm and a glint shines.
void NewGameCard(gfx::Bitmap& target, art::Lettering& lettering, bool lit) {
  const Box card = art::BoxOf(layout::kNewGameArea).Inset(1);
  art::CardFrame(target, card, 5.5, 1.5, lit);
  const Box inner = card.Inset(2.5);
  art::Fill(target, art::RoundRect(inner, 4),
            art::Vertical(inner, lit ? 0xFFFFFBEAu : kParchment, lit ? 0xFFFBE3A8u : kParchmentShade));
  const art::CardName name = art::SetCardName(lettering, "لعبة جديدة", true, 12, inner.width() - 1);
  const double strip = name.height() + 3;
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  art::GlazedTile(target, tile, 3, kEmerald, lit);
  const double r = std::min(tile.width(), tile.height()) * 0.2;
  const art::Vec centre{tile.cx(), tile.cy() + r * 0.15};
  for (int i = 0; i < 3; ++i) {
    const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 3;
    art::Piece(target, centre.x + r * 1.15 * std::cos(angle), centre.y + r * 1.15 * std::sin(angle), r,
               lit ? art::Brighter(kRimColours[static_cast<std::size_t>(i)], 1.12) : kRimColours[static_cast<std::size_t>(i)]);
  }
  const art::Mask ink = art::CardNameInk(lettering, name, inner.cx(), inner.bottom - strip / 2);
  art::Letters(target, ink, lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) art::Glint(target, card.right - 4, card.top + 4, 4.5);
}

struct Drawings {
  gfx::Bitmap screen;        // the background
  gfx::Bitmap before_card;   // the background before the new-game card
  gfx::Bitmap before_parts;  // before the baskets and the lamps
};

Drawings Background(art::Lettering& lettering, const std::vector<SortingNameGroup>& groups) {
  std::vector<gfx::Rect> quiet = {{120, 0, 400, 40}, {226, 52, 188, 132}, kNamePlaque, kLampPanel, layout::kExitButtons,
                                  layout::kNewGameArt, layout::kButtonSheet, {222, 236, 285, 44}};
  Drawings d;
  d.screen = art::DrawGameBackdrop(layout::kBackground.width, layout::kBackground.height, quiet, art::Vec{560, 92});
  art::DrawGameTitle(d.screen, lettering, art::EntryArtOf(4).name, kTitleStrip);
  const char* question = "في أي سلة تضع هذا الاسم؟";
  const int em = lettering.FittingEm(question, 20, 12, true, kQuestionStrip.width());
  art::Letters(d.screen, lettering.Ink(question, em, true, kQuestionStrip.cx(), kQuestionStrip.cy()), kGoldLight, kShadow, 3, 0.9);
  art::DrawEmblem(d.screen, lettering, art::EntryArtOf(4), kEmblemArea, false);
  NamePlaque(d.screen);
  LampPanel(d.screen, lettering);
  d.before_parts = d.screen;
  for (int n = 1; n <= quiz::kLamps; ++n) Lamp(d.screen, n, false);
  for (const SortingNameGroup& group : groups) {
    Basket(d.screen, lettering, layout::kGroupButtons[static_cast<std::size_t>(group.number - 1)], group.number,
           group.caption, false);
  }
  d.before_card = d.screen;
  NewGameCard(d.screen, lettering, false);
  return d;
}

}  // namespace

void BuildGame4Art(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path folder = disc / "art" / "TFgame4";
  fs::create_directories(folder);
  const std::vector<SortingNameGroup> groups = ReadSortingNames(SortingNameFile());

  const Drawings d = Background(lettering, groups);
  gfx::WritePng(folder / "m1.png", d.screen);

  gfx::Bitmap lit_card = d.screen;
  art::DrawLitInside(lit_card, layout::kNewGameArt, [&](gfx::Bitmap& b) {
    b = d.before_card;
    NewGameCard(b, lettering, true);
  });
  gfx::WritePng(folder / "Image24.png", art::Crop(lit_card, layout::kNewGameArt));

  gfx::Bitmap lit_baskets = d.screen;
  for (const SortingNameGroup& group : groups) {
    const gfx::Rect& area = layout::kGroupButtons[static_cast<std::size_t>(group.number - 1)];
    art::DrawLitInside(lit_baskets, area, [&](gfx::Bitmap& b) {
      b = d.before_parts;
      Basket(b, lettering, area, group.number, group.caption, true);
    });
  }
  gfx::WritePng(folder / "m23.png", art::Crop(lit_baskets, layout::kButtonSheet));

  gfx::Bitmap lit_lamps = d.screen;
  for (int n = 1; n <= quiz::kLamps; ++n) Lamp(lit_lamps, n, true);
  gfx::WritePng(folder / "m22.png", art::Crop(lit_lamps, layout::kLampSheet));

  gfx::WritePng(folder / "out1.png", art::DrawExitButton(layout::kExitButtons.width, false));
  gfx::WritePng(folder / "out2.png", art::DrawExitButton(layout::kExitButtons.width, true));
}

}  // namespace varendal::disc
