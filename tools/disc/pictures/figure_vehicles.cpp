/*
 * Draws five vehicles from the side, from polygons, rounded boxes and limbs sized as fractions of
 * `s`. In four of them a local `at(u, v)` turns such fractions into pixels, with u running to the
 * right and v upwards, while the bicycle works from named joints. The parts are painted from back
 * to front, so a change of order changes what is hidden. `Wheel` serves the car, the bicycle and
 * the train; it takes a centre and a radius, and the caller must set the centre one radius above
 * the ground for the tyre to touch it.
 */
#include "tools/disc/pictures/figure_vehicles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// A wheel with its tyre, rim and hub; spoked for a bicycle.
void Wheel(gfx::Bitmap& p, Vec c, double r, bool spokes, const Look& look) {
  const Look rubber = WithRelief(look, r * 0.15, 0.2);
  // A spoked wheel is painted as rings and thin lines only, so whatever is already in the picture
  // shows between the spokes. The solid wheel below covers its whole disc.
  if (spokes) {
    Sculpt(p, art::Outline(art::Circle(c.x, c.y, r * 0.92), r * 0.14), Hex(0x2A2A2E), rubber);
    art::Stroke(p, art::Circle(c.x, c.y, r * 0.82), std::max(1.0, r * 0.05), ToPixel(Hex(0xB8BCC4)));
    for (int k = 0; k < 16; ++k) {
      const double a = kTau * k / 16;
      // The spokes end on the rim's circle at 0.82 r and never get thinner than a set width, which
      // keeps them visible on small wheels.
      art::Fill(p, art::Segment(c, {c.x + std::cos(a) * r * 0.82, c.y + std::sin(a) * r * 0.82}, std::max(0.7, r * 0.015)),
                ToPixel(Hex(0xC8CCD4)));
    }
    // Painted after the spokes to cover the point where they all meet.
    Sculpt(p, art::Circle(c.x, c.y, r * 0.1), Hex(0xA8ACB4), WithRelief(look, r * 0.05, 0.8));
    return;
  }
  // The size cast to a whole number would fall to 0 for a radius under 10 pixels, so it is held at
  // 2 or more.
  SculptWithShadow(p, art::Circle(c.x, c.y, r), Hex(0x26262A), rubber, r * 0.05, r * 0.1, std::max(2, static_cast<int>(r * 0.1)), 0.3);
  Sculpt(p, art::Circle(c.x, c.y, r * 0.58), Hex(0xC8CCD4), WithRelief(look, r * 0.15, 0.8));
  // Five bolts, 72 degrees apart. They reach out to 0.33 + 0.07 = 0.4 r, well inside the rim's
  // 0.58 r.
  for (int k = 0; k < 5; ++k) {
    const double a = kTau * k / 5;
    art::Fill(p, art::Circle(c.x + std::cos(a) * r * 0.33, c.y + std::sin(a) * r * 0.33, r * 0.07), ToPixel(Hex(0x7A7E86)));
  }
}

}  // namespace

