#include "tools/disc/art/menu_art.h"

#include <string>

#include "platform/gfx/png_file.h"
#include "shell/menu_entries.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/cursor_art.h"
#include "tools/disc/art/cursor_writer.h"
#include "tools/disc/art/entry_card.h"
#include "tools/disc/art/lettering.h"
#include "tools/disc/art/menu_background.h"
#include "tools/disc/art/message_box_art.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;

// Whether the pixel lies in the hot spot of another entry than `entry` (hot spots may
// overlap by a pixel or two; those pixels keep the plain look, so that lighting one entry
// never shows a sliver of its neighbour lit).
bool InOtherHotSpot(const shell::MenuEntry& entry, int x, int y) {
  for (const shell::MenuEntry& other : shell::kMenuEntries) {
    if (other.number != entry.number && other.hot_spot.Contains(x, y)) return true;
  }
  return false;
}

// The background with every entry lit: the plain picture, and inside each hot spot the
// entry's lit card drawn over it. Outside the hot spots it is the plain picture exactly.
gfx::Bitmap LitMenu(const gfx::Bitmap& plain, art::Lettering& lettering) {
  gfx::Bitmap lit = plain;
  for (const shell::MenuEntry& entry : shell::kMenuEntries) {
    gfx::Bitmap one = plain;
    art::DrawEntryCard(one, lettering, entry, true);
    const gfx::Rect& r = entry.hot_spot;
    for (int y = r.top; y < r.bottom(); ++y) {
      for (int x = r.left; x < r.right(); ++x) {
        if (!InOtherHotSpot(entry, x, y)) lit.set(x, y, one.at(x, y));
      }
    }
  }
  return lit;
}

std::string LargePictureName(int number) {
  // The last one is spelled in lower case, as the menu names it.
  return (number == 19 ? "mgg" : "MGG") + std::to_string(number) + ".png";
}

}  // namespace

void BuildMenuArt(const fs::path& disc) {
  art::Lettering lettering(disc);
  const fs::path menu = disc / "art" / "TFfirst";
  fs::create_directories(menu);
  gfx::Bitmap plain = art::DrawMenuBackground(lettering);
  for (const shell::MenuEntry& entry : shell::kMenuEntries) art::DrawEntryCard(plain, lettering, entry, false);
  gfx::WritePng(menu / "m1.png", plain);
  gfx::WritePng(menu / "m2.png", LitMenu(plain, lettering));
  for (const shell::MenuEntry& entry : shell::kMenuEntries) {
    gfx::WritePng(menu / LargePictureName(entry.number), art::DrawLargePicture(lettering, entry));
  }
  gfx::WritePng(menu / "ms1.png", art::DrawSoundButton(true));
  gfx::WritePng(menu / "ms2.png", art::DrawSoundButton(false));
  gfx::WritePng(menu / "out1.png", art::DrawExitButton(shell::kExitButtons.width, false));
  gfx::WritePng(menu / "out2.png", art::DrawExitButton(shell::kExitButtons.width, true));

  fs::create_directories(disc / "art" / "Tfmed1");
  fs::create_directories(disc / "art" / "Tfmed2");
  gfx::WritePng(disc / "art" / "Tfmed1" / "Image1.png", art::DrawMessageBox1());
  gfx::WritePng(disc / "art" / "Tfmed2" / "Image1.png", art::DrawMessageBox3());
}

void BuildCursors(const fs::path& disc) {
  const fs::path folder = disc / "data1";
  fs::create_directories(folder);
  const auto write = [&](const char* name, const art::CursorArt& c) {
    WriteCursorFile(folder / name, c.image, c.hot_x, c.hot_y);
  };
  write("data2.cur", art::PointingHandCursor());
  write("data3.cur", art::MoveCursor());
  write("data5.cur", art::TurnCursor(art::palette::kPlayerRed));
  write("data6.cur", art::TurnCursor(art::palette::kPlayerYellow));
  write("data8.cur", art::PieceCursor(art::palette::kPlayerRed));
  write("data9.cur", art::PieceCursor(art::palette::kPlayerYellow));
}

}  // namespace varendal::disc
