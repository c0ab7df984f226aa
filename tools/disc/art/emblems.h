#pragma once

#include "tools/disc/art/design.h"

namespace varendal::disc::art {

// The emblems of the main menu's entries, each drawn in a design box of 120 x 80 units
// (the help entry's in 100 x 110) onto a transparent layer.
void DrawCloneDuel(Design& d);        // 1: red and yellow pieces on a board, one jumping
void DrawDiceRace(Design& d);         // 2: a die and a winding track
void DrawCipher(Design& d);           // 3: a slip of letters and a key
void DrawSortingBaskets(Design& d);   // 4: three baskets, things falling into them
void DrawJigsaw(Design& d);           // 5: four pieces of one picture, one lifted out
void DrawFlanking(Design& d);         // 6: discs on a green board, yellow caught between red
void DrawDigitTrail(Design& d);       // 7: a path of numbered stones
void DrawSlidingPicture(Design& d);   // 8: a picture in tiles, one gap, one tile sliding
void DrawPegJumping(Design& d);       // 9: a triangular peg board, one peg jumping
void DrawPictureNaming(Design& d);    // 10: a framed picture and a question bubble
void DrawFourInARow(Design& d);       // 11: an upright grid with four yellow in a line
void DrawThreeInARow(Design& d);      // 12: a gold grid, three red pieces struck through
void DrawMemoryPairs(Design& d);      // 13: four cards, two face up showing the same flower
void DrawRowTaking(Design& d);        // 14: rows of counters, some taken away
void DrawTileFlipping(Design& d);     // 15: light and dark tiles, one turning over
void DrawCompetition(Design& d);      // 16: a trophy on a podium, the two players' pieces
void DrawAboutProgram(Design& d);     // 17: a shining disc and an information badge
void DrawAboutSeries(Design& d);      // 18: a row of books on a shelf
void DrawHelp(Design& d);             // 19: an open book under a large question mark

}  // namespace varendal::disc::art
