#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "tests/ui/ui_harness.h"

namespace varendal::ui {
namespace {

using testing::UiHarness;

constexpr gfx::Pixel kBlack = gfx::MakePixel(0, 0, 0);
constexpr gfx::Pixel kRed = gfx::MakePixel(255, 0, 0);
constexpr gfx::Pixel kBlue = gfx::MakePixel(0, 0, 255);
constexpr gfx::Pixel kWhite = gfx::MakePixel(255, 255, 255);
constexpr gfx::Pixel kGreen = gfx::MakePixel(0, 255, 0);

void Fill(gfx::Bitmap& bitmap, const gfx::Rect& rect, gfx::Pixel color) {
  for (int y = rect.top; y < rect.bottom(); ++y)
    for (int x = rect.left; x < rect.right(); ++x)
      if (x >= 0 && y >= 0 && x < bitmap.width() && y < bitmap.height()) bitmap.set(x, y, color);
}

// A 200x100 form centred on the black desktop: a blue background picture, a transparent
// picture whose bottom-left colour is left out, a right-aligned label, a panel clipping its
// child, and a hidden shape that must not show.
TEST(Compose, AKnownFormLooksExactlyAsDrawnByHand) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TKnown");
  form.SetClientSize(200, 100);
  form.CenterClientOnDesktop();
  Image& background = Create<Image>(form, "m1");
  background.SetBounds(0, 0, 200, 100);
  background.SetPicture(gfx::Bitmap(200, 100, kBlue));
  Image& sprite = Create<Image>(form, "out1");
  sprite.SetBounds(10, 10, 4, 4);
  gfx::Bitmap picture(4, 4, kGreen);
  picture.set(1, 1, kRed);  // green is the bottom-left colour: only the red pixel shows
  sprite.SetPicture(picture);
  sprite.SetTransparent(true);
  Label& label = Create<Label>(form, "Label1");
  label.SetBounds(100, 50, 50, 12);
  label.font.color = kWhite;
  label.alignment = Label::Alignment::kRight;
  label.SetCaption("ab");
  Panel& panel = Create<Panel>(form, "pm1");
  panel.SetBounds(150, 80, 20, 10);
  panel.color = kBlack;
  Image& child = Create<Image>(panel, "tile");
  child.SetBounds(15, 5, 10, 10);
  child.SetPicture(gfx::Bitmap(10, 10, kRed));
  Shape& shape = Create<Shape>(form, "shp1");
  shape.SetBounds(0, 0, 50, 50);
  shape.Hide();
  form.Show();

  gfx::Bitmap expected(640, 480, kBlack);
  const int left = 220;
  const int top = 190;
  Fill(expected, {left, top, 200, 100}, kBlue);
  Fill(expected, {left + 11, top + 11, 1, 1}, kRed);
  // "ab" right-aligned in 50 pixels: two boxes of 6x10 from x = 50 - 14.
  Fill(expected, {left + 100 + 36, top + 50 + 1, 6, 10}, kWhite);
  Fill(expected, {left + 100 + 43, top + 50 + 1, 6, 10}, kWhite);
  Fill(expected, {left + 150, top + 80, 20, 10}, kBlack);
  Fill(expected, {left + 165, top + 85, 5, 5}, kRed);  // the child, clipped by its panel
  const gfx::Bitmap& actual = ui.app.Compose();
  int differing = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) differing += actual.at(x, y) != expected.at(x, y);
  EXPECT_EQ(differing, 0);
}

TEST(Compose, FormsStackWithStayOnTopAboveAndDrawingOnlyAfterAChange) {
  UiHarness ui;
  Form& low = ui.app.CreateForm<Form>("TLow");
  low.color = kRed;
  Form& top = ui.app.CreateForm<Form>("TTop");
  top.always_on_top = true;
  top.color = kGreen;
  top.SetBounds(0, 0, 10, 10);
  top.Show();
  low.Show();  // shown last, still beneath the stay-on-top form
  EXPECT_EQ(ui.app.Compose().at(5, 5), kGreen);
  EXPECT_EQ(ui.app.desktop().at(50, 50), kRed);

  int before_idle = 0;
  int after_idle = 0;
  int after_change = 0;
  ui.Run({ui.Wait(1000), [&] { before_idle = ui.backend.presents(); }, ui.Wait(1000),
          [&] {
            after_idle = ui.backend.presents();
            top.Hide();
          },
          ui.Wait(10), [&] { after_change = ui.backend.presents(); }});
  EXPECT_EQ(after_idle, before_idle) << "an idle screen is drawn again";
  EXPECT_EQ(after_change, after_idle + 1);
}

// A film's next picture recomposes its panel alone, and the desktop comes out as a full
// composition would make it.
TEST(Compose, AFilmPictureRecomposesOnlyItsPanel) {
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TFFLIC");
  Image& background = Create<Image>(form, "Image1");
  background.SetBounds(0, 0, 640, 480);
  background.SetPicture(gfx::Bitmap(640, 480, kBlue));
  Panel& p1 = Create<Panel>(form, "p1");
  p1.SetBounds(161, 120, 320, 240);
  p1.SetPicture(gfx::Bitmap(32, 24, kRed));
  Label& over = Create<Label>(p1, "Label1");  // a child over the film is drawn again too
  over.SetBounds(10, 10, 20, 12);
  over.font.color = kWhite;
  over.SetCaption("x");
  form.Show();
  std::optional<gfx::Rect> area;
  gfx::Bitmap partial;
  ui.Run({ui.Wait(10), [&] { p1.SetPicture(gfx::Bitmap(32, 24, kGreen)); }, ui.Wait(10), [&] {
            area = ui.backend.last_area();
            partial = ui.app.desktop();
          }});
  ASSERT_TRUE(area.has_value());
  EXPECT_EQ(*area, (gfx::Rect{161, 120, 320, 240}));
  EXPECT_EQ(partial, ui.app.Compose());
  EXPECT_EQ(partial.at(300, 300), kGreen);
}

}  // namespace
}  // namespace varendal::ui
