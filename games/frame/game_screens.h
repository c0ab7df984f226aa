#pragma once

#include <array>
#include <string_view>

namespace varendal::games {

// What the frame differs in from one game screen to the next: the menu entry that opens it,
// its class, its help topic (its number is the screen's help context), its new-game area
// and the lit art behind it, its picture button, and whether it plays on the picture board.
struct GameScreenInfo {
  int entry;
  const char* screen_class;
  const char* help_topic;  // empty: no help button
  const char* new_game_area;
  const char* new_game_art;
  const char* picture_button;  // empty: none
  bool picture_board;
};

inline constexpr std::array<GameScreenInfo, 15> kGameScreens = {{
    {1, "TFgame1", "cs38", "Label6", "Image6", "Image4", true},
    {2, "Tfgame2", "", "labnew", "Image4", "", false},
    {3, "TFgame3", "cs06", "Label5", "Image2", "", false},
    {4, "TFgame4", "", "Label6", "Image24", "", false},
    {5, "TFgame5", "cs22", "Label6", "Image6", "", false},
    {6, "TFgame6", "cs34", "Label6", "Image6", "Image4", true},
    {7, "TFgame7", "cs42", "Label6", "Image6", "Image4", false},
    {8, "TFgame8", "", "Label2", "Image5", "", false},
    {9, "TFgame9", "cs18", "mn3", "Image5", "Image4", true},
    {10, "TFgame10", "", "", "", "", false},
    {11, "TFgame11", "cs26", "Label2", "mnew", "Image2", true},
    {12, "Tfgame12", "cs30", "Label2", "mnew", "Image2", true},
    {13, "Tfgame13", "cs02", "Label5", "Image3", "", false},
    {14, "TFgame14", "cs14", "Label6", "Image6", "", true},
    {15, "TFgame15", "cs10", "Label2", "Image2", "Image4", true},
}};

// The row of a menu entry (1 to 15).
constexpr const GameScreenInfo& GameScreenOf(int entry) { return kGameScreens.at(static_cast<std::size_t>(entry - 1)); }

}  // namespace varendal::games