void DrawCar(gfx::Bitmap& p, Vec g, double s, const Look& look) {
  const double wheel = s * 0.12;
  const Rgb paint = Hex(0xD8302A);
  // With this, at(-0.5, 0.36) is the left end of the car, 0.36 s above the ground.
  const auto at = [&](double u, double v) { return Vec{g.x + u * s, g.y - v * s}; };
  // The body: a long low box with rounded ends, the cabin on top with its windows.
  const Shape body = Blend(art::RoundRect({at(-0.5, 0.36).x, at(-0.5, 0.36).y, at(0.5, 0.1).x, at(0.5, 0.1).y}, s * 0.07),
                           art::Polygon({at(-0.3, 0.33), at(-0.2, 0.56), at(0.14, 0.56), at(0.3, 0.33)}), s * 0.05);
  // The shadow on the ground comes first, so that the body and wheels stand over it.
  SoftPatch(p, art::Ellipse(g.x, g.y, s * 0.55, s * 0.04), std::max(2, static_cast<int>(s * 0.03)), Hex(0x1A0F24), 0.4);
  Sculpt(
      p, body, [&](double, double y) { return paint * (y > at(0, 0.25).y ? 0.85 : 1.0); }, WithRelief(look, s * 0.04, 0.7));
  for (const auto& [u0, u1] : {std::pair{-0.19, -0.03}, std::pair{0.0, 0.2}}) {
    // Only the outer sides slant, following the cabin. The rear window starts at -0.19, below
    // -0.1, so its lower corner moves back to -0.26; the front one ends at 0.2, above 0.1, so its
    // corners become 0.14 at the top and 0.24 at the bottom. The inner sides stay upright, leaving
    // a post between -0.03 and 0.
    const Shape window = art::Polygon(
        {at(u0 - (u0 < -0.1 ? 0.07 : 0), 0.36), at(u0, 0.52), at(u1 - (u1 > 0.1 ? 0.06 : 0), 0.52), at(u1 + (u1 > 0.1 ? 0.04 : 0), 0.36)});
    FlatFill(p, window, [&](double x, double y) {
      // Light at the top and darker towards the sill. The share of x tilts the bands, so the glass
      // darkens a little sooner on the right.
      return Lerp(Hex(0xD8ECF8), Hex(0x7AA0C0), SmoothStep(at(0, 0.52).y, at(0, 0.36).y, y + (x - g.x) * 0.2));
    });
  }
  // Lamps, bumpers, a door handle, then the wheels in their arches.
  Sculpt(p, art::Ellipse(at(0.49, 0.27).x, at(0.49, 0.27).y, s * 0.015, s * 0.03), Hex(0xFFF4C0), WithRelief(look, s * 0.01, 0.9));
  Sculpt(p, art::Ellipse(at(-0.49, 0.27).x, at(-0.49, 0.27).y, s * 0.012, s * 0.025), Hex(0xF04020), WithRelief(look, s * 0.01, 0.9));
  for (double u : {-0.5, 0.5}) {
    // Only x depends on u in `at`, so the y values can be taken at the bumper's middle.
    Sculpt(p, art::RoundRect({at(u - 0.03, 0.16).x, at(u, 0.16).y, at(u + 0.03, 0.1).x, at(u, 0.1).y}, s * 0.01), Hex(0xB8BCC4),
           WithRelief(look, s * 0.01, 0.9));
  }
  art::Fill(p, art::Segment(at(0.06, 0.3), at(0.12, 0.3), std::max(1.0, s * 0.012)), ToPixel(Hex(0xE8E8EC)));
  for (double u : {-0.3, 0.3}) {
    // A dark disc 18% wider than the wheel, painted just before it, leaves a ring that reads as
    // the wheel arch.
    FlatFill(p, art::Circle(at(u, wheel / s).x, at(u, wheel / s).y, wheel * 1.18), paint * 0.35);
    // The height wheel / s is 0.12, one radius, which sets the tyre on the ground.
    Wheel(p, at(u, wheel / s), wheel, false, look);
  }
}

// The wheels go first and the frame over them, so that the tubes run across to the hubs.
void DrawBicycle(gfx::Bitmap& p, Vec g, double s, const Look& look) {
  const double r = s * 0.22;
  const Vec back{g.x - s * 0.28, g.y - r}, front{g.x + s * 0.28, g.y - r};
  SoftPatch(p, art::Ellipse(g.x, g.y, s * 0.5, s * 0.03), std::max(2, static_cast<int>(s * 0.02)), Hex(0x1A0F24), 0.35);
  Wheel(p, back, r, true, look);
  Wheel(p, front, r, true, look);
  // The frame's triangles, the fork, the handlebar and the saddle.
  const Vec crank{g.x - s * 0.04, g.y - r * 0.95}, seat{g.x - s * 0.12, g.y - r * 2.1}, head{g.x + s * 0.18, g.y - r * 2.0};
  const double tube = s * 0.018;
  // All the tubes become one shape before sculpting, so no outline or relief crosses the joints
  // where they meet.
  const Shape frame = UnionAll({Limb(back, crank, tube, tube), Limb(crank, seat, tube, tube), Limb(seat, back, tube, tube),
                                Limb(seat, head, tube, tube), Limb(crank, head, tube * 1.1, tube * 1.1),
                                Limb(head, front, tube, tube * 0.9), Limb(seat, {seat.x - s * 0.01, seat.y - s * 0.06}, tube, tube),
                                Limb(head, {head.x - s * 0.02, head.y - s * 0.09}, tube, tube),
                                Limb({head.x - s * 0.02, head.y - s * 0.09}, {head.x - s * 0.1, head.y - s * 0.1}, tube, tube)});
  Sculpt(p, frame, Hex(0x2A70C8), WithRelief(look, tube * 0.8, 0.7));
  // The saddle's centre is 0.075 s above the joint and its post ends at 0.06 s, so the saddle
  // covers the end of the post.
  Sculpt(p, Egg({seat.x - s * 0.01, seat.y - s * 0.075}, s * 0.08, s * 0.025, kPi, 0.5), Hex(0x2A2220), WithRelief(look, s * 0.015, 0.3));
  Sculpt(p, art::Circle(crank.x, crank.y, s * 0.04), Hex(0x8A8E96), WithRelief(look, s * 0.01, 0.8));
  Sculpt(p, Limb(crank, {crank.x + s * 0.05, crank.y + s * 0.05}, tube, tube), Hex(0x6A6E76), WithRelief(look, s * 0.01, 0.8));
  // The pedal is placed around the end of the crank arm, 0.05 s right of and below the crank's
  // centre; move the two together.
  Sculpt(p, art::RoundRect({crank.x + s * 0.03, crank.y + s * 0.045, crank.x + s * 0.09, crank.y + s * 0.065}, s * 0.005), Hex(0x2A2A2E),
         WithRelief(look, s * 0.005));
  // Carries on from the exact end of the handlebar tube, thicker by 1.4 to look like a grip.
  Sculpt(p, Limb({head.x - s * 0.1, head.y - s * 0.1}, {head.x - s * 0.14, head.y - s * 0.09}, tube * 1.4, tube * 1.4), Hex(0x2A2220),
         WithRelief(look, s * 0.01));
}

