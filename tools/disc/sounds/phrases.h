#pragma once

#include <cstdint>
#include <initializer_list>

#include "tools/disc/sounds/synth.h"

// Musical shorthand over the synthesizer: notes by MIDI number in a voice.
namespace varendal::disc::synth {

// Notes one after another, `step` seconds apart, in `voice` (its timbre, gain, length,
// decay); the last note lasts `last` seconds when given. Returns when the last note starts.
double Melody(Sound& sound, const Tone& voice, double start, double step, std::initializer_list<double> notes,
              double last = 0);

// Notes struck together, or `strum` seconds apart.
void Chord(Sound& sound, const Tone& voice, double start, std::initializer_list<double> notes, double strum = 0);

// A short tick of high noise, brighter with a higher `highpass`.
void Click(Sound& sound, double start, double highpass, std::uint32_t seed, double gain = 1);

}  // namespace varendal::disc::synth
