#pragma once

#include <functional>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/art/shape.h"

// The pieces that cards and buttons of every screen are made of.
namespace varendal::disc::art {

Box BoxOf(const gfx::Rect& r);

// The edge of a card: a soft shadow under it, or a golden halo when lit, and the gold frame.
void CardFrame(gfx::Bitmap& target, const Box& card, double radius, double band, bool lit);

// The glazed tile: its colour shaded from the top, a faint lattice of stars, a thin shadow
// along its edge; lit, warmer and brighter with a golden lattice and edge.
void GlazedTile(gfx::Bitmap& target, const Box& box, double radius, gfx::Pixel color, bool lit);

// A four-pointed glint, the mark of a lit card.
void Glint(gfx::Bitmap& target, double x, double y, double r);

// The rim and face of a round button centred on cx, cy: a soft shadow, a gold rim, a face
// shaded from `light` at the upper left to `dark`.
void RoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel dark);
// The lit rim and face of the same button, drawn over the plain one one pixel inside its
// edge: the rim bright white gold with a warm inner ring of light, the face from `light`
// through `mid` to `dark`, and a glint on the rim's upper right.
void LitRoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel mid,
                    gfx::Pixel dark);

// The lit picture of a button whose lit look lies under its plain one (a pair swap): the
// plain picture with `draw_lit` drawn over it, kept to the pixels where the plain picture is
// opaque. Until the pointer first comes, nothing of the lit look can then show round the
// plain one's soft edge and shadow, and lit it still has the plain one's edge and shadow.
gfx::Bitmap LitOverPlain(const gfx::Bitmap& plain, const std::function<void(gfx::Bitmap&)>& draw_lit);
// The white highlight on a round button's upper half.
void ButtonHighlight(gfx::Bitmap& target, double cx, double cy, double r);

}  // namespace varendal::disc::art
