#include "tools/disc/sounds/effect_recipes.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc {
namespace {

using synth::Noise;
using synth::Sound;
using synth::Timbre;
using synth::Tone;

// Buttons are quieter than the sounds that reward a game.
constexpr double kButtonLevel = -4;
constexpr double kSignalLevel = -2;

// Tick and tock of a clock: a woodblock with a dry click on it.
void Tick(Sound& s, double start, double freq, std::uint32_t seed) {
  s.Add(Tone{.start = start, .length = 0.08, .freq = freq, .timbre = Timbre::kWood, .attack = 0.001, .decay = 0.018});
  synth::Click(s, start, 3000, seed, 0.4);
}

EffectSamples ExitJingle() {
  // A bright little tune in C over a plucked bass, ending on the full chord.
  Sound s;
  constexpr double kBeat = 0.14;
  const Tone lead{.length = 0.3, .timbre = Timbre::kMarimba, .gain = 0.8, .decay = 0.14};
  const Tone shine{.length = 0.3, .timbre = Timbre::kBell, .gain = 0.18, .decay = 0.1};
  struct Note {
    double beat;
    double midi;
    double beats;
  };
  constexpr Note kTune[] = {{0, 72, 1}, {1, 76, 1}, {2, 79, 1}, {3, 84, 2}, {5, 81, 1},
                            {6, 77, 1}, {7, 79, 2}, {9, 76, 1}, {10, 74, 1}};
  for (const Note& note : kTune) {
    for (Tone voice : {lead, shine}) {
      voice.start = note.beat * kBeat;
      voice.freq = synth::Hz(note.midi);
      voice.length = note.beats * kBeat + 0.15;
      s.Add(voice);
    }
  }
  const Tone bass{.length = 0.5, .timbre = Timbre::kPluck, .gain = 0.5, .decay = 0.2};
  synth::Melody(s, bass, 0, 5 * kBeat, {48, 53});
  synth::Melody(s, bass, 7 * kBeat, 0, {55});
  const double end = 11 * kBeat;
  synth::Chord(s, Tone{.length = 0.85, .timbre = Timbre::kMarimba, .gain = 2.4, .decay = 0.3}, end, {72, 76, 79, 84},
               0.012);
  synth::Chord(s, Tone{.length = 0.85, .timbre = Timbre::kBell, .gain = 0.5, .decay = 0.35}, end, {84, 88, 91});
  s.Add(Tone{.start = end, .length = 0.85, .freq = synth::Hz(48), .timbre = Timbre::kPluck, .gain = 0.6, .decay = 0.3});
  return s.Render(kSignalLevel);
}

}  // namespace

