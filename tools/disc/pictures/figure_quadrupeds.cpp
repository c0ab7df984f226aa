/*
 * Draws a four-legged animal in side view by joining simple shapes whose sizes come from a table
 * of proportions for its species. DrawBeast copies the table, bends it to the pose, works out four
 * leg paths in figure coordinates (body lengths, y up from the ground, the head towards positive
 * x), and turns these into pixels through the frame. Painting goes from back to front: shadow, far
 * legs, tail, one blended body with the near legs, then the details of the head. One colour
 * function, working from figure coordinates, gives legs, trunk and ears the same coat and
 * markings. The order of painting matters, because later shapes cover the joins and ends of
 * earlier ones.
 */
#include "tools/disc/pictures/figure_quadrupeds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/disc/art/shape.h"
#include "tools/disc/pictures/figure_shapes.h"

namespace varendal::disc::pictures::figures {
namespace {

// The build of a four-legged animal, in units of its body length.
struct Build {
  double front_hip = 0.78, hind_hip = 0.8;  // tops of the legs above the ground
  double body_y = 0.82;                      // the barrel's centre
  double body_rx = 0.44, body_ry = 0.22;
  Vec chest{0.3, 0.84};
  double chest_r = 0.22;
  Vec haunch{-0.3, 0.86};
  double haunch_r = 0.23;
  double leg_top = 0.085, knee = 0.05, leg_mid = 0.045, leg_foot = 0.036, hoof = 0.05, thigh = 0.13;
  // A factor on the fold that Leg works out from the gait; LegAt receives the result in radians.
  double flex = 1.1;     // how far the lower leg folds in a stride
  double pastern = 0.3;  // the slope of the pastern
  double hock = 1;       // how sharply the hind leg angles (0: a straight column)
  double front_x = 0.3, hind_x = -0.3;
  // The neck from the chest to the head, through a middle point.
  Vec neck0{0.34, 0.98}, neck1{0.46, 1.16}, neck2{0.56, 1.32};
  // Radii at the two ends of the neck; the middle point takes their average when the neck is
  // drawn.
  double neck_r0 = 0.17, neck_r2 = 0.085;
  // The head from the poll to the nose.
  double head_len = 0.36, head_r = 0.09, nose_r = 0.06, head_angle = -1.15;
  double ear = 0.09;
  double tail_len = 0.55, tail_r = 0.05;
  bool bushy_tail = false, tuft = false, hump = false, mane = false, trunk = false, horns = false, long_horns = false,
       ossicones = false, beard = false, paws = false, big_ears = false, pad = false;
  double cheek = 0;  // the round of the jaw below the poll (0: none)
};

// Starts from the defaults in Build and overrides what differs, so a field that a case leaves out
// keeps its default. Changing a default therefore changes the species that don't set it; the
// horse, for one, takes its body and hip heights from there.
Build BuildOf(Beast b) {
  Build s;
  switch (b) {
    case Beast::kHorse:
      s.mane = true;
      s.tail_r = 0.06;
      s.cheek = 0.1;
      s.leg_top = 0.095;
      s.knee = 0.048;
      s.leg_foot = 0.034;
      s.thigh = 0.15;
      s.nose_r = 0.055;
      s.head_r = 0.075;
      s.neck1 = {0.47, 1.2};
      break;
    case Beast::kCamel:
      s.front_hip = 1.1;
      s.hind_hip = 1.12;
      s.body_y = 1.22;
      s.body_rx = 0.44;
      s.body_ry = 0.2;
      s.chest = {0.3, 1.18};
      s.chest_r = 0.17;
      s.haunch = {-0.3, 1.2};
      s.haunch_r = 0.17;
      s.cheek = 0.06;
      s.pad = true;
      s.leg_top = 0.085;
      s.knee = 0.05;
      s.leg_mid = 0.036;
      s.leg_foot = 0.032;
      s.hoof = 0.07;
      s.thigh = 0.1;
      s.pastern = 0.15;
      s.neck0 = {0.38, 1.22};
      // The middle of the neck lies lower (1.06) than both its base (1.22) and the poll (1.5),
      // which gives the neck its dip before it rises.
      s.neck1 = {0.66, 1.06};
      s.neck2 = {0.78, 1.5};
      s.neck_r0 = 0.12;
      s.neck_r2 = 0.065;
      s.head_len = 0.27;
      s.head_r = 0.075;
      s.nose_r = 0.052;
      s.head_angle = -0.35;
      s.ear = 0.045;
      s.tail_len = 0.38;
      s.tail_r = 0.024;
      s.tuft = true;
      s.hump = true;
      break;
    case Beast::kGazelle:
      s.front_hip = 0.84;
      s.hind_hip = 0.88;
      s.body_y = 0.96;
      s.body_rx = 0.4;
      s.body_ry = 0.15;
      s.chest = {0.3, 0.98};
      s.chest_r = 0.15;
      s.haunch = {-0.3, 1.0};
      s.haunch_r = 0.16;
      s.leg_top = 0.06;
      s.knee = 0.03;
      s.leg_mid = 0.026;
      s.leg_foot = 0.02;
      s.hoof = 0.026;
      s.thigh = 0.1;
      s.neck0 = {0.33, 1.04};
      s.neck1 = {0.42, 1.26};
      s.neck2 = {0.48, 1.44};
      s.neck_r0 = 0.1;
      s.neck_r2 = 0.05;
      s.head_len = 0.22;
      s.head_r = 0.062;
      s.nose_r = 0.034;
      s.head_angle = -0.8;
      s.ear = 0.11;
      s.tail_len = 0.14;
      s.tail_r = 0.03;
      s.horns = true;
      break;
    case Beast::kOryx:
      // This replaces the whole build, so it has to come before the other settings of this case.
      // What is not set below, such as the hip heights of 0.84 and 0.88, follows the gazelle.
      s = BuildOf(Beast::kGazelle);
      s.body_ry = 0.19;
      s.chest_r = 0.19;
      s.haunch_r = 0.19;
      s.leg_top = 0.075;
      s.knee = 0.04;
      s.leg_mid = 0.034;
      s.leg_foot = 0.028;
      s.hoof = 0.036;
      s.thigh = 0.12;
      s.neck_r0 = 0.13;
      s.neck_r2 = 0.065;
      s.head_len = 0.26;
      s.head_r = 0.072;
      s.ear = 0.08;
      // The gazelle's build has switched these on; left on, the animal would get both kinds of
      // horns.
      s.horns = false;
      s.long_horns = true;
      s.tail_len = 0.35;
      s.tuft = true;
      break;
    case Beast::kGoat:
      s.front_hip = 0.6;
      s.hind_hip = 0.62;
      s.body_y = 0.72;
      s.body_rx = 0.42;
      s.body_ry = 0.2;
      s.chest = {0.3, 0.72};
      s.haunch = {-0.3, 0.76};
      s.chest_r = 0.2;
      s.haunch_r = 0.2;
      s.leg_top = 0.085;
      s.knee = 0.055;
      s.leg_mid = 0.048;
      s.leg_foot = 0.04;
      s.hoof = 0.046;
      s.thigh = 0.15;
      s.neck0 = {0.32, 0.82};
      s.neck1 = {0.42, 1.0};
      s.neck2 = {0.5, 1.14};
      s.neck_r0 = 0.13;
      s.neck_r2 = 0.075;
      s.head_len = 0.25;
      s.head_r = 0.08;
      s.nose_r = 0.05;
      s.head_angle = -0.95;
      s.ear = 0.1;
      s.tail_len = 0.12;
      s.horns = true;
      s.beard = true;
      break;
    case Beast::kFox:
      s.front_hip = 0.42;
      s.hind_hip = 0.44;
      s.body_y = 0.52;
      s.body_rx = 0.42;
      s.body_ry = 0.14;
      s.chest = {0.3, 0.54};
      s.chest_r = 0.15;
      s.haunch = {-0.3, 0.56};
      s.haunch_r = 0.15;
      s.leg_top = 0.07;
      s.knee = 0.04;
      s.leg_mid = 0.035;
      s.leg_foot = 0.032;
      s.hoof = 0.042;
      s.thigh = 0.11;
      s.pastern = 0.5;
      s.neck0 = {0.34, 0.6};
      s.neck1 = {0.44, 0.72};
      s.neck2 = {0.52, 0.8};
      s.neck_r0 = 0.13;
      s.neck_r2 = 0.1;
      s.head_len = 0.27;
      s.head_r = 0.1;
      s.nose_r = 0.028;
      s.head_angle = -0.3;
      s.ear = 0.17;
      s.tail_len = 0.62;
      s.tail_r = 0.11;
      s.bushy_tail = true;
      s.paws = true;
      s.big_ears = true;
      break;
    case Beast::kLion:
      s.front_hip = 0.58;
      s.hind_hip = 0.6;
      s.body_y = 0.7;
      s.body_rx = 0.44;
      s.body_ry = 0.21;
      s.chest = {0.3, 0.72};
      s.chest_r = 0.23;
      s.haunch = {-0.32, 0.74};
      s.haunch_r = 0.2;
      s.leg_top = 0.1;
      s.knee = 0.07;
      s.leg_mid = 0.065;
      s.leg_foot = 0.06;
      s.hoof = 0.075;
      s.thigh = 0.16;
      s.pastern = 0.4;
      s.neck0 = {0.36, 0.84};
      s.neck1 = {0.46, 0.94};
      s.neck2 = {0.56, 1.0};
      s.neck_r0 = 0.2;
      s.neck_r2 = 0.15;
      s.head_len = 0.24;
      s.head_r = 0.14;
      s.nose_r = 0.08;
      s.head_angle = -0.4;
      s.ear = 0.06;
      s.tail_len = 0.62;
      s.tail_r = 0.025;
      s.tuft = true;
      s.mane = true;
      s.paws = true;
      break;
    case Beast::kElephant:
      s.front_hip = 0.66;
      s.hind_hip = 0.64;
      s.body_y = 0.96;
      s.body_rx = 0.46;
      s.body_ry = 0.34;
      s.chest = {0.3, 1.0};
      s.chest_r = 0.32;
      s.haunch = {-0.3, 1.0};
      s.haunch_r = 0.32;
      s.leg_top = 0.16;
      s.knee = 0.13;
      s.leg_mid = 0.12;
      s.leg_foot = 0.12;
      s.hoof = 0.13;
      s.thigh = 0.18;
      // Half the default or less, so the legs stay stiff: at a stride of 0.5 the greatest fold is
      // 0.25 radians, against 0.55 with the default of 1.1.
      s.flex = 0.5;
      s.pastern = 0;
      // Shrinks the sideways offsets of the hind joints: the stifle stands 0.015 ahead of the hip
      // instead of 0.1, so the leg is nearly a pillar.
      s.hock = 0.15;
      s.front_x = 0.27;
      s.hind_x = -0.28;
      s.neck0 = {0.4, 1.1};
      s.neck1 = {0.5, 1.18};
      s.neck2 = {0.58, 1.2};
      s.neck_r0 = 0.26;
      s.neck_r2 = 0.24;
      s.head_len = 0.1;
      s.head_r = 0.22;
      s.nose_r = 0.16;
      s.head_angle = -1.2;
      s.ear = 0.3;
      s.tail_len = 0.4;
      s.tail_r = 0.02;
      s.tuft = true;
      s.trunk = true;
      s.pad = true;
      break;
    case Beast::kGiraffe:
      // The shoulder stands higher than the hip (1.12), and the chest higher than the haunch, so
      // the back slopes down towards the tail.
      s.front_hip = 1.25;
      s.hind_hip = 1.12;
      s.body_y = 1.3;
      s.body_rx = 0.42;
      s.body_ry = 0.19;
      s.chest = {0.3, 1.38};
      s.chest_r = 0.21;
      s.haunch = {-0.32, 1.24};
      s.haunch_r = 0.17;
      s.leg_top = 0.07;
      s.knee = 0.04;
      s.leg_mid = 0.034;
      s.leg_foot = 0.03;
      s.hoof = 0.04;
      s.thigh = 0.11;
      s.neck0 = {0.36, 1.48};
      s.neck1 = {0.5, 2.08};
      s.neck2 = {0.62, 2.6};
      s.neck_r0 = 0.13;
      s.neck_r2 = 0.055;
      s.head_len = 0.24;
      s.head_r = 0.06;
      s.nose_r = 0.045;
      s.head_angle = -1.0;
      s.ear = 0.08;
      s.tail_len = 0.55;
      s.tail_r = 0.02;
      s.tuft = true;
      s.ossicones = true;
      break;
  }
  return s;
}

Vec Add(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }


// The joints run from the hip down to the foot, with one radius for each point. LegShape reads
// both lists by the same index and FootShape takes the last point as the foot, so length and order
// must agree.
struct LegPath {
  std::vector<Vec> points;  // figure coordinates
  std::vector<double> radii;
};

// One leg from the body to the ground, its bones laid from the top down: the whole leg
// swings with the gait, and the lower bones fold back while the foot is off the ground.
LegPath LegAt(const Build& s, double x, bool front, double swing, double flex);

LegPath Leg(const Build& s, double x, bool front, double phase, double stride, bool lying) {
  const double top = front ? s.front_hip : s.hind_hip;
  if (lying) {
    // Folded under the body: the upper leg down and the lower forwards along the ground.
    const Vec hip{x, top * 0.42};
    // The knee and foot are set by their thickness rather than by the height of the leg, so the
    // folded limb rests on the ground for tall and short animals alike. The foot's centre lies
    // exactly one radius up.
    const Vec knee{x + (front ? 0.1 : -0.06), s.leg_mid * 1.2};
    const Vec foot{x + (front ? 0.3 : 0.18), s.leg_foot};
    return {{hip, knee, foot}, {s.leg_top, s.knee, s.leg_foot}};
  }
  const double a = kTau * phase;
  // Capping the stride at 1.5 keeps the swing within 0.45 radians either way; the fold has its own
  // cap of 1 radian below.
  const double gait = std::min(stride, 1.5);
  return LegAt(s, x, front, gait * 0.3 * std::sin(a), std::min(1.0, std::max(0.0, std::cos(a)) * gait * s.flex));
}

// A leg swung forwards by `swing` from the shoulder or hip, its lower bones folded back by `flex`.
LegPath LegAt(const Build& s, double x, bool front, double swing, double flex) {
  const double top = front ? s.front_hip : s.hind_hip;
  const Vec hip{x, top};
  // The joints of the leg standing square, as offsets from the hip: the horizontal ones in
  // body lengths (the same for a tall leg and a short one), the vertical ones in leg heights.
  const auto turn = [](Vec v, double angle) {
    // The usual rotation with y upwards. A bone hanging at (0, -1) and turned by 0.3 ends near
    // (0.30, -0.96), which is forwards.
    return Vec{v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
  };
  // Turning by a positive angle swings a downward bone forwards.
  const auto place = [&](Vec joint, Vec pivot, double angle) { return Add(pivot, turn(Sub(joint, pivot), angle)); };
  // Joints are placed from the top down, because each fold turns about a joint that must already
  // have reached its final position.
  if (front) {
    // Dividing by 0.3 makes the default pastern the unit: it sets the foot 0.04 ahead, the fox's
    // 0.5 sets it about 0.067 ahead, and the elephant's 0 puts it straight below the fetlock.
    Vec knee{x + 0.01, top * 0.5}, fetlock{x + 0.0, top * 0.13}, foot{x + 0.04 * s.pastern / 0.3, 0};
    // The whole leg swings from the shoulder; below the knee it folds back.
    knee = place(knee, hip, swing);
    // The swing is applied first, so the fetlock hangs correctly from the moved knee; only then
    // does the negative angle fold it backwards about that knee.
    fetlock = place(place(fetlock, hip, swing), knee, -flex);
    // The foot goes through the same two turns as the fetlock, then bends half of the fold
    // forwards again. The pastern thus ends up turned by swing minus half of flex, and the hoof
    // does not curl right under the leg.
    foot = place(place(place(foot, hip, swing), knee, -flex), fetlock, flex * 0.5);
    return {{hip, knee, fetlock, foot}, {s.leg_top, s.knee, s.leg_foot, s.leg_foot * 0.95}};
  }
  // The stifle juts forwards and the hock backwards, giving the zigzag of a hind leg. Only these
  // sideways offsets scale with hock; the heights are fixed shares of the hip height.
  Vec stifle{x + 0.1 * s.hock, top * 0.64}, hock{x - 0.06 * s.hock, top * 0.36}, fetlock{x - 0.03 * s.hock, top * 0.11},
      foot{x + 0.01 + 0.03 * s.pastern / 0.3, 0};
  stifle = place(stifle, hip, swing);
  hock = place(hock, hip, swing);
  // Hip, stifle and hock swing as one rigid piece and the fold starts at the hock, with 0.7 of
  // flex. With the 0.3 given back at the fetlock, the pastern turns by swing minus 0.4 of flex.
  fetlock = place(place(fetlock, hip, swing), hock, -flex * 0.7);
  foot = place(place(place(foot, hip, swing), hock, -flex * 0.7), fetlock, flex * 0.3);
  // Five joints need five radii. The first is the thigh, so a standing or moving hind leg is
  // thickest there, while a foreleg starts from leg_top.
  return {{hip, stifle, hock, fetlock, foot}, {s.thigh, s.leg_mid * 1.3, s.knee * 0.9, s.leg_foot, s.leg_foot * 0.95}};
}

// Converts the path to pixels: P places the points and S scales the radii, so a leg keeps its
// proportions at any figure size.
Shape LegShape(const FigureFrame& f, const LegPath& leg) {
  std::vector<Vec> pts;
  std::vector<double> radii;
  for (std::size_t i = 0; i < leg.points.size(); ++i) {
    pts.push_back(f.P(leg.points[i].x, leg.points[i].y));
    radii.push_back(f.S(leg.radii[i]));
  }
  return Limbs(pts, radii);
}

Shape FootShape(const FigureFrame& f, const Build& s, const LegPath& leg) {
  const Vec foot = leg.points.back();
  if (s.paws || s.pad) {
    // Centred 0.45 of the hoof size above the foot with a half-height of 0.5, so the sole sinks
    // slightly below the foot point and leaves no gap under a planted leg.
    const Vec c = f.P(foot.x + 0.025, foot.y + s.hoof * 0.45);
    return art::Ellipse(c.x, c.y, f.S(s.hoof * 1.25), f.S(s.hoof * 0.5));
  }
  // A hoof: narrow at the coronet, wide on the ground, its front sloping.
  const double h = s.hoof * 1.1, top = s.leg_foot * 0.95, bottom = s.hoof;
  // The hoof hangs a little below the end of the leg, but its sole is held at ground level. With a
  // hoof of 0.05, a foot raised to 0.1 has its sole at 0.085, and a foot at 0 stays at 0.
  const double y0 = std::max(foot.y - s.hoof * 0.3, 0.0);
  // The sole reaches 1.15 of its size forwards but only 0.8 back, while the top is nearly even;
  // that difference makes the sloping toe.
  return art::Grow(art::Polygon({f.P(foot.x - top, y0 + h), f.P(foot.x + top * 0.9, y0 + h),
                                 f.P(foot.x + bottom * 1.15, y0), f.P(foot.x - bottom * 0.8, y0)}),
                   f.S(0.006));
}

}  // namespace

// The colours are given by position: base, belly, dark, marking. DrawBeast uses the marking for
// the flank bands of gazelle and oryx, the oryx's mask, the giraffe's patches, the tip of the
// fox's tail, the inner part of the lion's mane and the elephant's tusk.
Coat CoatOf(Beast b) {
  switch (b) {
    case Beast::kCamel: return {Hex(0xC89860), Hex(0xE0BA86), Hex(0x7A5430), Hex(0xB07A48)};
    case Beast::kHorse: return {Hex(0x8A4A24), Hex(0xA8623A), Hex(0x2A1810), Hex(0xF2EEE6)};
    case Beast::kGazelle: return {Hex(0xC88A4A), Hex(0xF4ECDC), Hex(0x3A2A1E), Hex(0x5A3A22)};
    case Beast::kOryx: return {Hex(0xE8E0D2), Hex(0xF6F2EA), Hex(0x2A2420), Hex(0x3A3028)};
    case Beast::kFox: return {Hex(0xD8782A), Hex(0xF6EEE0), Hex(0x2A1A12), Hex(0xF4F0E8)};
    case Beast::kLion: return {Hex(0xD0A060), Hex(0xE8CC98), Hex(0x6A3A1A), Hex(0x8A5024)};
    case Beast::kElephant: return {Hex(0x8A8680), Hex(0x9A968E), Hex(0x4A4640), Hex(0xF2EAD8)};
    case Beast::kGiraffe: return {Hex(0xF0D8A8), Hex(0xF6E8C8), Hex(0x4A2E18), Hex(0xA85A28)};
    case Beast::kGoat: return {Hex(0x5A4030), Hex(0x8A6A50), Hex(0x2A1E16), Hex(0xE8E0D0)};
  }
  return {};
}

void DrawBeast(gfx::Bitmap& p, Beast beast, const FigureFrame& f, const BeastPose& pose, const Coat& coat, const Look& look) {
  const Build s0 = BuildOf(beast);
  Build s = s0;
  // A camel with a front hip of 1.1 sinks by 0.682, which takes the centre of its barrel from 1.22
  // to about 0.54.
  const double drop = pose.lying ? s.front_hip * 0.62 : 0;
  // Every part of the trunk and neck sinks by the same amount, so their joins are kept. The hip
  // heights stay as they are: Leg lowers the hips of a lying animal itself, and changing them here
  // would do it twice.
  if (pose.lying) {
    s.body_y -= drop;
    s.chest.y -= drop;
    s.haunch.y -= drop;
    s.neck0.y -= drop;
    s.neck1.y -= drop;
    s.neck2.y -= drop;
  }
  // Lowering the head swings the neck forwards and down about its base.
  if (pose.head > 0) {
    // A full lowering turns the neck by 1.2 radians. For the horse this takes the poll from (0.56,
    // 1.32) to about (0.74, 0.90), while the base of the neck stays in place as the pivot.
    const double turn = -pose.head * 1.2;
    const auto swing = [&](Vec v) {
      const Vec d = Sub(v, s.neck0);
      return Vec{s.neck0.x + d.x * std::cos(turn) - d.y * std::sin(turn), s.neck0.y + d.x * std::sin(turn) + d.y * std::cos(turn)};
    };
    s.neck1 = swing(s.neck1);
    s.neck2 = swing(s.neck2);
    // The head turns by only 0.8 of the neck's angle, so it opens a little against the neck
    // instead of being carried round rigidly.
    s.head_angle += turn * 0.8;
  }
  // Taken only now, after the pose has moved the neck; the details of the head are measured from
  // this point. A negative head angle puts the nose below the poll.
  const Vec poll = s.neck2;
  const Vec nose = Add(poll, {s.head_len * std::cos(s.head_angle), s.head_len * std::sin(s.head_angle)});

  // Ground shadow first.
  const Vec g = f.P(0, 0);
  SoftPatch(p, art::Ellipse(g.x + f.S(0.05), g.y + f.S(0.01), f.S(0.62), f.S(0.07)), std::max(2, static_cast<int>(f.S(0.04))),
            Hex(0x1A0F24), 0.4);

  // Walking, each leg a quarter of a stride from the next; galloping, the moment of flight:
  // the forelegs reaching out (one folded under), the hind legs thrown back.
  const bool gallop = pose.stride > 1.05 && !pose.lying;
  // In the order near fore, far fore, near hind, far hind. The two forelegs are half a cycle
  // apart, as are the two hind legs. Sums above 1 do no harm, since Leg uses them only in sine and
  // cosine. A gallop ignores the phase and holds one fixed pose.
  const double phases[4] = {pose.phase, pose.phase + 0.5, pose.phase + 0.25, pose.phase + 0.75};
  const LegPath near_front = gallop ? LegAt(s, s.front_x, true, 0.75, 0.25) : Leg(s, s.front_x, true, phases[0], pose.stride, pose.lying);
  // The far legs stand 0.04 further back, so that they show beside the near ones even when the
  // animal stands still.
  const LegPath far_front = gallop ? LegAt(s, s.front_x - 0.04, true, 0.4, 1.0) : Leg(s, s.front_x - 0.04, true, phases[1], pose.stride, pose.lying);
  const LegPath near_hind = gallop ? LegAt(s, s.hind_x, false, -0.7, 0.1) : Leg(s, s.hind_x, false, phases[2], pose.stride, pose.lying);
  const LegPath far_hind = gallop ? LegAt(s, s.hind_x - 0.04, false, -0.4, 0.6) : Leg(s, s.hind_x - 0.04, false, phases[3], pose.stride, pose.lying);

  // The colours: the coat lighter beneath, darker along the back.
  const double body_y = s.body_y;
  // Takes pixel coordinates and turns them back into figure coordinates, so markings stay on the
  // same part of the body at any size or facing. For a standing horse the belly colour holds below
  // 0.622 and the base colour is reached at 0.776; above the centre line the coat darkens by up to
  // 12 percent.
  const auto coat_at = [&, f](double x, double y) {
    const double v = f.V(y), u = f.U(x);
    Rgb c = Lerp(coat.belly, coat.base, SmoothStep(body_y - s.body_ry * 0.9, body_y - s.body_ry * 0.2, v));
    c = c * (1 - 0.12 * SmoothStep(body_y, body_y + s.body_ry, v));
    switch (beast) {
      case Beast::kGazelle: {
        // The dark band along the flank between the tan back and the white belly.
        const double band = std::abs(v - (body_y - s.body_ry * 0.35)) - s.body_ry * 0.08;
        // The band value is a signed distance, negative inside the stripe; scaled to pixels, it
        // gives a soft edge of the same sharpness at any size. For a standing gazelle the stripe
        // is centred at 0.9075 and 0.024 thick, and it stops short of the ends of the barrel.
        if (std::abs(u) < s.body_rx * 0.9) c = Lerp(c, coat.marking, Coverage(f.S(band)) * 0.9);
        break;
      }
      case Beast::kGiraffe: {
        // Patches: cells of a jittered grid, with pale lines between them.
        const double cell = 0.085;
        // From here on distances are in cells. Each cell holds one shifted point, and a pixel
        // belongs to the patch of the nearest one; the nine cells around the pixel are searched
        // for the nearest and second nearest.
        const double gx = u / cell, gy = v / cell;
        const double ix = std::floor(gx), iy = std::floor(gy);
        // Larger than any distance the search can meet, about 2.55 cells at most, so the first
        // points tried always replace these values.
        double d1 = 9, d2 = 9;
        for (int k = 0; k < 9; ++k) {
          const double cx = ix + k % 3 - 1, cy = iy + k / 3 - 1;
          // Cells behind or below the origin have negative numbers, and converting a negative
          // double to an unsigned integer is undefined; the 500 keeps them positive. The hash
          // depends only on the cell, so neighbouring pixels agree on where its point lies.
          const std::uint32_t h = Hash(static_cast<std::uint32_t>(cx + 500), static_cast<std::uint32_t>(cy + 500));
          const double px = cx + 0.2 + 0.6 * Unit(h, 1), py = cy + 0.2 + 0.6 * Unit(h, 2);
          const double d = std::hypot(gx - px, gy - py);
          if (d < d1) {
            // The old nearest point becomes the second nearest; without this step the borders
            // between patches would be lost.
            d2 = d1;
            d1 = d;
          } else if (d < d2) {
            d2 = d;
          }
        }
        // The two distances are equal on the border between two patches, so their difference is 0
        // there and grows inwards. Multiplying by the cell size brings it back to body lengths.
        const double edge = (d2 - d1) * cell;
        // Closer than 0.012 to a border the pale coat stays and forms the net of lines; further
        // in, the patch colour takes over. Below a height of 0.5 the legs stay plain.
        if (v > 0.5) c = Lerp(c, coat.marking, Coverage(f.S(0.012 - edge)) * 0.95);
        break;
      }
      case Beast::kOryx: {
        // Black bands: along the flank and down the legs.
        const double band = std::abs(v - (body_y - s.body_ry * 0.45)) - s.body_ry * 0.1;
        if (std::abs(u) < s.body_rx * 0.85) c = Lerp(c, coat.marking, Coverage(f.S(band)));
        // Marks the legs from above the hooves up to 0.588 at most. The limits of the step run
        // from high to low: nothing at 0.45, the full 0.8 from 0.3 downwards.
        if (v < s.front_hip * 0.7 && v > 0.12) c = Lerp(c, coat.marking, 0.8 * SmoothStep(0.45, 0.3, v));
        break;
      }
      case Beast::kFox: {
        // Dark socks.
        if (v < s.front_hip * 0.55) c = Lerp(c, coat.dark, SmoothStep(s.front_hip * 0.55, s.front_hip * 0.25, v));
        break;
      }
      default:
        break;
    }
    return c;
  };
  // Hooves dark; paws and pads in the coat's own colour.
  const Rgb foot_colour = s.paws ? coat.base * 0.95 : s.pad ? coat.base * 0.82 : coat.dark;
  // The far legs get less ambient light as well as a darker coat and feet, which sets them behind
  // the near ones.
  Look far_look = look;
  far_look.ambient *= 0.8;
  const auto far_coat = [&](double x, double y) { return coat_at(x, y) * 0.72; };

  // The far legs and the far side's foot.
  for (const LegPath* leg : {&far_front, &far_hind}) {
    Sculpt(p, LegShape(f, *leg), far_coat, far_look);
    Sculpt(p, FootShape(f, s, *leg), foot_colour * 0.72, far_look);
  }
  // The tail.
  const Vec rump = {s.haunch.x - s.haunch_r * 0.8, s.haunch.y + s.haunch_r * 0.25};
  if (s.bushy_tail) {
    const Vec c1 = f.P(rump.x - 0.25, rump.y - 0.05), end = f.P(rump.x - s.tail_len, rump.y - 0.22);
    const Shape tail = Blade(f.P(rump.x + 0.05, rump.y), c1, end, f.S(s.tail_r * 2));
    Sculpt(p, tail, [&](double x, double y) {
      // Measured in pixels from the tip: the tip has the marking colour, and the base colour is
      // reached 0.12 body lengths away.
      const double t = Clamp01(std::hypot(x - end.x, y - end.y) / f.S(0.12));
      return Lerp(coat.marking, coat.base, t);
    }, look);
  } else if (beast == Beast::kHorse) {
    // A fall of hair from the dock, streaked, swinging a little away from the body.
    const Vec dock = f.P(rump.x + 0.02, rump.y + 0.06), end = f.P(rump.x - 0.16, rump.y - s.tail_len);
    const Vec bend = f.P(rump.x - 0.2, rump.y - s.tail_len * 0.3);
    Sculpt(p, Blade(dock, bend, end, f.S(0.12)), [&](double x, double y) {
      // The sine runs across a slanted line, so the streaks lean with the hair; its absolute value
      // keeps the brightness between 0.8 and 1.15.
      return coat.dark * (0.8 + 0.35 * std::abs(std::sin((x - y * 0.3) / f.S(0.012))));
    }, look);
  } else {
    // A thin tail hanging in a curve, a tuft at its end.
    const Vec dock = f.P(rump.x + 0.01, rump.y + 0.02);
    const Vec end = f.P(rump.x - s.tail_len * 0.25, rump.y - s.tail_len);
    const Vec bend = f.P(rump.x - s.tail_len * 0.4, rump.y - s.tail_len * 0.25);
    Look thin = look;
    // The relief follows the tail's own thickness, with a floor of 1.5 pixels so that small
    // figures still get some modelling.
    thin.relief = std::max(1.5, f.S(s.tail_r));
    Sculpt(p, Stem(dock, bend, end, f.S(s.tail_r * 2)), coat.base, thin);
    if (s.tuft) Sculpt(p, Egg({end.x, end.y + f.S(0.03)}, f.S(0.07), f.S(0.035), kPi / 2, 0.5), coat.dark, thin);
  }

  // The body: barrel, chest, haunch, neck and head blended into one, with the near legs.
  std::vector<Shape> body;
  const Vec bc = f.P(0, s.body_y);
  body.push_back(art::Ellipse(bc.x, bc.y, f.S(s.body_rx), f.S(s.body_ry)));
  const Vec ch = f.P(s.chest.x, s.chest.y), hh = f.P(s.haunch.x, s.haunch.y);
  body.push_back(art::Circle(ch.x, ch.y, f.S(s.chest_r)));
  body.push_back(art::Circle(hh.x, hh.y, f.S(s.haunch_r)));
  if (s.hump) {
    // On a standing camel the centre lies at 1.33 and the top at 1.56, which is 0.14 above the top
    // of the barrel; the lower part sinks into the body and blends with it.
    const Vec hp = f.P(-0.03, s.body_y + s.body_ry * 0.55);
    body.push_back(art::Ellipse(hp.x, hp.y, f.S(0.26), f.S(0.23)));
  }
  body.push_back(Limbs({f.P(s.neck0.x, s.neck0.y), f.P(s.neck1.x, s.neck1.y), f.P(s.neck2.x, s.neck2.y)},
                       {f.S(s.neck_r0), f.S((s.neck_r0 + s.neck_r2) * 0.5), f.S(s.neck_r2)}));
  body.push_back(Limb(f.P(poll.x, poll.y), f.P(nose.x, nose.y), f.S(s.head_r), f.S(s.nose_r)));
  if (s.cheek > 0) {
    // The jaw: a round below and behind the eye.
    const Vec jaw = f.P(poll.x + 0.12 * (nose.x - poll.x) - s.cheek * 0.25,
                        poll.y + 0.12 * (nose.y - poll.y) - s.cheek * 0.25);
    body.push_back(art::Circle(jaw.x, jaw.y, f.S(s.cheek)));
  }
  // The two near legs are joined by a plain union, so they don't melt into each other where they
  // pass close; only their meeting with the trunk is smoothed.
  const Shape legs = art::Union(LegShape(f, near_front), LegShape(f, near_hind));
  const Shape whole = Blend(BlendAll(body, f.S(0.08)), legs, f.S(0.06));
  // Built from the whole outline at once, so that the relief runs on across shoulder, neck and
  // haunch instead of starting afresh at each part.
  const Form form(p, whole, f.S(0.1), 4);
  form.Paint(p, coat_at, look);
  // Painted after the body so that the feet cover the ends of the near legs.
  for (const LegPath* leg : {&near_front, &near_hind}) Sculpt(p, FootShape(f, s, *leg), foot_colour, look);

  // The head's details.
  const double ha = s.head_angle;
  // The head's own axes: along runs from poll to nose, up towards the forehead. At an angle of
  // -1.15 they are about (0.41, -0.91) and (0.91, 0.41), so details given in these axes follow the
  // head when it is lowered.
  const Vec along{std::cos(ha), std::sin(ha)}, up{-std::sin(ha), std::cos(ha)};
  const auto head_pt = [&](double a, double b) { return f.P(poll.x + along.x * a + up.x * b, poll.y + along.y * a + up.y * b); };
  Look small = look;
  small.relief = std::max(2.0, f.S(0.03));
  // The horse has the mane flag too, so the species is checked as well; the horse's mane is drawn
  // in the next branch.
  if (s.mane && beast == Beast::kLion) {
    // A great ruff of mane around the head, ragged at its edge.
    const Vec mc = head_pt(0.02, -0.03);
    const double mr = f.S(0.3);
    const Shape ruff{[mc, mr](double x, double y) {
                       const double a = std::atan2(y - mc.y, x - mc.x);
                       // A circle whose radius varies with the angle. The factors 11 and 23 must
                       // be whole numbers, or the edge would show a step where the angle jumps
                       // from pi to minus pi. The waves add at most 0.14, which stays inside the
                       // box of 1.2 radii below.
                       return std::hypot(x - mc.x, y - mc.y) - mr * (1 + 0.09 * std::sin(a * 11) + 0.05 * std::sin(a * 23));
                     },
                     {mc.x - mr * 1.2, mc.y - mr * 1.2, mc.x + mr * 1.2, mc.y + mr * 1.2}};
    Sculpt(p, ruff, [&](double x, double y) {
      // Locks of hair running out from the face.
      const double a = std::atan2(y - mc.y, x - mc.x);
      const double lock = 0.85 + 0.2 * std::sin(a * 26 + std::hypot(x - mc.x, y - mc.y) / f.S(0.03));
      return Lerp(coat.marking, coat.dark, Clamp01(std::hypot(x - mc.x, y - mc.y) / mr)) * lock;
    }, look);
    const Vec fc = head_pt(0.1, 0.0), mz = head_pt(s.head_len * 0.85, -0.02);
    // The ruff has covered the head drawn with the body, so the face is built again on top from a
    // round and a muzzle.
    const Shape face = Blend(art::Circle(fc.x, fc.y, f.S(0.125)), art::Circle(mz.x, mz.y, f.S(0.085)), f.S(0.06));
    Sculpt(p, face, [&](double x, double y) {
      // Starts at 0.3 of the way to the base colour in the middle of the face and reaches it fully
      // at 0.14 from there.
      return Lerp(coat.belly, coat.base, Clamp01(std::hypot(x - fc.x, y - fc.y) / f.S(0.14)) * 0.7 + 0.3);
    }, look);
    const Vec nz = head_pt(s.head_len * 0.98, 0.02);
    FlatFill(p, Triangle({nz.x - f.S(0.03), nz.y - f.S(0.012)}, {nz.x + f.S(0.03), nz.y - f.S(0.012)}, {nz.x, nz.y + f.S(0.025)}, f.S(0.005)),
             Hex(0x3A2218));
    FlatFill(p, Stem({nz.x, nz.y + f.S(0.025)}, {nz.x - f.S(0.01), nz.y + f.S(0.06)}, {nz.x - f.S(0.05), nz.y + f.S(0.06)}, std::max(0.8, f.S(0.008))),
             Hex(0x3A2218), 0.8);
  } else if (s.mane) {
    // A mane along the top of the neck.
    const Vec a = f.P(s.neck0.x - 0.05, s.neck0.y + s.neck_r0 * 0.9), c = f.P(s.neck1.x - 0.06, s.neck1.y + 0.06),
              b = f.P(poll.x - 0.01, poll.y + 0.05);
    Sculpt(p, Blade(a, c, b, f.S(0.07)), coat.dark, small);
  }
  // Ears.
  const double ear_dir = ha + (f.facing_left ? 0 : 0) + kPi * 0.62;
  const Vec ear_base = head_pt(0.02, s.head_r * 0.5);
  const Vec ear_tip{ear_base.x, ear_base.y};
  // The base is already in pixels, so it goes back to figure coordinates before the ear's offset
  // is added; adding the offset in pixels would ignore the frame's scale and facing. The horns
  // below are placed in the same way.
  const Vec tip = f.P(f.U(ear_tip.x) + s.ear * std::cos(ear_dir), f.V(ear_tip.y) + s.ear * std::sin(ear_dir));
  if (beast == Beast::kElephant) {
    // The great ear flap over the side of the head and the neck.
    const Vec ec = f.P(poll.x - 0.1, poll.y - 0.1);
    const Shape ear = Egg(ec, f.S(0.19), f.S(0.25), f.Angle(-kPi / 2 - 0.2), 0.3);
    Sculpt(p, ear, [&](double x, double y) {
      // Distance scaled by the two half-axes, so it is about 1 near the rim; the pinkish tint
      // comes in from 0.75 outwards.
      const double edge = std::hypot((x - ec.x) / f.S(0.19), (y - ec.y) / f.S(0.25));
      return Lerp(coat.base * 0.85, Lerp(coat.base, Hex(0xC89A8A), 0.3), SmoothStep(0.75, 1.0, edge)) * (0.95 + 0.08 * Noise(x / 4, y / 4, 9));
    }, look);
  } else {
    const double ew = f.S(s.ear * (s.big_ears ? 0.5 : 0.35));
    const Shape ear = Blade(ear_base, {(ear_base.x + tip.x) / 2, (ear_base.y + tip.y) / 2}, tip, ew);
    Sculpt(p, ear, coat_at, small);
    // The inner ear has 0.8 of the length and 0.45 of the width, which leaves a rim of coat around
    // it.
    const Vec inner_tip{ear_base.x + (tip.x - ear_base.x) * 0.8, ear_base.y + (tip.y - ear_base.y) * 0.8};
    FlatFill(p, Blade(ear_base, {(ear_base.x + inner_tip.x) / 2, (ear_base.y + inner_tip.y) / 2}, inner_tip, ew * 0.45),
             Lerp(coat.belly, Hex(0xD89A8A), 0.4), 0.7);
  }
  // Horns.
  if (s.horns) {
    // A gazelle's lyre-shaped horns rise and bend back; a goat's sweep back in a heavier arc.
    const bool goat = beast == Beast::kGoat;
    const Vec hb = head_pt(0.03, s.head_r * 0.7);
    const Vec hm = goat ? f.P(f.U(hb.x) + 0.02, f.V(hb.y) + 0.2) : f.P(f.U(hb.x) - 0.02, f.V(hb.y) + 0.14);
    const Vec ht = goat ? f.P(f.U(hb.x) - 0.2, f.V(hb.y) + 0.16) : f.P(f.U(hb.x) - 0.1, f.V(hb.y) + 0.22);
    Sculpt(p, Blade(hb, hm, ht, f.S(goat ? 0.06 : 0.035)), [&](double x, double y) {
      // Rings at equal distances from the root: the absolute sine repeats every pi times 0.012,
      // about 0.038 body lengths.
      return Hex(0x5A4A3A) * (0.8 + 0.3 * std::abs(std::sin(std::hypot(x - hb.x, y - hb.y) / f.S(0.012))));
    }, small);
  }
  if (s.long_horns) {
    const Vec hb = head_pt(0.02, s.head_r * 0.6);
    // About 0.53 long, roughly twice the length of the head, and straight back and up whatever the
    // angle of the head.
    const Vec ht = f.P(f.U(hb.x) - 0.42, f.V(hb.y) + 0.32);
    Sculpt(p, Limb(hb, ht, f.S(0.018), f.S(0.006)), Hex(0x2A2420), small);
  }
  if (s.ossicones) {
    const Vec ob = head_pt(0.0, s.head_r * 0.8);
    const Vec ot = f.P(f.U(ob.x) - 0.02, f.V(ob.y) + 0.08);
    // The radius grows from 0.014 to 0.02 towards the tip, which makes the knob at the end.
    Sculpt(p, Limb(ob, ot, f.S(0.014), f.S(0.02)), coat.dark, small);
  }
  if (s.beard) {
    const Vec bb = head_pt(s.head_len * 0.75, -s.head_r * 0.6);
    // The lower points are offset straight down in pixels, not along the head's axes, so the beard
    // hangs down even when the head is turned.
    Sculpt(p, Blade(bb, {bb.x, bb.y + f.S(0.05)}, {bb.x - f.S(0.01), bb.y + f.S(0.1)}, f.S(0.03)), coat.dark, small);
  }
  if (s.trunk) {
    // The trunk from the face down to the ground, curling forwards at its tip; a tusk beside it.
    const double lift = pose.head > 0 ? -0.1 : 0.0;
    // The upper two points follow the poll, while the lower two have fixed heights above the
    // ground, so the tip stays near the ground. With the head lowered at all, the tip goes from
    // 0.24 to 0.14.
    const Vec t0 = f.P(poll.x + 0.1, poll.y - 0.12), t1 = f.P(poll.x + 0.18, poll.y - 0.45 + lift);
    const Vec t2 = f.P(poll.x + 0.17, 0.32 + lift), t3 = f.P(poll.x + 0.26, 0.24 + lift);
    Sculpt(p, Limbs({t0, t1, t2, t3}, {f.S(0.1), f.S(0.07), f.S(0.05), f.S(0.04)}), [&](double, double y) {
      return coat.base * (0.92 + 0.1 * std::sin(y / f.S(0.02)));
    }, look);
    const Vec k0 = f.P(poll.x + 0.08, poll.y - 0.3);
    // Painted after the trunk, so the tusk lies in front of it.
    Sculpt(p, Blade(k0, f.P(poll.x + 0.16, poll.y - 0.44), f.P(poll.x + 0.32, poll.y - 0.38), f.S(0.045)), coat.marking, small);
  }
  // The eye, with a glint; the nostril.
  const Vec eye = beast == Beast::kElephant ? f.P(poll.x + 0.06, poll.y - 0.02) : head_pt(s.head_len * 0.32, s.head_r * 0.3);
  // The floor of 1.2 pixels keeps the eye visible on small figures.
  const double er = std::max(1.2, f.S(s.head_r * 0.2));
  FlatFill(p, art::Circle(eye.x, eye.y, er), Hex(0x1A1010));
  FlatFill(p, art::Circle(eye.x - er * 0.3, eye.y - er * 0.35, er * 0.35), Rgb{1, 1, 1}, 0.85);
  if (!s.trunk) {
    const Vec nos = head_pt(s.head_len * 0.94, s.nose_r * 0.2);
    FlatFill(p, art::Circle(nos.x, nos.y, std::max(0.8, f.S(s.nose_r * 0.22))), coat.dark, 0.8);
  }
  if (beast == Beast::kOryx) {
    // The face mask.
    const Vec m0 = head_pt(s.head_len * 0.2, 0), m1 = head_pt(s.head_len * 0.85, -s.nose_r * 0.2);
    FlatFill(p, Limb(m0, m1, f.S(0.03), f.S(0.022)), coat.marking, 0.85);
  }
}

}  // namespace varendal::disc::pictures::figures
