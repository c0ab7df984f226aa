#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/picture_naming/game10.h"
#include "games/picture_naming/game10_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/rules/naming_disc.h"
#include "tests/support/screen_harness.h"

// The picture naming quiz's screen on the headless backend, on a disc folder of items of its
// own: item i is named "nNN" and its pictures are plain, of colours of their own.
namespace varendal::games::picture_naming {
namespace {

using testing::NamingDisc;
using testing::SamePixels;
using Step = testing::UiHarness::Step;

gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The items' folder is made before the screen's session, which reads it first.
struct WithNamingDisc {
  explicit WithNamingDisc(const std::function<std::string(int)>& name) : naming_disc(name) {}
  NamingDisc naming_disc;
};

class Game10Session : protected WithNamingDisc, public testing::ScreenSession<TFgame10> {
 public:
  explicit Game10Session(const std::function<std::string(int)>& name = NamingDisc::ShortName)
      : WithNamingDisc(name), ScreenSession({naming_disc.path()}) {}

  const Question& question() { return screen->quiz().question(); }
  int CorrectSlot() { return question().correct_slot; }
  int WrongSlot() { return CorrectSlot() % kSlots + 1; }

  Step ClickAnswer(int slot) {
    const gfx::Point at = Middle(layout::kAnswers[static_cast<std::size_t>(slot - 1)]);
    return h.ui.Click(at.x, at.y);
  }
  Step ClickMarkBox(int slot) {
    const gfx::Point at = Middle(layout::kMarkBoxes[static_cast<std::size_t>(slot - 1)]);
    return h.ui.Click(at.x, at.y);
  }
  ui::Image& MarkBox(int slot) {
    std::string name = "mo";
    name += std::to_string(slot);
    return Get<ui::Image>(name.c_str());
  }
  // Whether mark box `slot` shows its rectangle of the mark sheet `sheet`.
  bool Marked(int slot, const char* sheet) {
    const ui::Image& box = MarkBox(slot);
    const ui::Image& marks = Get<ui::Image>(sheet);
    return box.has_picture() && marks.has_picture() &&
           SamePixels(box.picture(), {0, 0, box.width(), box.height()}, marks.picture(),
                      {box.left() - marks.left(), box.top() - marks.top()});
  }
  // The marks of the four boxes: "mm1", "mm2", "mm3" or "" for none.
  std::vector<std::string> Marks() {
    std::vector<std::string> marks;
    for (int slot = 1; slot <= kSlots; ++slot) {
      std::string mark;
      for (const char* sheet : {"mm1", "mm2", "mm3"}) {
        if (Marked(slot, sheet)) mark = sheet;
      }
      if (mark.empty() && MarkBox(slot).has_picture()) mark = "?";
      marks.push_back(mark);
    }
    return marks;
  }
  std::vector<std::string> Counters() { return {Caption("ln1"), Caption("ln2"), Caption("ln3")}; }
  // Whether the question picture shows a plain picture of `colour`, `width` pixels wide.
  bool PictureShows(gfx::Pixel colour, int width) {
    const gfx::Bitmap& picture = Get<ui::Image>("m2").picture();
    return picture.width() == width && NamingDisc::Near(picture.at(width / 2, 2), colour);
  }
  bool ShowsQuestionOf(int item) { return PictureShows(NamingDisc::QuestionColour(item), 16); }
  bool ShowsAnswerOf(int item) { return PictureShows(NamingDisc::AnswerColour(item), 8); }
  std::vector<std::string> AnswerCaptions() {
    return {Caption("la1"), Caption("la2"), Caption("la3"), Caption("la4")};
  }
  std::vector<std::string> NamesOf(const Question& q) {
    std::vector<std::string> names;
    for (int item : q.slots) names.push_back(NamingDisc::ShortName(item));
    return names;
  }
};

// The marks after an answer, by slot.
std::vector<std::string> MarksAfter(int clicked, int correct) {
  std::vector<std::string> marks(kSlots);
  if (clicked == correct) {
    marks[static_cast<std::size_t>(clicked - 1)] = "mm2";
  } else {
    marks[static_cast<std::size_t>(clicked - 1)] = "mm1";
    marks[static_cast<std::size_t>(correct - 1)] = "mm3";
  }
  return marks;
}

const std::vector<std::string> kNoMarks(kSlots);

TEST(Game10ScreenTest, TheFirstQuestionIsReadyWhenTheScreenShows) {
  Game10Session t;
  Question first;
  std::vector<std::string> captions;
  bool picture = false;
  t.Play({[&] {
    first = t.question();
    captions = t.AnswerCaptions();
    picture = t.ShowsQuestionOf(first.item);
  }});
  EXPECT_TRUE(t.Effects().empty()) << "the quiz starts silently";
  EXPECT_EQ(t.screen->quiz().phase(), NamingQuiz::Phase::kArmed);
  EXPECT_EQ(first.slots[static_cast<std::size_t>(first.correct_slot - 1)], first.item);
  EXPECT_EQ(captions, t.NamesOf(first));
  EXPECT_TRUE(picture) << "the item's question picture, \"s\" + its picture number";
  EXPECT_EQ(t.Counters(), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(t.Caption("lt1"), "") << "the seconds show from the first tick";
  EXPECT_EQ(t.Marks(), kNoMarks);
  EXPECT_EQ(t.Get("m2").bounds(), layout::kPicture);
}

// A click on an answer or on the mark box beside it: the marks, the effect, the answer
// picture and the counters.
TEST(Game10ScreenTest, AnAnswerOrItsMarkBoxIsMarkedCountedAndShowsTheAnswerPicture) {
  for (const bool on_the_mark_box : {false, true}) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      SCOPED_TRACE(on_the_mark_box ? "mark box" : "answer");
      SCOPED_TRACE(slot);
      Game10Session t;
      int correct = 0, item = 0;
      t.Play({t.h.ui.Wait(100),
              [&] {
                correct = t.CorrectSlot();
                item = t.question().item;
              },
              on_the_mark_box ? t.ClickMarkBox(slot) : t.ClickAnswer(slot), t.h.ui.Wait(10)});
      const bool right = slot == correct;
      EXPECT_EQ(t.Effects(), (std::vector<std::string>{right ? "effect 57" : "effect 58"}));
      EXPECT_EQ(t.Marks(), MarksAfter(slot, correct));
      EXPECT_TRUE(t.ShowsAnswerOf(item)) << "the answer picture, \"l\" + the picture number, stretched";
      EXPECT_EQ(t.Counters(), (std::vector<std::string>{"1", right ? "0" : "1", right ? "1" : "0"}));
      EXPECT_EQ(t.screen->quiz().phase(), NamingQuiz::Phase::kPausing);
    }
  }
}

TEST(Game10ScreenTest, ClicksAfterTheAnswerAndDuringThePauseChangeNothing) {
  Game10Session t;
  std::vector<std::string> marks;
  std::vector<Step> steps{t.h.ui.Wait(100), [&] { t.h.ClearLog(); },
                          [&] { t.ClickAnswer(t.WrongSlot())(); }, t.h.ui.Wait(10),
                          [&] { marks = t.Marks(); }};
  for (int slot = 1; slot <= kSlots; ++slot) {
    steps.push_back(t.ClickAnswer(slot));
    steps.push_back(t.ClickMarkBox(slot));
    steps.push_back(t.h.ui.Wait(900));
  }
  t.Play(steps);
  EXPECT_EQ(t.Effects(), (std::vector<std::string>{"effect 58"}));
  EXPECT_EQ(t.Marks(), marks);
  EXPECT_EQ(t.Counters(), (std::vector<std::string>{"1", "1", "0"}));
  EXPECT_EQ(t.screen->quiz().phase(), NamingQuiz::Phase::kPausing);
}

// The answer picture and the marks stay five seconds; then effect 56 and the next
// question, whose countdown shows from its own first second.
TEST(Game10ScreenTest, FiveSecondsAfterAnAnswerTheNextQuestionComes) {
  Game10Session t;
  Question first, next;
  std::vector<std::string> marks_before, effects_before, captions, seconds;
  bool answer_shown_before = false, next_picture = false;
  t.Play({t.h.ui.Wait(2500), [&] { t.h.ClearLog(); }, [&] {
            first = t.question();
            t.ClickAnswer(t.CorrectSlot())();
          },
          t.h.ui.Wait(4990),
          [&] {
            marks_before = t.Marks();
            effects_before = t.Effects();
            answer_shown_before = t.ShowsAnswerOf(first.item);
          },
          t.h.ui.Wait(20),
          [&] {
            next = t.question();
            captions = t.AnswerCaptions();
            next_picture = t.ShowsQuestionOf(next.item);
            seconds.push_back(t.Caption("lt1"));
          },
          t.h.ui.Wait(1000), [&] { seconds.push_back(t.Caption("lt1")); }});
  EXPECT_EQ(marks_before, MarksAfter(first.correct_slot, first.correct_slot));
  EXPECT_EQ(effects_before, (std::vector<std::string>{"effect 57"}));
  EXPECT_TRUE(answer_shown_before);
  EXPECT_EQ(t.Effects(), (std::vector<std::string>{"effect 57", "effect 56"}));
  EXPECT_EQ(t.Marks(), kNoMarks);
  EXPECT_NE(next.item, first.item) << "every item once before any comes again";
  EXPECT_TRUE(next_picture);
  EXPECT_EQ(captions, t.NamesOf(next));
  EXPECT_EQ(seconds, (std::vector<std::string>{"29", "30"})) << "the old seconds stay until the first tick";
  EXPECT_EQ(t.screen->quiz().phase(), NamingQuiz::Phase::kArmed);
  EXPECT_EQ(t.Counters(), (std::vector<std::string>{"1", "0", "1"}));
}

// Effect 4 as the countdown shows 8, effect 5 as it shows 2; the tick that shows 0 loses
// the question by time: effect 59, a wrong answer counted, no mark, no answer picture, no
// pause: the next question comes at once.
TEST(Game10ScreenTest, TheCountdownWarnsAtEightAndTwoAndRunsOutAfterShowingNought) {
  Game10Session t;
  struct Moment {
    std::string seconds;
    std::vector<std::string> effects;
  };
  std::vector<Moment> moments;
  const auto note = [&] { moments.push_back({t.Caption("lt1"), t.Effects()}); };
  Question first, next;
  bool next_picture = false, pausing = true;
  t.Play({[&] { first = t.question(); }, t.h.ui.Wait(22990), note, t.h.ui.Wait(20), note, t.h.ui.Wait(5980), note,
          t.h.ui.Wait(20), note, t.h.ui.Wait(1980), note, t.h.ui.Wait(20),
          [&] {
            note();
            next = t.question();
            next_picture = t.ShowsQuestionOf(next.item);
            pausing = t.Get<ui::Timer>("Timer2").running();
          },
          t.h.ui.Wait(1000), note});
  using E = std::vector<std::string>;
  ASSERT_EQ(moments.size(), 7u);
  EXPECT_EQ(moments[0].seconds, "9");
  EXPECT_EQ(moments[0].effects, E{});
  EXPECT_EQ(moments[1].seconds, "8");
  EXPECT_EQ(moments[1].effects, E{"effect 4"});
  EXPECT_EQ(moments[2].seconds, "3");
  EXPECT_EQ(moments[3].seconds, "2");
  EXPECT_EQ(moments[3].effects, (E{"effect 4", "effect 5"}));
  EXPECT_EQ(moments[4].seconds, "1");
  EXPECT_EQ(moments[4].effects, (E{"effect 4", "effect 5"})) << "no time-out while 1 shows";
  EXPECT_EQ(moments[5].seconds, "0");
  EXPECT_EQ(moments[5].effects, (E{"effect 4", "effect 5", "effect 59"}));
  EXPECT_EQ(moments[6].seconds, "30") << "the next question's countdown";
  EXPECT_EQ(moments[6].effects, moments[5].effects) << "no pause, so no effect 56";
  EXPECT_EQ(t.Counters(), (std::vector<std::string>{"1", "1", "0"}));
  EXPECT_EQ(t.Marks(), kNoMarks);
  EXPECT_NE(next.item, first.item);
  EXPECT_TRUE(next_picture) << "no answer picture after a time-out";
  EXPECT_FALSE(pausing);
}

TEST(Game10ScreenTest, AnAnswerWiderThanItsLabelGoesOnTwoLines) {
  // 26 bytes of 7 pixels in a label of 146: the first word in reading order, at the left
  // end, goes to the second line; the rest is 140 pixels wide.
  Game10Session t([](int item) {
    std::string name = "alpha beta gamma delta ";
    name += NamingDisc::ShortName(item);
    return name;
  });
  std::string expected;
  t.Play({[&] {
    expected = "beta gamma delta ";
    expected += NamingDisc::ShortName(t.question().slots[0]);
    expected += "\r\nalpha ";
  }});
  EXPECT_EQ(t.Caption("la1"), expected);
  EXPECT_EQ(t.Get<ui::Label>("la1").Lines().size(), 2u);
}

// Once a second the countdown shows its new value; nothing else on the desktop is composed.
TEST(Game10ScreenTest, ATickOfTheCountdownRecomposesOnlyTheSeconds) {
  Game10Session t;
  t.h.ui.backend.SetShowsPictures(true);
  std::vector<std::vector<gfx::Rect>> shown;
  std::vector<std::string> seconds;
  std::vector<Step> steps{t.h.ui.Wait(1500)};
  for (int tick = 0; tick < 3; ++tick) {
    steps.push_back(t.h.ui.Wait(1000));
    steps.push_back([&] {
      t.h.ui.app.Repaint();
      shown.push_back(t.h.ui.backend.last_changed());
      seconds.push_back(t.Caption("lt1"));
    });
  }
  t.Play(steps);
  EXPECT_EQ(seconds, (std::vector<std::string>{"29", "28", "27"}));
  for (const auto& rects : shown) {
    ASSERT_FALSE(rects.empty());
    for (const gfx::Rect& r : rects) EXPECT_EQ(layout::kSeconds.Intersect(r), r);
  }
}

}  // namespace
}  // namespace varendal::games::picture_naming
