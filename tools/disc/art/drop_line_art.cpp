#include "tools/disc/art/drop_line_art.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "games/drop_line/game11_layout.h"
#include "games/drop_line/game12_layout.h"
#include "platform/gfx/png_file.h"
#include "tools/disc/art/board_game_art.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/paint.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace g11 = games::drop_line::layout::game11;
namespace g12 = games::drop_line::layout::game12;
using art::Player;

// Both screens have the board and its column buttons in the same place.
constexpr gfx::Rect kPanel = g11::kBoardPanel;
// The right-hand column beside the board: the game's name at its top.
constexpr art::Box kTitle{510, 52, 636, 104};
constexpr gfx::Rect kTitleArea{510, 52, 126, 52};
// The moon hangs between the name and the boxes below it.
constexpr art::Vec kMoon{590, 160};

// What sets one screen's artwork apart from the other's.
struct Screen {
  const char* folder;
  int entry;
  gfx::Rect new_game_art;
  gfx::Rect new_game_area;
  gfx::Rect picture_button;
  gfx::Rect exit;
  gfx::Rect help;
  std::span<const art::TurnBoxPlace> boxes;
  bool boxes_light;  // turn boxes with a lit sheet, else a legend that never lights
};

constexpr art::TurnBoxPlace kTurnBoxes[] = {{g11::kTurnBox1, Player::kFirst}, {g11::kTurnBox2, Player::kSecond}};
constexpr art::TurnBoxPlace kLegend[] = {{g12::kLegend1, Player::kFirst}, {g12::kLegend2, Player::kSecond}};

// The middle of column c's tiles on the screen.
double ColumnCentre(int c) { return kPanel.left + 1 + 50.0 * (c - 1) + 24; }

// A column button: a small glazed card with a gold frame and a light arrow pointing down
// into its column, centred over the column inside its hot spot.
void DrawColumnButton(gfx::Bitmap& target, int c) {
  const double cx = ColumnCentre(c);
  const art::Box card{cx - 20, 14, cx + 20, 36};
  art::DropShadow(target, art::RoundRect(card, 5.5), 0, 1.5, 3, 0.5);
  art::Fill(target, art::RoundRect(card, 5.5),
            art::Vertical(card, art::Lighter(art::palette::kTerracotta, 0.18), art::Darker(art::palette::kTerracotta, 0.28)));
  art::GoldFrame(target, card, 5.5, 1.5, false);
  const art::Shape arrow = art::Union(
      art::Segment({cx, card.top + 5}, {cx, card.bottom - 9}, 3.2),
      art::Polygon({{cx - 7, card.bottom - 11}, {cx + 7, card.bottom - 11}, {cx, card.bottom - 4}}));
  art::Fill(target, art::Translate(arrow, 0, 1), art::palette::kShadow, 0.45);
  art::Fill(target, arrow, art::palette::kGoldLight);
}

// `before_boxes` and `before_card` get the picture as it is before the turn boxes and before
// the new-game card.
gfx::Bitmap Background(art::Lettering& lettering, const Screen& screen, gfx::Bitmap& before_boxes,
                       gfx::Bitmap& before_card) {
  std::vector<gfx::Rect> quiet = {{kPanel.left - 8, 0, kPanel.width + 16, kPanel.top}, kTitleArea,
                                  screen.picture_button, screen.new_game_art, screen.exit, screen.help};
  for (const art::TurnBoxPlace& box : screen.boxes) quiet.push_back(box.area);
  gfx::Bitmap picture = art::DrawGameBackdrop(640, 480, quiet, kMoon);
  art::DrawGameTitle(picture, lettering, art::EntryArtOf(screen.entry).name, kTitle);
  art::DrawBoardFrame(picture, kPanel.left, kPanel.top);
  for (int c = 1; c <= 8; ++c) DrawColumnButton(picture, c);
  before_boxes = picture;
  for (const art::TurnBoxPlace& box : screen.boxes) art::DrawTurnBox(picture, lettering, box.area, box.player, false);
  before_card = picture;
  art::DrawNewGameCard(picture, lettering, screen.new_game_area, false);
  return picture;
}

void BuildScreen(const fs::path& disc, art::Lettering& lettering, const Screen& screen, const gfx::Bitmap& cover) {
  const fs::path folder = disc / "art" / screen.folder;
  fs::create_directories(folder);
  gfx::Bitmap before_boxes;
  gfx::Bitmap before_card;
  const gfx::Bitmap background = Background(lettering, screen, before_boxes, before_card);
  gfx::WritePng(folder / "Image3.png", background);
  gfx::WritePng(folder / "mnew.png", art::LitNewGameArt(lettering, background, before_card, screen.new_game_area,
                                                        screen.new_game_art));
  if (screen.boxes_light) {
    gfx::WritePng(folder / "mm3.png",
                  art::Crop(art::LitTurnSheet(lettering, background, before_boxes, screen.boxes), g11::kTurnSheet));
  }
  art::WriteFrameButtons(folder, lettering, "Image2", screen.picture_button, screen.exit, screen.help);
  gfx::WritePng(folder / "ma1.png", cover);
}

}  // namespace

void BuildDropLineArt(const fs::path& disc) {
  art::Lettering lettering(disc);
  const gfx::Bitmap cover = art::DrawEmptyTile();
  BuildScreen(disc, lettering,
              {"TFgame11", 11, g11::kNewGameArt, g11::kNewGameArea, g11::kPictureButton, g11::kExitButtons,
               g11::kHelpButtons, kTurnBoxes, true},
              cover);
  BuildScreen(disc, lettering,
              {"Tfgame12", 12, g12::kNewGameArt, g12::kNewGameArea, g12::kPictureButton, g12::kExitButtons,
               g12::kHelpButtons, kLegend, false},
              cover);
}

}  // namespace varendal::disc
