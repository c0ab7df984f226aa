// varendal-disc OUTDIR: builds the sample disc into OUTDIR.
#include <exception>
#include <iostream>

#include "tools/disc/sample_disc.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: varendal-disc OUTDIR\n";
    return 2;
  }
  try {
    varendal::disc::BuildSampleDisc(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "varendal-disc: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
