/*
 * Fills the effect book with recipes for success, failure, correct and wrong answers. Each entry
 * is a callable that builds a fresh Sound when it is called, so filling the book synthesizes
 * nothing. Fanfares and droops are table rows that the Play overloads turn into tones; bonks pass
 * their rows in the call, and the chimes use the phrase helpers directly. Render scales each
 * result to a fixed peak, so the gains set the balance between the tones of one sound, not its
 * final loudness.
 */
#include <array>
#include <cmath>
#include <vector>

#include "tools/disc/sounds/effect_recipes.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc {
namespace {

using synth::Sound;
using synth::Timbre;
using synth::Tone;

// Peak in dBFS for fanfares and chimes; the droops render 1 dB lower and the bonks 0.5 dB lower.
constexpr double kOutcomeLevel = -1.5;

// A little fanfare: a run of notes, then a chord held out.
struct Fanfare {
  Timbre timbre;
  // Seconds from one run note to the next, and from the last run note to the chord.
  double step;
  std::vector<double> run;
  std::vector<double> chord;
  // Seconds the chord lasts; its decay constant is half of this.
  double hold;
  double vibrato;
};

// Sustained voices (chip-tune, brass) are played shorter and a little softer than struck ones.
bool Sustained(Timbre timbre) {
  return timbre == Timbre::kSoftSquare || timbre == Timbre::kBrass || timbre == Timbre::kReed;
}

EffectSamples Play(const Fanfare& fanfare) {
  Sound s;
  const double gain = Sustained(fanfare.timbre) ? 0.6 : 1;
  // A run note lasts 1.6 steps and so overlaps the next one: at a step of 0.1 it sounds for 0.16
  // s, the last 0.06 s under its successor.
  Tone voice{.length = fanfare.step * 1.6, .timbre = fanfare.timbre, .gain = gain, .decay = fanfare.step * 1.2};
  double at = 0;
  for (double note : fanfare.run) {
    voice.start = at;
    voice.freq = synth::Hz(note);
    s.Add(voice);
    at += fanfare.step;
  }
  // The loop leaves `at` one step past the last run note, which is where the chord starts: three
  // notes at 0.09 put it at 0.27 s. The gain is per note and not shared out among them, unlike in
  // synth::Chord.
  Tone held{.length = fanfare.hold,
            .timbre = fanfare.timbre,
            .gain = gain * 1.6,
            .attack = 0.006,
            .decay = fanfare.hold / 2,
            .vibrato = fanfare.vibrato};
  for (double note : fanfare.chord) {
    held.start = at;
    held.freq = synth::Hz(note);
    s.Add(held);
  }
  return s.Render(kOutcomeLevel);
}

// A failure: a few notes sinking, the last one drooping further and fading.
struct Droop {
  Timbre timbre;
  std::vector<double> notes;
  // Seconds between note starts; 0 will do for a single note, which takes its length from `last`.
  double step;
  double last;
  double droop;  // semitones the last note falls
  double vibrato;
  double vibrato_rate;
};

EffectSamples Play(const Droop& droop) {
  Sound s;
  double at = 0;
  // Notes before the last hold a steady pitch for 95% of a step, leaving a short gap before the
  // next. Only the last one glides, decays and wavers. Twelve semitones halve the frequency, so
  // note 69 with a droop of 12 slides from 440 to 220 Hz.
  for (std::size_t i = 0; i < droop.notes.size(); ++i) {
    const bool last = i + 1 == droop.notes.size();
    const double freq = synth::Hz(droop.notes[i]);
    s.Add(Tone{.start = at,
               .length = last ? droop.last : droop.step * 0.95,
               .freq = freq,
               .end_freq = last ? freq * std::pow(2, -droop.droop / 12) : 0,
               .timbre = droop.timbre,
               .gain = 0.7,
               .attack = 0.015,
               .decay = last ? droop.last * 0.8 : 0,
               .vibrato = last ? droop.vibrato : 0,
               .vibrato_rate = droop.vibrato_rate});
    at += droop.step;
  }
  return s.Render(kOutcomeLevel - 1);
}

// A wrong answer: a soft low bonk falling in pitch.
struct Bonk {
  double start;
  // Hz at the start and end, not MIDI numbers; `to` must be above 0, since an end frequency of 0
  // means no glide.
  double from;
  double to;
  double length;
};

// Bonks may overlap, as each is mixed in at its own start. The decay constant is a third of the
// length, so a 0.3 s bonk falls with a constant of 0.1 s.
EffectSamples Play(Timbre timbre, std::initializer_list<Bonk> bonks) {
  Sound s;
  for (const Bonk& bonk : bonks) {
    s.Add(Tone{.start = bonk.start,
               .length = bonk.length,
               .freq = bonk.from,
               .end_freq = bonk.to,
               .timbre = timbre,
               .attack = 0.003,
               .decay = bonk.length / 3});
  }
  return s.Render(kOutcomeLevel - 0.5);
}

}  // namespace

