/*
 * Paints the evening landscape, title, cards, buttons, wells and tiles that the game screens
 * share, from shapes, gradients and lettering. A screen starts from the backdrop, and later calls
 * paint over what the bitmap already holds, so the order of calls is the order of the layers.
 * Nothing is kept between calls: the scattered details come from hashes of fixed numbers, so the
 * same arguments give the same scene. Plain and lit looks are measured from the same area, so
 * card, face and text keep their places when one replaces the other. The helpers at the end cut,
 * copy and save the results.
 */
#include "tools/disc/art/game_frame_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/gfx/png_file.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_name.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/fixed_hash.h"
#include "tools/disc/art/style.h"
#include "tools/disc/board_squares.h"

namespace varendal::disc::art {
namespace {

using namespace palette;

constexpr gfx::Pixel kGrout = 0xFF2A1812u;  // the board's seams, a dark wood

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Each rectangle is widened by `margin` on all four sides, and a point exactly on the widened edge
// counts as outside. An empty list gives false, so nothing is held back.
bool NearAny(const std::vector<gfx::Rect>& rects, double x, double y, double margin) {
  return std::any_of(rects.begin(), rects.end(), [&](const gfx::Rect& r) {
    return x > r.left - margin && x < r.right() + margin && y > r.top - margin && y < r.bottom() + margin;
  });
}

// The ground under the curve y = top(x), over the picture's width.
Shape Below(std::function<double(double)> top, double highest, double width, double height) {
  // With y growing downwards, the value is negative beneath the curve, which is the inside. It
  // measures straight down, not the shortest way to the curve. `highest` must be no lower on the
  // screen than the curve's topmost point, since the shape's box starts one pixel above it.
  return {[top = std::move(top)](double x, double y) { return top(x) - y; }, {-1, highest - 1, width + 1, height + 1}};
}

// A far town along the horizon: low houses, a few domes and minarets, at fractions of the
// width so that any screen's width gets the same skyline.
Shape FarTown(double width, double height, double ground) {
  // The two sines lift this low ridge to at most 9 pixels above `ground`, inside the 12 given as
  // its highest point. It fills everything down to the picture's bottom; the dunes painted later
  // cover the lower part.
  Shape town = Below([ground](double x) { return ground - 5 * std::sin(x / 19) * std::sin(x / 53) - 4; }, ground - 12, width, height);
  for (double at : {0.05, 0.21, 0.47, 0.66, 0.9}) {
    // The seeds come from the fraction, not the pixel, so a dome keeps its size when the picture's
    // width changes and only its place scales. The different offsets, 11 and 17 here and 23 for
    // the minarets, keep the measures from following one another.
    const double x = at * width, r = 9 + 5 * UnitHash(static_cast<std::uint32_t>(at * 1000) + 11);
    const double base = ground - 7 - 8 * UnitHash(static_cast<std::uint32_t>(at * 1000) + 17);
    town = Union(town, RoundRect({x - r - 3, base, x + r + 3, ground + 2}, 1));
    town = Union(town, Circle(x, base - r * 0.2, r));
    town = Union(town, Polygon({{x - r * 0.45, base - r * 0.9}, {x, base - r * 1.7}, {x + r * 0.45, base - r * 0.9}}));
  }
  for (double at : {0.12, 0.3, 0.56, 0.78, 0.97}) {
    // For a hash of at most 1, `h` reaches 56 and the pointed cap adds 3.4 * 2.9 = 9.86, so the
    // tallest tip stands just under 66 pixels above `ground`. The backdrop's haze gradient spans
    // those 66 pixels; taller minarets would need it widened.
    const double x = at * width, h = 36 + 20 * UnitHash(static_cast<std::uint32_t>(at * 1000) + 23), w = 2.9;
    town = Union(town, RoundRect({x - w, ground - h, x + w, ground + 2}, 0.5));
    town = Union(town, RoundRect({x - w * 1.7, ground - h * 0.78, x + w * 1.7, ground - h * 0.78 + 2.4}, 0.5));
    town = Union(town, Circle(x, ground - h, w * 1.1));
    town = Union(town, Polygon({{x - w * 0.6, ground - h - w * 0.5}, {x, ground - h - w * 3.4}, {x + w * 0.6, ground - h - w * 0.5}}));
  }
  return town;
}

void Dunes(gfx::Bitmap& b, double horizon) {
  const double w = b.width(), h = b.height(), sun_x = w / 2;
  const auto back = [horizon](double x) { return horizon + 10 + 7 * std::sin(x / 66 + 1) + 4 * std::sin(x / 29 + 0.4); };
  const auto front = [h](double x) { return h * 0.72 + 14 * std::sin(x / 110 + 2.2) + 5 * std::sin(x / 47); };
  struct Dune {
    std::function<double(double)> top;
    double highest;
    gfx::Pixel light, dark;
  };
  // Back dune first, so that the front one overlaps it. Each `highest` leaves a pixel to spare:
  // the back curve rises at most to horizon - 1 and the front one to h * 0.72 - 19. Larger waves
  // need these numbers moved too, or the crests fall outside the shape's box.
  const Dune dunes[] = {{back, horizon - 2, 0xFFE9A66Au, kSandShade}, {front, h * 0.72 - 20, kSandLight, kSandDeep}};
  for (const Dune& d : dunes) {
    // Lit from the sun behind the middle, the sand darkens downwards and to the sides.
    Fill(b, Below(d.top, d.highest, w, h), [&d, sun_x](double x, double y) {
      // The weights 0.15, 0.55 and 0.3 add up to 1, so the full dark is reached only 90 pixels
      // deep and 600 pixels from the sun. On a crest at the edge of a 640-pixel picture, `away` is
      // 320 / 600 and the mix about 0.31, against 0.15 under the sun.
      const double depth = std::clamp((y - d.top(x)) / 90, 0.0, 1.0);
      const double away = std::clamp(std::abs(x - sun_x) / 600, 0.0, 1.0);
      return Mix(d.light, d.dark, std::clamp(0.15 + depth * 0.55 + away * 0.3, 0.0, 1.0));
    });
    // The curve is lowered by a pixel so that the bright line lies on the sand instead of
    // straddling its edge with the sky.
    Fill(b, Outline(Below([&d](double x) { return d.top(x) + 1; }, d.highest, w, h), 1.4), 0xFFFFE2AEu, 0.5);
  }
}

// A card's parchment, lighter when lit.
Paint ParchmentPaint(const Box& inner, bool lit) {
  // Both branches name the vector type because a bare braced list cannot be an operand of the
  // conditional operator.
  return Linear({0, inner.top}, {0, inner.bottom},
                lit ? std::vector<Stop>{{0, 0xFFFFFBEAu}, {1, 0xFFFBE3A8u}} : std::vector<Stop>{{0, kParchment}, {1, kParchmentShade}});
}

// The new game's emblem on the tile: an arrow turning round a red and a yellow piece.
void NewGameEmblem(gfx::Bitmap& target, const Box& tile, bool lit) {
  constexpr int kMargin = 5;
  // The layer starts on a whole pixel, 5 outside the tile, leaving room for shadow and glow. The
  // extra pixel in its size is for tiles that start between pixels: one from 10.5 to 40.5 is 30
  // wide but touches 31 columns.
  const int left = static_cast<int>(std::floor(tile.left)) - kMargin, top = static_cast<int>(std::floor(tile.top)) - kMargin;
  gfx::Bitmap layer = NewLayer(static_cast<int>(std::ceil(tile.width())) + 2 * kMargin + 1,
                               static_cast<int>(std::ceil(tile.height())) + 2 * kMargin + 1);
  // The centre keeps its fraction in the layer's own coordinates, so compositing at `left` and
  // `top` puts the emblem exactly in the middle of the tile.
  const double cx = tile.cx() - left, cy = tile.cy() - top;
  const double r = std::min(tile.width(), tile.height()) * 0.37, width = std::max(2.2, r * 0.2);
  // The arrow runs clockwise and leaves a gap at the upper left, where its head points.
  constexpr double kFrom = -2.0, kTo = 3.55;
  // Angles grow clockwise because y points down. From -2.0 to 3.55 the arc covers 5.55 of the
  // circle's 6.28 radians, leaving a gap of about 42 degrees. The head's vectors use the same
  // `kTo`, so it stays attached when the end angle changes.
  const Shape arc = Arc(cx, cy, r, kFrom, kTo, width);
  const Vec end{cx + r * std::cos(kTo), cy + r * std::sin(kTo)};
  const Vec along{-std::sin(kTo), std::cos(kTo)};  // the way the arrow runs at its end
  const Vec across{std::cos(kTo), std::sin(kTo)};
  const double head = width * 1.7;
  const Shape tip = Polygon({{end.x + across.x * head, end.y + across.y * head},
                             {end.x + along.x * head * 1.5, end.y + along.y * head * 1.5},
                             {end.x - across.x * head, end.y - across.y * head}});
  const Shape arrow = Union(arc, tip);
  DropShadow(layer, arrow, 0.8, 1.2, 1, 0.5);
  Fill(layer, Grow(arrow, 0.7), kOutline, 0.75);
  Fill(layer, arrow, Linear({0, cy - r}, {0, cy + r}, {{0, kWhite}, {1, kGoldLight}}));
  const double pr = r * 0.42;
  // The centres lie 1.9 radii apart, a little less than two, so the yellow piece, drawn second,
  // slightly overlaps the red one.
  Piece(layer, cx - pr * 0.95, cy + pr * 0.1, pr, kPlayerRed);
  Piece(layer, cx + pr * 0.95, cy + pr * 0.1, pr, kPlayerYellow);
  if (lit) {
    // Brightening works on the separate layer, so the glaze beneath keeps its own colour. The glow
    // goes onto the target before the layer does and therefore stays behind the emblem.
    for (gfx::Pixel& p : layer.pixels()) p = Brighter(p, 1.12);
    LayerGlow(target, layer, left, top, 0xFFFFD97Au, 1, 1.1);
  }
  Composite(target, layer, left, top);
}

// A small landscape in a gold frame: the picture button's sign.
void PictureIcon(gfx::Bitmap& target, const Box& box) {
  DropShadow(target, RoundRect(box, 1), 0.6, 0.9, 1, 0.5);
  Fill(target, RoundRect(box, 1), kGoldDark);
  Fill(target, RoundRect(box.Inset(0.8), 0.8), Vertical(box, kGoldLight, kGold));
  const Box view = box.Inset(2);
  Fill(target, RoundRect(view, 0), Linear({0, view.top}, {0, view.bottom}, {{0, kSkyRose}, {0.55, kSkyEmber}, {1, kSkyGold}}));
  Fill(target, Circle(view.left + view.width() * 0.68, view.top + view.height() * 0.42, view.height() * 0.2), kSun);
  // The circle's centre lies below the view and only its top shows, 0.4 of the view's height.
  // Without the intersection with the view, the hill would spill over the gold frame; the dune is
  // cut the same way.
  const Shape hill = Intersect(Circle(view.left + view.width() * 0.3, view.bottom + view.height() * 0.55, view.height() * 0.95),
                               RoundRect(view, 0));
  Fill(target, hill, Vertical(view, kEmerald, Darker(kEmerald, 0.3)));
  const Shape dune = Intersect(Ellipse(view.right, view.bottom + 1, view.width() * 0.6, view.height() * 0.42), RoundRect(view, 0));
  Fill(target, dune, Vertical(view, kSandLight, kSand));
  Stroke(target, RoundRect(view.Inset(-0.5), 0), 0.8, kGoldDark, 0.8);
}

}  // namespace

gfx::Bitmap DrawGameBackdrop(int width, int height, const std::vector<gfx::Rect>& quiet, std::optional<Vec> moon) {
  // The horizon is rounded to a whole row, 298 for a height of 480, and the sky, stars, town and
  // back dune are all placed from it.
  const double w = width, h = height, horizon = std::round(h * 0.62);
  gfx::Bitmap b(width, height);
  const Paint sky = Linear({0, 0}, {0, horizon}, {{0, kSkyNight}, {0.36, kSkyViolet}, {0.66, kSkyRose}, {0.86, kSkyEmber}, {1, kSkyGold}});
  for (int y = 0; y < height; ++y) {
    // The gradient changes only with y, so one sample at the middle of the row serves all its
    // pixels.
    const gfx::Pixel c = sky(0, y + 0.5);
    gfx::Pixel* row = b.row(y);
    std::fill(row, row + width, c);
  }
  // The sun has just set behind the middle of the screen; its glow spreads over the lower sky.
  Fill(b, RoundRect({0, 0, w, h}, 0),
       Radial({w / 2, horizon + 20}, w * 0.62, {{0, WithAlpha(0xFFFFE3A0u, 0.8)}, {0.4, WithAlpha(kSkyEmber, 0.3)}, {1, WithAlpha(kSkyEmber, 0.0)}}));
  for (std::uint32_t i = 0; i < 140; ++i) {
    // Everything about a star is worked out from its index, so skipping one for a quiet rectangle
    // leaves the others where they were. The power of 1.5 crowds the stars towards the top, and
    // `fade` dims them to about 0.07 at the lowest place they can have.
    const double x = UnitHash(i * 3 + 1) * w, y = std::pow(UnitHash(i * 3 + 2), 1.5) * horizon * 0.62;
    if (NearAny(quiet, x, y, 6)) continue;
    const double fade = std::clamp(1.1 - y / (horizon * 0.6), 0.0, 1.0);
    const double size = 0.45 + UnitHash(i * 3 + 3) * 0.75;
    Fill(b, Circle(x, y, size), kWhite, fade * (0.45 + 0.5 * UnitHash(i * 7 + 5)));
    if (size > 1.05 && y < horizon * 0.35) Fill(b, Star(x, y, size * 3.2, size * 0.45, 4, 0), kWhite, fade * 0.5);
  }
  // `quiet` holds back only stars. The moon is drawn exactly where the caller puts it, so the
  // caller has to keep it off the controls.
  if (moon) {
    // The circle taken away sits up and to the right, which leaves the crescent thick at the lower
    // left, where its gradient is brightest.
    const Shape crescent = Subtract(Circle(moon->x, moon->y, 13), Circle(moon->x + 6.5, moon->y - 4.5, 11.5));
    Glow(b, crescent, 0xFFFFF0C8u, 5, 0.7);
    Fill(b, crescent, Radial({moon->x - 5, moon->y + 4}, 15, {{0, 0xFFFFFBE6u}, {1, 0xFFFFE8A8u}}));
  }
  Fill(b, FarTown(w, h, horizon + 6), Linear({0, horizon - 60}, {0, horizon + 6}, {{0, WithAlpha(kHazeFar, 0.85)}, {1, WithAlpha(0xFF9A4A6Au, 0.9)}}));
  Dunes(b, horizon);
  Fill(b, RoundRect({0, 0, w, h}, 0),
       Radial({w / 2, h / 2}, std::hypot(w, h) / 2, {{0.6, WithAlpha(kShadow, 0.0)}, {1, WithAlpha(kShadow, 0.4)}}));
  return b;
}

void DrawGameTitle(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const Box& strip) {
  // Room for the diamonds and rules beside it, and for the shadow beneath.
  const double cx = strip.cx(), cy = strip.cy();
  Mask ink;
  // The first size that fits ends the loop; if even 10 is too large, the ink of size 10 is used as
  // it is. A strip of 400 by 40 accepts ink up to 330 by 37.
  for (int em = 28; em >= 10; --em) {
    ink = lettering.Ink(utf8, em, true, cx, cy);
    if (ink.area.width <= strip.width() - 70 && ink.area.height <= strip.height() - 3) break;
  }
  // The padding gives the blur empty pixels to spread into; without it the shadow would end
  // abruptly at the ink's edge.
  Mask shadow = Shifted(Padded(ink, 6), 1, 2);
  Blur(shadow, 2);
  FillMask(target, shadow, kShadow, 0.8);
  FillMask(target, ink, Linear({0, static_cast<double>(ink.area.top)}, {0, static_cast<double>(ink.area.bottom())},
                               {{0, 0xFFFFF6D0u}, {0.55, kGoldLight}, {1, kGold}}));
  for (double side : {-1.0, 1.0}) {
    // Placed from the ink and not from the strip, the ornaments stay 8 pixels from the letters
    // however short the title is.
    const double r = 3.5, x = side < 0 ? ink.area.left - 8 - r : ink.area.right() + 8 + r;
    const Shape diamond = Polygon({{x, cy - r}, {x + r, cy}, {x, cy + r}, {x - r, cy}});
    DropShadow(target, diamond, 0.6, 1, 1, 0.6);
    Fill(target, diamond, Linear({0, cy - r}, {0, cy + r}, {{0, kGoldLight}, {1, kGold}}));
    Fill(target, Segment({x + side * (r + 3), cy}, {x + side * (r + 22), cy}, 1.2), kGoldLight, 0.7);
  }
}

namespace {

// The white "؟" of the help button, over a soft shadow; on the bright lit face the shadow
// is denser, an edge that keeps the mark clear.
void HelpMark(gfx::Bitmap& target, Lettering& lettering, double cx, double cy, double r, bool lit) {
  // The mark grows with the button but never goes below size 8: a radius of 12.3 gives 20.91,
  // rounded to 21.
  const Mask mark = lettering.Ink("؟", std::max(8, Round(r * 1.7)), true, cx, cy + 0.5);
  Mask shadow = Shifted(Padded(mark, 3), lit ? 0 : 1, 1);
  Blur(shadow, 1);
  if (lit) Strengthen(shadow, 2.5);
  FillMask(target, shadow, lit ? 0xFF1E3470u : kShadow, lit ? 0.85 : 0.6);
  FillMask(target, mark, kWhite);
  // The highlight comes after the mark, so the gloss lies over the letter as well as the face.
  ButtonHighlight(target, cx, cy, r * 0.8);
}

}  // namespace

void DrawHelpBadge(gfx::Bitmap& target, Lettering& lettering, double cx, double cy, double r) {
  RoundButton(target, cx, cy, r, 0xFF5C86E0u, 0xFF1E3470u);
  HelpMark(target, lettering, cx, cy, r, false);
}

gfx::Bitmap DrawHelpButton(Lettering& lettering, int width, int height, bool lit) {
  // A radius of 0.41 of the smaller side leaves 0.09 of it free all round, for the shadow and the
  // lit glow.
  const double cx = width / 2.0, cy = height / 2.0, r = std::min(width, height) * 0.41;
  gfx::Bitmap plain = NewLayer(width, height);
  DrawHelpBadge(plain, lettering, cx, cy, r);
  if (!lit) return plain;
  return LitOverPlain(plain, [&](gfx::Bitmap& b) {
    // The lit face has the plain one's centre and radius and covers its mark, so the mark is drawn
    // again on top.
    LitRoundButton(b, cx, cy, r, 0xFFD2E2FFu, 0xFF7FA6FFu, 0xFF2F55B8u);
    HelpMark(b, lettering, cx, cy, r, true);
  });
}

gfx::Bitmap DrawPictureButton(Lettering& lettering, int width, int height) {
  gfx::Bitmap b = NewLayer(width, height);
  // These are edges, not sizes: the card leaves more room at the right and bottom because its
  // shadow falls that way.
  const Box card{1, 1, width - 2.5, height - 3.0};
  const Shape outline = RoundRect(card, 5.5);
  DropShadow(b, outline, 0.8, 1.2, 1, 0.55);
  GoldFrame(b, card, 5.5, 1.5, false);
  const Box inner = card.Inset(2.5);
  Fill(b, RoundRect(inner, 4), ParchmentPaint(inner, false));
  // The sign on the right, where the reading starts, the word to its left.
  const double icon_h = std::round(inner.height() * 0.5), icon_w = std::round(icon_h * 1.3);
  // Height, width and top are rounded to keep the tiny picture's horizontal edges crisp. A button
  // 30 high has an inner height of 21, so the icon is 11 high and 14 wide.
  const double icon_top = std::round(inner.cy() - icon_h / 2);
  const Box icon{inner.right - 1.5 - icon_w, icon_top, inner.right - 1.5, icon_top + icon_h};
  PictureIcon(b, icon);
  const double text_left = inner.left + 0.5, text_right = icon.left - 1.5;
  const int em = lettering.FittingEm("صورة", 14, 8, true, text_right - text_left);
  Letters(b, lettering.Ink("صورة", em, true, (text_left + text_right) / 2, inner.cy()), kInk, kWhite, 0, 0);
  return b;
}

void DrawNewGameCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, bool lit) {
  constexpr const char* kName = "لعبة جديدة";
  const Box card = BoxOf(area).Inset(2);
  // The inset takes 2 pixels from each side, so areas less than 54 high get the finer frame.
  const bool small = card.height() < 50;
  const double radius = small ? 5.5 : 7, band = small ? 1.5 : 2;
  CardFrame(target, card, radius, band, lit);
  const Box inner = card.Inset(band + 1);
  Fill(target, RoundRect(inner, radius - band), ParchmentPaint(inner, lit));
  // The name's strip is about a quarter of the card, within limits: a card 40 high gives 10,
  // raised to 12, and one 70 high gives 17. The tile takes what is left above it.
  const double strip = std::clamp(std::round(card.height() * 0.24), 12.0, 18.0);
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  GlazedTile(target, tile, std::max(2.0, radius - band - 1), kEmerald, lit);
  NewGameEmblem(target, tile.Inset(2), lit);
  const int em = lettering.FittingEm(kName, std::min(15, Round(strip)), 9, true, inner.width() - 4);
  Letters(target, lettering.Ink(kName, em, true, inner.cx(), inner.bottom - strip / 2 + 0.5), lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) Glint(target, card.right - 4.5, card.top + 4.5, small ? 5 : 6.5);
}

