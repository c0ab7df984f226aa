/*
 * Paints birds onto a bitmap, one in side view by DrawBird and an owl from the front by DrawOwl.
 * DrawBird looks up a fowl's proportions and colours, applies the pose to get points in figure
 * coordinates, and has the frame map those to pixels; its colourings receive pixels and often map
 * them back with f.U and f.V. Depth comes only from the order of painting: shadow, fan, legs,
 * tail, far wing, body, near wing, crest, beak, eye. Moving a step changes what hides what.
 * DrawOwl has no frame and works in pixels throughout, but layers its parts the same way.
 */
#include "tools/disc/pictures/figure_birds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// PlumageOf fills this by position, and the fields share one type, so reordering them would swap
// colours without any complaint from the compiler.
struct Plumage {
  Rgb body, belly, wing, wing_tip, head, beak, leg, eye_ring;
  Rgb accent;  // bars, spots, the crest's tips, a mask
};

// The build of a bird, in units of its body length, the body's middle at (0, body_y).
struct BirdBuild {
  // Height of the body's middle above the ground when standing; DrawBird replaces it for flying
  // and floating birds.
  double body_y = 0.55;
  double body_rx = 0.5, body_ry = 0.3;
  double tilt = 0.5;          // the body's turn, radians, head end up
  // Used only for short necks; with long_neck set, neck_top gives the head's place instead.
  Vec head{0.42, 0.42};       // from the body's middle, in the body's turned frame
  double head_r = 0.2;
  double neck_r = 0.14;
  double beak = 0.18;         // length
  double beak_r = 0.06;       // thickness at its base
  double hook = 0;            // how far the beak's tip bends down
  // A positive tail_drop lowers the tail's tip in the body's turned frame, a negative one lifts
  // it, as for the swan and the duck.
  double tail = 0.55, tail_w = 0.22, tail_drop = 0.1;
  // DrawBird only tests this for being above zero. The length drawn follows from the hip's height,
  // since the feet are put at a fixed height near the ground.
  double leg = 0.35;          // from the belly to the feet
  double leg_r = 0.03;
  bool long_neck = false;     // swan, flamingo: an S of neck to a raised head
  // These points do not turn with the body or move with body_y, so they must be tuned together
  // with the bird's standing build.
  Vec neck_mid{0.6, 0.9}, neck_top{0.5, 1.4};  // figure coordinates, for long necks
  double crest = 0;           // size of a crest fan
  bool mask = false;          // a dark stripe below the eye
};

// Starts from the defaults above and overrides what differs, so changing a default alters each
// bird that does not set that field itself.
BirdBuild BuildOf(Fowl f) {
  BirdBuild b;
  switch (f) {
    case Fowl::kFalcon:
      b.body_y = 0.62;
      b.tilt = 1.05;
      b.body_rx = 0.48;
      b.body_ry = 0.27;
      b.head = {0.5, 0.02};
      b.head_r = 0.19;
      b.beak = 0.13;
      b.beak_r = 0.07;
      b.hook = 0.6;
      b.tail = 0.5;
      b.tail_w = 0.17;
      b.leg = 0.2;
      b.leg_r = 0.035;
      b.mask = true;
      break;
    case Fowl::kEagle:
      // The eagle starts as a falcon, so edits to the falcon's build carry over unless they are
      // overridden here. The mask has to be cleared for that reason.
      b = BuildOf(Fowl::kFalcon);
      b.head_r = 0.17;
      b.beak = 0.17;
      b.beak_r = 0.08;
      b.mask = false;
      break;
    case Fowl::kPeacock:
      b.body_y = 0.62;
      b.tilt = 0.45;
      b.body_rx = 0.45;
      b.body_ry = 0.25;
      b.head = {0.62, 0.52};
      b.head_r = 0.11;
      b.neck_r = 0.09;
      b.beak = 0.1;
      b.beak_r = 0.035;
      b.tail = 0.6;
      b.tail_w = 0.2;
      b.leg = 0.45;
      b.leg_r = 0.03;
      b.crest = 0.15;
      break;
    case Fowl::kFlamingo:
      b.body_y = 1.55;
      b.tilt = 0.12;
      b.body_rx = 0.5;
      b.body_ry = 0.25;
      b.head_r = 0.1;
      b.neck_r = 0.05;
      b.beak = 0.22;
      b.beak_r = 0.05;
      b.hook = 0.9;
      b.tail = 0.2;
      b.tail_w = 0.15;
      b.leg = 1.3;
      b.leg_r = 0.025;
      b.long_neck = true;
      b.neck_mid = {0.75, 1.6};
      b.neck_top = {0.55, 2.45};
      break;
    case Fowl::kSwan:
      // Taking the flamingo's build brings long_neck with it. The hook must go back to 0 and the
      // leg to 0, or the swan would get a bent beak and legs.
      b = BuildOf(Fowl::kFlamingo);
      b.body_y = 0.25;
      b.body_rx = 0.55;
      b.body_ry = 0.27;
      b.tilt = -0.05;
      b.head_r = 0.1;
      b.neck_r = 0.075;
      b.beak = 0.2;
      b.beak_r = 0.05;
      b.hook = 0;
      b.tail = 0.3;
      b.tail_w = 0.2;
      b.tail_drop = -0.25;
      b.neck_mid = {0.45, 0.55};
      b.neck_top = {0.48, 1.05};
      b.leg = 0;
      break;
    case Fowl::kDuck:
      b.body_y = 0.25;
      b.tilt = -0.08;
      b.body_rx = 0.55;
      b.body_ry = 0.27;
      b.head = {0.5, 0.42};
      b.head_r = 0.18;
      b.neck_r = 0.13;
      b.beak = 0.22;
      b.beak_r = 0.06;
      b.tail = 0.25;
      b.tail_w = 0.2;
      b.tail_drop = -0.3;
      b.leg = 0;
      break;
    case Fowl::kHoopoe:
      b.body_y = 0.42;
      b.tilt = 0.3;
      b.head = {0.5, 0.32};
      b.head_r = 0.18;
      b.beak = 0.42;
      b.beak_r = 0.035;
      b.hook = 0.35;
      b.tail = 0.55;
      b.tail_w = 0.17;
      b.leg = 0.18;
      b.crest = 0.38;
      break;
    case Fowl::kParrot:
      b.body_y = 0.6;
      b.tilt = 1.2;
      b.body_rx = 0.45;
      b.body_ry = 0.26;
      b.head = {0.5, 0.05};
      b.head_r = 0.21;
      b.beak = 0.17;
      b.beak_r = 0.11;
      b.hook = 1.0;
      b.tail = 1.1;
      b.tail_w = 0.14;
      b.leg = 0.16;
      b.leg_r = 0.04;
      break;
    case Fowl::kSparrow:
    case Fowl::kGoldfinch:
    case Fowl::kBulbul:
      b.body_y = 0.5;
      b.tilt = 0.55;
      b.body_rx = 0.5;
      b.body_ry = 0.34;
      b.head = {0.45, 0.26};
      b.head_r = 0.25;
      b.beak = 0.14;
      b.beak_r = 0.07;
      b.tail = 0.45;
      b.tail_w = 0.16;
      b.leg = 0.16;
      b.leg_r = 0.03;
      if (f == Fowl::kBulbul) b.crest = 0.12;
      break;
    case Fowl::kDove:
      b.body_y = 0.45;
      b.tilt = 0.3;
      b.body_rx = 0.52;
      b.body_ry = 0.3;
      b.head = {0.52, 0.32};
      b.head_r = 0.17;
      b.beak = 0.1;
      b.beak_r = 0.035;
      b.tail = 0.5;
      b.tail_w = 0.17;
      b.leg = 0.14;
      break;
    case Fowl::kKingfisher:
      b.body_y = 0.5;
      b.tilt = 0.8;
      b.body_rx = 0.46;
      b.body_ry = 0.3;
      b.head = {0.46, 0.1};
      b.head_r = 0.26;
      b.beak = 0.42;
      b.beak_r = 0.08;
      b.tail = 0.28;
      b.tail_w = 0.14;
      b.leg = 0.1;
      break;
  }
  return b;
}

