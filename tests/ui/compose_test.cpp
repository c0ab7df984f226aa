#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dirty_area.h"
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
  ui.backend.SetShowsPictures(true);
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

// Forms stacked as the program stacks them: a dark blue backdrop over the whole desktop, a
// menu of pictures not quite as large, a framed dialog over the menu's edge, a stay-on-top
// box with a hatched shape. Controls of every kind, some in panels, some past their
// container's edge.
struct Scene {
  explicit Scene(UiHarness& ui) {
    backdrop = &ui.app.CreateForm<Form>("Tfmed3");
    backdrop->color = gfx::MakePixel(0, 0, 90);
    menu = &ui.app.CreateForm<Form>("TFfirst");
    menu->SetBounds(0, 0, 600, 440);
    menu->color = kWhite;
    photo = &Create<Image>(*menu, "m1");
    photo->SetBounds(20, 20, 200, 150);
    photo->SetPicture(Gradient(200, 150, 0));
    sprite = &Create<Image>(*menu, "out1");
    sprite->SetBounds(500, 380, 80, 80);  // past the menu's bottom edge
    sprite->SetPicture(HalfSeeThrough(80, 80, kRed));
    caption = &Create<Label>(*menu, "Label1");
    caption->SetBounds(30, 200, 100, 24);
    caption->font.color = kBlue;
    caption->SetCaption("abc");
    board = &Create<Panel>(*menu, "pm1");
    board->SetBounds(250, 50, 200, 200);
    board->color = kGreen;
    tile = &Create<Image>(*board, "tile1");
    tile->SetBounds(10, 10, 48, 48);
    tile->SetPicture(Gradient(48, 48, 7));
    dialog = &ui.app.CreateForm<Form>("Tfmed1");
    dialog->SetBorder(Form::Border::kDialog);
    dialog->caption = "varendal";
    dialog->SetBounds(400, 150, 220, 160);  // over the menu's right edge
    Label& text = Create<Label>(*dialog, "Label1");
    text.SetBounds(10, 10, 150, 40);
    text.transparent = false;
    text.color = gfx::MakePixel(230, 230, 0);
    text.SetCaption("xy");
    box = &ui.app.CreateForm<Form>("Tbox");
    box->always_on_top = true;
    box->SetBounds(100, 300, 120, 100);
    box->color = gfx::MakePixel(90, 0, 90);
    hatch = &Create<Shape>(*box, "shp1");
    hatch->SetBounds(10, 10, 100, 80);
    hatch->brush = {kGreen, gfx::Brush::Style::kDiagCross};
    hatch->hint = "hatched";
    backdrop->Show();
    menu->Show();
    dialog->Show();
    box->Show();
  }
  static gfx::Bitmap Gradient(int width, int height, int seed) {
    gfx::Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.set(x, y, gfx::MakePixel(static_cast<std::uint8_t>(x * 3 + seed), static_cast<std::uint8_t>(y * 5),
                                         static_cast<std::uint8_t>(x ^ y)));
    return picture;
  }
  static gfx::Bitmap HalfSeeThrough(int width, int height, gfx::Pixel color) {
    gfx::Bitmap picture(width, height, (color & 0x00FFFFFFu) | 0x80000000u);
    for (int y = 0; y < height; ++y) picture.set(y % width, y, color);
    return picture;
  }

  Form* backdrop;
  Form* menu;
  Form* dialog;
  Form* box;
  Image* photo;
  Image* sprite;
  Label* caption;
  Panel* board;
  Image* tile;
  Shape* hatch;
};