void DrawNewGameCardOnTwoLines(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, bool lit) {
  constexpr const char* kName = "لعبة جديدة";
  const Box card = BoxOf(area).Inset(2);
  constexpr double kRadius = 5.5, kBand = 1.5;
  CardFrame(target, card, kRadius, kBand, lit);
  const Box inner = card.Inset(kBand + 1);
  Fill(target, RoundRect(inner, kRadius - kBand), ParchmentPaint(inner, lit));
  // The name is set before the tile is measured, since the height of its lines decides how much
  // room the tile gets.
  const CardName name = SetCardName(lettering, kName, true, 12, inner.width() - 2);
  const double strip = name.height() + 3;
  const Box tile{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - strip};
  GlazedTile(target, tile, kRadius - kBand - 1, kEmerald, lit);
  NewGameEmblem(target, tile.Inset(2), lit);
  Letters(target, CardNameInk(lettering, name, inner.cx(), inner.bottom - strip / 2), lit ? kInkLit : kInk, kWhite, 0, 0);
  if (lit) Glint(target, card.right - 4, card.top + 4, 4.5);
}

void DrawTurnBox(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, Player player, bool lit) {
  const bool first = player == Player::kFirst;
  const char* name = first ? "اللاعب الأول" : "اللاعب الثاني";
  const gfx::Pixel colour = first ? kPlayerRed : kPlayerYellow;
  const Box card = BoxOf(area).Inset(2);
  const double radius = 5.5, band = 1.5;
  CardFrame(target, card, radius, band, lit);
  const Box inner = card.Inset(band + 1);
  const Shape face = RoundRect(inner, radius - band);
  if (lit) {
    // The yellow is lightened more and darkened less than the red, so the second player's face
    // stays bright enough for the dark ink used on it.
    Fill(target, face, Linear({0, inner.top}, {0, inner.bottom},
                              {{0, Lighter(colour, first ? 0.3 : 0.5)}, {0.55, colour}, {1, Darker(colour, first ? 0.25 : 0.12)}}));
  } else {
    Fill(target, face, ParchmentPaint(inner, false));
  }
  // The piece first, on the right where the reading starts; the name to its left.
  const double pr = std::min(9.0, inner.height() * 0.34);
  // The piece's place also fixes the right end of the text, so a larger piece leaves a narrower
  // strip and may bring a smaller letter size.
  const double px = inner.right - 3 - pr, py = inner.cy();
  // A lit face has the colour of the piece itself; the white glow, painted first, keeps the two
  // apart.
  if (lit) Glow(target, Circle(px, py, pr), kWhite, 2, 1.6);
  Piece(target, px, py, pr, colour);
  const double text_left = inner.left + 3, text_right = px - pr - 2;
  const int em = lettering.FittingEm(name, 15, 9, true, text_right - text_left);
  const Mask ink = lettering.Ink(name, em, true, (text_left + text_right) / 2, py + 0.5);
  if (!lit) {
    Letters(target, ink, kInk, kWhite, 0, 0);
  } else if (first) {
    Letters(target, ink, 0xFFFFF6E0u, 0xFF5A0E0Eu, 1, 1.4);  // light on the red
  } else {
    Letters(target, ink, kInkLit, 0xFFFFF3C0u, 1, 1.0);
  }
  if (lit) Glint(target, card.right - 4.5, card.top + 4.5, 5);
}