// The colours stand in the order of Plumage's fields: body, belly, wing, wing tip, head, beak,
// leg, eye ring, accent. What the accent marks depends on the bird, and some birds never use it.
Plumage PlumageOf(Fowl f) {
  switch (f) {
    case Fowl::kFalcon: return {Hex(0x6A6A70), Hex(0xF0E6D4), Hex(0x5A5A62), Hex(0x2A2A30), Hex(0x4A4A52), Hex(0xE8C040), Hex(0xF0C030), Hex(0xF0C030), Hex(0x3A3A42)};
    case Fowl::kEagle: return {Hex(0x5A3A22), Hex(0x6A4A2A), Hex(0x4A2E1A), Hex(0x2A1A10), Hex(0xF4F0E8), Hex(0xF0C030), Hex(0xF0C030), Hex(0xF0C030), Hex(0x3A2A1A)};
    case Fowl::kPeacock: return {Hex(0x1A4AA8), Hex(0x1A3A8A), Hex(0xB89A6A), Hex(0x6A4A2A), Hex(0x2060C8), Hex(0x8A8A80), Hex(0x9A9A90), Hex(0xF4F4F0), Hex(0x2A8A5A)};
    case Fowl::kFlamingo: return {Hex(0xF4A0A8), Hex(0xF8B8B8), Hex(0xF08890), Hex(0x2A1A1A), Hex(0xF4A8B0), Hex(0xF0E0D0), Hex(0xE8808A), Hex(0xF8D060), Hex(0x2A1A1A)};
    case Fowl::kSwan: return {Hex(0xF6F6F2), Hex(0xFFFFFF), Hex(0xEEEEE8), Hex(0xDADAD4), Hex(0xF6F6F2), Hex(0xE87830), Hex(0x2A2A2A), Hex(0x2A2A2A), Hex(0x1A1A1A)};
    case Fowl::kDuck: return {Hex(0x8A7A6A), Hex(0xB8A890), Hex(0x6A5A4A), Hex(0x2A3AA8), Hex(0x1E6A3A), Hex(0xE8C040), Hex(0xE88A30), Hex(0x1A1A1A), Hex(0xF4F4F0)};
    case Fowl::kHoopoe: return {Hex(0xD89060), Hex(0xE8B088), Hex(0x2A2220), Hex(0x1A1614), Hex(0xE09A68), Hex(0x3A2A22), Hex(0x5A4A40), Hex(0x2A1A14), Hex(0xF4F0E8)};
    case Fowl::kParrot: return {Hex(0xD82A2A), Hex(0xE83A30), Hex(0x2A9A4A), Hex(0x2A4AB8), Hex(0xE0302A), Hex(0xF0F0E8), Hex(0x5A5A5A), Hex(0xF4F4F0), Hex(0xF0C030)};
    case Fowl::kSparrow: return {Hex(0x8A6A4A), Hex(0xD8CCB8), Hex(0x7A5A3A), Hex(0x3A2A1E), Hex(0x8A8A88), Hex(0x4A3A2A), Hex(0xB89A80), Hex(0x2A1A14), Hex(0x2A2220)};
    case Fowl::kGoldfinch: return {Hex(0xC8A070), Hex(0xF0E4D0), Hex(0x2A2220), Hex(0xF0D040), Hex(0xF4F0E8), Hex(0xF0D8C0), Hex(0xC8A898), Hex(0x2A1A14), Hex(0xD02A2A)};
    case Fowl::kBulbul: return {Hex(0x6A5A48), Hex(0xE8E0D0), Hex(0x5A4A3A), Hex(0x3A2E24), Hex(0x2A2420), Hex(0x1A1614), Hex(0x3A3430), Hex(0xF4F0E8), Hex(0xF0C030)};
    case Fowl::kDove: return {Hex(0xB8B4B8), Hex(0xD8C8C8), Hex(0xA8A4AC), Hex(0x4A4A52), Hex(0xA8A8B4), Hex(0x3A3A3A), Hex(0xD06A6A), Hex(0xE8804A), Hex(0x5A8A7A)};
    case Fowl::kKingfisher: return {Hex(0x1A8AC8), Hex(0xE8803A), Hex(0x1A6AA8), Hex(0x0E3A6A), Hex(0x1A7AB8), Hex(0x1A1A1A), Hex(0xE8502A), Hex(0x1A1A1A), Hex(0xF4F0E8)};
  }
  return {};
}