void AddOutcomeEffects(EffectBook& book) {
  // Success: ten fanfares, in different keys and voices.
  static const std::array<Fanfare, 10> kFanfares = {{
      {Timbre::kMarimba, 0.09, {72, 76, 79}, {84}, 0.5, 0},
      {Timbre::kBell, 0.12, {79}, {84, 88, 91}, 0.7, 0},
      {Timbre::kSoftSquare, 0.05, {74, 76, 79, 81, 83}, {86, 93}, 0.45, 0.15},
      {Timbre::kBrass, 0.085, {67, 67, 67}, {72}, 0.55, 0.25},
      {Timbre::kGlass, 0.07, {88, 84, 79, 84, 88}, {91}, 0.5, 0},
      {Timbre::kPluck, 0.08, {77, 81, 84, 81}, {84, 89}, 0.5, 0},
      {Timbre::kSoftSquare, 0.045, {69, 73, 76, 81, 85, 88}, {93}, 0.4, 0.2},
      {Timbre::kBrass, 0.1, {67, 71, 74}, {72, 76, 79, 84}, 0.65, 0.12},
      {Timbre::kMarimba, 0.08, {70, 74, 77, 74, 77}, {82}, 0.5, 0},
      {Timbre::kBell, 0.035, {76, 80, 83}, {76, 83, 88}, 0.75, 0},
  }};
  // Fanfares take numbers 6 to 15. The recipes run after this function has returned, so each
  // copies its index, and the table is static to still exist by then.
  for (std::size_t i = 0; i < kFanfares.size(); ++i) {
    book[6 + static_cast<int>(i)] = [i] { return Play(kFanfares[i]); };
  }

  // Failure: ten gentle sinking buzzes.
  static const std::array<Droop, 10> kDroops = {{
      {Timbre::kReed, {69}, 0, 0.6, 12, 0.2, 5},
      {Timbre::kBrass, {67, 66, 65, 64}, 0.22, 0.6, 0.5, 0.35, 5.5},
      {Timbre::kSoftSquare, {64, 61}, 0.2, 0.45, 1, 0, 5},
      {Timbre::kReed, {64}, 0, 0.7, 12, 0.6, 9},
      {Timbre::kReed, {62, 60, 57}, 0.15, 0.45, 2, 0.1, 5},
      {Timbre::kBrass, {57}, 0, 0.5, 2, 0.15, 6},
      {Timbre::kSoftSquare, {72, 71, 70, 69, 68}, 0.07, 0.4, 1, 0, 5},
      {Timbre::kSine, {74}, 0, 0.5, 24, 0.3, 7},
      {Timbre::kReed, {67, 64}, 0.25, 0.45, 4, 0.2, 5},
      {Timbre::kSoftSquare, {69, 64, 60, 57}, 0.12, 0.5, 0.5, 0.2, 6},
  }};
  // Droops take numbers 16 to 25, bound to a static table in the same way.
  for (std::size_t i = 0; i < kDroops.size(); ++i) {
    book[16 + static_cast<int>(i)] = [i] { return Play(kDroops[i]); };
  }

  // A correct answer: five bright chimes.
  book[411] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.6, .timbre = Timbre::kBell, .decay = 0.25}, 0, 0.1, {84, 88});
    return s.Render(kOutcomeLevel);
  };
  book[412] = [] {
    Sound s;
    // The final argument stretches the last note to 0.6 s, and Melody then sets its decay to 0.24
    // s.
    synth::Melody(s, Tone{.length = 0.3, .timbre = Timbre::kGlass, .decay = 0.1}, 0, 0.06, {79, 83, 86, 91}, 0.6);
    return s.Render(kOutcomeLevel);
  };
  book[413] = [] {
    Sound s;
    // Chord divides the gain by the number of notes, so 3 gives each of the three a gain of 1.
    synth::Chord(s, Tone{.length = 1.0, .timbre = Timbre::kBell, .gain = 3, .decay = 0.35}, 0, {81, 85, 88});
    s.Add(Tone{.length = 0.8, .freq = synth::Hz(93), .timbre = Timbre::kGlass, .gain = 0.3, .decay = 0.25});
    return s.Render(kOutcomeLevel);
  };
  book[414] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.6, .timbre = Timbre::kGlass, .decay = 0.22}, 0, 0.12, {88, 95});
    // Enters 0.08 s after the second melody note, while both of those are still ringing.
    s.Add(
        Tone{.start = 0.2, .length = 0.3, .freq = synth::Hz(100), .timbre = Timbre::kGlass, .gain = 0.3, .decay = 0.1});
    return s.Render(kOutcomeLevel);
  };
  book[415] = [] {
    Sound s;
    // Starts only 0.04 s apart against a length of 0.6 s make the four notes pile up into a rolled
    // chord.
    synth::Melody(s, Tone{.length = 0.6, .timbre = Timbre::kBell, .decay = 0.2}, 0, 0.04, {86, 90, 93, 98});
    return s.Render(kOutcomeLevel);
  };

  // A wrong answer: five soft low bonks.
  book[421] = [] { return Play(Timbre::kSine, {{0, 160, 110, 0.3}}); };
  // The second bonk starts 0.06 s before the first one ends.
  book[422] = [] { return Play(Timbre::kSine, {{0, 180, 150, 0.22}, {0.16, 140, 115, 0.22}}); };
  book[423] = [] { return Play(Timbre::kWood, {{0, 130, 95, 0.35}}); };
  book[424] = [] { return Play(Timbre::kSoftSquare, {{0, 200, 150, 0.3}}); };
  book[425] = [] { return Play(Timbre::kSine, {{0, 150, 120, 0.14}, {0.1, 150, 120, 0.14}}); };
}

}  // namespace varendal::disc
