#pragma once

#include <functional>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/shape.h"

// The pieces of the competition's screens: headings and words in ink on parchment, the
// cards of their buttons, the signs on the cards' tiles, the name plates and picture frame.
// Every card is drawn 2 pixels inside the rectangle given, so that its lit look (a golden
// halo instead of the shadow, a glint) stays inside that rectangle.
namespace varendal::disc::art {

// A heading in ink on parchment, as large as fits the strip (up to `largest` pixels), its
// ink centred in it, with a small gold diamond and rule on either side.
void DrawSheetTitle(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const Box& strip, int largest);
// A divider: a thin gold rule `half_width` either side of cx with a diamond in its middle.
void DrawSheetRule(gfx::Bitmap& target, double cx, double cy, double half_width);
// A word in `ink`, as large as fits `area` (up to `largest` pixels), centred in it.
void DrawWord(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const gfx::Rect& area, int largest,
              gfx::Pixel ink);

// What a card's tile shows, drawn into the tile's box (a sign fills about three quarters of
// it).
using Sign = std::function<void(gfx::Bitmap& layer, const Box& box)>;
Sign ArrowSign(bool pointing_left);
Sign StarsSign(int count);  // one, two or three stars
Sign TrophySign();
// Red and yellow players' pieces, one or two, side by side (the first, red, on the right).
Sign PiecesSign(int players);

// A card whose whole face is a glazed tile of `tile` colour carrying `sign`.
void DrawTileCard(gfx::Bitmap& target, const gfx::Rect& area, gfx::Pixel tile, const Sign& sign, bool lit);
// A wide card: the tile with `sign` on the right, where the reading starts, and `word` on
// the parchment to its left.
void DrawSideCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, gfx::Pixel tile, const Sign& sign,
                  std::string_view word, bool lit);
// A card with only `word` on its parchment, as large as fits.
void DrawLabelCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, std::string_view word, bool lit);

// The glazed tile colours of the three difficulties: emerald, terracotta, plum.
gfx::Pixel DifficultyColour(int difficulty);

// The plate of a name label lying on `label`: a gold frame with a drop shadow just outside
// it, the inside in the label's own colour (the screen draws the name over it).
void DrawNamePlate(gfx::Bitmap& target, const gfx::Rect& label, gfx::Pixel label_color);
// The gold frame around a picture the screen puts into `picture`, with a dark inside that
// shows while there is none.
void DrawPictureFrame(gfx::Bitmap& target, const gfx::Rect& picture);

}  // namespace varendal::disc::art