// Turns v by a radians, counter-clockwise where y points up: {1, 0} turned by a quarter circle
// becomes {0, 1}.
Vec Turn(Vec v, double a) { return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)}; }
Vec Plus(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }

// A feather: a long leaf from base to tip.
Shape Feather(Vec base, Vec tip, double width, double bend) {
  // The middle point is pushed off the straight line, at right angles to it, by bend times the
  // feather's length. From {0, 0} to {10, 0} with a bend of 0.05 it lands at {5, 0.5}; a bend of 0
  // keeps the feather straight.
  const Vec mid{(base.x + tip.x) / 2 - (tip.y - base.y) * bend, (base.y + tip.y) / 2 + (tip.x - base.x) * bend};
  return Blade(base, mid, tip, width);
}

// The peacock's raised train: a great fan of feathers behind the body, each with its eye.
void DrawFan(gfx::Bitmap& p, Vec centre, double radius, const Look& look) {
  const int feathers = 33;
  const Shape fan{[=](double x, double y) {
                    const double dx = x - centre.x, dy = y - centre.y;
                    const double r = std::sqrt(dx * dx + dy * dy);
                    const double a = std::atan2(dy, dx);
                    // The fan spreads over the upper half and a little below it; its edge scalloped.
                    double turn = a + kPi / 2;
                    // After the shift, turn is 0 straight up but can run to 1.5 kPi; wrapping it
                    // makes both sides symmetric, so one std::abs test covers left and right.
                    if (turn > kPi) turn -= kTau;
                    // The excess angle times r is an arc length, which puts it in pixels like the
                    // radial term. The limit of 0.62 kPi is about 112 degrees to each side of
                    // upright, some 22 degrees below the horizontal.
                    const double over = (std::abs(turn) - kPi * 0.62) * r;
                    // The edge dips by up to 4 percent, so a radius of 100 varies between 96 and
                    // 100.
                    const double scallop = radius * (1 - 0.04 * std::abs(std::sin(a * feathers / 2)));
                    // The larger term wins, so a point is inside only if it passes both tests. The
                    // lowest edge lies about 0.37 radius below the centre, within the half radius
                    // the box allows; a wider spread would need a taller box.
                    return std::max(r - scallop, over);
                  },
                  {centre.x - radius - 2, centre.y - radius - 2, centre.x + radius + 2, centre.y + radius * 0.5 + 2}};
  const Colouring colour = [=](double x, double y) {
    const double dx = x - centre.x, dy = y - centre.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx);
    // Barbs run out from the centre; rows of eyes at three radii, staggered.
    const double share = kPi * 1.3 / feathers;
    Rgb c = Lerp(Hex(0x3A6A2A), Hex(0x6A9A3A), Clamp01(r / radius)) * (0.8 + 0.25 * std::abs(std::sin((a / share) * kPi * 6)));
    for (int row = 0; row < 3; ++row) {
      const double rr = radius * (0.92 - 0.24 * row);
      const double offset = row % 2 == 0 ? 0.5 : 0.0;
      // Snaps to the nearest eye in this row, so one candidate per row is enough and no loop over
      // the feathers is needed. With a / share at 3.2, a row with offset 0.5 gives 3.5 and a row
      // with offset 0 gives 3, which is the stagger.
      const double k = std::round(a / share - offset) + offset;
      const double ea = k * share;
      const Vec eye{centre.x + rr * std::cos(ea), centre.y + rr * std::sin(ea)};
      const double s = radius * 0.055 * (1 - 0.2 * row);
      // An eye: an ellipse along the feather, rings of bronze, green, blue and a dark heart.
      const double ex = x - eye.x, ey = y - eye.y;
      // The offset is turned into the feather's own directions; dividing the outward part by 1.35
      // makes the eye longer along the feather than across it.
      const double along = (ex * std::cos(ea) + ey * std::sin(ea)) / 1.35, across = -ex * std::sin(ea) + ey * std::cos(ea);
      const double d = std::sqrt(along * along + across * across) / s;
      if (d < 1.6) {
        Rgb e = d < 0.45 ? Hex(0x101A4A) : d < 0.75 ? Hex(0x1A5AB8) : d < 1.05 ? Hex(0x2AA0A0) : d < 1.35 ? Hex(0xC89A40) : Hex(0x5A8A2A);
        // The weight is full up to d = 1.35 and falls to 0 at 1.6, so the outermost ring melts
        // into the barbs while the inner rings keep hard edges.
        c = Lerp(c, e, Clamp01((1.6 - d) * 4));
      }
    }
    return c;
  };
  Look l = look;
  // Relief is scaled to the fan in a copy, leaving the caller's look as it was for the rest of the
  // bird.
  l.relief = radius * 0.25;
  const Form form(p, fan, l.relief, 0);
  form.Shadow(p, 3, 4, 4, 0.35);
  form.Paint(p, colour, l);
}

}  // namespace

