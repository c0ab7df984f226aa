/*
 * Builds the two lists that CheckDisc walks in order: the files a disc must hold, each with the
 * kind that decides how it is opened, and the content checks, each pairing the paths it reads with
 * a function that loads them. Small makers return single checks, MakeContentChecks strings them
 * together, and the two public functions build each list once. A check touches no disc content
 * until CheckDisc calls it with a store and a report callback; loader errors reach that callback
 * through Each. CheckDisc skips a check when one of its paths could not be opened, comparing plain
 * strings, so a path must be spelled alike in both lists, letter case included.
 */
#include "tools/content/disc_requirements.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "competition/quiz/film_rules.h"
#include "competition/quiz/question_set.h"
#include "content/pack_bitmap.h"
#include "content/resource_names.h"
#include "games/cipher_phrase/cipher_tables.h"
#include "games/dice_race/board_tables.h"
#include "games/digit_trail/digit_layouts.h"
#include "games/frame/board_positions.h"
#include "games/frame/picture_pool.h"
#include "games/jigsaw/rules.h"
#include "games/picture_naming/quiz_items.h"
#include "games/picture_pairs/item_pictures.h"
#include "games/picture_pairs/rules.h"
#include "games/sliding_puzzle/rules.h"
#include "games/sorting_quiz/sorting_names.h"
#include "games/tile_flip/rules.h"
#include "platform/media/film_decoder.h"
#include "platform/media/media_error.h"
#include "platform/sys/content_error.h"
#include "textentry/shaping_field.h"

