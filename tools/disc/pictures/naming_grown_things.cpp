/*
 * Pictures of single fruits, vegetables, flowers and other plants are drawn here and listed in one
 * constant table. Each row ties a name to a setting, a ground colour and a drawing function that
 * takes a bitmap and a Place. Many rows only unpack the Place into point, size and look for a
 * figure function, while some fruits and flowers go through two templates that fix the proportions
 * for each kind. Callers reach the rows through the span returned at the end.
 */
#include <array>

#include "tools/disc/pictures/figure_looks.h"
#include "tools/disc/pictures/figure_objects.h"
#include "tools/disc/pictures/figure_plants.h"
#include "tools/disc/pictures/figure_shapes.h"
#include "tools/disc/pictures/figure_soft_fruit.h"
#include "tools/disc/pictures/figure_vegetables.h"
#include "tools/disc/pictures/figure_wild_plants.h"
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc::pictures::naming {
namespace {

using figures::Bloom;
using figures::Fruit;
using figures::Hex;

// One fruit lying on the table; the grapes hang, their bunch's middle there. The orange and
// the apple keep a leaf at the stalk, so that neither can be taken for a ball.
template <Fruit kFruit>
void OneFruit(gfx::Bitmap& p, const Place& at) {
  const bool hangs = kFruit == Fruit::kGrapes;
  // Since y grows downwards, taking off half the size rests the fruit on the point. At (200, 300)
  // with size 100 the orange is centred on (200, 250), while grapes stay centred on (200, 300).
  const Vec centre{at.at.x, at.at.y - (hangs ? 0 : at.size / 2)};
  figures::DrawFruit(p, kFruit, centre, at.size, at.look, hangs ? 1 : 4);
  // Pomegranate, grapes and cherries are finished at this point.
  if (kFruit != Fruit::kOrange && kFruit != Fruit::kApple) return;
  const double s = at.size;
  // Both offsets are shares of the size, so the leaf keeps its place when the fruit is scaled.
  // With size 100 and a centre of (200, 250), the apple's leaf starts at (209, 195) and the
  // orange's at (205, 212).
  const Vec stalk{centre.x + s * (kFruit == Fruit::kApple ? 0.09 : 0.05), centre.y - s * (kFruit == Fruit::kApple ? 0.55 : 0.38)};
  // The leaf comes after the fruit so that it lies over it. From the apple's stalk at (209, 195)
  // its other two points are (221, 175) and (247, 175), up and to the right.
  figures::Sculpt(p, figures::Blade(stalk, {stalk.x + s * 0.12, stalk.y - s * 0.2}, {stalk.x + s * 0.38, stalk.y - s * 0.2}, s * 0.16),
                  Hex(0x3A8A30), figures::WithRelief(at.look, s * 0.03, 0.2));
}

// One flower on its stem, standing up from the ground at `at`, its head large: the head is
// what tells one flower from another.
template <Bloom kBloom>
void OneFlower(gfx::Bitmap& p, const Place& at) {
  // A bloom that is neither rose nor tulip falls through to the off-white, so another kind added
  // to the table needs a case here to get its own colour.
  const Rgb colour = kBloom == Bloom::kRose ? Hex(0xD8202E) : kBloom == Bloom::kTulip ? Hex(0xE0407A) : Hex(0xF8F6F0);
  // With size 100 the daisy gets 80 here, the rose and the tulip 70.
  figures::DrawFlower(p, kBloom, at.at, at.size, at.size * (kBloom == Bloom::kDaisy ? 0.8 : 0.7), colour, Hex(0x3A7A30), at.look, 6);
}

constexpr Rgb kTableGround = Hex(0xF4EBDD);
// Rose and tulip are garden things too, but their rows carry their own pink and violet tints
// instead.
constexpr Rgb kGardenGround = Hex(0xE9F0DC);

// The length is deduced from the rows, so a new one needs no count, but each must be written as a
// Thing for the deduction to work.
const std::array kThings = {
    Thing{"orange", Setting::kTable, kTableGround, OneFruit<Fruit::kOrange>},
    Thing{"pomegranate", Setting::kTable, kTableGround, OneFruit<Fruit::kPomegranate>},
    Thing{"apple", Setting::kTable, kTableGround, OneFruit<Fruit::kApple>},
    Thing{"lemon", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawLemon(p, at.at, at.size, at.look); }},
    Thing{"grapes", Setting::kTable, kTableGround, OneFruit<Fruit::kGrapes>},
    Thing{"fig", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawFigs(p, at.at, at.size, at.look); }},
    Thing{"dates", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawDates(p, at.at, at.size, at.look); }},
    Thing{"watermelon", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawWatermelon(p, at.at, at.size, at.look); }},
    Thing{"cherries", Setting::kTable, kTableGround, OneFruit<Fruit::kCherries>},
    Thing{"banana", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawBanana(p, at.at, at.size, at.look); }},
    Thing{"strawberry", Setting::kTable, kTableGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawStrawberry(p, at.at, at.size, at.look); }},
    Thing{"carrot", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCarrot(p, at.at, at.size, at.look); }},
    Thing{"eggplant", Setting::kTable, kTableGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawEggplant(p, at.at, at.size, at.look); }},
    Thing{"corn", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawCorn(p, at.at, at.size, at.look); }},
    Thing{"onion", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawOnion(p, at.at, at.size, at.look); }},
    Thing{"pepper", Setting::kTable, kTableGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawPepper(p, at.at, at.size, at.look); }},
    Thing{"cucumber", Setting::kTable, kTableGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawCucumber(p, at.at, at.size, at.look); }},
    Thing{"mushroom", Setting::kGarden, kGardenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawMushroom(p, at.at, at.size, at.look); }},
    Thing{"rose", Setting::kGarden, Hex(0xF4E4E6), OneFlower<Bloom::kRose>},
    Thing{"tulip", Setting::kGarden, Hex(0xECE4F0), OneFlower<Bloom::kTulip>},
    Thing{"daisy", Setting::kGarden, kGardenGround, OneFlower<Bloom::kDaisy>},
    Thing{"sunflower", Setting::kGarden, kGardenGround,
          [](gfx::Bitmap& p, const Place& at) { figures::DrawSunflower(p, at.at, at.size, at.look); }},
    Thing{"cactus", Setting::kDesert, Hex(0xF3E6CF), [](gfx::Bitmap& p, const Place& at) { figures::DrawCactus(p, at.at, at.size, at.look); }},
    Thing{"palm", Setting::kDesert, Hex(0xF3E6CF),
          [](gfx::Bitmap& p, const Place& at) {
            // The second point sits one full size above the foot and a tenth of it to the left, so
            // the palm leans: from (200, 300) with size 100 it is (190, 200).
            figures::DrawPalm(p, at.at, {at.at.x - at.size * 0.1, at.at.y - at.size}, at.size * 0.6, Hex(0x4A7A2A), false, at.look, 8);
          }},
    Thing{"leaf", Setting::kGarden, kGardenGround, [](gfx::Bitmap& p, const Place& at) { figures::DrawLeaf(p, at.at, at.size, at.look); }},
};

}  // namespace

// The span views the table without copying it, and stays valid because the table has static
// storage.
std::span<const Thing> GrownThings() { return kThings; }

}  // namespace varendal::disc::pictures::naming