void DrawBird(gfx::Bitmap& p, Fowl fowl, const FigureFrame& f, const BirdPose& pose, const Look& look) {
  BirdBuild b = BuildOf(fowl);
  const Plumage c = PlumageOf(fowl);
  // In flight a shallow 0.15 replaces the fowl's own tilt, which for a falcon or parrot is nearly
  // upright. The pose's extra turn is added in either case.
  const double tilt = (pose.flying ? 0.15 : b.tilt) + pose.tilt;
  // A flying bird is centred on the frame's ground point. A floating one sits half its body_ry
  // above it, so part of the body reaches below the waterline: a swan's middle is at 0.135 instead
  // of 0.25.
  const double body_y = pose.flying ? 0 : pose.floating ? b.body_ry * 0.5 : b.body_y;
  const Vec body{0, body_y};
  // Points in the body's turned frame, to figure coordinates.
  const auto on_body = [&](double u, double v) { return Plus(body, Turn({u, v}, tilt)); };
  const auto P = [&](Vec v) { return f.P(v.x, v.y); };
  const Vec chest = on_body(b.body_rx * 0.55, b.body_ry * 0.2);
  // A long neck ends at a fixed figure point, so tilt swings the head only on short-necked birds.
  const Vec head = b.long_neck ? b.neck_top : on_body(b.head.x, b.head.y);
  const Vec rear = on_body(-b.body_rx * 0.85, 0);
  Look small = look;
  // Small parts get a shallower relief than the body, with a floor of 2 pixels so that it does not
  // vanish in small pictures.
  small.relief = std::max(2.0, f.S(0.05));

  // Shadow on the ground or the water.
  if (!pose.flying) {
    SoftPatch(p, art::Ellipse(f.ground.x, f.ground.y + f.S(0.02), f.S(0.4), f.S(0.06)), std::max(2, static_cast<int>(f.S(0.05))),
              Hex(0x1A0F24), pose.floating ? 0.2 : 0.35);
  }
  // Any fowl with fanned set gets this train, not just the peacock, and the tail step below is
  // then skipped. Painting it this early keeps it behind the legs and body.
  if (pose.fanned) DrawFan(p, P(on_body(-b.body_rx * 0.5, b.body_ry * 0.5)), f.S(1.6), look);

  // Legs (behind the body): thin, the far one darker.
  if (!pose.flying && !pose.floating && b.leg > 0) {
    for (int side = 0; side < 2; ++side) {
      const double dx = side == 0 ? -0.06 : 0.06;
      // The hip lies inside the body, so the body painted later covers the top of the leg.
      const Vec hip = on_body(dx, -b.body_ry * 0.6);
      const Vec foot{hip.x + dx * 0.5, 0.02};
      Vec knee{(hip.x + foot.x) / 2 - (fowl == Fowl::kFlamingo ? 0.04 : 0), (hip.y + foot.y) / 2};
      if (fowl == Fowl::kFlamingo && side == 0) {
        // Standing on one leg, the other folded up with its knee forward.
        knee = {hip.x + 0.18, hip.y - 0.35};
        // The shin runs back from the knee and ends 0.55 below the hip. For a standing flamingo
        // that is roughly 0.84 above the ground, so the folded leg stays clear of it.
        const Vec up{hip.x - 0.05, hip.y - 0.55};
        Sculpt(p, art::Union(Limb(P(hip), P(knee), f.S(b.leg_r), f.S(b.leg_r * 0.9)), Limb(P(knee), P(up), f.S(b.leg_r * 0.9), f.S(b.leg_r * 0.8))),
               c.leg * 0.8, small);
        // The folded leg has no foot on the ground, so the straight leg and its toes are skipped.
        continue;
      }
      const Shape leg = art::Union(Limb(P(hip), P(knee), f.S(b.leg_r * 1.4), f.S(b.leg_r)), Limb(P(knee), P(foot), f.S(b.leg_r), f.S(b.leg_r * 0.9)));
      Sculpt(p, leg, side == 0 ? c.leg * 0.75 : c.leg, small);
      // Toes: forwards and one back.
      const Vec fp = P(foot);
      const double t = f.S(0.09 + b.leg_r);
      // The toes are laid out from a point already in pixels, so the frame cannot mirror them; dir
      // does that by hand.
      const double dir = f.facing_left ? -1 : 1;
      Sculpt(p, art::Union(Limb(fp, {fp.x + dir * t, fp.y + f.S(0.01)}, f.S(b.leg_r * 0.8), f.S(b.leg_r * 0.5)),
                           Limb(fp, {fp.x - dir * t * 0.6, fp.y + f.S(0.005)}, f.S(b.leg_r * 0.8), f.S(b.leg_r * 0.5))),
             side == 0 ? c.leg * 0.75 : c.leg, small);
    }
  }

  // The tail.
  const Vec tail_tip = on_body(-b.body_rx - b.tail, -b.tail_drop);
  if (fowl == Fowl::kPeacock && !pose.fanned) {
    // The train trailing behind on the ground.
    const Vec t0 = P(rear), t1 = f.P(rear.x - 0.9, 0.25), t2 = f.P(rear.x - 1.6, 0.04);
    const Shape train = Blade(t0, t1, t2, f.S(0.45));
    const Colouring trains = [&, t0, t2](double x, double y) {
      // The share of the way from root to tip, by straight distance. The floor of 1 pixel avoids
      // dividing by zero when the two points coincide.
      const double along = Clamp01(std::hypot(x - t0.x, y - t0.y) / std::max(1.0, std::hypot(t2.x - t0.x, t2.y - t0.y)));
      Rgb base = Lerp(Hex(0x2A6A3A), Hex(0x5A8A2A), along) * (0.85 + 0.2 * std::sin(y * 0.9 + x * 0.3));
      const double k = along * 9;
      // The first term is 0 at each whole k, so the eyes gather in bands a ninth of the train
      // apart; the second, made of noise and a slow wave, breaks the bands into spots. At along =
      // 0.56, k is 5.04 and the first term 0.048, so a second term of 0.1 gives 0.11, a dark
      // heart.
      const double eye = std::hypot((k - std::round(k)) * 1.2, (Noise(x / 6, y / 6, 2) - 0.5) * 0.6 + std::sin(x * 0.08 + y * 0.05) * 0.3);
      // The first quarter of the train stays plain. Where eye is 0.22 or more, base is blended
      // with itself and does not change.
      if (along > 0.25) base = Lerp(base, eye < 0.12 ? Hex(0x101A4A) : eye < 0.22 ? Hex(0x2A9AA8) : base, 0.9);
      return base;
    };
    Sculpt(p, train, trains, look);
  } else if (!pose.fanned) {
    const double spread = pose.flying ? 0.12 : 0.05;
    for (int k = -1; k <= 1; ++k) {
      // Three feathers share a root and differ only at the tip. A resting parrot's tips lie 0.05 *
      // 1.1 = 0.055 apart; flight more than doubles the spread.
      const Vec tip = on_body(-b.body_rx - b.tail, -b.tail_drop + k * spread * b.tail);
      const Shape feather = Feather(P(on_body(-b.body_rx * 0.6, 0)), P(tip), f.S(b.tail_w), 0.0);
      Sculpt(p, feather, [&](double x, double y) {
        // Measured from the tip, so the tip colour fades into the wing colour over the last 40
        // percent of the tail's length.
        const double t = Clamp01(std::hypot(x - P(tip).x, y - P(tip).y) / f.S(b.tail * 0.4));
        return Lerp(c.wing_tip, c.wing, t) * (k == 0 ? 1.0 : 0.85);
      }, small);
    }
  }
  (void)tail_tip;

  // Wings raised in flight: the far wing behind the body.
  const auto wing_shape = [&](double side) {
    // From the shoulder out to the tip, its trailing edge fringed with flight feathers.
    const Vec shoulder = on_body(b.body_rx * 0.15, b.body_ry * 0.5);
    // The far wing passes a side of -0.6, so it moves against the near one and both stay visible.
    // With wings at 0.6 the near lift is 0.54 and its tip is 1.19 above the shoulder; the far lift
    // is -0.32 and its tip only 0.41 above.
    const double lift = pose.wings * 0.9 * side;
    const Vec elbow{shoulder.x - 0.1, shoulder.y + 0.35 + 0.35 * lift};
    const Vec tip{shoulder.x - 0.45, shoulder.y + 0.7 + 0.9 * lift};
    std::vector<Shape> parts;
    parts.push_back(Blade(P(shoulder), P({elbow.x + 0.25, elbow.y}), P(tip), f.S(0.42)));
    for (int k = 0; k < 6; ++k) {
      // Runs from 0.35 to 1.0 over the six feathers, so the last one starts at the wing's very
      // tip. The feathers also lengthen outwards.
      const double t = 0.35 + 0.13 * k;
      const Vec base{shoulder.x + (tip.x - shoulder.x) * t, shoulder.y + (tip.y - shoulder.y) * t};
      const Vec ft{base.x - 0.32 - 0.04 * k, base.y - 0.08 + 0.1 * lift * (k - 2) * 0.3};
      parts.push_back(Feather(P(base), P(ft), f.S(0.1), 0.05));
    }
    return UnionAll(parts);
  };
  // Painted before the body so that the body hides its root, and darkened to read as the farther
  // wing.
  if (pose.flying) Sculpt(p, wing_shape(-0.6), [&](double, double) { return c.wing * 0.75; }, small);

  // The body, neck and head in one.
  std::vector<Shape> form;
  const Vec bc = P(body);
  form.push_back(Egg(bc, f.S(b.body_rx), f.S(b.body_ry), f.Angle(tilt + kPi), 0.35));
  if (b.long_neck) {
    const Vec base = on_body(b.body_rx * 0.7, b.body_ry * 0.3);
    form.push_back(Limbs({P(base), P(b.neck_mid), P(head)}, {f.S(b.neck_r * 1.8), f.S(b.neck_r), f.S(b.neck_r * 0.9)}));
  } else {
    form.push_back(Limb(P(chest), P(head), f.S(b.neck_r * 1.5), f.S(b.neck_r)));
  }
  const Vec hc = P(head);
  form.push_back(art::Circle(hc.x, hc.y, f.S(b.head_r)));
  // Blending the parts into one shape lets a single Form model them together. The head, neck and
  // belly are then told apart by colour alone, in body_colour.
  const Shape whole = BlendAll(form, f.S(0.12));
  // The body's own downward direction after the tilt. Projecting a point onto it keeps the pale
  // belly on the underside of an upright falcon as well as a level duck.
  const Vec belly_dir = Turn({0, -1}, tilt);
  const Colouring body_colour = [&](double x, double y) {
    const double u = f.U(x) - body.x, v = f.V(y) - body.y;
    const double down = u * belly_dir.x + v * belly_dir.y;  // towards the belly
    Rgb col = Lerp(c.body, c.belly, SmoothStep(-0.05, b.body_ry * 0.7, down));
    const double hd = std::hypot(f.U(x) - head.x, f.V(y) - head.y);
    // The edges run from high to low, so the weight grows towards the head: for a head_r of 0.25
    // it is full within 0.225 and gone beyond 0.4.
    col = Lerp(col, c.head, SmoothStep(b.head_r * 1.6, b.head_r * 0.9, hd));
    switch (fowl) {
      case Fowl::kFalcon:
      case Fowl::kSparrow:
        // Spots and bars on the breast.
        if (down > 0.05 && hd > b.head_r) {
          // The product peaks where both sines are near 1 or both near -1, which gives staggered
          // spots. Dividing by f.S keeps their size in proportion to the bird.
          const double spot = std::sin(x * 0.9 / f.S(0.04)) * std::sin(y * 0.9 / f.S(0.04));
          col = Lerp(col, c.accent, SmoothStep(0.6, 0.9, spot) * 0.7);
        }
        break;
      case Fowl::kDove: {
        // The neck's green sheen.
        const double nd = std::hypot(f.U(x) - (head.x + chest.x) / 2, f.V(y) - (head.y + chest.y) / 2);
        col = Lerp(col, c.accent, SmoothStep(b.head_r * 1.2, b.head_r * 0.5, nd) * 0.7);
        break;
      }
      case Fowl::kGoldfinch:
        // The red face.
        if (hd < b.head_r * 0.8 && f.U(x) > head.x) col = Lerp(col, c.accent, 0.9);
        break;
      case Fowl::kDuck:
        // A white ring round the green neck.
        if (std::abs(hd - b.head_r * 1.25) < b.head_r * 0.12) col = c.accent;
        break;
      default:
        break;
    }
    return col;
  };
  const Form body_form(p, whole, f.S(0.18), 4);
  // The shadow has to go down before Paint, or it would darken the body itself.
  body_form.Shadow(p, f.S(0.03), f.S(0.05), std::max(2, static_cast<int>(f.S(0.05))), 0.3);
  body_form.Paint(p, body_colour, look);

  // The folded wing over the body, with rows of feathers.
  if (!pose.flying) {
    const Vec shoulder = on_body(b.body_rx * 0.35, b.body_ry * 0.35);
    const Vec tip = on_body(-b.body_rx * 1.05, -b.body_ry * 0.1);
    const Vec mid = on_body(-b.body_rx * 0.2, b.body_ry * 0.55);
    const Shape wing = Blade(P(shoulder), P(mid), P(tip), f.S(b.body_ry * 1.15));
    const Vec ws = P(shoulder), wt = P(tip);
    const Colouring wing_colour = [&, ws, wt](double x, double y) {
      const double len = std::max(1.0, std::hypot(wt.x - ws.x, wt.y - ws.y));
      // Projects the pixel onto the line from shoulder to tip: 0 at the shoulder, 1 at the tip. It
      // is not clamped, so points past either end fall outside that range.
      const double t = ((x - ws.x) * (wt.x - ws.x) + (y - ws.y) * (wt.y - ws.y)) / (len * len);
      Rgb col = Lerp(c.wing, c.wing_tip, SmoothStep(0.5, 0.9, t));
      // Rows of feathers: scallops across the wing.
      const double rows = t * 7;
      const double edge = std::abs(rows - std::round(rows));
      // edge is 0 at each whole row and 0.5 midway, so a seam darkens to 0.85 and full colour
      // returns by 0.3 of a row.
      col = col * (0.85 + 0.15 * SmoothStep(0.0, 0.3, edge));
      // Odd rows turn white: t = 0.2 gives row 1 and white, t = 0.3 gives row 2 and keeps the
      // wing's colour.
      if (fowl == Fowl::kHoopoe) col = (static_cast<int>(std::floor(rows)) % 2 == 0) ? col : Hex(0xF4F0E8);
      if (fowl == Fowl::kGoldfinch && t > 0.2 && t < 0.45) col = c.wing_tip;
      return col;
    };
    Sculpt(p, wing, wing_colour, small);
  } else {
    Sculpt(p, wing_shape(1.0), [&](double x, double y) {
      // Grows towards the back and, more weakly, upwards. With a body_rx of 0.5, a point at -0.55
      // and 0.5 above the body's middle gives 0.75 + 0.15 = 0.9, the full tip colour.
      const double t = Clamp01((f.U(x) - b.body_rx * 0.1) / -0.8 + (f.V(y) - body.y) * 0.3);
      return Lerp(c.wing, c.wing_tip, SmoothStep(0.4, 0.9, t));
    }, small);
  }

  // Crest.
  if (b.crest > 0) {
    for (int k = 0; k < 5; ++k) {
      // With the 0.3 added below, the hoopoe's five feathers fan from 1.5 to 2.78 radians, nearly
      // upright to well back; the peacock's stand 0.3 further forward.
      const double a = 1.2 + 0.32 * k - (fowl == Fowl::kPeacock ? 0.3 : 0);
      const Vec base = {head.x - b.head_r * 0.1, head.y + b.head_r * 0.6};
      const Vec tip = {base.x + b.crest * std::cos(a + 0.3), base.y + b.crest * std::sin(a + 0.3)};
      if (fowl == Fowl::kPeacock) {
        Sculpt(p, Limb(P(base), P(tip), f.S(0.006), f.S(0.004)), c.head, small);
        FlatFill(p, art::Circle(P(tip).x, P(tip).y, f.S(0.02)), c.head);
      } else {
        Sculpt(p, Feather(P(base), P(tip), f.S(b.crest * 0.28), 0.05), [&, tip](double x, double y) {
          const double d = std::hypot(f.U(x) - tip.x, f.V(y) - tip.y);
          return fowl == Fowl::kHoopoe ? (d < b.crest * 0.2 ? Hex(0x1A1614) : c.head) : c.head;
        }, small);
      }
    }
  }

  // The beak: thick at the base, the tip hooked down.
  const double bd = b.long_neck ? -0.6 : (tilt * 0.15);
  const Vec bb = {head.x + b.head_r * 0.8 * std::cos(bd), head.y + b.head_r * 0.8 * std::sin(bd) - b.head_r * 0.05};
  const Vec bt = {bb.x + b.beak * std::cos(bd), bb.y + b.beak * std::sin(bd) - b.beak * b.hook * 0.5};
  // The middle is pushed forward and up while the tip drops, which bows the beak's back. For the
  // parrot the tip falls by 0.085 and the middle rises by about 0.043; a hook of 0 leaves the beak
  // straight.
  const Vec bm = {(bb.x + bt.x) / 2 + b.beak * b.hook * 0.1, (bb.y + bt.y) / 2 + b.beak * b.hook * 0.25};
  Sculpt(p, Blend(Blade(P({bb.x - b.beak_r, bb.y}), P(bm), P(bt), f.S(b.beak_r * 1.4)), art::Circle(P(bb).x, P(bb).y, f.S(b.beak_r)),
                  f.S(0.02)),
         [&](double x, double y) {
           // Runs from 0 at the tip to 1 towards the base, hence the flamingo's dark tip at low t
           // and the swan's dark base at high t.
           const double t = Clamp01(std::hypot(f.U(x) - bt.x, f.V(y) - bt.y) / b.beak);
           return fowl == Fowl::kFlamingo ? Lerp(Hex(0x1A1A1A), c.beak, SmoothStep(0.3, 0.45, t))
                  : fowl == Fowl::kSwan   ? Lerp(c.beak, Hex(0x1A1A1A), SmoothStep(0.75, 0.85, t))
                                          : c.beak * (0.8 + 0.25 * t);
         },
         small);

  // The eye, a ring round it, a glint; the falcon's dark moustache.
  const Vec eye = {head.x + b.head_r * 0.25, head.y + b.head_r * 0.2};
  const Vec ep = P(eye);
  if (b.mask) {
    const Vec m0 = P({eye.x, eye.y - b.head_r * 0.2}), m1 = P({eye.x - b.head_r * 0.15, eye.y - b.head_r * 0.85});
    FlatFill(p, Limb(m0, m1, f.S(b.head_r * 0.16), f.S(b.head_r * 0.12)), c.accent, 0.9);
  }
  // The floor of 1.3 pixels keeps the eye visible on very small birds. Ring, pupil and glint all
  // scale from er, and each is painted over the one before.
  const double er = std::max(1.3, f.S(b.head_r * 0.2));
  FlatFill(p, art::Circle(ep.x, ep.y, er * 1.45), c.eye_ring);
  FlatFill(p, art::Circle(ep.x, ep.y, er), Hex(0x120A08));
  // The offset is in pixels, so the glint stays at the upper left whichever way the bird faces.
  FlatFill(p, art::Circle(ep.x - er * 0.3, ep.y - er * 0.35, er * 0.38), Rgb{1, 1, 1}, 0.9);
}

