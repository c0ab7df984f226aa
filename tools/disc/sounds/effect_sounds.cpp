/*
 * Renders the recipes of the effect book one by one and writes each as a numbered wave file; a
 * failed write throws and ends the run.
 */
#include "tools/disc/sounds/effect_sounds.h"

#include <string>

#include "tools/disc/sounds/effect_recipes.h"
#include "tools/disc/sounds/synth.h"
#include "tools/disc/sounds/wave_writer.h"

namespace varendal::disc {

void BuildEffectSounds(const std::filesystem::path& disc) {
  const std::filesystem::path folder = disc / "wave";
  std::filesystem::create_directories(folder);
  for (const auto& [number, make] : Effects()) {
    // The rate must be the synthesizer's own, or pitch and speed would change.
    WriteWave(folder / ("wave" + std::to_string(number) + ".wav"),
              WaveFormat{.channels = 1, .rate = synth::kRate, .bits = 16}, make());
  }
}

}  // namespace varendal::disc