// After each change the desktop, composed only where something changed, is the picture a
// composition of everything from nothing gives: on demand (the headless driver) and turn by
// turn as a window composes.
TEST(Compose, ComposingOnlyWhatChangedGivesTheFullPicture) {
  struct Change {
    const char* what;
    std::function<void(Scene&)> apply;
  };
  const std::vector<Change> changes = {
      {"a picture changes", [](Scene& s) { s.tile->SetPicture(Scene::Gradient(48, 48, 90)); }},
      {"a control moves", [](Scene& s) { s.tile->SetPosition(120, 100); }},
      {"a control moves past its panel's edge", [](Scene& s) { s.tile->SetPosition(180, 170); }},
      {"a control grows", [](Scene& s) { s.caption->SetSize(300, 40); }},
      {"a caption changes", [](Scene& s) { s.caption->SetCaption("abcdefgh"); }},
      {"a see-through picture moves", [](Scene& s) { s.sprite->SetPosition(420, 300); }},
      {"a control hides", [](Scene& s) { s.photo->Hide(); }},
      {"it shows again", [](Scene& s) { s.photo->Show(); }},
      {"a control comes to the front", [](Scene& s) { s.photo->BringToFront(); }},
      {"the front one goes to the back", [](Scene& s) { s.sprite->SendToBack(); }},
      {"a panel moves with its children", [](Scene& s) { s.board->SetPosition(260, 240); }},
      {"a drawing on a label", [](Scene& s) {
         gfx::Canvas canvas = s.caption->OverlayCanvas();
         canvas.brush.color = kRed;
         canvas.FillRect({2, 2, 8, 8});
       }},
      {"a framed form moves", [](Scene& s) { s.dialog->SetPosition(350, 100); }},
      {"a form hides", [](Scene& s) { s.dialog->Hide(); }},
      {"the menu shrinks", [](Scene& s) { s.menu->SetSize(500, 400); }},
      {"a hidden form shows on top", [](Scene& s) { s.dialog->Show(); }},
      {"a form beneath comes to the top", [](Scene& s) { s.menu->Show(); }},
      {"a form goes", [](Scene& s) { s.dialog->Release(); }},
  };
  for (bool shows_pictures : {false, true}) {
    SCOPED_TRACE(shows_pictures ? "a window" : "on demand");
    UiHarness ui;
    ui.backend.SetShowsPictures(shows_pictures);
    Scene scene(ui);
    const auto check = [&](const std::string& what) {
      return [&ui, what, shows_pictures] {
        const gfx::Bitmap& picture = shows_pictures ? ui.app.desktop() : ui.app.Compose();
        EXPECT_TRUE(picture == ui.app.ComposeFromScratch()) << what;
      };
    };
    std::vector<UiHarness::Step> steps = {ui.Wait(1), check("the first picture")};
    for (const Change& change : changes) {
      steps.push_back([&scene, &change] { change.apply(scene); });
      steps.push_back(ui.Wait(1));
      steps.push_back(check(change.what));
    }
    // The tool tip comes and goes.
    const UiHarness::Step tip_steps[] = {ui.Move(150, 350), ui.Wait(600), check("a tool tip shows"),
                                         ui.Move(590, 470), ui.Wait(1), check("the tool tip goes")};
    steps.insert(steps.end(), std::begin(tip_steps), std::end(tip_steps));
    ui.Run(steps);
  }
}

