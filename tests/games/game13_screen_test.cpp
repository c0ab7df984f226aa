/*
 * Tests the two screens of picture pairs inside the test process: the game board of one item, and
 * the chooser that opens it. Steps are queued and run in order, and since the cards are placed at
 * random, steps that need a certain pair look up its position in the running game at the moment
 * they run. Card pictures are checked by comparing pixels with the larger picture they are cut
 * from. Timing is checked by looking just before and right at the moment of a change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/pack_bitmap.h"
#include "games/picture_pairs/game13.h"
#include "games/picture_pairs/game13_layout.h"
#include "games/picture_pairs/game13b.h"
#include "games/picture_pairs/game13b_layout.h"
#include "games/picture_pairs/item_pictures.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/timer.h"
#include "tests/support/screen_harness.h"

namespace varendal::games::picture_pairs {
namespace {

using testing::SamePixels;
using Step = testing::UiHarness::Step;

// The item the board is opened on; the tests load its faces, backs and title from the packs
// themselves to compare with the screen.
constexpr int kItem = 3;

// The middle of the card at a position, on the desktop (the screen covers it).
gfx::Point CardCentre(int position) {
  // The rectangle is relative to the board panel, so the panel's corner has to be added.
  const gfx::Rect r = CardRect(position);
  return {board_layout::kBoardPanel.left + r.left + r.width / 2, board_layout::kBoardPanel.top + r.top + r.height / 2};
}
gfx::Point Middle(const gfx::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// Gives 0 for a line that is no effect, which lies outside each range the tests check. The number
// begins after the seven characters of "effect ".
int EffectNumber(const std::string& line) { return line.rfind("effect ", 0) == 0 ? std::stoi(line.substr(7)) : 0; }

// The game screen of one item, opened as the chooser opens it.
class Game13bTest : public ::testing::Test, protected testing::ScreenSession<Tfgame13b> {
 protected:
  // Puts two steps ahead of the caller's, so their order is open, wait, then the test's own. The
  // screen pointer is set by the first of them and must not be used before it has run.
  void PlayItem(std::vector<Step> steps) {
    steps.insert(steps.begin(), [this] {
      h.shell.OpenedFromMenu = true;
      screen = &h.ui.app.CreateForm<Tfgame13b>(h.shell, kItem);
      screen->Show();
    });
    // The first game comes 10 ms after the screen opens.
    steps.insert(steps.begin() + 1, h.ui.Wait(20));
    h.ui.Run(std::move(steps));
  }

  Step ClickCard(int position) {
    return [this, position] {
      const gfx::Point at = CardCentre(position);
      // Click makes a step, and the trailing call carries it out at once, inside the step that is
      // already running.
      h.ui.Click(at.x, at.y)();
    };
  }
  // A click on card 1 or 2 of pair j, where the game placed it.
  Step ClickPairCard(int j, int card) {
    // The position is looked up inside the lambda because the cards are not yet placed when the
    // test builds its list.
    return [this, j, card] { ClickCard(card == 1 ? First(j) : Second(j))(); };
  }
  // The two cards of pair j.
  int First(int j) { return screen->game().placement().first.at(static_cast<std::size_t>(j - 1)); }
  // Pairs count from 1 in these tests and from 0 in the placement, so pair 8 is at index 7.
  int Second(int j) { return screen->game().placement().second.at(static_cast<std::size_t>(j - 1)); }

  // Whether a card shows the face that its position holds in the game (its rectangle of m2).
  bool ShowsFace(int position) {
    const ui::Image& card = screen->card(position);
    // A face-down card has no picture of its own, so this is both the answer for it and the guard
    // for the comparison below.
    if (!card.has_picture()) return false;
    const gfx::Rect at = CardRect(position);
    return SamePixels(card.picture(), {0, 0, kCardWidth, kCardHeight}, Get<ui::Image>("m2").picture(), {at.left, at.top});
  }
  // Joins the captions of the two labels as they are, without padding: the start reads 2:30 and
  // the end 0:0.
  std::string Clock() { return Caption("TL1") + Caption("TL2"); }
  std::vector<int> EffectNumbers() {
    std::vector<int> numbers;
    for (const std::string& e : Effects()) numbers.push_back(EffectNumber(e));
    return numbers;
  }
};

TEST_F(Game13bTest, TheFirstGameComesSilentlyWithEveryCardFaceDownAndTheItemsPictures) {
  bool faces_arranged = false;
  PlayItem({[&] {
              // Card 1 of pair j shows piece 2j-1 of the item's faces, card 2 piece 2j.
              const gfx::Bitmap faces = LoadItemPicture(h.shell.store(), kFacesPack, kItem);
              const gfx::Bitmap& m2 = Get<ui::Image>("m2").picture();
              faces_arranged = true;
              for (int j = 1; j <= kPairs; ++j) {
                for (int card = 1; card <= 2; ++card) {
                  const gfx::Rect at = CardRect(card == 1 ? First(j) : Second(j));
                  // For pair 3 this gives piece 5 for card 1 and piece 6 for card 2. The piece's
                  // own rectangle says where it lies in the unshuffled faces.
                  const gfx::Rect piece = CardRect(2 * j - 2 + card);
                  faces_arranged = faces_arranged && SamePixels(m2, at, faces, {piece.left, piece.top});
                }
              }
            },
            h.ui.Wait(1000)});
  EXPECT_EQ(Count("open Tfgame13b"), 1);
  EXPECT_TRUE(Effects().empty()) << "no new-game effect for the first game";
  EXPECT_TRUE(screen->game().running());
  EXPECT_TRUE(faces_arranged);
  for (int position = 1; position <= kCards; ++position) {
    EXPECT_FALSE(screen->card(position).has_picture()) << position;
    EXPECT_TRUE(screen->game().Playable(position)) << position;
  }
  const gfx::Bitmap backs = LoadItemPicture(h.shell.store(), kBacksPack, kItem);
  EXPECT_EQ(Get<ui::Image>("m1").picture(), backs);
  gfx::Bitmap title;
  content::LoadPackBitmap(h.shell.store(), kTitlePack, ItemResourceName(kItem), title);
  EXPECT_EQ(Get<ui::Image>("Image2").picture(), title);
  // The game comes 10 ms after the opening, so the 20 and 1000 ms waited put this look 1010 ms
  // into it.
  EXPECT_EQ(Clock(), "2:30") << "a second after the start";
}

TEST_F(Game13bTest, TwoCardsThatDifferTurnBackHalfASecondLaterAndAPairStaysOpen) {
  int other = 0;
  bool both_shown = false, shown_at_499 = false, covered = false;
  std::vector<int> effects_at_499, effects_at_500;
  PlayItem({ClickCard(1), [&] {
              // A card of another pair than card 1's.
              other = screen->game().placement().PairAt(1) == screen->game().placement().PairAt(2) ? 3 : 2;
              ClickCard(other)();
            },
            [&] { both_shown = ShowsFace(1) && ShowsFace(other); }, h.ui.Wait(499), [&] {
              // Looks 1 ms before the half second is up: both faces still show and the mismatch
              // effect has not sounded. The next look, 1 ms later, finds both changes made.
              effects_at_499 = EffectNumbers();
              shown_at_499 = ShowsFace(1) && ShowsFace(other);
            },
            h.ui.Wait(1), [&] {
              effects_at_500 = EffectNumbers();
              covered = !screen->card(1).has_picture() && !screen->card(other).has_picture();
              // From here the log holds pair 4 alone. That pair may include one of the cards just
              // turned back, so it also relies on them being in play again.
              h.ClearLog();
            },
            ClickPairCard(4, 1), ClickPairCard(4, 2), h.ui.Wait(500)});
  EXPECT_TRUE(both_shown);
  EXPECT_TRUE(shown_at_499);
  EXPECT_EQ(effects_at_499, (std::vector<int>{kTurnEffect, kTurnEffect}));
  EXPECT_EQ(effects_at_500, (std::vector<int>{kTurnEffect, kTurnEffect, kMismatchEffect}));
  EXPECT_TRUE(covered);
  EXPECT_TRUE(screen->game().Playable(1)) << "the first card is in play again";
  // The two cards of one pair: effect 53, both stay open and out of play.
  EXPECT_EQ(EffectNumbers(), (std::vector<int>{kTurnEffect, kTurnEffect, kMatchEffect}));
  EXPECT_TRUE(ShowsFace(First(4)));
  EXPECT_TRUE(ShowsFace(Second(4)));
  EXPECT_FALSE(screen->game().Playable(First(4)));
  EXPECT_FALSE(screen->game().Playable(Second(4)));
}

TEST_F(Game13bTest, TheOpenCardAgainAndAThirdCardDuringTheComparisonDoNothing) {
  int third = 0;
  // The second click falls on the card already open. Timer1 standing still shows that it was not
  // taken as the second card of a comparison.
  PlayItem({ClickPairCard(1, 1), ClickPairCard(1, 1), [&] { EXPECT_FALSE(screen->FindAs<ui::Timer>("Timer1")->running()); },
            ClickPairCard(2, 1), [&] {
              third = First(3);
              ClickCard(third)();
            },
            h.ui.Wait(600)});
  // Two turns and one mismatch come from the first cards of pairs 1 and 2. The card of pair 3 was
  // clicked within their half second and is still in play afterwards.
  EXPECT_EQ(Count("effect 54"), 2) << "the open card again and the third card turn nothing";
  EXPECT_EQ(Count("effect 55"), 1);
  EXPECT_FALSE(screen->card(third).has_picture());
  EXPECT_TRUE(screen->game().Playable(third));
}

TEST_F(Game13bTest, ANewGameDuringTheComparisonIsIgnoredAndALaterOneStartsAfresh) {
  const gfx::Point new_game = Middle(board_layout::kNewGameArea);
  Placement during, before;
  // The first request comes while two cards are being compared and must leave the placement as it
  // was. The second comes with a single card of pair 5 open, when nothing is being compared, and
  // is carried out.
  PlayItem({[&] { before = screen->game().placement(); }, ClickPairCard(1, 1), ClickPairCard(2, 1),
            h.ui.Click(new_game.x, new_game.y), [&] { during = screen->game().placement(); }, h.ui.Wait(500),
            ClickPairCard(5, 1), [&] { h.ClearLog(); }, h.ui.Click(new_game.x, new_game.y), h.ui.Wait(1000)});
  EXPECT_EQ(during.first, before.first);
  EXPECT_EQ(during.second, before.second);
  // Comparing the whole list shows that nothing else sounded, neither a turn nor a late mismatch
  // from the game before.
  EXPECT_EQ(EffectNumbers(), std::vector<int>{kNewGameEffect}) << "the later request plays the new-game effect";
  for (int position = 1; position <= kCards; ++position) {
    EXPECT_FALSE(screen->card(position).has_picture()) << position;
    EXPECT_TRUE(screen->game().Playable(position)) << position;
  }
  EXPECT_EQ(Clock(), "2:30") << "the clock starts again";
}

TEST_F(Game13bTest, AllEightPairsWinWithASuccessEffectAndMessage22AndTheClockStops) {
  std::vector<Step> steps;
  for (int j = 1; j <= kPairs; ++j) {
    steps.push_back(ClickPairCard(j, 1));
    steps.push_back(ClickPairCard(j, 2));
    steps.push_back(h.ui.Wait(500));
  }
  std::string clock_at_win;
  steps.push_back([&] {
    // Read while the message is still open. The 3 s waited after it is closed would take seconds
    // off a clock that still ran.
    clock_at_win = Clock();
    EXPECT_TRUE(CloseMessageBox());
  });
  steps.push_back(h.ui.Wait(3000));
  PlayItem(std::move(steps));
  const std::vector<int> effects = EffectNumbers();
  ASSERT_GE(effects.size(), 2u);
  // The last pair sounds its match first and then the success effect, one of 6 to 15, so these are
  // the last two in the list.
  EXPECT_EQ(effects[effects.size() - 2], kMatchEffect);
  EXPECT_GE(effects.back(), 6);
  EXPECT_LE(effects.back(), 15);
  EXPECT_EQ(Count("message1 22"), 1);
  EXPECT_EQ(Count("effect 53"), kPairs);
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Clock(), clock_at_win) << "the clock stands still after the win";
  for (int position = 1; position <= kCards; ++position) EXPECT_TRUE(ShowsFace(position)) << position;
}

TEST_F(Game13bTest, TimeRunsOutWithItsEffectsAndMessage21AndNoCardTurnsAfter) {
  std::vector<std::string> events;
  // 151 s is one more than the 2:30 of a game. The events are copied before the log is cleared,
  // which leaves the log to the two clicks that follow.
  PlayItem({h.ui.Wait(151000), [&] {
              events = h.Events();
              EXPECT_TRUE(CloseMessageBox());
              h.ClearLog();
            },
            ClickCard(1), ClickCard(2), h.ui.Wait(600)});
  // Gives the place of a line in the copied events, or the end if it is missing. The assertions
  // below rule out the end before places are compared or read.
  const auto at = [&](const std::string& line) { return std::find(events.begin(), events.end(), line); };
  ASSERT_NE(at("effect 4"), events.end()) << "ten seconds left";
  ASSERT_NE(at("effect 5"), events.end()) << "one second left";
  const auto message = at("message1 21");
  ASSERT_NE(message, events.end());
  EXPECT_LT(at("effect 4"), at("effect 5"));
  // The line right before the message must be the failure effect; any other kind of line gives 0
  // and fails the lower bound.
  const int failure = EffectNumber(*(message - 1));
  EXPECT_GE(failure, 16);
  EXPECT_LE(failure, 25);
  EXPECT_TRUE(Effects().empty()) << "no card turns after the time ran out";
  EXPECT_FALSE(screen->card(1).has_picture());
  EXPECT_FALSE(screen->game().running());
  EXPECT_EQ(Clock(), "0:0");
}

TEST_F(Game13bTest, TheHandShowsOverAFaceDownCardInPlayOnly) {
  // Both start at -1, which neither expectation accepts, so a look that never happened is noticed.
  int face_down = -1, open = -1;
  const gfx::Point a = CardCentre(1), b = CardCentre(2);
  // After the click the pointer goes to card 2 and back, so the second look comes with the pointer
  // newly on the open card.
  PlayItem({h.ui.Move(a.x, a.y), [&] { face_down = screen->card(1).cursor(); }, ClickCard(1), h.ui.Move(b.x, b.y),
            h.ui.Move(a.x, a.y), [&] { open = screen->card(1).cursor(); }});
  EXPECT_EQ(face_down, 2);
  EXPECT_EQ(open, 0);
}

class Game13Test : public ::testing::Test, protected testing::ScreenSession<Tfgame13> {
 protected:
  const gfx::Bitmap& Preview() { return Get<ui::Image>("ma").picture(); }
  // Loads the preview afresh from the pack, so the screen's picture is compared with the source
  // and not with itself.
  gfx::Bitmap PackPreview(int item) {
    gfx::Bitmap preview;
    content::LoadPackBitmap(h.shell.store(), kPreviewPack, ItemResourceName(item), preview);
    return preview;
  }
  // Whether a cell shows its rectangle of the lit grid.
  bool Lit(int item) {
    // A lit cell carries the part of m33 at its own place in the grid, and an unlit one has no
    // picture. One that shows another cell's part does not count as lit.
    const ui::Image& cell = screen->cell(item);
    const ui::Image& grid = Get<ui::Image>("m33");
    return cell.has_picture() && SamePixels(cell.picture(), {0, 0, cell.width(), cell.height()}, grid.picture(),
                                            {cell.left() - grid.left(), cell.top() - grid.top()});
  }
};

TEST_F(Game13Test, ACellUnderThePointerLightsUpAndShowsItsItemsPreview) {
  // Cell takes the column and then the row, and items count down the columns, five numbers to
  // each: column 2 begins with item 6. Number 12 is not used, so the cell above the centre holds
  // 13.
  const gfx::Point first = Middle(chooser_layout::Cell(1, 1));
  const gfx::Point beside = Middle(chooser_layout::Cell(2, 1));
  const gfx::Point above_centre = Middle(chooser_layout::Cell(3, 2));
  const gfx::Point ground{20, 450};
  bool first_lit = false, first_preview = false, second_only = false, second_preview = false, thirteen = false;
  Play({h.ui.Move(first.x, first.y), [&] {
          first_lit = Lit(1);
          first_preview = Preview() == PackPreview(1);
        },
        h.ui.Move(beside.x, beside.y), [&] {
          // Three things must agree: the new cell is lit, the old one has lost its picture, and
          // the screen's own record of the lit cell points to the new one.
          second_only = Lit(6) && !screen->cell(1).has_picture() && screen->lit_cell() == &screen->cell(6);
          second_preview = Preview() == PackPreview(6);
        },
        h.ui.Move(above_centre.x, above_centre.y), [&] { thirteen = Lit(13) && Preview() == PackPreview(13); },
        h.ui.Move(ground.x, ground.y)});
  EXPECT_TRUE(first_lit);
  EXPECT_TRUE(first_preview);
  EXPECT_TRUE(second_only) << "straight from one cell to the next, only the second is lit";
  EXPECT_TRUE(second_preview);
  EXPECT_TRUE(thirteen) << "item 13 lies above the centre";
  // Read after the last move, to a point off the grid, which must undo both the light and the
  // preview.
  EXPECT_FALSE(screen->lit_cell());
  EXPECT_FALSE(screen->cell(13).has_picture());
  EXPECT_FALSE(Get<ui::Image>("ma").has_picture()) << "the background clears the preview";
}

TEST_F(Game13Test, TheGridHoldsTheTwentyFourItemsAroundAFixedCentre) {
  Play({});
  for (int item : Items()) EXPECT_EQ(screen->cell(item).tag, item);
  EXPECT_FALSE(screen->Find("cell12"));
  const gfx::Rect centre = chooser_layout::Cell(3, 3);
  // Looks through the screen's children by name, so a cell placed on the centre would be found
  // whatever its number.
  for (const auto& child : screen->children()) {
    if (child->name().rfind("cell", 0) == 0) {
      EXPECT_FALSE(child->bounds() == centre) << child->name();
    }
  }
}

TEST_F(Game13Test, ACellOpensTheGameOnItsItemOverTheChooser) {
  // Column 4, row 2: three columns of five numbers come before it, so this is item 17.
  const gfx::Point cell = Middle(chooser_layout::Cell(4, 2));
  Tfgame13b* game = nullptr;
  // The cast gives null if another form is on top, which the assertion below catches before the
  // pointer is used. The wait covers the 10 ms until the first game comes.
  Play({h.ui.Click(cell.x, cell.y), h.ui.Wait(20), [&] { game = dynamic_cast<Tfgame13b*>(h.ui.app.TopForm()); }});
  ASSERT_TRUE(game);
  EXPECT_EQ(game->item(), 17);
  EXPECT_EQ(Count("effect 31"), 1);
  EXPECT_EQ(Count("effect 3"), 0) << "the first game is silent from the chooser too";
  EXPECT_FALSE(screen->released()) << "the chooser stays open beneath";
  EXPECT_TRUE(game->game().running());
}

TEST_F(Game13Test, EscapeLeavesTheChooser) {
  Play({h.ui.Key(ui::keys::kEscape), h.ui.Wait(10)});
  EXPECT_EQ(Count("effect 1"), 1);
  EXPECT_EQ(Count("close Tfgame13"), 1);
}

}  // namespace
}  // namespace varendal::games::picture_pairs
