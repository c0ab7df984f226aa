/*
 * Paints vessels, a lantern, a fountain and fruit into a bitmap, back parts first. DrawVessel is
 * the core: it shades a turned body pixel by pixel from two functions, a radius and a glaze, both
 * taking a height t from 0 at the foot to 1 at the lip. The profile and glaze makers return such
 * functions, and the teapot, dallah, tea glass and fountain fill in a Vessel and pass it on.
 * Spouts, lids, fruit and the lantern are instead composed from shapes and sculpted. Since later
 * parts cover earlier ones and glass blends with what lies beneath, the order of calls matters.
 */
#include "tools/disc/pictures/figure_objects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"
#include "tools/disc/pictures/figure_tilings.h"

namespace varendal::disc::pictures::figures {
namespace {

// Works on a copy, so the caller's look stays as it was, and keeps the relief at 1.5 pixels or
// more for very small parts.
Look Small(const Look& look, double relief) {
  Look l = look;
  l.relief = std::max(1.5, relief);
  return l;
}

// Everything below row y between two columns.
Shape RoundRectBelow(double y, double left, double right) { return art::RoundRect({left, y, right, y + 4000}, 0); }

}  // namespace

// Treats the body as a solid of revolution: for every row the profile gives the half width, the
// position across it gives a surface normal, and that normal drives the shading. Both radius and
// glaze must be set, and the height must not be zero since rows are divided by it.
void DrawVessel(gfx::Bitmap& p, const Vessel& v, const Look& look) {
  const double top = v.foot.y - v.height;
  double widest = 0;
  // Finds the widest radius from 41 samples. They include t = 0, so the row limit below also
  // leaves room for the rounded foot.
  for (int i = 0; i <= 40; ++i) widest = std::max(widest, v.radius(i / 40.0));
  const double lip = v.radius(1.0);
  const double ellipse = 0.22;  // how round the lip looks: the eye is a little above
  // Its shadow on the table.
  if (!v.front_only) SoftPatch(p, art::Ellipse(v.foot.x + widest * 0.35, v.foot.y, widest * 1.05, widest * 0.22), std::max(2, static_cast<int>(widest * 0.12)),
            Hex(0x1A0F24), 0.45);
  // The light has only x and y here; its squared depth is fixed at 0.8 before normalising. The
  // length is therefore never zero, and a light of (0, 0) comes straight from the viewer.
  const double ll = std::sqrt(look.light.x * look.light.x + look.light.y * look.light.y + 0.8);
  const double lx = look.light.x / ll, ly = look.light.y / ll, lz = std::sqrt(0.8) / ll;
  const int y0 = std::max(0, static_cast<int>(top - lip * ellipse) - 1);
  const int y1 = std::min(p.height(), static_cast<int>(v.foot.y + widest * ellipse * 0.6) + 2);
  for (int y = y0; y < y1; ++y) {
    const double py = y + 0.5;
    // The body at this height; below the foot line, the rounded bottom edge.
    double t = (v.foot.y - py) / v.height;
    const double foot_r = v.radius(0.0);
    double r;
    if (t < 0) {
      // The edge under the foot is half an ellipse, 0.132 of the foot's radius deep. With a radius
      // of 50 it is 6.6 pixels deep, and 3.3 pixels down e is 0.5 and the half width 43.3. Setting
      // t to 0 afterwards makes the glaze and slope continue from the foot.
      const double e = -t * v.height / std::max(foot_r * ellipse * 0.6, 1e-3);
      if (e >= 1) continue;
      r = foot_r * std::sqrt(1 - e * e);
      t = 0;
    } else if (t > 1) {
      continue;
    } else {
      r = v.radius(t);
    }
    // Pixels of radius gained per pixel of height, from samples 0.01 either side. For a height of
    // 200 and radii of 42 and 40 it is 2 / 4 = 0.5. The clamps keep the profile from being asked
    // outside 0 to 1.
    const double slope = (v.radius(std::min(1.0, t + 0.01)) - v.radius(std::max(0.0, t - 0.01))) / (0.02 * v.height);
    Pixel* row = p.row(y);
    // The span is widened by a pixel or so for the soft edge, then cut to the bitmap so that the
    // row is not written out of bounds.
    const int x0 = std::max(0, static_cast<int>(v.foot.x - r) - 1), x1 = std::min(p.width(), static_cast<int>(v.foot.x + r) + 2);
    for (int x = x0; x < x1; ++x) {
      const double dx = x + 0.5 - v.foot.x;
      // Coverage falls from 1 to 0 over one pixel centred on the edge: with r = 10, a pixel centre
      // at 9.5 counts fully, at 10 half and at 10.5 not at all.
      double cover = Clamp01(r - std::abs(dx) + 0.5);
      if (v.front_only) {
        // Cuts the body along the near half of the lip's ellipse, so whatever was painted inside
        // the vessel before stays visible above it. The clamp is needed where the body is wider
        // than the lip, as the square root would otherwise go negative.
        const double k = std::clamp(dx / std::max(lip, 1e-3), -1.0, 1.0);
        cover *= Clamp01(py - (top + lip * ellipse * std::sqrt(1 - k * k)) + 0.5);
      }
      if (cover <= 0) continue;
      // Across the row the body is a circle seen from the front: nx runs from -1 to 1 and nz0 is
      // the depth that goes with it.
      const double nx = std::clamp(dx / std::max(r, 1e-3), -1.0, 1.0);
      const double nz0 = std::sqrt(std::max(0.0, 1 - nx * nx));
      // The surface leans back where the profile widens upwards.
      double ny = -slope, nz = nz0;
      // The upward tilt is scaled by nz0 and so fades out towards the sides. As nx and nz0 lie on
      // a unit circle, this length is at least 1 and safe to divide by.
      const double nl = std::sqrt(nx * nx + ny * ny * nz0 * nz0 + nz * nz);
      const double nnx = nx / nl, nny = ny * nz0 / nl, nnz = nz / nl;
      const double diffuse = std::max(0.0, nnx * lx + nny * ly + nnz * lz);
      // The angle round the body, scaled to -1 at the left edge, 0 in front and 1 at the right.
      // Halfway out, at nx = 0.5, it is 1/3, so glaze patterns crowd together near the edges as on
      // a real curve.
      const double around = std::asin(nx) / (kPi / 2);
      Rgb base = v.glaze(around, t);
      // The factor 1.2 lets a surface facing the light go past its own colour: with an ambient of
      // 0.4 it reaches 0.4 + 0.6 * 1.2 = 1.12.
      Rgb c = base * Lerp(look.shade_colour, look.light_colour, diffuse) * (look.ambient + (1 - look.ambient) * diffuse * 1.2);
      // Reflections: a soft sheen for glaze, a sharp window of light and a dark band for metal.
      const double hx = lx, hy = ly, hz = lz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
      const double spec = std::max(0.0, (nnx * hx + nny * hy + nnz * hz) / hl);
      c = c + Rgb{1, 1, 1} * (v.gloss * IntPow(spec, 30) * (1 + v.metal));
      if (v.metal > 0) {
        // The sine peaks near nx = 0.3, which puts the dark band a little right of the middle. The
        // second term adds back some of the base colour close to both edges.
        const double band = std::sin(nx * 3.2 + 0.6);
        c = c * (1 - v.metal * 0.35 * SmoothStep(0.3, 0.9, band)) + base * (v.metal * 0.3 * SmoothStep(0.85, 0.99, std::abs(nx)));
      }
      Rgb under = ToRgb(row[x]);
      // The background shows most in the middle and fades out at the edges, where glass is seen
      // edge on. With glass at 0.5, the middle takes 0.3 from the tinted background, so anything
      // to be seen through it must already be painted.
      if (v.glass > 0) c = Lerp(under * base * 1.4, c, 1 - v.glass * 0.6 * nz0);
      // A dark rim where the body turns away.
      c = c * (0.7 + 0.3 * SmoothStep(0.0, 0.25, nz0));
      row[x] = ToPixel(Over(under, c, cover));
    }
  }
  // The mouth: the inside dark, the lip a light rim.
  if (v.front_only) {
    // Only the near half of the rim is stroked, clipped at the lip's centre line, because the far
    // half belongs behind what stands in the vessel.
    const Vec m{v.foot.x, top};
    art::Fill(p, art::Intersect(art::Outline(art::Ellipse(m.x, m.y, lip, std::max(1.0, lip * ellipse)), std::max(1.0, lip * 0.08)),
                                RoundRectBelow(m.y, m.x - lip - 2, m.x + lip + 2)),
              ToPixel(Lerp(v.glaze(0, 1), Rgb{1, 1, 1}, 0.3)), 0.9);
  } else if (v.open) {
    const Vec m{v.foot.x, top};
    const Shape mouth = art::Ellipse(m.x, m.y, lip, std::max(1.0, lip * ellipse));
    FlatFill(p, mouth, [&](double x, double y) {
      // Runs from -1 at the far edge of the mouth to 1 at the near edge, taking the glaze from a
      // quarter to half its brightness; the sides are darkened by up to 30 percent more.
      const double d = (y - m.y) / std::max(1.0, lip * ellipse);
      return Lerp(v.glaze(0, 1) * 0.25, v.glaze(0, 1) * 0.5, Clamp01(d * 0.5 + 0.5)) * (1 - 0.3 * std::abs((x - m.x) / lip));
    });
    art::Fill(p, art::Outline(mouth, std::max(1.0, lip * 0.08)), ToPixel(Lerp(v.glaze(0, 1), Rgb{1, 1, 1}, 0.3)), 0.9);
  }
}

// The parameters are captured by value, so the returned function can outlive this call, as with
// the other makers here.
std::function<double(double)> VaseProfile(double width, double neck, double belly_at) {
  return [=](double t) {
    // A round belly, a narrow neck, a flared lip and a ring for a foot.
    const double belly = width * std::sqrt(std::max(0.0, 1 - std::pow((t - belly_at) / (belly_at + 0.05), 2)));
    const double neck_part = neck * (1 + 0.6 * SmoothStep(0.8, 1.0, t));
    // Blends from belly to neck. With belly_at = 0.4 the belly alone counts up to t = 0.55 and the
    // neck alone from 0.85.
    const double w = SmoothStep(belly_at + 0.15, belly_at + 0.45, t);
    // In the lowest twentieth the radius is held at 0.45 of the width or more, so the vessel has
    // something to stand on.
    return std::max(belly * (1 - w) + neck_part * w, t < 0.05 ? width * 0.45 : 0.0);
  };
}

std::function<double(double)> JarProfile(double width) {
  return [=](double t) {
    // The body swells from 0.55 of the width at the foot to the full width at t = 0.45 and is back
    // at 0.55 at t = 0.9, just where the neck begins, so the two pieces join without a step.
    const double body = width * (0.55 + 0.45 * std::sin(kPi * std::min(1.0, t / 0.9)));
    return t < 0.9 ? body : width * (0.55 + 0.08 * SmoothStep(0.9, 1.0, t));
  };
}

std::function<double(double)> BowlProfile(double width) {
  // The sine starts at 0.15 instead of 0, which gives the foot about 0.66 of the width; the lip
  // reaches the full width.
  return [=](double t) { return width * (0.35 + 0.65 * std::sqrt(std::max(0.0, std::sin(kPi / 2 * std::min(1.0, 0.15 + t * 0.85))))); };
}

std::function<double(double)> GlassProfile(double width) {
  // The waisted tea glass: wide at the lip, pinched a third of the way up.
  return [=](double t) { return width * (0.78 + 0.22 * std::cos(kTau * (t - 0.35) / 1.3) * (t < 0.05 ? 0.9 : 1)); };
}

std::function<Rgb(double, double)> BandedGlaze(Rgb ground, Rgb band, Rgb motif, int motifs, double motif_at, std::uint32_t seed) {
  return [=](double around, double t) {
    Rgb c = ground * (0.96 + 0.06 * Noise(around * 8, t * 20, seed));
    // Bands at the foot, the shoulder and the lip.
    for (double at : {0.08, motif_at - 0.13, motif_at + 0.13, 0.95}) {
      if (std::abs(t - at) < 0.018) c = band;
    }
    // A row of motifs: petals round the vessel's widest part.
    const double a = around * kPi / 2 * motifs / kPi;
    const double u = a - std::floor(a) - 0.5;
    const double v = (t - motif_at) / 0.1;
    // Negative inside the petal shape. The radius swings between 0.35 and 0.65 four times a turn,
    // giving four lobes on the diagonals.
    const double petal = std::sqrt(u * u * 4 + v * v) - 0.5 * (1 - 0.3 * std::cos(std::atan2(v, u) * 4));
    if (petal < 0) c = Lerp(motif, motif * 0.7, Clamp01(-petal * 2));
    // A small stud in the band's colour where two neighbouring motifs meet, outside both petal
    // shapes.
    if (std::abs(v) < 0.12 && std::abs(u) > 0.45) c = band;
    return c;
  };
}

void DrawTeapot(gfx::Bitmap& p, Vec foot, double s, Rgb colour, const Look& look) {
  const Look l = Small(look, s * 0.08);
  // Spout and handle behind the body's edges.
  const Shape spout = Limbs({{foot.x + s * 0.3, foot.y - s * 0.25}, {foot.x + s * 0.5, foot.y - s * 0.38}, {foot.x + s * 0.62, foot.y - s * 0.62}},
                            {s * 0.07, s * 0.045, s * 0.03});
  const Shape handle = art::Arc(foot.x - s * 0.38, foot.y - s * 0.42, s * 0.16, kPi * 0.5, kPi * 1.5, s * 0.05);
  // Spout and handle are joined and painted before the body, which then hides their roots.
  SculptWithShadow(p, art::Union(spout, handle), colour * 0.9, l, s * 0.03, s * 0.03, 3, 0.3);
  Vessel body;
  body.foot = foot;
  body.height = s * 0.62;
  // Widest, at 0.4 of the size, a little below half height. Above t = 0.92 the radius drops to
  // 0.85 of itself, a step on which the lid sits.
  body.radius = [s](double t) { return s * (0.24 + 0.16 * std::sin(kPi * std::min(1.0, t / 0.95))) * (t > 0.92 ? 0.85 : 1); };
  body.glaze = BandedGlaze(colour, Lerp(colour, Hex(0xF0D080), 0.7), Lerp(colour, Rgb{1, 1, 1}, 0.6), 3, 0.55, 5);
  // The mouth is left undrawn because the lid is painted over it.
  body.open = false;
  body.gloss = 0.6;
  DrawVessel(p, body, look);
  // The lid and its knob.
  const Shape lid = art::Ellipse(foot.x, foot.y - s * 0.64, s * 0.18, s * 0.06);
  Sculpt(p, lid, colour * 0.95, l);
  Sculpt(p, art::Circle(foot.x, foot.y - s * 0.72, s * 0.045), Lerp(colour, Hex(0xF0D080), 0.6), l);
}

void DrawDallah(gfx::Bitmap& p, Vec foot, double s, const Look& look) {
  const Rgb brass = Hex(0xD8A848);
  const Look l = Small(look, s * 0.05);
  // The beak: a long crescent from the neck out and up.
  const Shape beak = Limbs({{foot.x + s * 0.12, foot.y - s * 0.58}, {foot.x + s * 0.32, foot.y - s * 0.68}, {foot.x + s * 0.42, foot.y - s * 0.9}},
                           {s * 0.06, s * 0.035, s * 0.02});
  const Shape handle = art::Arc(foot.x - s * 0.22, foot.y - s * 0.5, s * 0.17, kPi * 0.55, kPi * 1.45, s * 0.035);
  SculptWithShadow(p, art::Union(beak, handle), brass * 0.95, l, s * 0.03, s * 0.03, 3, 0.3);
  Vessel body;
  body.foot = foot;
  body.height = s * 0.78;
  body.radius = [s](double t) {
    // A round base, a narrow waist, a flared rim under the lid.
    const double base = s * 0.26 * std::sqrt(std::max(0.0, std::sin(kPi * std::min(1.0, t / 0.45))));
    const double waist = s * (0.09 + 0.08 * SmoothStep(0.5, 0.95, t));
    if (t < 0.32) return std::max(base, s * 0.16);
    // Moves over from base to waist between t = 0.32 and 0.5. At 0.32 the base is still wider than
    // the 0.16 minimum, so the outline has no jump there.
    const double k = SmoothStep(0.32, 0.5, t);
    return base + (waist - base) * k;
  };
  body.glaze = [brass](double around, double t) {
    Rgb c = brass;
    // Two dark rings mark the waist and the shoulder. Below t = 0.35 the sine crosses zero seven
    // times over the visible front, giving seven darker upright lines.
    if (std::abs(t - 0.42) < 0.02 || std::abs(t - 0.75) < 0.015) c = brass * 0.6;
    if (t < 0.35 && std::abs(std::sin(around * 12)) < 0.15) c = brass * 0.8;
    return c;
  };
  body.open = false;
  body.metal = 1;
  body.gloss = 0.8;
  DrawVessel(p, body, look);
  // The domed lid with its finial.
  Sculpt(p, Egg({foot.x, foot.y - s * 0.82}, s * 0.15, s * 0.1, -kPi / 2, 0.5), brass, l);
  Sculpt(p, Limb({foot.x, foot.y - s * 0.9}, {foot.x, foot.y - s * 1.02}, s * 0.025, s * 0.015), brass * 0.9, l);
}

void DrawTeaGlass(gfx::Bitmap& p, Vec foot, double s, Rgb tea, const Look& look) {
  Vessel g;
  g.foot = foot;
  g.height = s;
  g.radius = GlassProfile(s * 0.3);
  // A gold band above t = 0.85; below it the tea deepens to 0.7 of its colour at the foot.
  g.glaze = [tea](double, double t) { return t > 0.85 ? Hex(0xF0C860) : Lerp(tea * 0.7, tea, t); };
  // Lets the picture behind show through, so the scene has to be painted before the glass.
  g.glass = 0.5;
  g.gloss = 0.9;
  g.open = true;
  DrawVessel(p, g, look);
}

void DrawLantern(gfx::Bitmap& p, Vec hook, double s, Rgb metal, Rgb light, const Look& look) {
  const Look l = Small(look, s * 0.05);
  const Vec c{hook.x, hook.y + s * 0.6};
  // Its glow on everything around: a wide soft halo and a brighter one close in.
  RoundGlow(p, c, s * 0.6, light, 0.55);
  RoundGlow(p, c, s * 0.32, Lerp(light, Rgb{1, 1, 1}, 0.3), 0.5);
  // The chain.
  for (int i = 0; i < 4; ++i) {
    // Four links, each 0.06 of the size high, hang end to end from the hook down to 0.24.
    const double y = hook.y + i * s * 0.06;
    art::Fill(p, art::Outline(art::Ellipse(hook.x, y + s * 0.03, s * 0.015, s * 0.03), s * 0.012), ToPixel(metal * 0.7));
  }
  // The body: glass panes lit from within behind a cage of pierced metal, ribs between the panes.
  const Shape body = Egg({c.x, c.y}, s * 0.26, s * 0.3, kPi / 2, 0.35);
  // The lit glass shines by itself: no shade from the light outside.
  Look lit = l;
  // High ambient light and one white for both light and shade leave the relief almost no say in
  // the glass's brightness.
  lit.ambient = 0.92;
  lit.light_colour = lit.shade_colour = Rgb{1, 1, 1};
  const Form form(p, body, s * 0.06, 0);
  const StarPattern filigree(Tiling::kOctagonSquare, {1.18, 0, 1.2});
  form.Paint(p, [&](double x, double y) {
    const double u = (x - c.x) / (s * 0.26), v = (y - c.y) / (s * 0.3);
    // The angle round the lantern, so the pattern narrows towards the sides. The clamp guards asin
    // against pixels lying beyond the nominal half width.
    const double curve = std::asin(std::clamp(u, -1.0, 1.0));
    // The glass: brightest in the middle of the lantern, where the flame is.
    const Rgb glow = Lerp(light, Lerp(light, Rgb{1, 1, 0.92}, 0.7), Clamp01(1.1 - std::hypot(u, v * 1.1)));
    // Zero at an angle of 0 and at 60 degrees either way, so three ribs show: one in the middle
    // and one near each edge, at about 0.87 of the half width.
    if (std::abs(std::sin(curve * 3)) < 0.1) return metal * 0.9;  // the ribs between the panes
    // A filigree of eight-pointed stars in thin metal over the glass, wrapping round with it.
    const StarHit h = filigree.Hit(curve * 1.6, v * 2.2);
    // In units of the wire's width: below 0.7 the pixel is metal, above 1.3 glass, and in between
    // the two blend into a soft edge.
    const double line = h.line / 0.035;
    const Rgb m = metal * (0.7 + 0.25 * Noise(x / 2, y / 2, 3));
    return Lerp(m * 0.8, glow * 1.15, SmoothStep(0.7, 1.3, line));
  }, lit);
  // Caps above and below, and the finial.
  Sculpt(p, Egg({c.x, c.y - s * 0.32}, s * 0.16, s * 0.1, -kPi / 2, 0.6), metal, l);
  Sculpt(p, art::Ellipse(c.x, c.y + s * 0.3, s * 0.12, s * 0.05), metal * 0.9, l);
  Sculpt(p, Limb({c.x, c.y + s * 0.34}, {c.x, c.y + s * 0.46}, s * 0.03, s * 0.01), metal, l);
  Sculpt(p, art::Circle(c.x, c.y - s * 0.44, s * 0.035), metal, l);
}

// The centre c lies on the basin's water. From there y climbs from rim to rim as tiers are
// stacked, and the jet springs from the last one; with no tiers it springs from the basin itself.
void DrawFountain(gfx::Bitmap& p, Vec c, double s, Rgb stone, Rgb water, const Look& look, int tiers) {
  const Look l = Small(look, s * 0.04);
  // The basin: its far rim, the water, the near wall with its rim.
  const double rx = s, ry = s * 0.3;
  SoftPatch(p, art::Ellipse(c.x + s * 0.08, c.y + s * 0.2, rx * 1.08, ry * 1.1), static_cast<int>(s * 0.05) + 1, Hex(0x1A0F24), 0.4);
  Sculpt(p, art::Ellipse(c.x, c.y, rx, ry), stone * 0.85, l);
  FlatFill(p, art::Ellipse(c.x, c.y, rx * 0.9, ry * 0.82), [&](double x, double y) {
    // Distances are divided by the basin's two radii, so the ripples are ellipses that match its
    // outline.
    const double ripple = std::sin(std::hypot((x - c.x) / rx, (y - c.y) / ry) * 40);
    return water * (0.8 + 0.15 * ripple + 0.3 * Clamp01((c.y - y) / ry + 0.5));
  });
  // The near wall of the basin, below the rim's near half: tiles round a curved face.
  const double wall = s * 0.25;
  // Filled by hand because the wall's upper edge follows the near half of the rim's ellipse and
  // its tiles have to wrap round the curve.
  for (int y = std::max(0, static_cast<int>(c.y)); y < std::min(p.height(), static_cast<int>(c.y + ry + wall) + 2); ++y) {
    Pixel* row = p.row(y);
    for (int x = std::max(0, static_cast<int>(c.x - rx)); x < std::min(p.width(), static_cast<int>(c.x + rx) + 1); ++x) {
      const double u = (x + 0.5 - c.x) / rx;
      // Beyond the rim's ends the square root and asin below have no value.
      if (std::abs(u) >= 1) continue;
      const double top = c.y + ry * std::sqrt(1 - u * u);
      const double py = y + 0.5;
      const double cover = Clamp01(py - top + 0.5) * Clamp01(top + wall - py + 0.5) * Clamp01((1 - std::abs(u)) * rx + 0.5);
      if (cover <= 0) continue;
      // Sixteen tiles across the visible half, from -8 to 8, narrowing to the sides. A seam lies
      // near each whole number and at half the wall's height, which makes two rows.
      const double k = std::asin(u) / (kPi / 2) * 8;
      const double t = (py - top) / wall;
      const bool seam = std::abs(k - std::round(k)) < 0.05 || std::abs(t - 0.5) < 0.04;
      // Adding 100 keeps the index positive, so tiles alternate evenly on both sides of the
      // centre.
      Rgb col = seam ? stone * 0.7 : (static_cast<int>(std::floor(k + 100)) % 2 ? stone : Lerp(stone, water, 0.3));
      const double light = 0.55 + 0.5 * std::max(0.0, -u * look.light.x + std::sqrt(1 - u * u) * 0.7);
      col = col * Lerp(look.shade_colour, look.light_colour, light - 0.3) * light * (1 - 0.25 * t);
      row[x] = ToPixel(Over(ToRgb(row[x]), col, cover));
    }
  }
  // Painted after water and wall so that it covers the line where they meet.
  art::Fill(p, art::Outline(art::Ellipse(c.x, c.y, rx * 0.95, ry * 0.9), s * 0.06), ToPixel(stone * 1.05));
  // The pedestal and bowls, tier on tier.
  double y = c.y;
  double bowl = s * 0.5;
  for (int t = 0; t < tiers; ++t) {
    // Height and pedestal width both shrink from tier to tier and stay above zero up to t = 4, so
    // at most five tiers make sense.
    const double h = s * (0.45 - 0.1 * t);
    Vessel ped;
    ped.foot = {c.x, y};
    ped.height = h;
    // A baluster: a broad foot, a swelling waist, a narrow neck under the bowl.
    ped.radius = [s, t](double u) {
      const double w = s * (0.075 - 0.015 * t);
      return w * (0.7 + 0.55 * std::exp(-std::pow((u - 0.35) / 0.2, 2)) + 0.6 * SmoothStep(0.12, 0.0, u) + 0.5 * SmoothStep(0.85, 1.0, u));
    };
    ped.glaze = [stone](double, double) { return stone; };
    ped.open = false;
    ped.gloss = 0.2;
    DrawVessel(p, ped, look);
    y -= h;
    // The bowl: a shallow dish, its water showing above the rim, spilling over the edge.
    Vessel dish;
    // The dish's foot sinks slightly below the pedestal's top, so the two overlap without a gap.
    dish.foot = {c.x, y + bowl * 0.05};
    dish.height = bowl * 0.32;
    dish.radius = [bowl](double u) { return bowl * (0.25 + 0.75 * std::sqrt(u)); };
    dish.glaze = [stone](double, double u) { return stone * (0.8 + 0.25 * u); };
    dish.open = false;
    dish.gloss = 0.25;
    DrawVessel(p, dish, look);
    // The dish's top edge, foot less height. For a size of 100 the first pedestal is 45 high and
    // the bowl 50 wide to a side, so the rim lies 45 - 2.5 + 16 = 58.5 above the basin's water.
    const double rim = y + bowl * 0.05 - bowl * 0.32;
    FlatFill(p, art::Ellipse(c.x, rim, bowl, bowl * 0.2), stone * 1.05);
    FlatFill(p, art::Ellipse(c.x, rim, bowl * 0.88, bowl * 0.16), [&](double x, double yy) {
      return water * (0.85 + 0.25 * std::sin(std::hypot(x - c.x, (yy - rim) * 5) / 3));
    });
    // The next pedestal stands on this water, and the streams below start from it too.
    y = rim;
    for (double side : {-1.0, 1.0}) {
      for (int k = 0; k < 3; ++k) {
        const double x0 = c.x + side * bowl * (0.75 + 0.08 * k);
        // Three streams a side leave between 0.75 and 0.91 of the bowl's radius, bow outwards and
        // fall 0.9 of the pedestal's height.
        const Vec a{x0, y}, m{x0 + side * bowl * 0.25, y + s * 0.05}, e{x0 + side * bowl * (0.3 + 0.05 * k), y + h * 0.9};
        art::Fill(p, Stem(a, m, e, s * 0.02), ToPixel(Lerp(water, Rgb{1, 1, 1}, 0.7)), 0.55);
      }
    }
    bowl *= 0.6;
  }
  // The jet at the top, falling back in arcs.
  const Vec top{c.x, y - s * 0.02};
  for (int k = -3; k <= 3; ++k) {
    // Seven arcs fan out evenly; the middle one rises and falls on the centre line, and the
    // outermost land 0.54 of the size away.
    const Vec peak{top.x + k * s * 0.05, top.y - s * 0.35};
    const Vec end{top.x + k * s * 0.18, top.y + s * 0.02};
    art::Fill(p, Stem(top, peak, end, s * 0.018), ToPixel(Lerp(water, Rgb{1, 1, 1}, 0.8)), 0.5);
  }
  art::Fill(p, art::Ellipse(top.x, top.y - s * 0.12, s * 0.02, s * 0.12), ToPixel(Rgb{1, 1, 1}), 0.6);
}

void DrawFruit(gfx::Bitmap& p, Fruit fruit, Vec c, double s, const Look& look, std::uint32_t seed) {
  const double r = s / 2;
  // A relief close to the radius rounds the whole fruit instead of just its edge.
  const Look l = Small(look, r * 0.9);
  Look glossy = l;
  glossy.gloss = 0.35;
  glossy.shininess = 24;
  // Sculpts a fruit's body with its shadow, offset and blurred in proportion to the radius. It
  // refers to locals of this function, so it is used only within the switch.
  const auto ball = [&](Shape shape, Colouring colour, const Look& lk) { SculptWithShadow(p, shape, colour, lk, r * 0.15, r * 0.2, std::max(1, static_cast<int>(r * 0.2)), 0.35); };
  switch (fruit) {
    case Fruit::kOrange:
      ball(art::Circle(c.x, c.y, r), [&](double x, double y) { return Hex(0xF08A1A) * (0.9 + 0.12 * Noise(x / 1.5, y / 1.5, seed)); }, glossy);
      art::Fill(p, art::Circle(c.x + r * 0.1, c.y - r * 0.75, std::max(1.0, r * 0.1)), ToPixel(Hex(0x5A6A2A)));
      return;
    case Fruit::kLemon:
      ball(Egg(c, r * 1.15, r * 0.8, 0.2, 0.25), [&](double x, double y) { return Hex(0xF0D030) * (0.9 + 0.12 * Noise(x / 1.5, y / 1.5, seed)); }, glossy);
      return;
    case Fruit::kApple:
      // Two overlapping circles set 0.25 r either side of the centre leave a dip at top and
      // bottom, the apple's hollows.
      ball(art::Union(art::Circle(c.x - r * 0.25, c.y, r * 0.85), art::Circle(c.x + r * 0.25, c.y, r * 0.85)), [&](double x, double y) {
        const double streak = Noise((x - c.x) / (r * 0.15), (y - c.y) / (r * 0.6), seed);
        return Lerp(Hex(0xC82A20), Hex(0xE8C040), SmoothStep(0.55, 0.9, streak) * 0.5 + 0.3 * Clamp01((y - c.y) / r));
      }, glossy);
      art::Fill(p, Stem({c.x, c.y - r * 0.6}, {c.x + r * 0.05, c.y - r * 0.9}, {c.x + r * 0.18, c.y - r * 1.1}, std::max(1.0, r * 0.08)), ToPixel(Hex(0x4A3020)));
      return;
    case Fruit::kPeach:
      ball(art::Circle(c.x, c.y, r), [&](double x, double y) {
        // The blush grows along the diagonal, from pale at the lower left to red at the upper
        // right.
        return Lerp(Hex(0xF0B060), Hex(0xD8503A), SmoothStep(-r, r, (x - c.x) - (y - c.y)) * 0.8);
      }, l);
      art::Fill(p, Stem({c.x, c.y - r * 0.9}, {c.x - r * 0.2, c.y}, {c.x - r * 0.05, c.y + r * 0.8}, std::max(0.8, r * 0.04)), ToPixel(Hex(0xA83A2A)), 0.5);
      return;
    case Fruit::kPomegranate: {
      // The small triangle is joined to the ball before sculpting, so the neck of the crown grows
      // out of it without an edge.
      const Shape body = art::Union(art::Circle(c.x, c.y, r), Triangle({c.x - r * 0.3, c.y - r * 0.8}, {c.x + r * 0.3, c.y - r * 0.8}, {c.x, c.y - r * 1.25}, r * 0.05));
      ball(body, [&](double x, double y) {
        return Lerp(Hex(0xA8181A), Hex(0xD86040), 0.3 * Noise((x - c.x) / (r * 0.3), (y - c.y) / (r * 0.3), seed)) * 0.95;
      }, glossy);
      // The crown's points.
      for (int k = -2; k <= 2; ++k) {
        // The tips are spaced 0.14 r apart and their bases 0.12 r, so the five points splay
        // outwards.
        art::Fill(p, Triangle({c.x + k * r * 0.12 - r * 0.06, c.y - r * 1.12}, {c.x + k * r * 0.12 + r * 0.06, c.y - r * 1.12}, {c.x + k * r * 0.14, c.y - r * 1.32}, 0.5),
                  ToPixel(Hex(0x8A1A14)));
      }
      return;
    }
    case Fruit::kGrapes: {
      // A hanging cluster of berries, the lowest drawn first.
      std::vector<Vec> berries;
      for (int row = 0; row < 5; ++row) {
        const int n = 5 - row;
        // Rows of 5, 4, 3, 2 and 1 make 15 berries, each row centred by (n - 1) / 2 and odd rows
        // nudged aside a little.
        for (int k = 0; k < n; ++k) berries.push_back({c.x + (k - (n - 1) / 2.0) * r * 0.42 + (row % 2) * r * 0.05, c.y - r * 0.8 + row * r * 0.36});
      }
      // Built from the top down and then reversed, so that upper berries overlap the lower ones.
      std::reverse(berries.begin(), berries.end());
      const Rgb tone = seed % 2 ? Hex(0x5A2A6A) : Hex(0x9AB040);
      for (const Vec& b : berries) {
        const double br = r * 0.24;
        Sculpt(p, art::Circle(b.x, b.y, br), tone * (0.85 + 0.3 * Unit(static_cast<std::uint32_t>(b.x * 7 + b.y), seed)), glossy);
      }
      art::Fill(p, Stem({c.x, c.y - r * 0.9}, {c.x + r * 0.1, c.y - r * 1.2}, {c.x + r * 0.3, c.y - r * 1.3}, std::max(1.0, r * 0.07)), ToPixel(Hex(0x5A4020)));
      return;
    }
    case Fruit::kFig:
      ball(Egg(c, r * 0.9, r, -kPi / 2, 0.45), [&](double, double y) { return Lerp(Hex(0x5A2A4A), Hex(0x7A5A3A), Clamp01((c.y - y) / r + 0.3)); }, l);
      return;
    case Fruit::kDate:
      ball(art::Ellipse(c.x, c.y, r * 0.55, r), [&](double x, double y) { return Hex(0x6A2A14) * (0.9 + 0.15 * std::sin((y - c.y) / (r * 0.2) + x * 0.1)); }, glossy);
      return;
    case Fruit::kMelon: {
      // A slice: green rind, pale band, red flesh with black seeds.
      const Shape slice = art::Polygon({{c.x - r * 1.3, c.y}, {c.x + r * 1.3, c.y}, {c.x, c.y - r * 0.2}});
      const Shape wedge = art::Intersect(art::Circle(c.x, c.y - r * 1.1, r * 1.6), art::Ellipse(c.x, c.y, r * 1.3, r * 0.9));
      ball(art::Union(slice, wedge), [&](double x, double y) {
        // Distance from the middle with x squeezed by 1.3, so the coloured bands follow the
        // slice's wide outline: red up to 0.78, pale up to 0.86, rind beyond.
        const double d = std::hypot((x - c.x) / 1.3, y - c.y) / r;
        Rgb col = d > 0.86 ? Hex(0x2A6A2A) : d > 0.78 ? Hex(0xD8E8A0) : Hex(0xE83A3A);
        // The sine is near zero every 20 degrees, and limiting d to between 0.3 and 0.7 cuts those
        // rays into short dark seeds.
        if (d < 0.7 && d > 0.3 && std::abs(std::sin(std::atan2(y - c.y, x - c.x) * 9)) < 0.08) col = Hex(0x1A1010);
        return col;
      }, l);
      return;
    }
    case Fruit::kCherries:
      for (double side : {-1.0, 1.0}) {
        const Vec b{c.x + side * r * 0.4, c.y + r * 0.3};
        // Both stems meet at one point above. Each goes down before its cherry, which covers the
        // lower end.
        art::Fill(p, Stem(b, {c.x + side * r * 0.2, c.y - r * 0.5}, {c.x, c.y - r}, std::max(0.8, r * 0.06)), ToPixel(Hex(0x5A4020)));
        ball(art::Circle(b.x, b.y, r * 0.45), [](double, double) { return Hex(0xB01020); }, glossy);
      }
      return;
  }
}

}  // namespace varendal::disc::pictures::figures
