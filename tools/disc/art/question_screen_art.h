#pragma once

#include <array>
#include <filesystem>

#include "platform/gfx/rect.h"

#include "tools/disc/art/lettering.h"

namespace varendal::disc {

// The artwork of the one-player question screen ("art/TFRM12/"), drawn to the places of
// competition/competition_layout.h's unit12: the background m1 with the plates of the
// question and the answers, the plain answer buttons, the clock, the progress track, the
// skip card, the score board's and the character's frames; the strips of the buttons' looks
// mm1..mm4 (lit, correct, wrong, right answer), the full progress bar m66, the lit skip card
// Image1, the score board Image2, room 4's decoration Image3 and the exit pair out1/out2.
void BuildQuestionScreenArt(art::Lettering& lettering, const std::filesystem::path& folder);

// The two-player question screen's artwork ("art/TFRM122/"): the same recipe over unit122's
// question, answers and buttons, with the score board named Image3 and room 4's decoration
// Image4, and the players' turn markers ml1 and ml2.
void BuildTwoPlayerQuestionScreenArt(art::Lettering& lettering, const std::filesystem::path& folder);

// Where a question screen's question, answers and buttons lie, and the names of its score
// board's and decoration's pictures.
struct QuestionScreenPlaces {
  gfx::Rect question;
  std::array<gfx::Rect, 3> answers;
  std::array<gfx::Rect, 3> buttons;
  const char* score_board;
  const char* decoration;
};

}  // namespace varendal::disc