void DrawShip(gfx::Bitmap& p, Vec w, double s, const Look& look) {
  // Height 0 is the waterline here, so a negative v lies under it.
  const auto at = [&](double u, double v) { return Vec{w.x + u * s, w.y - v * s}; };
  // Masts and sails first (the hull covers their feet), then the hull with its stripe.
  const Look cloth = WithRelief(look, s * 0.03, 0.05);
  // The rear mast comes first and is the shorter one, so the sails of the front mast overlap it
  // where they meet.
  for (const auto& [u, height] : {std::pair{-0.16, 0.78}, std::pair{0.14, 0.92}}) {
    Sculpt(p, Limb(at(u, 0.1), at(u, height), s * 0.012, s * 0.008), Hex(0x6A4028), WithRelief(look, s * 0.01));
    for (int k = 0; k < 2; ++k) {
      // Each sail is 0.24 high and the next starts 0.3 lower, leaving a gap of 0.06. On the mast
      // of 0.78 the lower sail ends at 0.18, under the hull's top edge at 0.24, and the hull hides
      // its foot.
      const double top = height - 0.06 - k * 0.3, bottom = top - 0.24;
      const double half = 0.15 + 0.03 * k;
      // The foot is wider than the head and moved 0.02 forward, as if the wind pushed it.
      const Shape sail =
          art::Polygon({at(u - half * 0.85, top), at(u + half * 0.85, top), at(u + half + 0.02, bottom), at(u - half + 0.02, bottom)});
      // Each sail bellied by the wind: brighter in its middle.
      Sculpt(p,
             Blend(sail, art::Ellipse(at(u + 0.02, (top + bottom) / 2).x, at(u + 0.02, (top + bottom) / 2).y, half * s * 0.9, 0.11 * s),
                   s * 0.02),
             Hex(0xF6EEDC), cloth);
      art::Fill(p, art::Segment(at(u - half, top), at(u + half, top), s * 0.008), ToPixel(Hex(0x5A3A24)));
    }
    // A flag at the masthead.
    art::Fill(p, art::Polygon({at(u, height), at(u + 0.09, height - 0.02), at(u, height - 0.05)}), ToPixel(Hex(0xD8302A)));
  }
  // The line ends at 0.22, just below the rail, so the hull painted next covers its end.
  art::Fill(p, Stem(at(0.14, 0.9), at(0.35, 0.5), at(0.5, 0.22), std::max(1.0, s * 0.005)), ToPixel(Hex(0x4A3020)));
  const Shape hull = art::Polygon({at(-0.5, 0.24), at(0.52, 0.24), at(0.4, 0.02), at(0.32, -0.02), at(-0.38, -0.02), at(-0.46, 0.08)});
  SculptCasting(
      p, hull,
      [&](double x, double y) {
        const double v = (w.y - y) / s;
        // The sine repeats every 0.052 in v, which makes about five planks over the hull's height.
        Rgb c = Hex(0x7A4A2A) * (0.9 + 0.1 * std::sin(v * 120));
        if (v > 0.14 && v < 0.18) c = Hex(0xE8C060);
        if (v < 0.06) c = Hex(0x3A2A24);
        // Portholes along the stripe below the rail.
        const double u = (x - w.x) / s;
        // Adding 1 keeps the dividend positive, since `fmod` takes its sign. Subtracting 0.05
        // centres an opening in each step of 0.1, so they lie at -0.35, -0.25 and on to 0.35,
        // eight in all, and the limits of 0.38 cut none of them.
        if (v > 0.08 && v < 0.13 && std::abs(std::fmod(u + 1.0, 0.1) - 0.05) < 0.015 && u > -0.38 && u < 0.38) c = Hex(0x1A1410);
        return c;
      },
      WithRelief(look, s * 0.03, 0.3), s);
}

