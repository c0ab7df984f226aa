/*
 * Turns a variant number into a garden picture: a fixed table gives each variant a kind and an
 * index, and the painter for that kind draws the scene of that index.
 */
#include "tools/disc/pictures/figure_canvas.h"
#include "tools/disc/pictures/figure_garden_scenes.h"
#include "tools/disc/pictures/picture_families.h"

// Gardens, flowers and still lifes: courtyards with fountains, beds of flowers, palm
// groves, vases of flowers, bowls of fruit, lanterns, tea and coffee, pottery; the kinds
// taking turns down the variants.
namespace varendal::disc::pictures {

namespace {

// `kCourtyard` is zero, so any table entry left without an initialiser would become courtyard 0.
enum Kind { kCourtyard, kBed, kPalms, kVase, kFruit, kLantern, kTea, kPottery };

struct Scene {
  Kind kind;
  int index;
};

// Within each kind the indices rise from 0 without gaps or repeats; a new entry needs an index its
// painter knows.
constexpr Scene kScenes[kVariantsPerFamily] = {
    {kBed, 0}, {kCourtyard, 0}, {kVase, 0}, {kFruit, 0}, {kPalms, 0}, {kLantern, 0},
    {kTea, 0}, {kBed, 1}, {kCourtyard, 1}, {kVase, 1}, {kPottery, 0}, {kFruit, 1},
    {kPalms, 1}, {kBed, 2}, {kCourtyard, 2}, {kVase, 2}, {kLantern, 1}, {kTea, 1},
    {kFruit, 2}, {kPalms, 2}, {kBed, 3}, {kCourtyard, 3}, {kVase, 3}, {kFruit, 3},
    {kPalms, 3}, {kBed, 4}, {kCourtyard, 4}, {kVase, 4}, {kLantern, 2}, {kPottery, 1},
    {kTea, 2}, {kBed, 5}, {kCourtyard, 5}, {kVase, 5}, {kFruit, 4}, {kPalms, 4},
    {kBed, 6}, {kCourtyard, 6}, {kVase, 6}, {kFruit, 5}, {kPalms, 5}, {kLantern, 3},
    {kTea, 3}, {kBed, 7}, {kCourtyard, 7}, {kVase, 7}, {kFruit, 6}, {kPalms, 6},
    {kPottery, 2}, {kBed, 8}, {kCourtyard, 8}, {kVase, 8}, {kLantern, 4}, {kTea, 4},
    {kFruit, 7}, {kPalms, 7}, {kBed, 9}, {kCourtyard, 9}, {kVase, 9},
};

}  // namespace

// `variant` indexes the table unchecked, so it must lie from 0 to `kVariantsPerFamily` - 1.
// Variant 7, for example, is {kBed, 1}.
void PaintGarden(gfx::Bitmap& picture, int variant) {
  const Scene s = kScenes[variant];
  switch (s.kind) {
    case kCourtyard: figures::PaintCourtyard(picture, s.index); break;
    case kBed: figures::PaintFlowerBed(picture, s.index); break;
    case kPalms: figures::PaintPalmGrove(picture, s.index); break;
    case kVase: figures::PaintVase(picture, s.index); break;
    case kFruit: figures::PaintFruitBowl(picture, s.index); break;
    case kLantern: figures::PaintLanterns(picture, s.index); break;
    case kTea: figures::PaintTeaSet(picture, s.index); break;
    case kPottery: figures::PaintPottery(picture, s.index); break;
  }
  // The cases break rather than return, so this runs after whichever painter was chosen.
  figures::MakeOpaque(picture);
}

}  // namespace varendal::disc::pictures
