/*
 * Builds a whole disc folder by running one builder after another on the same path. It empties the
 * folder, makes the subfolders and then calls the builders in a fixed order, fonts before the
 * artwork that letters with them. The builders return nothing, so no result is checked here.
 */
#include "tools/disc/sample_disc.h"

#include "tools/disc/art/about_art.h"
#include "tools/disc/art/competition_art.h"
#include "tools/disc/art/game_art.h"
#include "tools/disc/art/intro_art.h"
#include "tools/disc/art/menu_art.h"
#include "tools/disc/art/room_pictures.h"
#include "tools/disc/digit_layouts.h"
#include "tools/disc/films/sample_films.h"
#include "tools/disc/flip_tables.h"
#include "tools/disc/fonts/display_fonts.h"
#include "tools/disc/keyboard/cipher_tables.h"
#include "tools/disc/keyboard/shaping_tables.h"
#include "tools/disc/pictures/board_pictures.h"
#include "tools/disc/pictures/dice_boards.h"
#include "tools/disc/pictures/jigsaw_pictures.h"
#include "tools/disc/pictures/naming_pictures.h"
#include "tools/disc/pictures/pairs_items.h"
#include "tools/disc/sliding_tables.h"
#include "tools/disc/sounds/effect_sounds.h"
#include "tools/disc/texts/credits.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {

void BuildSampleDisc(const std::filesystem::path& folder) {
  // Everything under the path is deleted, so it must name a folder kept for the disc alone.
  // Starting empty keeps files of an earlier build from lingering. These filesystem calls throw on
  // an error, which stops the build before any builder has run.
  std::filesystem::remove_all(folder);
  // The folders of a disc: packs, films, animations and cursors; number tables; sound
  // effects; and the screens' artwork.
  for (const char* sub : {"data1", "data2", "wave", "art"}) std::filesystem::create_directories(folder / sub);
  BuildDisplayFonts(folder);
  BuildTexts(folder);
  BuildShapingTables(folder);
  BuildCipherTables(folder);
  BuildEffectSounds(folder);
  // The artwork letters its Arabic names with the fonts built above.
  BuildMenuArt(folder);
  BuildIntroArt(folder);
  BuildCursors(folder);
  BuildGameArt(folder);
  BuildCompetitionArt(folder);
  BuildAboutArt(folder);
  BuildCredits(folder);
  BuildRoomPictures(folder);
  BuildBoardPictures(folder);
  BuildDiceBoards(folder);
  BuildJigsawPictures(folder);
  BuildNamingPictures(folder);
  BuildPairsItems(folder);
  BuildSlidingTables(folder);
  BuildDigitLayouts(folder);
  BuildFlipTables(folder);
  BuildFilms(folder);
}

}  // namespace varendal::disc