void DrawAirplane(gfx::Bitmap& p, Vec c, double s, const Look& look) {
  // In radians, about 7 degrees. With y growing downwards a negative angle lifts the nose:
  // at(0.38, 0) lands about 0.045 s above the middle.
  const double tilt = -0.12;
  const auto at = [&](double u, double v) {
    const double x = u * s, y = -v * s;
    return Vec{c.x + x * std::cos(tilt) - y * std::sin(tilt), c.y + x * std::sin(tilt) + y * std::cos(tilt)};
  };
  const Look metal = WithRelief(look, s * 0.03, 0.6);
  const Rgb white = Hex(0xF2F4F8), blue = Hex(0x2A5AB0);
  // The far wing, the tail fin, the body, the near wing and the engine.
  Sculpt(p, art::Polygon({at(-0.02, 0.02), at(0.12, 0.02), at(-0.12, 0.2), at(-0.18, 0.2)}), white * 0.8, metal);
  Sculpt(p, art::Polygon({at(-0.34, 0.05), at(-0.44, 0.05), at(-0.5, 0.28), at(-0.42, 0.28)}), blue, metal);
  const Shape body =
      UnionAll({Limb(at(-0.42, 0.02), at(0.38, 0.0), s * 0.05, s * 0.07), Egg(at(0.4, -0.005), s * 0.1, s * 0.065, tilt, 0.5),
                Limb(at(-0.5, 0.07), at(-0.4, 0.03), s * 0.015, s * 0.04)});
  SculptCasting(
      p, body, [&](double, double y) { return y > at(0, -0.02).y ? Lerp(white, blue, 0.85) : white; }, metal, s);
  // Nine windows from -0.28 to 0.28. Going through `at` makes the row climb with the body.
  for (int k = 0; k < 9; ++k) {
    art::Fill(p, art::Circle(at(-0.28 + k * 0.07, 0.025).x, at(-0.28 + k * 0.07, 0.025).y, s * 0.012), ToPixel(Hex(0x2A3A5A)));
  }
  FlatFill(p, art::Polygon({at(0.42, 0.03), at(0.47, 0.03), at(0.49, 0.005), at(0.43, 0.005)}), Hex(0x2A3A5A));
  // The near wing reaches down to v = -0.3 and is painted after the body it crosses, while the far
  // wing went before it.
  SculptCasting(p, art::Polygon({at(0.02, -0.02), at(0.14, -0.02), at(-0.1, -0.3), at(-0.18, -0.3)}), white, metal, s);
  Sculpt(p, Limb(at(-0.02, -0.1), at(0.1, -0.1), s * 0.03, s * 0.035), Hex(0xB8BCC4), metal);
}