void DrawCounterWell(gfx::Bitmap& target, const gfx::Rect& area) {
  const Box box = BoxOf(area);
  // A quarter of the height keeps low wells from turning into pills: 16 high gives a radius of 4,
  // and from 20 upwards it stays at 5. The inner outlines take up to 1.2 off this radius.
  const double radius = std::min(5.0, box.height() / 4);
  // The rim: dark where the upper edge turns away from the light, gold on the lower lip.
  Fill(target, RoundRect(box, radius), Linear({0, box.top}, {0, box.bottom}, {{0, kGoldDark}, {0.6, kGold}, {1, kGoldLight}}));
  const Box well = box.Inset(1.2);
  const Shape inside = RoundRect(well, radius - 1);
  Fill(target, inside, Linear({0, well.top}, {0, well.bottom}, {{0, 0xFF0C0612u}, {1, 0xFF2E1C36u}}));
  // The shade of the upper lip falls into the well.
  Fill(target, Subtract(inside, Translate(inside, 0, 2.5)), kShadow, 0.7);
  Stroke(target, RoundRect(well.Inset(0.4), radius - 1.2), 0.6, kGoldLight, 0.12);
}

void DrawBoardFrame(gfx::Bitmap& target, int x, int y) {
  constexpr double kBoard = 8 * kBoardPitch, kRim = 6;
  // `x` and `y` are the corner of the squares, not of the frame, which reaches 6 pixels further
  // out on each side, with its shadow beyond that.
  const Box board{static_cast<double>(x), static_cast<double>(y), x + kBoard, y + kBoard};
  const Box frame = board.Inset(-kRim);
  DropShadow(target, RoundRect(frame, kRim), 1.5, 2.5, 3, 0.65);
  GoldFrame(target, frame, kRim, kRim - 2, false);
  // Filled last, the dark ground covers whatever the frame left inside and shows between the tiles
  // laid on it later.
  Fill(target, RoundRect(board, 0), kGrout);
}

