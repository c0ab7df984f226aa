#pragma once

#include <filesystem>

#include "tools/disc/art/lettering.h"

namespace varendal::disc {

// The artwork of the one-player question screen ("art/TFRM12/"), drawn to the places of
// competition/competition_layout.h's unit12: the background m1 with the plates of the
// question and the answers, the plain answer buttons, the clock, the progress track, the
// skip card, the score board's and the character's frames; the strips of the buttons' looks
// mm1..mm4 (lit, correct, wrong, right answer), the full progress bar m66, the lit skip card
// Image1, the score board Image2, room 4's decoration Image3 and the exit pair out1/out2.
void BuildQuestionScreenArt(art::Lettering& lettering, const std::filesystem::path& folder);

}  // namespace varendal::disc