void DrawTrain(gfx::Bitmap& p, Vec g, double s, const Look& look) {
  const auto at = [&](double u, double v) { return Vec{g.x + u * s, g.y - v * s}; };
  const Rgb green = Hex(0x2A7A4A), black = Hex(0x2A2A2E), red = Hex(0xC8302A);
  const Look paint = WithRelief(look, s * 0.03, 0.6);
  SoftPatch(p, art::Ellipse(g.x, g.y, s * 0.55, s * 0.03), std::max(2, static_cast<int>(s * 0.02)), Hex(0x1A0F24), 0.4);
  // Smoke rising from the chimney in puffs.
  for (int k = 0; k < 4; ++k) {
    // Each puff is further back and higher than the last, from (0.3, 0.62) just over the chimney
    // to (0.03, 0.83), and also larger and a little darker.
    const Vec puff = at(0.3 - k * 0.09, 0.62 + k * 0.07);
    // A separate look, so that the faint outline stays with the smoke and the engine keeps its
    // own.
    Look smoke = WithRelief(look, s * 0.04, 0.0);
    smoke.outline_opacity = 0.2;
    Sculpt(p, art::Circle(puff.x, puff.y, s * (0.05 + 0.015 * k)), Hex(0xE8E8EC) * (1 - 0.05 * k), smoke);
  }
  // The tender behind, the cab, the boiler with its chimney and dome, the cow catcher.
  Sculpt(p, art::RoundRect({at(-0.5, 0.34).x, at(-0.5, 0.34).y, at(-0.26, 0.1).x, at(-0.26, 0.1).y}, s * 0.02), green * 0.85, paint);
  Sculpt(p, art::RoundRect({at(-0.25, 0.56).x, at(-0.25, 0.56).y, at(-0.04, 0.1).x, at(-0.04, 0.1).y}, s * 0.02), green, paint);
  // The roof overhangs the cab by 0.03 on both sides and overlaps its top edge, which closes the
  // joint.
  Sculpt(p, art::RoundRect({at(-0.28, 0.6).x, at(-0.28, 0.6).y, at(-0.01, 0.54).x, at(-0.01, 0.54).y}, s * 0.015), red, paint);
  FlatFill(p, art::RoundRect({at(-0.2, 0.5).x, at(-0.2, 0.5).y, at(-0.09, 0.38).x, at(-0.09, 0.38).y}, s * 0.01), Hex(0xF0D890));
  Sculpt(p, art::RoundRect({at(-0.05, 0.4).x, at(-0.05, 0.4).y, at(0.4, 0.16).x, at(0.4, 0.16).y}, s * 0.1), black, paint);
  for (double u : {0.06, 0.18, 0.3}) art::Fill(p, art::Segment(at(u, 0.4), at(u, 0.16), std::max(1.0, s * 0.012)), ToPixel(Hex(0xD8B040)));
  // The pipe starts at 0.38, inside the boiler's top at 0.4, and the wider lip is blended on so
  // the two share one outline.
  Sculpt(p,
         Blend(art::RoundRect({at(0.26, 0.58).x, at(0.26, 0.58).y, at(0.33, 0.38).x, at(0.33, 0.38).y}, s * 0.01),
               art::RoundRect({at(0.24, 0.6).x, at(0.24, 0.6).y, at(0.35, 0.55).x, at(0.35, 0.55).y}, s * 0.01), s * 0.01),
         black, paint);
  Sculpt(p, art::Ellipse(at(0.1, 0.41).x, at(0.1, 0.41).y, s * 0.05, s * 0.04), Hex(0xD8B040), paint);
  Sculpt(p, art::Polygon({at(0.4, 0.16), at(0.4, 0.06), at(0.5, 0.02)}), red, paint);
  Sculpt(p, art::Circle(at(0.41, 0.3).x, at(0.41, 0.3).y, s * 0.035), Hex(0xFFF0B0), WithRelief(look, s * 0.01, 0.9));
  // The wheels: two large driving wheels joined by a rod, and small ones.
  Sculpt(p, art::RoundRect({at(-0.5, 0.14).x, at(-0.5, 0.14).y, at(0.42, 0.1).x, at(0.42, 0.1).y}, s * 0.01), black, paint);
  // In these three calls the height of the centre equals the radius, 0.06 or 0.1, so large and
  // small wheels stand on the same rail line.
  for (double u : {-0.44, -0.32}) Wheel(p, at(u, 0.06), s * 0.06, false, look);
  for (double u : {-0.15, 0.08}) Wheel(p, at(u, 0.1), s * 0.1, false, look);
  Wheel(p, at(0.3, 0.06), s * 0.06, false, look);
  // Painted last so that the rod lies over both driving wheels.
  Sculpt(p, Limb(at(-0.15, 0.09), at(0.08, 0.09), s * 0.012, s * 0.012), Hex(0xB8BCC4), WithRelief(look, s * 0.005, 0.8));
}

}  // namespace varendal::disc::pictures::figures