void AddInterfaceEffects(EffectBook& book) {
  book[1] = [] {  // leaving a screen: a soft pop falling away
    Sound s;
    s.Add(Tone{.length = 0.14, .freq = 700, .end_freq = 280, .decay = 0.05});
    synth::Click(s, 0, 3000, 1, 0.25);
    return s.Render(kButtonLevel);
  };
  book[2] = [] {  // help: a questioning step up
    Sound s;
    synth::Melody(s, Tone{.length = 0.25, .timbre = Timbre::kMarimba, .decay = 0.12}, 0, 0.11, {81, 88});
    return s.Render(kButtonLevel);
  };
  book[3] = [] {  // a new game, the score table: a click and a rising blip
    Sound s;
    synth::Click(s, 0, 2500, 3, 0.5);
    s.Add(Tone{.start = 0.01, .length = 0.12, .freq = 520, .end_freq = 1040, .gain = 0.6, .decay = 0.06});
    s.Add(Tone{.start = 0.08, .length = 0.22, .freq = synth::Hz(84), .timbre = Timbre::kMarimba, .decay = 0.08});
    return s.Render(kButtonLevel);
  };
  book[4] = [] {  // time is running low: tick, tock
    Sound s;
    Tick(s, 0, 1250, 4);
    Tick(s, 0.2, 930, 5);
    return s.Render(kSignalLevel);
  };
  book[5] = [] {  // time is out: three quick ticks and a low gong
    Sound s;
    for (int i = 0; i < 3; ++i) Tick(s, 0.11 * i, 1250, static_cast<std::uint32_t>(50 + i));
    synth::Chord(s, Tone{.length = 0.7, .timbre = Timbre::kBell, .gain = 2, .decay = 0.25}, 0.36, {52, 59});
    return s.Render(kSignalLevel);
  };
  book[26] = [] {  // a screen opens: an airy rise ending in a pop
    Sound s;
    s.Add(Noise{.length = 0.22, .gain = 1.5, .lowpass = 400, .end_lowpass = 5000, .attack = 0.12, .seed = 26});
    s.Add(Tone{.start = 0.17, .length = 0.1, .freq = 600, .end_freq = 900, .gain = 0.5, .decay = 0.03});
    return s.Render(kButtonLevel);
  };
  book[28] = [] {  // to the next room: a whoosh
    Sound s;
    s.Add(Noise{.length = 0.45, .lowpass = 300, .end_lowpass = 2800, .attack = 0.22, .decay = 0.15, .seed = 28});
    return s.Render(kButtonLevel);
  };
  book[29] = [] {  // about the series: two glass notes
    Sound s;
    synth::Melody(s, Tone{.length = 0.4, .timbre = Timbre::kGlass, .decay = 0.15}, 0, 0.13, {79, 86});
    return s.Render(kButtonLevel);
  };
  book[31] = [] {  // the picture button: a camera shutter
    Sound s;
    synth::Click(s, 0, 2000, 31, 1);
    synth::Click(s, 0.07, 1500, 32, 0.8);
    s.Add(Tone{.length = 0.05, .freq = 1800, .gain = 0.2, .decay = 0.01});
    return s.Render(kButtonLevel);
  };
  book[33] = [] {  // start the questions: up and away
    Sound s;
    synth::Melody(s, Tone{.length = 0.12, .timbre = Timbre::kSoftSquare, .gain = 0.7, .decay = 0.08}, 0, 0.08,
                  {72, 79, 84}, 0.42);
    return s.Render(kSignalLevel);
  };
  book[34] = [] {  // one or two players
    Sound s;
    synth::Melody(s, Tone{.length = 0.22, .timbre = Timbre::kMarimba, .decay = 0.09}, 0, 0.07, {74, 81});
    return s.Render(kButtonLevel);
  };
  // Easy, medium, hard: one, two and three plucks upwards.
  book[35] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.3, .timbre = Timbre::kPluck, .decay = 0.1}, 0, 0.09, {72});
    return s.Render(kButtonLevel);
  };
  book[36] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.3, .timbre = Timbre::kPluck, .decay = 0.1}, 0, 0.09, {72, 76});
    return s.Render(kButtonLevel);
  };
  book[37] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.3, .timbre = Timbre::kPluck, .decay = 0.1}, 0, 0.09, {72, 76, 79});
    return s.Render(kButtonLevel);
  };
  book[43] = [] {  // skip the question: a quick flick upwards
    Sound s;
    s.Add(Noise{.length = 0.15,
                .lowpass = 1500,
                .end_lowpass = 6000,
                .highpass = 800,
                .attack = 0.05,
                .decay = 0.05,
                .seed = 43});
    s.Add(Tone{.length = 0.1, .freq = 800, .end_freq = 1600, .gain = 0.3, .decay = 0.04});
    return s.Render(kButtonLevel);
  };
  book[50] = [] {  // a board is chosen: a bell fifth
    Sound s;
    synth::Chord(s, Tone{.length = 0.45, .timbre = Timbre::kBell, .decay = 0.18}, 0, {84, 91});
    return s.Render(kButtonLevel);
  };
  book[53] = [] {  // sound on or off (and a pair found): a bubbly pop
    Sound s;
    s.Add(Tone{.length = 0.1, .freq = 480, .end_freq = 820, .decay = 0.03});
    s.Add(Tone{
        .start = 0.02, .length = 0.12, .freq = synth::Hz(79), .timbre = Timbre::kMarimba, .gain = 0.3, .decay = 0.04});
    return s.Render(kButtonLevel);
  };
  book[55] = [] {  // something is missing or not allowed: "uh-uh"
    Sound s;
    synth::Melody(s, Tone{.length = 0.17, .timbre = Timbre::kReed, .gain = 0.7, .attack = 0.02}, 0, 0.2, {55, 52});
    return s.Render(kButtonLevel);
  };
  book[56] = [] {  // the next question: a soft swish and a rising pair
    Sound s;
    s.Add(Noise{.length = 0.2, .gain = 0.5, .lowpass = 800, .end_lowpass = 3000, .attack = 0.1, .seed = 56});
    synth::Melody(s, Tone{.length = 0.3, .timbre = Timbre::kMarimba, .decay = 0.12}, 0.05, 0.13, {79, 84});
    return s.Render(kButtonLevel);
  };
  book[97] = [] {  // a menu entry is chosen: a crisp click with a glint
    Sound s;
    synth::Click(s, 0, 3500, 97, 0.6);
    s.Add(Tone{.length = 0.1, .freq = synth::Hz(96), .timbre = Timbre::kGlass, .gain = 0.5, .decay = 0.025});
    return s.Render(kButtonLevel);
  };
  book[98] = ExitJingle;
}

}  // namespace varendal::disc
