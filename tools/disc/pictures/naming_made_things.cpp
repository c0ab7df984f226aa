/*
 * Household things, tools, vehicles and buildings are drawn here and listed in a constant table of
 * name, setting, ground colour and drawing function. Nearly every row is a small adapter that
 * splits a Place into the point, size and look that a figure function takes, adding colours where
 * they are needed. The jar is the exception: its outline and glaze are worked out here and handed
 * to the general vessel drawing. The table is read through the span returned at the end.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/disc/pictures/figure_belongings.h"
#include "tools/disc/pictures/figure_furniture.h"
#include "tools/disc/pictures/figure_landmarks.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_tools.h"
#include "tools/disc/pictures/figure_vehicles.h"
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc::pictures::naming {
namespace {

using figures::Hex;

// A water jar of red clay with a painted band.
void Jar(gfx::Bitmap& p, const Place& at) {
  // The vessel is filled in field by field and must be complete before DrawVessel is called at the
  // end; fields not set here keep what Vessel gives them.
  figures::Vessel jar;
  jar.foot = at.at;
  jar.height = at.size;
  // The size is copied into the lambda, so the stored outline doesn't depend on the Place still
  // being there when it is called.
  jar.radius = [s = at.size](double t) {
    // Half a sine wave makes the belly, entered partway so that it doesn't start from nothing.
    // With size 100 the radius is about 18 at t = 0 and reaches its full 34 near t = 0.34. The min
    // stops the angle at pi from about t = 0.86 on, so the sine can't turn negative.
    const double belly = s * 0.34 * std::sin(figures::kPi * std::min(1.0, 0.18 + t * 0.95));
    // Below t = 0.8 the max keeps the jar from narrowing past 0.14 of the size, a floor reached at
    // about t = 0.72. From 0.8 the neck takes over: with size 100 its radius is 12 until t = 0.9,
    // then widens smoothly to 17 at t = 1 for the lip.
    return t < 0.8 ? std::max(belly, s * 0.14) : s * (0.12 + 0.05 * figures::SmoothStep(0.9, 1.0, t));
  };
  // Red clay comes first, then dark brown and cream; the colours are told apart by position.
  jar.glaze = figures::BandedGlaze(Hex(0xB8603A), Hex(0x5A2A1A), Hex(0xF0E0C0), 6, 0.55, 4);
  jar.gloss = 0.15;
  figures::DrawVessel(p, jar, at.look);
}

// The four grounds follow the kind of thing and not its setting. Balloon and airplane are both in
// the sky, yet the first has kThingGround and the second kOpenGround.
constexpr Rgb kHouseGround = Hex(0xF3EADC);
constexpr Rgb kThingGround = Hex(0xECEBF2);
// The ladder takes this ground with the other tools although its setting is a room, not the
// workshop.
constexpr Rgb kToolGround = Hex(0xEEE8DE);
constexpr Rgb kOpenGround = Hex(0xE2ECF2);

// The lambdas capture nothing, so whatever differs between two pictures of one thing has to come
// in through the Place. Colours written in a row, such as the teapot's blue or the lantern's two
// yellows, are therefore the same in every picture. Jar already has the right parameters and is
// named directly. The array's length follows from the rows, so adding one needs no count.
const std::array kThings = {
    Thing{"teapot", Setting::kTable, kHouseGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawTeapot(p, at.at, at.size, Hex(0x2F559C), at.look); }},
    Thing{"dallah", Setting::kTable, kHouseGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawDallah(p, at.at, at.size, at.look); }},
    Thing{"tea_glass", Setting::kTable, kHouseGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawGlassOfTea(p, at.at, at.size, at.look); }},
    Thing{"lantern", Setting::kRoom, kHouseGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawLantern(p, at.at, at.size, Hex(0xC9A04A), Hex(0xFFD070), at.look); }},
    Thing{"jar", Setting::kRoom, kHouseGround, Jar},
    Thing{"clock", Setting::kRoom, kHouseGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawClock(p, at.at, at.size, at.look); }},
    Thing{"chair", Setting::kRoom, kHouseGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawChair(p, at.at, at.size, at.look); }},
    Thing{"candle", Setting::kRoom, kHouseGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCandle(p, at.at, at.size, at.look); }},
    Thing{"carpet", Setting::kFloor, kHouseGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCarpet(p, at.at, at.size, at.look); }},
    Thing{"umbrella", Setting::kRoom, kThingGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawUmbrella(p, at.at, at.size, at.look); }},
    Thing{"book", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawBook(p, at.at, at.size, at.look); }},
    Thing{"pencil", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawPencil(p, at.at, at.size, at.look); }},
    Thing{"key", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawKey(p, at.at, at.size, at.look); }},
    Thing{"ball", Setting::kPasture, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawBall(p, at.at, at.size, at.look); }},
    Thing{"glasses", Setting::kRoom, kThingGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawGlasses(p, at.at, at.size, at.look); }},
    Thing{"balloon", Setting::kSky, kThingGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawBalloon(p, at.at, at.size, at.look); }},
    Thing{"gift", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawGift(p, at.at, at.size, at.look); }},
    Thing{"crown", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCrown(p, at.at, at.size, at.look); }},
    Thing{"bell", Setting::kRoom, kThingGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawBell(p, at.at, at.size, at.look); }},
    Thing{"hammer", Setting::kWorkshop, kToolGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawHammer(p, at.at, at.size, at.look); }},
    Thing{"saw", Setting::kWorkshop, kToolGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawSaw(p, at.at, at.size, at.look); }},
    Thing{"scissors", Setting::kWorkshop, kToolGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawScissors(p, at.at, at.size, at.look); }},
    Thing{"axe", Setting::kWorkshop, kToolGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawAxe(p, at.at, at.size, at.look); }},
    Thing{"ladder", Setting::kRoom, kToolGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawLadder(p, at.at, at.size, at.look); }},
    Thing{"car", Setting::kStreet, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCar(p, at.at, at.size, at.look); }},
    Thing{"bicycle", Setting::kStreet, kOpenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawBicycle(p, at.at, at.size, at.look); }},
    Thing{"ship", Setting::kSea, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawShip(p, at.at, at.size, at.look); }},
    Thing{"airplane", Setting::kSky, kOpenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawAirplane(p, at.at, at.size, at.look); }},
    Thing{"train", Setting::kStreet, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawTrain(p, at.at, at.size, at.look); }},
    Thing{"mosque", Setting::kTown, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawMosque(p, at.at, at.size, at.look); }},
    Thing{"house", Setting::kTown, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawHouse(p, at.at, at.size, at.look); }},
    Thing{"tent", Setting::kPasture, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawTent(p, at.at, at.size, at.look); }},
    Thing{"pyramid", Setting::kDesert, kOpenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawPyramid(p, at.at, at.size, at.look); }},
    Thing{"castle", Setting::kTown, kOpenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCastle(p, at.at, at.size, at.look); }},
    Thing{"fountain", Setting::kTown, kOpenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawFountain(p, at.at, at.size, Hex(0xE8E0D0), Hex(0x4A9AC0), at.look, 2); }},
};

}  // namespace

// The other two tables are also called kThings; each sits in an unnamed namespace, so the names
// don't clash and this returns the one above. The span doesn't own the rows, which last as long as
// the program.
std::span<const Thing> MadeThings() { return kThings; }

}  // namespace varendal::disc::pictures::naming
