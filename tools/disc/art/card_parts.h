#pragma once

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

// The rim and face of a round button centred on cx, cy: a gold rim, a face shaded from
// `light` at the upper left to `dark`; lit, a golden halo instead of the shadow.
void RoundButton(gfx::Bitmap& target, double cx, double cy, double r, gfx::Pixel light, gfx::Pixel dark, bool lit);
// The white highlight on a round button's upper half.
void ButtonHighlight(gfx::Bitmap& target, double cx, double cy, double r);

}  // namespace varendal::disc::art
