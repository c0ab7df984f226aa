/*
 * Draws both dice race boards and writes them to the disc folder with their square pictures and
 * tables. Each board gets its own pack of square pictures, while the two board pictures share one
 * pack, written once the loop has added both.
 */
#include "tools/disc/pictures/dice_boards.h"

#include "games/dice_race/board_tables.h"
#include "tools/disc/art/design.h"
#include "tools/disc/art/game2_art.h"
#include "tools/disc/dice_jumps.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/pictures/dice_square_pictures.h"

namespace varendal::disc {

gfx::Bitmap DrawDiceBoardPicture(art::Lettering& lettering, int board, std::vector<pictures::DrawnJump>* drawn) {
  gfx::Bitmap picture = art::DrawDiceScreenGround(lettering);
  const art::Box screen{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
  // The same box serves as target and as visible area, so one board unit is one pixel here.
  art::Design design(picture, lettering, screen, screen, false);
  std::vector<pictures::DrawnJump> what = pictures::PaintDiceBoard(design, board, true);
  if (drawn) *drawn = std::move(what);
  return picture;
}

void BuildDiceBoards(const std::filesystem::path& disc) {
  namespace dice = games::dice_race;
  art::Lettering lettering(disc);
  std::filesystem::create_directories(disc / "data1");
  PackWriter boards;
  for (int board : {1, 2}) {
    const dice::BoardFiles& files = dice::FilesOf(board);
    boards.AddBitmap(files.board_bitmap, DrawDiceBoardPicture(lettering, board));
    PackWriter squares;
    for (const DiceJump& jump : DiceBoardJumps(board)) {
      // Pictures are named by starting square alone, which is enough because each board has its
      // own pack.
      squares.AddBitmap(dice::SquarePictureName(jump.from), pictures::DrawSquarePicture(lettering, board, jump));
    }
    squares.WriteTo(DiscFile(disc, files.square_pack));
    WriteDiceTables(disc, board);
  }
  boards.WriteTo(DiscFile(disc, dice::kBoardPack));
}

}  // namespace varendal::disc