namespace varendal::tools {
namespace {

using Report = std::function<void(const std::exception&)>;

constexpr int kRooms = 6;
constexpr int kDifficulties = 3;
// Both ends count, so 31 to 48 makes 18 sets. The same range drives the question text names, the
// required table files and the checks per set, so a change here moves all three together.
constexpr int kFirstQuestionSet = 31;
constexpr int kLastQuestionSet = 48;

// The sound effects the screens play, "wave\wave%d.wav".
constexpr int kEffects[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                            18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 31, 33, 34, 35, 36, 37,
                            43, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63,
                            64, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 77, 78, 80, 81, 83, 84,
                            86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 411, 412, 413,
                            414, 415, 421, 422, 423, 424, 425};

// Runs one loader call, so that a fault of one resource leaves the next one checked.
template <typename Load>
void Each(const Report& report, Load&& load) {
  // The load runs before Each returns, so callers may capture their locals by reference. Calls may
  // be nested: what an inner Each catches never reaches the outer one, and the outer loop goes on.
  try {
    load();
  } catch (const std::exception& error) {
    // Caught by reference, the error keeps its real type; CheckDisc casts it to ContentError or
    // MediaError to get the file and cause to report.
    report(error);
  }
}

// Both sides must reach the minimum, and a larger picture passes. With 400x300 needed, 640x480 is
// accepted, while 640x299 raises an error that names the pack as its file and the picture in its
// cause.
void RequireSize(const gfx::Bitmap& picture, std::string_view pack, const std::string& name, int width, int height) {
  if (picture.width() >= width && picture.height() >= height) return;
  std::string cause = "picture ";
  cause += name;
  cause += " is ";
  cause += std::to_string(picture.width());
  cause += 'x';
  cause += std::to_string(picture.height());
  cause += ", the screens need at least ";
  cause += std::to_string(width);
  cause += 'x';
  cause += std::to_string(height);
  throw sys::ContentError(std::string(pack), cause);
}

// Pictures prefix + 1 to `count` of a pack, each decoded and at least width x height.
ContentCheck NumberedPictures(const char* pack, const char* prefix, int count, int width, int height) {
  // The closure copies the pointers, not the characters, and stays in a list kept until the
  // program ends, so pack and prefix must be literals or constants of that lifetime.
  return {{pack}, [=](const content::ContentStore& store, const Report& report) {
            for (int number = 1; number <= count; ++number) {
              Each(report, [&] {
                // A new bitmap for each number keeps the size of the picture before it out of the
                // check that follows.
                gfx::Bitmap picture;
                store.LoadPackPicture(pack, prefix, number, picture);
                RequireSize(picture, pack, content::PictureName(prefix, number), width, height);
              });
            }
          }};
}

// The puzzle pictures are cut at the places of the jigsaw's and the sliding puzzle's tables:
// each picture must reach the far corner of every piece. A table that does not load is told
// by its own check, and the pictures are then only decoded.
gfx::Point PuzzleCutExtent(const content::ContentStore& store) {
  gfx::Point extent{1, 1};
  // Width and height grow separately, so the result may match no single piece. Pieces of side 100
  // at (300, 0) and (0, 200) give an extent of 400x300.
  const auto reach = [&](gfx::Point corner, int side) {
    extent.x = std::max(extent.x, corner.x + side);
    extent.y = std::max(extent.y, corner.y + side);
  };
  // Each table has its own try block, so when one fails the places of the other still count
  // towards the extent.
  try {
    for (const gfx::Point& place : games::jigsaw::LoadPlaces(store)) reach(place, games::jigsaw::kPieceSize);
  } catch (const std::exception&) {
  }
  try {
    for (const gfx::Point& slot : games::sliding_puzzle::LoadPuzzleTables(store).positions) {
      reach(slot, games::sliding_puzzle::kTileSize);
    }
  } catch (const std::exception&) {
  }
  return extent;
}

ContentCheck PuzzlePictures() {
  using games::kPuzzlePicturePack;
  // Only the picture pack is listed as read, although the puzzle tables are loaded too. Listing
  // them would make CheckDisc skip the pictures whenever a table could not be opened.
  return {{kPuzzlePicturePack}, [](const content::ContentStore& store, const Report& report) {
            // Worked out once per run and not when the list is built, because it needs the store
            // of the disc being checked.
            const gfx::Point extent = PuzzleCutExtent(store);
            for (int number = 1; number <= games::kPuzzlePictureCount; ++number) {
              Each(report, [&] {
                gfx::Bitmap picture;
                store.LoadPackPicture(kPuzzlePicturePack, games::kPuzzlePicturePrefix, number, picture);
                RequireSize(picture, kPuzzlePicturePack, content::PictureName(games::kPuzzlePicturePrefix, number),
                            extent.x, extent.y);
              });
            }
          }};
}

// The names are moved into the closure, since the check runs long after this function has
// returned. Each bitmap is loaded and dropped; only an error from the load matters.
ContentCheck Bitmaps(const char* pack, std::vector<std::string> names) {
  return {{pack}, [pack, names = std::move(names)](const content::ContentStore& store, const Report& report) {
            for (const std::string& name : names) {
              Each(report, [&] {
                gfx::Bitmap bitmap;
                content::LoadPackBitmap(store, pack, name, bitmap);
              });
            }
          }};
}

ContentCheck Texts(const char* pack, std::vector<std::string> names) {
  return {{pack}, [pack, names = std::move(names)](const content::ContentStore& store, const Report& report) {
            for (const std::string& name : names) Each(report, [&] { store.LoadPackText(pack, name); });
          }};
}

// The reward films of one series, each written out as the film screen writes it and opened by FFmpeg.
ContentCheck Films(int series) {
  std::vector<std::string> packs;
  for (int number = 1; number <= competition::FilmCount(series); ++number) {
    const std::string pack(competition::FilmPack(series, number));
    // Comparing with the last entry is enough to fold a run of films from the same pack into one
    // path. A pack that came back later would be listed twice, which does not change whether
    // CheckDisc skips the check. The series needs at least one film, because CheckDisc takes the
    // first path of the list.
    if (packs.empty() || packs.back() != pack) packs.push_back(pack);
  }
  return {packs, [series](const content::ContentStore& store, const Report& report) {
            for (int number = 1; number <= competition::FilmCount(series); ++number) {
              Each(report, [&] {
                const std::string_view pack = competition::FilmPack(series, number);
                // The store writes the film out as a file in its scratch folder, which CheckDisc
                // sets up apart from that of a running program.
                const std::filesystem::path file = store.ExtractPackFilm(pack, number);
                std::string cause;
                try {
                  // The decoder lives only inside this try block, so it is destroyed before the
                  // extracted file is removed below.
                  const media::FilmDecoder film(file, std::string(pack));
                } catch (const media::MediaError& error) {
                  // The error is turned into text here and raised again only after the file is
                  // removed. The new error names the pack and the film within it instead of the
                  // temporary file.
                  cause = "film ";
                  cause += content::FilmName(number);
                  cause += ": ";
                  cause += error.cause();
                }
                std::filesystem::remove(file);
                if (!cause.empty()) throw sys::ContentError(std::string(pack), cause);
              });
            }
          }};
}

// A table no logic unit reads: every field of its records of `width` characters a number, and
// at least `records` of them.
ContentCheck Table(const char* table, int width, int records) {
  return {{table}, [=](const content::ContentStore& store, const Report& report) {
            Each(report, [&] {
              const content::NumberTable numbers = store.LoadNumberTable(table);
              // The record count depends on the width, so the same table would give another count
              // at another width. With 12 records needed at width 16, a table of 11 reports "holds
              // only 11 of the 12 records of 16 characters the program reads".
              const int count = numbers.RecordCount(width);
              if (count < records) {
                std::string cause = "holds only ";
                cause += std::to_string(count);
                cause += " of the ";
                cause += std::to_string(records);
                cause += " records of ";
                cause += std::to_string(width);
                cause += " characters the program reads";
                throw sys::ContentError(table, cause);
              }
              // Records count from 1, and those beyond the required minimum are read as well. The
              // values are dropped; the call is made for the error a bad field raises. The whole
              // table is one Each, so the first bad field ends its check.
              for (int k = 1; k <= count; ++k) numbers.Record(width, k);
            });
          }};
}

// A check that is one loader call.
template <typename Load>
ContentCheck Loader(std::vector<std::string> reads, Load load) {
  // Whatever the loader returns is dropped, and only an exception counts as a fault. An error that
  // names no file of its own is reported under the first path in reads, so the order of the paths
  // matters.
  return {std::move(reads), [load](const content::ContentStore& store, const Report& report) {
            Each(report, [&] { load(store); });
          }};
}

std::vector<std::string> QuestionTextNames() {
  std::vector<std::string> names = {"data020", "data025", "data051", "data052", "data053", "data054"};
  // Adds one text for each of the 18 sets to the 6 fixed names, 24 in all.
  for (int set = kFirstQuestionSet; set <= kLastQuestionSet; ++set) names.push_back(content::QuestionTextName(set));
  return names;
}

std::vector<std::string> RoomBitmapNames() {
  std::vector<std::string> names;
  for (int room = 1; room <= kRooms; ++room) {
    names.push_back(content::RoomName(room));
    // Each room gives its own name and then one per difficulty, so 6 rooms make 6 x (1 + 3) = 24
    // names.
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
      names.push_back(content::RoomDifficultyName(room, difficulty));
    }
  }
  return names;
}

// A dice board's tables, and the picture of every square a jump starts from, which the board
// shows while its token jumps.
ContentCheck DiceBoard(int board_choice) {
  const games::dice_race::BoardFiles& files = games::dice_race::FilesOf(board_choice);
  // The closure keeps a reference to the entry that FilesOf returns, so that entry must live as
  // long as the list of checks.
  return {{files.jump_targets, files.path_ranges, files.path_list, files.square_pack},
          [board_choice, &files](const content::ContentStore& store, const Report& report) {
            Each(report, [&] {
              // The board has to load first, since it tells which squares have a jump. If it
              // fails, the outer Each reports that one error and no square picture is tried.
              const games::dice_race::DiceBoard board = games::dice_race::LoadDiceBoard(store, board_choice);
              for (int square = 1; square <= games::dice_race::kSquares; ++square) {
                if (!board.has_jump(square)) continue;
                // The inner Each reports a bad square picture by itself, so the squares after it
                // are still checked.
                Each(report, [&] {
                  gfx::Bitmap picture;
                  content::LoadPackBitmap(store, files.square_pack, games::dice_race::SquarePictureName(square), picture);
                });
              }
            });
          }};
}

std::vector<std::string> PairItemNames() {
  std::vector<std::string> names;
  // The preview pack and the title pack are both checked with these names, so each must hold a
  // bitmap for every item.
  for (int item : games::picture_pairs::Items()) names.push_back(games::picture_pairs::ItemResourceName(item));
  return names;
}

std::vector<ContentCheck> MakeContentChecks() {
  namespace frame = games;
  namespace dice = games::dice_race;
  namespace naming = games::picture_naming;
  namespace pairs = games::picture_pairs;
  namespace cipher = games::cipher_phrase;
  // The order here is the order in which problems are reported. The tables c1.txt and c2.txt
  // appear both under the shaping loader and as plain tables: their fields are looked up as keys
  // are typed, so loading them is not relied on to read each one, and the Table checks do that.
  std::vector<ContentCheck> checks = {
      NumberedPictures(frame::kBoardPicturePack, frame::kBoardPicturePrefix, frame::kBoardPictureCount,
                       frame::kBoardTile, frame::kBoardTile),
      PuzzlePictures(),
      Films(1),
      Films(2),
      Texts("data1\\data016.dat", QuestionTextNames()),
      Bitmaps("data1\\data017.dat", RoomBitmapNames()),
      Bitmaps(dice::kBoardPack, {dice::FilesOf(1).board_bitmap, dice::FilesOf(2).board_bitmap}),
      DiceBoard(1),
      DiceBoard(2),
      Bitmaps(pairs::kPreviewPack, PairItemNames()),
      Bitmaps(pairs::kTitlePack, PairItemNames()),
      {{pairs::kFacesPack, pairs::kBacksPack},
       [](const content::ContentStore& store, const Report& report) {
         for (int item : pairs::Items()) Each(report, [&] { pairs::LoadItemPictures(store, item); });
       }},
      {{naming::kItemTable, naming::kTextPack, naming::kQuestionPicturePack, naming::kAnswerPicturePack},
       [](const content::ContentStore& store, const Report& report) {
         Each(report, [&] {
           // The picture numbers come from this content, so if it does not load, no picture of the
           // items can be looked up.
           const naming::NamingContent items = naming::LoadNamingContent(store);
           for (int item = 1; item <= naming::kItemCount; ++item) {
             Each(report, [&] {
               gfx::Bitmap picture;
               store.LoadPackPicture(naming::kQuestionPicturePack, naming::kQuestionPicturePrefix,
                                     items.Picture(item), picture);
             });
             // The answer picture has its own Each, so it is checked even when the question
             // picture of the same item fails.
             Each(report, [&] {
               gfx::Bitmap picture;
               store.LoadPackPicture(naming::kAnswerPicturePack, naming::kAnswerPicturePrefix, items.Picture(item),
                                     picture);
             });
           }
         });
       }},
      Loader({frame::kBoardPositionsTable}, [](const content::ContentStore& store) { frame::LoadBoardPositions(store); }),
      Loader({games::jigsaw::kPlacesTable}, [](const content::ContentStore& store) { games::jigsaw::LoadPlaces(store); }),
      Loader({cipher::kClueTable, cipher::kPhraseTable, cipher::kTextPack},
             [](const content::ContentStore& store) { cipher::LoadPhraseTexts(store); }),
      Loader({cipher::kKeyMapTable}, [](const content::ContentStore& store) { cipher::LoadKeyMap(store); }),
      Loader({cipher::kSymbolTable}, [](const content::ContentStore& store) { cipher::LoadCipherSymbols(store); }),
      Loader({games::sliding_puzzle::kSlotPositionsTable, games::sliding_puzzle::kNeighbourRangesTable,
              games::sliding_puzzle::kNeighbourListsTable},
             [](const content::ContentStore& store) { games::sliding_puzzle::LoadPuzzleTables(store); }),
      Loader({games::digit_trail::kLayoutsTable},
             [](const content::ContentStore& store) { games::digit_trail::LoadDigitLayouts(store); }),
      Loader({games::tile_flip::kFlipRangesTable, games::tile_flip::kFlipListsTable},
             [](const content::ContentStore& store) { games::tile_flip::LoadFlipLists(store); }),
      Loader({games::sorting_quiz::kNameTable, games::sorting_quiz::kTextPack},
             [](const content::ContentStore& store) { games::sorting_quiz::LoadSortingNames(store); }),
      Table("data2\\data001", 16, 12),
      // The message table's last text is the film prompt's heading.
      Table("data2\\data053", 16, competition::kFilmPromptHeadingText),
      Table("data2\\data054", 16, 1),
      Loader({"data2\\3.txt", "data2\\c1.txt", "data2\\c2.txt"},
             [](const content::ContentStore& store) { textentry::LoadShapingTables(store); }),
      Table("data2\\c1.txt", 8, 1),
      Table("data2\\c2.txt", 16, 1),
  };
  for (int set = kFirstQuestionSet; set <= kLastQuestionSet; ++set) {
    // One check per set means that an unusable table skips only its own set, while an unusable
    // text pack skips all 18. The set number is captured by value because the check runs after
    // this loop has ended.
    checks.push_back(Loader({content::QuestionTableName(set), competition::kQuestionTextPack},
                            [set](const content::ContentStore& store) {
                              const competition::QuestionSet questions =
                                  competition::QuestionSet::Load(store, set);
                              // Load can return a set and keep a fault of its texts in text_error
                              // instead of raising it. It is raised here, under the name of the
                              // text pack, so that it gets reported.
                              if (!questions.text_error().empty()) {
                                throw sys::ContentError(competition::kQuestionTextPack, questions.text_error());
                              }
                            }));
  }
  return checks;
}

std::vector<RequiredFile> MakeRequiredFiles() {
  std::vector<RequiredFile> files;
  // The numbers have gaps: 8, 18 and 19 are not asked for. Numbers below 10 get one more zero, so
  // 7 gives data007.dat and 12 gives data012.dat.
  for (int number : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24}) {
    std::string path = "data1\\data0";
    if (number < 10) path += '0';
    path += std::to_string(number);
    path += ".dat";
    files.push_back({path, FileKind::kPack});
  }
  // The kind is stated for each file because the extension does not tell it: these .dat files are
  // opened as films, those above as packs.
  for (const char* film : {"data1\\GAME0.dat", "DATA1\\GAME1.dat", "data1\\game5.avi", "data1\\game6.avi",
                           "data1\\game7.avi"}) {
    files.push_back({film, FileKind::kFilm});
  }
  for (const char* cursor : {"data1\\data2.cur", "data1\\data3.cur", "data1\\data5.cur", "data1\\data6.cur",
                             "data1\\data8.cur", "data1\\data9.cur"}) {
    files.push_back({cursor, FileKind::kCursor});
  }
  // At this stage a table only has to open as a number table; its record counts and the meaning of
  // its fields are left to the content checks.
  for (const char* table :
       {"data2\\data001", "data2\\data001a", "data2\\data004", "data2\\data005", "data2\\data006", "data2\\data008",
        "data2\\data009", "data2\\data010", "data2\\data011", "data2\\data012", "data2\\data013", "data2\\data014",
        "data2\\data015", "data2\\data016", "data2\\data017", "data2\\data018", "data2\\data019", "data2\\data023",
        "data2\\data024", "data2\\data026", "data2\\data051", "data2\\data052", "data2\\data053", "data2\\data054",
        "data2\\3.txt", "data2\\c1.txt", "data2\\c2.txt"}) {
    files.push_back({table, FileKind::kTable});
  }
  for (int set = kFirstQuestionSet; set <= kLastQuestionSet; ++set) {
    // The path comes from the same function that the question set checks use, so the two strings
    // match when CheckDisc looks for unusable files.
    files.push_back({content::QuestionTableName(set), FileKind::kTable});
  }
  for (int effect : kEffects) {
    std::string path = "wave\\wave";
    // Unlike the packs, the effect numbers are not padded: 7 gives wave7.wav and 411 gives
    // wave411.wav.
    path += std::to_string(effect);
    path += ".wav";
    files.push_back({path, FileKind::kWave});
  }
  files.push_back({"read01.ttf", FileKind::kFont});
  files.push_back({"read01b.ttf", FileKind::kFont});
  files.push_back({"VARENDAL.HLP", FileKind::kHelp});
  return files;
}

}  // namespace

const std::vector<RequiredFile>& RequiredFiles() {
  // Built on the first call, which C++ makes sure happens once even with several threads. The
  // reference stays valid until the program ends.
  static const std::vector<RequiredFile> files = MakeRequiredFiles();
  return files;
}

const std::vector<ContentCheck>& ContentChecks() {
  // The checks keep no store or result between runs, so the same list serves any number of discs.
  static const std::vector<ContentCheck> checks = MakeContentChecks();
  return checks;
}

}  // namespace varendal::tools
