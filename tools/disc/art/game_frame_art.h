#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/rect.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/shape.h"

// The pieces every game screen of the sample disc shares, each drawn at the place and size
// the screen's layout gives: the evening behind the screen and its title, the help and
// picture buttons, the "new game" card, the players' turn boxes, the counter wells, the frame
// of the 8x8 picture board and its empty tiles. (The exit pair is the menu's DrawExitButton.)
namespace varendal::disc::art {

enum class Player { kFirst, kSecond };  // red, yellow

// The evening behind a game screen, width x height, opaque: the sky from night down to the
// gold of the horizon, the glow of a sun set behind the middle of the screen, stars in the
// upper sky (none over or near the `quiet` rectangles), a crescent moon centred on `moon` if
// given, a far town on the horizon and two dunes in front.
gfx::Bitmap DrawGameBackdrop(int width, int height, const std::vector<gfx::Rect>& quiet,
                             std::optional<Vec> moon = std::nullopt);
// A screen's title in gold with a soft shadow, as large as fits the strip (up to 28 pixels),
// its ink centred in it, a small gold diamond and rule on either side.
void DrawGameTitle(gfx::Bitmap& target, Lettering& lettering, std::string_view utf8, const Box& strip);

// The round help button centred on cx, cy with radius r: a gold rim, a lapis face and a
// white "؟".
void DrawHelpBadge(gfx::Bitmap& target, Lettering& lettering, double cx, double cy, double r);
// The help pictures, width x height (30 x 30 on every game screen), transparent outside
// the button. Lit, the rim turns white gold and the face a bright sky blue, inside the
// plain picture's opaque body (the lit picture lies under the plain one at first).
gfx::Bitmap DrawHelpButton(Lettering& lettering, int width, int height, bool lit);

// The picture button that shows the whole picture when a game ends, width x height (50 x 33),
// transparent outside its card: a small framed landscape beside the word "صورة".
gfx::Bitmap DrawPictureButton(Lettering& lettering, int width, int height);

// The exit pair ("out1" plain, "out2" lit) and the help pair ("out3", "out4") of a game
// screen into its art folder, at the sizes of `exit` and `help`.
void WriteExitAndHelpPairs(const std::filesystem::path& folder, Lettering& lettering, const gfx::Rect& exit,
                           const gfx::Rect& help);

// The "new game" card inside its hot spot `area` (2 pixels in), drawn into a background: a
// glazed tile with a turning arrow around a red and a yellow piece, "لعبة جديدة" on the
// parchment beneath. Lit, it takes the lit looks; a lit card glows a little past `area`, so
// that a lit picture is made with DrawLitInside.
void DrawNewGameCard(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, bool lit);

// The same card for a hot spot too narrow for the name on one line (about 40 pixels wide):
// "لعبة جديدة" on two lines beneath the tile.
void DrawNewGameCardOnTwoLines(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, bool lit);

// The plaque of a player's turn inside `area` (2 pixels in): a piece of the player's colour
// and "اللاعب الأول" or "اللاعب الثاني". Plain, it is parchment; lit, the plaque fills with
// the player's colour, glows and carries a glint, so that whose turn it is shows at a glance.
void DrawTurnBox(gfx::Bitmap& target, Lettering& lettering, const gfx::Rect& area, Player player, bool lit);

// The dark inset filling `area` behind a number the screen draws at run time (bold yellow
// digits): a deep well with a shaded upper lip and a gold rim.
void DrawCounterWell(gfx::Bitmap& target, const gfx::Rect& area);

// The 8x8 picture board whose 400 x 400 picture area has its top-left corner at x, y: the
// dark grout that shows in the 2-pixel seams between the tiles (and the 1-pixel seams at
// the edge), and a gold frame with a drop shadow just outside the picture area.
void DrawBoardFrame(gfx::Bitmap& target, int x, int y);
// The empty square of the board, kBoardTile x kBoardTile, opaque: a teal glazed tile with a
// faint star lattice, its corners on the board's grout.
gfx::Bitmap DrawEmptyTile();

// `target` with `draw` applied inside `area` only: draw works on a copy, of which only the
// pixels of `area` are taken. Lit pictures are made so, to be the plain ones exactly outside
// their lit rectangles.
template <typename Draw>
void DrawLitInside(gfx::Bitmap& target, const gfx::Rect& area, Draw draw);
// `area` of `source` (parts outside it transparent black) as a picture of its own.
gfx::Bitmap Crop(const gfx::Bitmap& source, const gfx::Rect& area);
// Copies `area` of `source` to the same place of `target`.
void CopyArea(gfx::Bitmap& target, const gfx::Bitmap& source, const gfx::Rect& area);

template <typename Draw>
void DrawLitInside(gfx::Bitmap& target, const gfx::Rect& area, Draw draw) {
  gfx::Bitmap copy = target;
  draw(copy);
  CopyArea(target, copy, area);
}

}  // namespace varendal::disc::art