gfx::Bitmap DrawEmptyTile() {
  // The whole square starts in the seam colour because the tile's rounded corners leave it
  // visible; the picture has no clear pixels there.
  gfx::Bitmap tile(kBoardTile, kBoardTile, kGrout);
  GlazedTile(tile, {0, 0, static_cast<double>(kBoardTile), static_cast<double>(kBoardTile)}, 3, kTeal, false);
  // The glaze catches the light along the upper left.
  const double top = kBoardTile * 0.08, bottom = kBoardTile * 0.28;
  Fill(tile, Ellipse(kBoardTile * 0.34, (top + bottom) / 2, kBoardTile * 0.3, (bottom - top) / 2),
       Linear({0, top}, {0, bottom}, {{0, WithAlpha(kWhite, 0.14)}, {1, WithAlpha(kWhite, 0.0)}}));
  return tile;
}

gfx::Bitmap Crop(const gfx::Bitmap& source, const gfx::Rect& area) {
  // The result always has the size of `area`, and the parts of it past the source stay fully
  // transparent. With a left edge of -4, the first four columns are clear and source column 0
  // lands in column 4.
  gfx::Bitmap out(area.width, area.height, 0x00000000u);
  const gfx::Rect seen = area.Intersect({0, 0, source.width(), source.height()});
  for (int y = seen.top; y < seen.bottom(); ++y) {
    for (int x = seen.left; x < seen.right(); ++x) out.set(x - area.left, y - area.top, source.at(x, y));
  }
  return out;
}

