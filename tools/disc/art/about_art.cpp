#include "tools/disc/art/about_art.h"

#include <initializer_list>
#include <string>

#include "platform/gfx/png_file.h"
#include "shell/about/about_layout.h"
#include "tools/disc/art/buttons.h"
#include "tools/disc/art/card_parts.h"
#include "tools/disc/art/competition_parts.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/entry_card.h"
#include "tools/disc/art/game_frame_art.h"
#include "tools/disc/art/parchment_sheet.h"
#include "tools/disc/art/raster.h"
#include "tools/disc/art/shape.h"
#include "tools/disc/art/style.h"

namespace varendal::disc {
namespace {

namespace fs = std::filesystem;
namespace layout = shell::about::layout;
namespace pal = art::palette;

void Write(const fs::path& folder, const std::string& name, const gfx::Bitmap& picture) {
  gfx::WritePng(folder / (name + ".png"), picture);
}

void WriteExitPair(const fs::path& folder, int size) {
  Write(folder, "out1", art::DrawExitButton(size, false));
  Write(folder, "out2", art::DrawExitButton(size, true));
}

fs::path FolderOf(const fs::path& disc, const char* form_class) {
  const fs::path folder = disc / "art" / form_class;
  fs::create_directories(folder);
  return folder;
}

// Lines of ink one under the other, each centred in a strip `width` wide from `left`, the
// first at `top`, `step` apart, as large as fits (up to `largest` pixels).
void DrawLines(gfx::Bitmap& target, art::Lettering& lettering, std::initializer_list<const char*> lines, int left,
               int top, int width, int step, int largest) {
  for (const char* line : lines) {
    art::DrawWord(target, lettering, line, {left, top, width, 40}, largest, pal::kInk);
    top += step;
  }
}

// The about-the-program picture: the program's name over the menu's emblem of this entry,
// and what the program is.
void BuildProgramPicture(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::about1;
  gfx::Bitmap picture = art::DrawParchmentSheet(at::kImage1.width, at::kImage1.height);
  art::DrawSheetTitle(picture, lettering, "فارندال", {30, 18, 310, 70}, 40);
  art::DrawEmblem(picture, lettering, art::EntryArtOf(17), {70, 84, 270, 254}, false);
  DrawLines(picture, lettering, {"مسابقة وخمس عشرة لعبة", "في قائمة واحدة من الصور", "نصوص عربية وأصوات وأفلام"}, 24,
            276, 292, 46, 26);
  art::DrawSheetRule(picture, at::kImage1.width / 2.0, 428, 90);
  Write(folder, "Image1", picture);
}

// The about-the-series background with its credits button, and the lit look of the button
// cut to the rectangle of Image1 (which lies behind the background until it is lit).
void BuildSeriesScreen(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::about2;
  gfx::Bitmap plain = art::DrawParchmentSheet(at::kWidth, at::kHeight);
  art::DrawSheetTitle(plain, lettering, "عن السلسلة", {150, 16, 490, 70}, 36);
  art::DrawEmblem(plain, lettering, art::EntryArtOf(18), {220, 90, 420, 270}, false);
  DrawLines(plain, lettering, {"مسابقات وألعاب للصغار والكبار", "تجمع المعرفة إلى المتعة", "في صور ونصوص عربية وأصوات"},
            120, 290, 400, 44, 28);
  const gfx::Bitmap base = plain;
  art::DrawLabelCard(plain, lettering, at::kCreditsButton, "الأسماء", false);
  gfx::Bitmap lit = plain;
  art::DrawLitInside(lit, at::kCreditsButton, [&](gfx::Bitmap& copy) {
    copy = base;
    art::DrawLabelCard(copy, lettering, at::kCreditsButton, "الأسماء", true);
  });
  Write(folder, "m1", plain);
  Write(folder, "Image1", art::Crop(lit, at::kCreditsLit));
  WriteExitPair(folder, at::kExitButtons.width);
}

// A gold frame just outside a black area of the screen.
void FrameArea(gfx::Bitmap& target, const gfx::Rect& area) {
  const art::Box outer{area.left - 6.0, area.top - 6.0, area.right() + 6.0, area.bottom() + 6.0};
  art::Fill(target, art::RoundRect(outer, 6), pal::kGold);
  art::Fill(target, art::RoundRect({outer.left + 3, outer.top + 3, outer.right - 3, outer.bottom - 3}, 4),
            pal::kGoldDark);
  art::Fill(target, art::RoundRect(art::BoxOf(area), 1), gfx::MakePixel(0, 0, 0));
}

// The credits background: the evening with the title, framed black areas for the strip and
// the lines; and the strip, the emblems of the fifteen games side by side on a dark band.
void BuildCreditsScreen(art::Lettering& lettering, const fs::path& folder) {
  namespace at = layout::about;
  gfx::Bitmap background = art::DrawGameBackdrop(at::kWidth, at::kHeight, {at::kStripArea, at::kLinePanel});
  FrameArea(background, at::kStripArea);
  FrameArea(background, at::kLinePanel);
  art::DrawGameTitle(background, lettering, "الأسماء", {200, 150, 440, 196});
  Write(folder, "Image1", background);

  gfx::Bitmap strip(at::kStripWidth, at::kStripHeight, gfx::MakePixel(20, 16, 40));
  const int tile = at::kStripHeight;
  for (int i = 0; i * tile < at::kStripWidth; ++i) {
    const double left = i * tile;
    art::DrawEmblem(strip, lettering, art::EntryArtOf(1 + i % 15), {left + 3, 3, left + tile - 3, tile - 3.0}, false);
  }
  Write(folder, "m1", strip);
  WriteExitPair(folder, at::kExitButtons.width);
}

}  // namespace

void BuildAboutArt(const fs::path& disc) {
  art::Lettering lettering(disc);
  BuildProgramPicture(lettering, FolderOf(disc, "Tfrm22"));
  BuildSeriesScreen(lettering, FolderOf(disc, "Tfrm24"));
  BuildCreditsScreen(lettering, FolderOf(disc, "Tfabout"));
}

}  // namespace varendal::disc
