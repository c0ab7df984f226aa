// varendal-icon FOLDER NAME: draws the program's icon at every size into FOLDER/NxN/apps/NAME.png.
#include <exception>
#include <iostream>

#include "tools/disc/icon/program_icon.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: varendal-icon FOLDER NAME\n";
    return 2;
  }
  try {
    varendal::disc::WriteProgramIcons(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "varendal-icon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