void CopyArea(gfx::Bitmap& target, const gfx::Bitmap& source, const gfx::Rect& area) {
  // The same coordinates are used in both pictures, so the area is cut to what both contain.
  // Pixels are replaced, not blended.
  const gfx::Rect seen = area.Intersect({0, 0, target.width(), target.height()}).Intersect({0, 0, source.width(), source.height()});
  for (int y = seen.top; y < seen.bottom(); ++y) {
    for (int x = seen.left; x < seen.right(); ++x) target.set(x, y, source.at(x, y));
  }
}

void WriteExitAndHelpPairs(const std::filesystem::path& folder, Lettering& lettering, const gfx::Rect& exit,
                           const gfx::Rect& help) {
  // The exit button is drawn from its width alone, so `exit.height` has no effect here, while the
  // help button uses both measures. In each pair the plain look has the lower number.
  gfx::WritePng(folder / "out1.png", DrawExitButton(exit.width, false));
  gfx::WritePng(folder / "out2.png", DrawExitButton(exit.width, true));
  gfx::WritePng(folder / "out3.png", DrawHelpButton(lettering, help.width, help.height, false));
  gfx::WritePng(folder / "out4.png", DrawHelpButton(lettering, help.width, help.height, true));
}

}  // namespace varendal::disc::art
