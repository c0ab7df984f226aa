#pragma once

#include <filesystem>

#include "platform/gfx/bitmap.h"

// The artwork of the reward films' two screens, drawn to the places of
// competition/film_layout.h.
namespace varendal::disc::art {

// The film prompt's background, 300 x 175: parchment in its gold rule, the film's number in
// a window of a strip of film (the film emblem), the green watch button under the watch hot
// spot and the red exit button under the decline.
gfx::Bitmap DrawFilmPrompt();

// The film screen's background, 320 x 261: the evening's dusk with a strip of film down
// either side, the gold frame round the film's panel, dark where no film shows yet, and the
// exit button under the exit hot spot.
gfx::Bitmap DrawFilmScreen();

// Both, as "Image1.png" of the prompt's folder ("art/Tfvidiob/") and of the film screen's
// ("art/TFvidio/").
void WriteFilmScreensArt(const std::filesystem::path& prompt_folder, const std::filesystem::path& screen_folder);

}  // namespace varendal::disc::art
