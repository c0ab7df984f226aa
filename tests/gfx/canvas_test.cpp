/*
 * Checks the drawing canvas pixel by pixel: copying, stretching, filling, lines, hatches, dotted
 * pens, blending and text. Most cases are rows of a table in which small pictures are written as
 * text; the target is turned into a bitmap, drawn on and turned back for comparison. Patterns too
 * large for such pictures, like hatches and dotted lines, are checked against a formula or a list
 * of runs. Text goes through a fake font renderer that records what it was asked to draw and
 * paints nothing itself.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varendal::gfx {
namespace {

// Small pictures written as text, one character a pixel.
using Art = std::vector<std::string>;

// Every character stands for a different pixel value, alpha included, because ToArt looks the
// table up in reverse and two equal entries would make its answer ambiguous.
const std::map<char, Pixel>& Palette() {
  static const std::map<char, Pixel> palette = {
      {'.', MakePixel(0, 0, 0)},        {'a', MakePixel(200, 10, 10)},   {'b', MakePixel(10, 200, 10)},
      {'c', MakePixel(10, 10, 200)},    {'d', MakePixel(90, 90, 0)},     {'e', MakePixel(0, 90, 90)},
      {'f', MakePixel(90, 0, 90)},      {'g', MakePixel(1, 2, 3)},       {'h', MakePixel(4, 5, 6)},
      {'i', MakePixel(7, 8, 9)},        {'#', MakePixel(255, 255, 0)},   {'w', MakePixel(255, 255, 255)},
      {'t', MakePixel(255, 0, 255)},    {'T', MakePixel(255, 0, 255, 0x20)},
      {'z', MakePixel(255, 0, 255, 0)}, {'s', MakePixel(30, 40, 50, 0x80)},  // alpha kept by CopyRect
      {'r', MakePixel(255, 0, 0, 128)},                                   // half red, blended by Draw
      {'p', MakePixel(255, 127, 127)},                                    // 'r' over 'w'
  };
  return palette;
}

// The first row sets the width, so the art needs at least one row and no row may be shorter than
// the first. A character that is not in the palette makes at() throw.
Bitmap FromArt(const Art& art) {
  Bitmap bitmap(static_cast<int>(art.front().size()), static_cast<int>(art.size()));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      bitmap.set(x, y, Palette().at(art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return bitmap;
}

// A pixel that matches no palette entry stays '?', so an unexpected colour shows up in the failure
// text and can never equal an expected picture.
Art ToArt(const Bitmap& bitmap) {
  Art art(static_cast<std::size_t>(bitmap.height()), std::string(static_cast<std::size_t>(bitmap.width()), '?'));
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      for (const auto& [name, pixel] : Palette()) {
        if (pixel == bitmap.at(x, y)) art[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = name;
      }
    }
  }
  return art;
}

// All nine pixels differ, so a result shows exactly which source pixel landed where.
const Art kSource3 = {"abc", "def", "ghi"};
const Pixel kTransparent = MakePixel(255, 0, 255);

struct DrawCase {
  const char* name;
  Art target;
  // Used only together with a clip: with an empty clip the test builds the canvas from the bitmap
  // alone and this value is ignored.
  Point origin;
  Rect clip;  // empty: the single-argument canvas (whole bitmap)
  std::function<void(Canvas&)> draw;
  Art expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class CanvasDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CanvasDrawing, GivesExactlyTheExpectedPixels) {
  const DrawCase& c = GetParam();
  Bitmap target = FromArt(c.target);
  // The origin shifts what is drawn, while the clip is given in the bitmap's own coordinates and
  // does not move with it.
  Canvas canvas = c.clip.empty() ? Canvas(target) : Canvas(target, c.origin, c.clip);
  c.draw(canvas);
  // The whole bitmap is compared, so a stray pixel outside the drawn area fails the case as well.
  EXPECT_EQ(ToArt(target), c.expected);
}

const Art kBlank6x5 = {"......", "......", "......", "......", "......"};

// Clipping must drop pixels without shifting the others. With source rectangle {-1, 1, 3, 3},
// target column 0 would read source column -1 and keeps its 'w', while columns 1 and 2 read 'd'
// and 'e'. When a 2x2 source is stretched over {-2, 3, 4, 4}, columns -2 and -1 fall off the
// bitmap, so columns 0 and 1 both show 'b'.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasDrawing,
    ::testing::Values(
        DrawCase{"CopyRectPlainKeepsAlpha", kBlank6x5, {}, {},
                 [](Canvas& c) { c.CopyRect({1, 1, 3, 3}, FromArt({"abc", "dsf", "ghi"}), {0, 0, 3, 3}); },
                 {"......", ".abc..", ".dsf..", ".ghi..", "......"}},
        DrawCase{"CopyRectPartOfTheSource", kBlank6x5, {}, {},
                 [](Canvas& c) { c.CopyRect({3, 0, 2, 2}, FromArt(kSource3), {1, 1, 2, 2}); },
                 {"...ef.", "...hi.", "......", "......", "......"}},
        DrawCase{"CopyRectClippedByTheClipRect", kBlank6x5, {0, 0}, {2, 2, 3, 2},
                 [](Canvas& c) { c.CopyRect({1, 1, 3, 3}, FromArt(kSource3), {0, 0, 3, 3}); },
                 {"......", "......", "..ef..", "..hi..", "......"}},
        DrawCase{"CopyRectSourceRectPartlyOutsideTheSource", {"wwwww", "wwwww", "wwwww", "wwwww"}, {}, {},
                 [](Canvas& c) { c.CopyRect({0, 0, 3, 3}, FromArt(kSource3), {-1, 1, 3, 3}); },
                 {"wdeww", "wghww", "wwwww", "wwwww"}},
        DrawCase{"CopyRectStretchedTwice", kBlank6x5, {}, {},
                 [](Canvas& c) { c.CopyRect({1, 0, 4, 4}, FromArt({"ab", "cd"}), {0, 0, 2, 2}); },
                 {".aabb.", ".aabb.", ".ccdd.", ".ccdd.", "......"}},
        DrawCase{"CopyRectStretchedAndClippedToTheBitmap", kBlank6x5, {}, {},
                 [](Canvas& c) { c.CopyRect({-2, 3, 4, 4}, FromArt({"ab", "cd"}), {0, 0, 2, 2}); },
                 {"......", "......", "......", "bb....", "bb...."}},
        DrawCase{"OriginOffsetAndClip", kBlank6x5, {2, 1}, {0, 0, 4, 6},
                 [](Canvas& c) { c.CopyRect({0, 0, 3, 3}, FromArt(kSource3), {0, 0, 3, 3}); },
                 {"......", "..ab..", "..de..", "..gh..", "......"}},
        DrawCase{"DrawBlendsTranslucentPixels", {"wwww", "wwww"}, {}, {},
                 [](Canvas& c) { c.Draw(1, 0, FromArt({"ar", "zb"})); },
                 {"wapw", "wwbw"}},
        DrawCase{"DrawLeavesOutTheTransparentColour", {"wwww", "wwww"}, {}, {},
                 [](Canvas& c) { c.Draw(1, 0, FromArt({"atc", "Tbt"}), &kTransparent); },
                 {"wawc", "wwbw"}},
        DrawCase{"StretchDrawWithTransparentColour", {"wwww", "wwww", "wwww"}, {}, {},
                 [](Canvas& c) { c.StretchDraw({0, 0, 4, 2}, FromArt({"at"}), &kTransparent); },
                 {"aaww", "aaww", "wwww"}},
        DrawCase{"FillRectSolid", kBlank6x5, {1, 1}, {0, 0, 5, 5},
                 [](Canvas& c) {
                   c.brush.color = Palette().at('#');
                   // The origin (1, 1) moves the rectangle to {-2, 2, 6, 2} in the bitmap, which
                   // leaves columns 0 to 3 of rows 2 and 3.
                   c.FillRect({-3, 1, 6, 2});
                 },
                 {"......", "......", "####..", "####..", "......"}},
        DrawCase{"FillRectClearDrawsNothing", kBlank6x5, {}, {},
                 [](Canvas& c) {
                   c.brush.style = Brush::Style::kClear;
                   c.FillRect({0, 0, 6, 5});
                 },
                 kBlank6x5},
        DrawCase{"FillRectDiagCrossOnlyTheLines",
                 {"wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww", "wwwwwwwww",
                  "wwwwwwwww", "wwwwwwwww"},
                 {},
                 {},
                 [](Canvas& c) {
                   c.brush = {Palette().at('#'), Brush::Style::kDiagCross};
                   // The lines repeat every 8 pixels, so column 8 would carry ink in rows 0 and 8.
                   // It stays white because the rectangle is only 8 wide.
                   c.FillRect({0, 0, 8, 9});
                 },
                 {"#wwwwwwww", "w#wwwww#w", "ww#www#ww", "www#w#www", "wwww#wwww", "www#w#www", "ww#www#ww",
                  "w#wwwww#w", "#wwwwwwww"}},
        DrawCase{"RectangleOutlineAndFill", {"wwwwww", "wwwwww", "wwwwww", "wwwwww", "wwwwww"}, {}, {},
                 [](Canvas& c) {
                   c.pen.color = Palette().at('#');
                   c.brush.color = Palette().at('a');
                   // The outline lies inside the rectangle, on columns 1 and 4 and rows 0 and 3,
                   // which leaves a 2x2 middle for the brush.
                   c.Rectangle({1, 0, 4, 4});
                 },
                 {"w####w", "w#aa#w", "w#aa#w", "w####w", "wwwwww"}},
        DrawCase{"RectangleWidePenInsideTheRect", {"wwwwwww", "wwwwwww", "wwwwwww", "wwwwwww", "wwwwwww"}, {}, {},
                 [](Canvas& c) {
                   c.pen = {Palette().at('#'), 2, Pen::Style::kSolid};
                   c.brush.style = Brush::Style::kClear;
                   // A pen of width 2 grows inwards only. Of 6 columns and 5 rows, 2 columns and 1
                   // row stay free, and the clear brush leaves them white.
                   c.Rectangle({0, 0, 6, 5});
                 },
                 {"######w", "######w", "##ww##w", "######w", "######w"}},
        DrawCase{"RectangleClearPenFillsAll", {"wwwww", "wwwww", "wwwww"}, {}, {},
                 [](Canvas& c) {
                   c.pen.style = Pen::Style::kClear;
                   c.brush.color = Palette().at('a');
                   // Without an outline the fill reaches the edges, so all 3x2 pixels take the
                   // brush's colour.
                   c.Rectangle({1, 1, 3, 2});
                 },
                 {"wwwww", "waaaw", "waaaw"}},
        DrawCase{"LineToLeavesOutTheEndPointAndMovesThePen", kBlank6x5, {}, {},
                 [](Canvas& c) {
                   c.pen.color = Palette().at('#');
                   c.MoveTo(1, 1);
                   c.LineTo(4, 1);
                   // The first line stops short of (4, 1), and this one paints that corner as its
                   // own starting point. Its end (4, 4) stays unpainted in turn.
                   c.LineTo(4, 4);
                 },
                 {"......", ".####.", "....#.", "....#.", "......"}},
        DrawCase{"LineToDiagonal", kBlank6x5, {}, {},
                 [](Canvas& c) {
                   c.pen.color = Palette().at('#');
                   c.MoveTo(4, 4);
                   // The start (4, 4) is painted and the end (0, 0) is not, whatever the direction
                   // of the line.
                   c.LineTo(0, 0);
                 },
                 {"......", ".#....", "..#...", "...#..", "....#."}},
        DrawCase{"ClearPenDrawsNothing", kBlank6x5, {}, {},
                 [](Canvas& c) {
                   c.pen.style = Pen::Style::kClear;
                   c.MoveTo(0, 0);
                   c.LineTo(5, 4);
                 },
                 kBlank6x5},
        DrawCase{"SetPixelWithOriginAndClip", kBlank6x5, {1, 1}, {0, 0, 3, 3},
                 [](Canvas& c) {
                   c.SetPixel(0, 0, Palette().at('a'));
                   c.SetPixel(2, 2, Palette().at('b'));  // outside the clip
                   // A negative position is allowed as long as it lands inside the clip: with
                   // origin (1, 1) this is bitmap pixel (0, 0).
                   c.SetPixel(-1, -1, Palette().at('c'));
                 },
                 {"c.....", ".a....", "......", "......", "......"}}),
    [](const ::testing::TestParamInfo<DrawCase>& param) { return std::string(param.param.name); });

TEST(CanvasHatch, LinesFollowTheBitmapsCoordinatesUnderAnyOriginAndClip) {
  const Pixel background = MakePixel(1, 1, 1);
  const Pixel ink = MakePixel(200, 0, 0);
  Bitmap target(30, 20, background);
  const Rect clip{2, 1, 25, 17};
  Canvas canvas(target, {-7, 5}, clip);
  canvas.brush = {ink, Brush::Style::kDiagCross};
  // Together with the clip this leaves columns 2 to 15 and rows 1 to 13 of the bitmap.
  const Rect fill{3, -9, 20, 18};  // bitmap (-4, -4) .. (16, 14): partly outside the bitmap
  canvas.FillRect(fill);
  const Rect painted = fill.Offset(-7, 5).Intersect(clip);
  for (int y = 0; y < target.height(); ++y) {
    for (int x = 0; x < target.width(); ++x) {
      // The formula uses bitmap coordinates without the origin, so hatches filled through
      // differently placed canvases join up. Adding 80, a multiple of 8, keeps the difference
      // positive without changing its remainder: x = 2, y = 18 gives 64, which is on a line.
      const bool on_line = ((x + y) % 8 == 0) || ((x - y + 80) % 8 == 0);
      const Pixel expected = painted.Contains(x, y) && on_line ? ink : background;
      ASSERT_EQ(target.at(x, y), expected) << x << "," << y;
    }
  }
}

// The mark of a tile's owner: a dotted cross, pen width 2.
TEST(CanvasDottedPen, OwnerMarkShowsSixDotsPerLine) {
  const Pixel background = MakePixel(9, 9, 9);
  const Pixel ink = MakePixel(250, 250, 250);
  Bitmap tile(48, 48, background);
  Canvas canvas(tile);
  // At width 2 a dot is two points on and two off. Each line is 24 points long, so it holds 24 / 4
  // = 6 dots.
  canvas.pen = {ink, 2, Pen::Style::kDot};
  canvas.MoveTo(24, 12);
  canvas.LineTo(24, 36);
  canvas.MoveTo(12, 24);
  canvas.LineTo(36, 24);

  // Runs of ink along the line's 2-pixel band, away from the crossing.
  const auto runs = [&](bool vertical) {
    std::vector<std::pair<int, int>> found;  // first, last
    for (int i = 0; i < 48; ++i) {
      const auto at = [&](int band) { return vertical ? tile.at(band, i) : tile.at(i, band); };
      // The pen covers offsets -1 and 0 around coordinate 24, so columns or rows 23 and 24 must
      // look alike all along the line.
      EXPECT_EQ(at(23), at(24)) << i;
      if (at(24) != ink) continue;
      // A pixel directly after the last run extends it; after a gap a new run begins.
      if (!found.empty() && found.back().second == i - 1) {
        found.back().second = i;
      } else {
        found.push_back({i, i});
      }
    }
    return found;
  };
  // A dot of two plotted points, each a 2x2 square at offsets -1..0: 3 pixels long, every 4.
  const std::vector<std::pair<int, int>> expected = {{11, 13}, {15, 17}, {19, 21}, {23, 25}, {27, 29}, {31, 33}};
  // The first dot plots points 12 and 13, which cover pixels 11 to 13. The lines cross within the
  // fourth dot of each, 23 to 25, so the crossing neither joins nor lengthens a run.
  EXPECT_EQ(runs(true), expected);
  EXPECT_EQ(runs(false), expected);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      // The two bands were checked above; everything outside them must be untouched, which also
      // shows that the pen is no wider than 2.
      if (x == 23 || x == 24 || y == 23 || y == 24) continue;
      ASSERT_EQ(tile.at(x, y), background) << x << "," << y;
    }
  }
}

TEST(CanvasDottedPen, CountsOnAndOffAlongALineInPenWidths) {
  Bitmap target(12, 1, MakePixel(0, 0, 0));
  Canvas canvas(target);
  // With width 1 the pattern is one pixel on and one off, half the period seen with width 2.
  canvas.pen = {MakePixel(255, 255, 255), 1, Pen::Style::kDot};
  canvas.MoveTo(0, 0);
  canvas.LineTo(11, 0);
  std::string seen;
  for (int x = 0; x < 12; ++x) seen += target.at(x, 0) == MakePixel(255, 255, 255) ? '#' : '.';
  EXPECT_EQ(seen, "#.#.#.#.#.#.");
}

TEST(CanvasBlend, OverWithTopsAlpha) {
  const Pixel white = MakePixel(255, 255, 255);
  // Red is 255 in both colours and stays so; green and blue keep 255 * (255 - 128) / 255 = 127 of
  // the white.
  EXPECT_EQ(Blend(white, MakePixel(255, 0, 0, 128)), MakePixel(255, 127, 127));
  EXPECT_EQ(Blend(white, MakePixel(1, 2, 3, 0)), white);
  EXPECT_EQ(Blend(white, MakePixel(1, 2, 3)), MakePixel(1, 2, 3));
  // Over nothing the top stays what it was; over a translucent bottom the alpha adds up.
  EXPECT_EQ(Blend(MakePixel(0, 0, 0, 0), MakePixel(10, 20, 30, 100)), MakePixel(10, 20, 30, 100));
  // The top adds its 128 to what it lets through of the bottom, 128 * 127 / 255 = 63.75, and the
  // sum of 191.75 rounds to 192.
  EXPECT_EQ(AlphaOf(Blend(MakePixel(0, 0, 0, 128), MakePixel(255, 255, 255, 128))), 192);
}

// Records what the canvas asks of its font renderer.
class FakeFonts : public FontRenderer {
 public:
  // Fixed sizes of 2 pixels a character and 3 a line make each text box easy to work out by hand:
  // "ab" takes 4 by 3.
  int TextWidth(const FontSpec&, std::string_view text) override { return 2 * static_cast<int>(text.size()); }
  int LineHeight(const FontSpec&) override { return 3; }
  void DrawText(Bitmap&, const Rect& clip, int x, int y, const FontSpec& font, std::string_view text) override {
    drawn_clip = clip;
    drawn_at = {x, y};
    drawn_face = font.face;
    drawn_text = std::string(text);
  }

  // These hold the latest DrawText call only; each call overwrites the one before.
  Rect drawn_clip;
  Point drawn_at;
  std::string drawn_face;
  std::string drawn_text;
};

TEST(CanvasText, TextOutFillsTheTextBoxAndDrawsAtTheBitmapPosition) {
  Bitmap target = FromArt(kBlank6x5);
  FakeFonts fonts;
  Canvas canvas(target, {1, 1}, {0, 0, 6, 3});
  canvas.fonts = &fonts;
  canvas.font.face = "Read01";
  canvas.brush.color = Palette().at('a');
  // The box starts at bitmap position (2, 1) and is 4 by 3. The clip ends after row 2, so only
  // rows 1 and 2 are filled.
  canvas.TextOut(1, 0, "ab");
  EXPECT_EQ(ToArt(target), (Art{"......", "..aaaa", "..aaaa", "......", "......"}));
  EXPECT_EQ(fonts.drawn_at, (Point{2, 1}));
  // The renderer receives the clip in bitmap coordinates and must keep to it itself, as the canvas
  // passes the text on uncut.
  EXPECT_EQ(fonts.drawn_clip, (Rect{0, 0, 6, 3}));
  EXPECT_EQ(fonts.drawn_face, "Read01");
  EXPECT_EQ(fonts.drawn_text, "ab");
  EXPECT_EQ(canvas.TextWidth("abc"), 6);
  EXPECT_EQ(canvas.TextHeight(), 3);
}

TEST(CanvasText, ClearBrushLeavesTheBoxAndNoRendererMeasuresNothing) {
  Bitmap target = FromArt(kBlank6x5);
  FakeFonts fonts;
  Canvas canvas(target);
  canvas.fonts = &fonts;
  canvas.brush.style = Brush::Style::kClear;
  // A clear brush skips only the box behind the text; the text itself still reaches the renderer.
  canvas.TextOut(0, 0, "abc");
  EXPECT_EQ(ToArt(target), kBlank6x5);
  EXPECT_EQ(fonts.drawn_text, "abc");
  // With no renderer, text measures 0 by 0, so even a solid brush has no box to fill, and TextOut
  // must cope with the null pointer.
  canvas.fonts = nullptr;
  canvas.brush.style = Brush::Style::kSolid;
  canvas.TextOut(0, 0, "abc");
  EXPECT_EQ(canvas.TextWidth("abc"), 0);
  EXPECT_EQ(canvas.TextHeight(), 0);
  EXPECT_EQ(ToArt(target), kBlank6x5);
}

}  // namespace
}  // namespace varendal::gfx