// A change composes and shows its own part of the desktop: the control's bounds clipped by
// its containers, where it was and where it is when it moves.
TEST(Compose, AChangeComposesAndShowsOnlyItsPart) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> apply;
    std::vector<gfx::Rect> parts;  // on the desktop
  };
  const std::vector<Case> cases = {
      {"a caption", [](Scene& s) { s.caption->SetCaption("b"); }, {{30, 200, 100, 24}}},
      {"a picture in a panel, clipped by it",
       [](Scene& s) {
         s.tile->SetPosition(170, 180);
         s.tile->SetPicture(Scene::Gradient(48, 48, 3));
       },
       {{260, 60, 48, 48}, {420, 230, 30, 20}}},
      {"a picture moved far", [](Scene& s) { s.photo->SetPosition(300, 300); }, {{20, 20, 200, 150}, {300, 300, 200, 140}}},
      {"a hidden form", [](Scene& s) { s.box->Hide(); }, {{100, 300, 120, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiHarness ui;
    ui.backend.SetShowsPictures(true);
    Scene scene(ui);
    std::vector<gfx::Rect> shown;
    ui.Run({ui.Wait(1), [&] { c.apply(scene); }, ui.Wait(1), [&] { shown = ui.backend.last_changed(); }});
    std::int64_t shown_pixels = 0;
    for (const gfx::Rect& r : shown) shown_pixels += AreaOf(r);
    std::int64_t expected_pixels = 0;
    for (const gfx::Rect& part : c.parts) {
      expected_pixels += AreaOf(part);
      const bool covered = std::any_of(shown.begin(), shown.end(), [&](const gfx::Rect& r) { return r.Intersect(part) == part; });
      EXPECT_TRUE(covered) << part.left << "," << part.top << " " << part.width << "x" << part.height;
    }
    EXPECT_LE(4 * shown_pixels, 5 * expected_pixels) << "more than the change was shown";
  }
}

// Counts how often it is drawn.
class Counted : public Control {
 public:
  Counted(Control* parent, std::string name) : Control(parent, std::move(name)) {}
  const char* kind() const override { return "Counted"; }
  void Paint(gfx::Canvas&) override { ++paints; }
  int paints = 0;
};

// The forms beneath an opaque one are not drawn where it lies, unless it lets them show
// (or every form is composed, as the measurements' full composition does).
TEST(Compose, FormsBeneathAnOpaqueFormAreNotDrawnThere) {
  const struct {
    const char* what;
    gfx::Pixel top_color;
    gfx::Rect top_bounds;
    bool full;
    bool menu_drawn;
  } cases[] = {
      {"an opaque form over the whole desktop", kGreen, {0, 0, 640, 480}, false, false},
      {"a see-through one", gfx::MakePixel(0, 255, 0, 128), {0, 0, 640, 480}, false, true},
      {"an opaque form over part of the menu", kGreen, {0, 0, 640, 240}, false, true},
      {"every form composed", kGreen, {0, 0, 640, 480}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    UiHarness ui;
    Form& menu = ui.app.CreateForm<Form>("TFfirst");
    Counted& spot = Create<Counted>(menu, "mg1");
    spot.SetBounds(100, 100, 400, 300);
    menu.Show();
    Form& game = ui.app.CreateForm<Form>("TFgame1");
    game.color = c.top_color;
    game.SetBounds(c.top_bounds.left, c.top_bounds.top, c.top_bounds.width, c.top_bounds.height);
    ui.app.SetFullComposition(c.full);
    ui.app.Compose();
    spot.paints = 0;
    game.Show();
    ui.app.Invalidate();
    const std::uint64_t before = ui.app.composition_stats().pixels;
    ui.app.Compose();
    EXPECT_EQ(spot.paints > 0, c.menu_drawn);
    if (!c.menu_drawn) {
      EXPECT_EQ(ui.app.composition_stats().pixels - before, 640u * 480u) << "the game form alone";
    }
  }
}

// On a backend without a screen nothing is composed until the picture is asked for; then
// the picture sources bring their pictures up to date first, once per composition.
TEST(Compose, WithoutAScreenTheDesktopIsComposedWhenAskedFor) {
  class FilmLike : public Control {
   public:
    FilmLike(Control* parent, std::string name) : Control(parent, std::move(name)) {}
    const char* kind() const override { return "FilmLike"; }
    void RefreshPicture() override {
      ++refreshes;
      display->SetColor(refreshes % 2 ? kRed : kBlue);
    }
    Panel* display = nullptr;
    int refreshes = 0;
  };
  UiHarness ui;
  Form& form = ui.app.CreateForm<Form>("TFFLIC");
  Panel& p1 = Create<Panel>(form, "p1");
  p1.SetBounds(161, 120, 320, 240);
  FilmLike& film = Create<FilmLike>(form, "Med1");
  film.display = &p1;
  ui.app.AddPictureSource(film);
  form.Show();
  std::uint64_t compositions = 0;
  ui.Run({ui.Wait(1000), ui.Move(10, 10), ui.Wait(1000), [&] { compositions = ui.app.composition_stats().compositions; }});
  EXPECT_EQ(ui.backend.presents(), 0);
  EXPECT_EQ(compositions, 0u);
  EXPECT_EQ(film.refreshes, 0);
  EXPECT_EQ(ui.app.Compose().at(300, 200), kRed);
  EXPECT_EQ(ui.app.Compose().at(300, 200), kBlue);
  EXPECT_EQ(film.refreshes, 2);
  ui.app.RemovePictureSource(film);
  ui.app.Compose();
  EXPECT_EQ(film.refreshes, 2);
}

// A film's next picture recomposes its panel alone, and the desktop comes out as a full
// composition would make it.
TEST(Compose, AFilmPictureRecomposesOnlyItsPanel) {
  UiHarness ui;
  ui.backend.SetShowsPictures(true);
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
  std::vector<gfx::Rect> changed;
  gfx::Bitmap partial;
  ui.Run({ui.Wait(10), [&] { p1.SetPicture(gfx::Bitmap(32, 24, kGreen)); }, ui.Wait(10), [&] {
            changed = ui.backend.last_changed();
            partial = ui.app.desktop();
          }});
  EXPECT_EQ(changed, (std::vector<gfx::Rect>{{161, 120, 320, 240}}));
  EXPECT_EQ(partial, ui.app.ComposeFromScratch());
  EXPECT_EQ(partial.at(300, 300), kGreen);
}

TEST(Compose, ACentredLabelStandsItsLinesInTheMiddleOfItsHeight) {
  // Boxes of 6x10 from one pixel below the top of a 12-pixel line.
  const struct {
    int height;
    const char* caption;
    int box_top;
  } cases[] = {{24, "a", 7}, {24, "a\r\na", 1}, {8, "a", -1}};
  for (const auto& c : cases) {
    UiHarness ui;
    Form& form = ui.app.CreateForm<Form>("TForm1");
    form.SetClientSize(100, 100);
    form.CenterClientOnDesktop();
    Label& label = Create<Label>(form, "Label1");
    label.SetBounds(10, 20, 20, c.height);
    label.font.color = kWhite;
    label.layout = Label::Layout::kCenter;
    label.SetCaption(c.caption);
    form.Show();
    const gfx::Bitmap& screen = ui.app.Compose();
    const int top = (480 - 100) / 2 + 20;
    const int left = (640 - 100) / 2 + 10;
    int first = -1;
    for (int y = top; y < top + c.height && first < 0; ++y) {
      if (screen.at(left + 1, y) == kWhite) first = y - top;
    }
    EXPECT_EQ(first, std::max(c.box_top, 0)) << c.caption << " in " << c.height;
  }
}

}  // namespace
}  // namespace varendal::ui