// Everything is placed upwards from the feet in shares of s. With s = 100 the body's middle is 42
// pixels above them, the head's 80 and the ears' corners 118. The colourings divide by s, so it
// must be above zero.
void DrawOwl(gfx::Bitmap& p, Vec feet, double s, Rgb plumage, const Look& look) {
  const Rgb dark = plumage * 0.55, light = Lerp(plumage, Rgb{1, 0.97, 0.9}, 0.55);
  const Vec body{feet.x, feet.y - s * 0.42};
  const Vec head{feet.x, feet.y - s * 0.8};
  Look small = look;
  small.relief = s * 0.05;
  const Shape shape = BlendAll({art::Ellipse(body.x, body.y, s * 0.3, s * 0.4), art::Ellipse(head.x, head.y, s * 0.27, s * 0.22),
                                Triangle({head.x - s * 0.26, head.y - s * 0.08}, {head.x - s * 0.2, head.y - s * 0.38}, {head.x - s * 0.05, head.y - s * 0.18}, s * 0.02),
                                Triangle({head.x + s * 0.26, head.y - s * 0.08}, {head.x + s * 0.2, head.y - s * 0.38}, {head.x + s * 0.05, head.y - s * 0.18}, s * 0.02)},
                               s * 0.08);
  const Form form(p, shape, s * 0.12, 4);
  form.Shadow(p, s * 0.03, s * 0.04, std::max(2, static_cast<int>(s * 0.04)), 0.35);
  form.Paint(p, [&](double x, double y) {
    // A pale breast with dark chevrons, the back plain.
    const double dx = x - body.x, dy = y - body.y;
    // A product of two ramps: full within 0.1 s of the middle line and gone by 0.22 s, and fading
    // out upwards below the face.
    const double breast = SmoothStep(s * 0.22, s * 0.1, std::abs(dx)) * SmoothStep(-s * 0.25, -s * 0.1, dy);
    Rgb c = Lerp(plumage, light, breast);
    // Moving sideways raises the phase just as moving down does, so each line of equal phase
    // climbs away from the middle and forms a V. The stripes repeat about every 0.22 s.
    const double chevron = std::sin((dy + std::abs(dx) * 0.6) / (s * 0.035));
    if (breast > 0.3) c = Lerp(c, dark, SmoothStep(0.75, 0.95, chevron) * 0.7 * breast);
    return c * (0.92 + 0.12 * Noise(x / (s * 0.03), y / (s * 0.03), 7));
  }, look);
  // The wings folded at the sides.
  for (double side : {-1.0, 1.0}) {
    const Shape wing = Blade({body.x + side * s * 0.22, body.y - s * 0.28}, {body.x + side * s * 0.36, body.y + s * 0.05},
                                 {body.x + side * s * 0.14, body.y + s * 0.4}, s * 0.2);
    Sculpt(p, wing, [&](double x, double y) {
      return plumage * (0.75 + 0.2 * std::sin(y / (s * 0.04)) * 0.5) * (0.9 + 0.15 * Noise(x / 4, y / 4, 3));
    }, small);
  }
  // The face: two discs, great eyes, a hooked beak.
  for (double side : {-1.0, 1.0}) {
    // The discs have a radius of 0.12 s but stand 0.11 s from the middle, so they overlap
    // slightly; the beak, painted after them, covers part of the join.
    const Vec disc{head.x + side * s * 0.11, head.y + s * 0.01};
    Sculpt(p, art::Circle(disc.x, disc.y, s * 0.12), [&, disc](double x, double y) {
      const double r = std::hypot(x - disc.x, y - disc.y) / (s * 0.12);
      return Lerp(light, plumage * 0.9, SmoothStep(0.6, 1.0, r)) * (0.95 + 0.08 * std::sin(std::atan2(y - disc.y, x - disc.x) * 14));
    }, small);
    Sculpt(p, art::Circle(disc.x, disc.y, s * 0.07), [&, disc](double x, double y) {
      const double r = std::hypot(x - disc.x, y - disc.y) / (s * 0.07);
      return r < 0.55 ? Hex(0x0E0A08) : Lerp(Hex(0xFFC020), Hex(0xE07010), r);
    }, small);
    // The shift is not multiplied by side, so both eyes catch the light from the same direction.
    FlatFill(p, art::Circle(disc.x - s * 0.02, disc.y - s * 0.025, s * 0.016), Rgb{1, 1, 1}, 0.9);
  }
  Sculpt(p, Triangle({head.x - s * 0.03, head.y + s * 0.06}, {head.x + s * 0.03, head.y + s * 0.06}, {head.x, head.y + s * 0.15}, s * 0.01),
         Hex(0x3A3028), small);
  // Talons over the branch.
  for (double side : {-1.0, 1.0}) {
    for (int k = -1; k <= 1; ++k) {
      // Each talon starts 0.03 s above the feet's line and ends 0.02 s below it, so that it grips
      // over the branch's edge.
      const Vec t0{feet.x + side * s * 0.09 + k * s * 0.03, feet.y - s * 0.03};
      Sculpt(p, Limb(t0, {t0.x + k * s * 0.01, t0.y + s * 0.05}, s * 0.018, s * 0.01), Hex(0x5A4A30), small);
    }
  }
}

}  // namespace varendal::disc::pictures::figures
