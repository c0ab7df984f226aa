/*
 * Registers the sounds of the games' moves, each as a function that builds its samples only when
 * called. A recipe layers tones, noises and clicks on a Sound and renders it at one of two levels,
 * one for moves and one for refusals. Glide, Knocks and Buzz return finished samples, while Pop
 * only adds a layer to a Sound that the recipe goes on to render. The random numbers and noises
 * have fixed seeds, so a recipe does not vary from call to call.
 */
#include <random>

#include "tools/disc/sounds/effect_recipes.h"
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc {
namespace {

using synth::Noise;
using synth::Sound;
using synth::Timbre;
using synth::Tone;

// Every recipe here renders at one of these two levels, so changing one shifts its whole group.
// The gains inside a recipe only balance its layers against each other.
constexpr double kMoveLevel = -3;
constexpr double kRefusedLevel = -4;  // a refusal is a hint, not a telling-off

EffectSamples DieRoll() {
  // The die tumbling on the board: knocks coming slower and slower, each a little
  // different. minstd_rand is the same generator on every library.
  Sound s;
  // Made afresh on every call, so each roll is the same sound. The draws are taken in turn, one
  // for a knock's pitch and one for the gap after it; an extra draw would change all the knocks
  // that follow.
  std::minstd_rand random(46);
  // Scaled to 0 to 1 by hand, because the standard distributions may give different results from
  // one library to another.
  const auto uniform = [&random] {
    return static_cast<double>(random() - std::minstd_rand::min()) /
           static_cast<double>(std::minstd_rand::max() - std::minstd_rand::min());
  };
  double at = 0;
  double gap = 0.035;
  double gain = 1;
  // Leaving the chance variation aside, the gaps run 0.035, 0.041, 0.049 and so on, which makes
  // ten knocks before the time passes 0.7. By the tenth the gain is down to about 0.39.
  for (std::uint32_t hit = 0; at < 0.7; ++hit) {
    s.Add(Tone{.start = at,
               .length = 0.05,
               .freq = 700 + 500 * uniform(),
               .timbre = Timbre::kWood,
               .gain = gain,
               .attack = 0.0005,
               .decay = 0.012});
    synth::Click(s, at, 1500, 460 + hit, 0.5 * gain);
    at += gap * (0.8 + 0.4 * uniform());
    gap *= 1.18;
    gain *= 0.9;
  }
  // The last knock has a fixed pitch, below the 700 where the others start, and is louder than
  // those just before it, so the die is heard coming to rest.
  s.Add(Tone{.start = at, .length = 0.08, .freq = 520, .timbre = Timbre::kWood, .gain = 0.9, .decay = 0.02});
  return s.Render(kMoveLevel);
}

// A slide whistle between two pitches, an octave above it quietly along.
EffectSamples Glide(double from, double to) {
  Sound s;
  // Both ends of the slide are doubled for the second tone, so it stays an octave above all the
  // way: 350 to 1050 goes with 700 to 2100.
  for (double octave : {1.0, 2.0}) {
    s.Add(Tone{.length = 0.55,
               .freq = from * octave,
               .end_freq = to * octave,
               .gain = octave == 1 ? 1 : 0.15,
               .attack = 0.03,
               .vibrato = 0.3,
               .vibrato_rate = 7});
  }
  return s.Render(kMoveLevel);
}

// One or more short soft knocks.
EffectSamples Knocks(Timbre timbre, double freq, std::initializer_list<double> starts, double level) {
  Sound s;
  double gain = 1;
  for (double start : starts) {
    s.Add(Tone{
        .start = start, .length = 0.1, .freq = freq, .timbre = timbre, .gain = gain, .attack = 0.001, .decay = 0.025});
    // Each further knock has 0.8 of the gain of the one before.
    gain *= 0.8;
  }
  return s.Render(level);
}

// A short low buzz: this cannot be done.
EffectSamples Buzz(Timbre timbre, double freq, double length, double vibrato, double vibrato_rate) {
  Sound s;
  // The pitch sags by 5% over the length, from 110 to 104.5 for instance.
  s.Add(Tone{.length = length,
             .freq = freq,
             .end_freq = freq * 0.95,
             .timbre = timbre,
             .gain = 0.6,
             .attack = 0.01,
             .vibrato = vibrato,
             .vibrato_rate = vibrato_rate});
  return s.Render(kRefusedLevel);
}

// A pop rising or falling in pitch, for lifting and dropping.
void Pop(Sound& s, double start, double from, double to, double length) {
  // The decay follows the length, so a short pop also dies away sooner: 0.12 gives 0.04. A `to`
  // above `from` rises, one below it falls.
  s.Add(Tone{.start = start, .length = length, .freq = from, .end_freq = to, .decay = length / 3});
}

}  // namespace

// Assigning to a number replaces any recipe already there. Effects calls this group last, so a
// number reused here would silence the one from an earlier group.
void AddGameEffects(EffectBook& book) {
  book[46] = DieRoll;
  // This and the next are the same whistle with its ends exchanged, one rising and one falling.
  book[48] = [] { return Glide(350, 1050); };
  book[49] = [] { return Glide(1050, 350); };
  book[96] = [] {  // a move or throw that cannot be made: a muted thunk
    Sound s;
    s.Add(Tone{.length = 0.18, .freq = 150, .timbre = Timbre::kWood, .attack = 0.002, .decay = 0.04});
    s.Add(Noise{.length = 0.05, .gain = 0.6, .lowpass = 300, .decay = 0.015, .seed = 96});
    return s.Render(kRefusedLevel);
  };

  // Sliding tiles: the slide and the knock of a tile.
  book[51] = [] {
    Sound s;
    s.Add(Noise{
        .length = 0.16, .gain = 1.2, .lowpass = 1800, .end_lowpass = 900, .attack = 0.03, .decay = 0.06, .seed = 51});
    // The knock comes at 0.12, while the slide's noise still runs to 0.16, so the tile is heard
    // stopping at the end of its travel.
    s.Add(Tone{.start = 0.12, .length = 0.08, .freq = 180, .timbre = Timbre::kWood, .decay = 0.02});
    return s.Render(kMoveLevel);
  };
  book[52] = [] {
    Sound s;
    s.Add(Tone{.length = 0.12, .freq = 700, .timbre = Timbre::kWood, .attack = 0.001, .decay = 0.025});
    s.Add(Tone{.length = 0.2, .freq = synth::Hz(88), .timbre = Timbre::kGlass, .gain = 0.2, .decay = 0.06});
    return s.Render(kMoveLevel);
  };
  book[54] = [] {  // a card turned over
    Sound s;
    s.Add(Noise{.length = 0.06, .lowpass = 8000, .highpass = 2500, .attack = 0.001, .decay = 0.015, .seed = 54});
    // The second rustle starts just before the first ends, and is quieter and lower, like the card
    // landing. Its own seed keeps it from repeating the first one's noise.
    s.Add(Noise{.start = 0.05,
                .length = 0.05,
                .gain = 0.6,
                .lowpass = 5000,
                .highpass = 1500,
                .attack = 0.001,
                .decay = 0.012,
                .seed = 55});
    s.Add(Tone{.length = 0.1, .freq = synth::Hz(81), .timbre = Timbre::kPluck, .gain = 0.2, .decay = 0.03});
    return s.Render(kMoveLevel);
  };

  // Naming the picture: a right pick, a wrong pick, the time out.
  book[57] = [] {
    Sound s;
    s.Add(Tone{.length = 0.3, .freq = synth::Hz(88), .timbre = Timbre::kGlass, .decay = 0.1});
    return s.Render(kMoveLevel);
  };
  book[58] = [] {
    // A wrong pick is still a move that was made, so it is rendered at the move level and told
    // from the right one by its lower, duller note.
    Sound s;
    s.Add(Tone{.length = 0.3, .freq = synth::Hz(57), .timbre = Timbre::kMarimba, .decay = 0.1});
    return s.Render(kMoveLevel);
  };
  book[59] = [] {
    Sound s;
    s.Add(Tone{.length = 0.5,
               .freq = 300,
               .end_freq = 200,
               .timbre = Timbre::kReed,
               .gain = 0.7,
               .attack = 0.02,
               .decay = 0.35,
               .vibrato = 0.2});
    return s.Render(kRefusedLevel);
  };

  // The cipher: a cell chosen, a letter set.
  book[61] = [] {
    Sound s;
    s.Add(Tone{.length = 0.12, .freq = synth::Hz(96), .timbre = Timbre::kGlass, .decay = 0.03});
    synth::Click(s, 0, 4000, 61, 0.3);
    return s.Render(kMoveLevel);
  };
  book[62] = [] {
    Sound s;
    synth::Click(s, 0, 2000, 62, 0.7);
    // The note starts a moment after the click, so that the click is heard as its edge.
    s.Add(Tone{.start = 0.005, .length = 0.14, .freq = synth::Hz(76), .timbre = Timbre::kMarimba, .decay = 0.05});
    return s.Render(kMoveLevel);
  };

  // Sorting: the right group, the wrong group.
  book[63] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.2, .timbre = Timbre::kMarimba, .decay = 0.07}, 0, 0.07, {84, 91});
    return s.Render(kMoveLevel);
  };
  book[64] = [] {
    Sound s;
    // The notes step down where the right group's step up, and this one has the refusal level.
    synth::Melody(s, Tone{.length = 0.14, .timbre = Timbre::kSoftSquare, .gain = 0.6, .decay = 0.06}, 0, 0.1, {60, 55});
    return s.Render(kRefusedLevel);
  };

  book[66] = [] {  // a tile flipped
    Sound s;
    s.Add(Noise{.length = 0.08, .lowpass = 3000, .highpass = 500, .attack = 0.005, .decay = 0.03, .seed = 66});
    s.Add(Tone{.start = 0.04, .length = 0.14, .freq = synth::Hz(81), .timbre = Timbre::kPluck, .decay = 0.05});
    return s.Render(kMoveLevel);
  };

  // Row-taking: a square selected, squares taken.
  book[67] = [] {
    Sound s;
    s.Add(Tone{.length = 0.12, .freq = synth::Hz(76), .timbre = Timbre::kPluck, .decay = 0.04});
    return s.Render(kMoveLevel);
  };
  book[68] = [] {
    Sound s;
    Pop(s, 0, 500, 750, 0.08);
    // The chord enters at 0.05, before the pop ends at 0.08, so the two are heard as one sound.
    // Its gain of 1.6 lifts it over the pop.
    synth::Chord(s, Tone{.length = 0.22, .timbre = Timbre::kMarimba, .gain = 1.6, .decay = 0.08}, 0.05, {79, 83});
    return s.Render(kMoveLevel);
  };

  // Peg jumping: lift, hop, capture; the two refusals.
  book[69] = [] {
    Sound s;
    Pop(s, 0, 400, 700, 0.12);
    s.Add(Tone{.length = 0.12, .freq = synth::Hz(74), .timbre = Timbre::kMarimba, .gain = 0.3, .decay = 0.04});
    return s.Render(kMoveLevel);
  };
  book[70] = [] {
    Sound s;
    Pop(s, 0, 300, 600, 0.14);
    // The landing comes 0.02 after the hop has ended, at the 600 where the hop's pitch stopped.
    s.Add(Tone{.start = 0.16, .length = 0.1, .freq = 600, .timbre = Timbre::kWood, .decay = 0.02});
    return s.Render(kMoveLevel);
  };
  book[72] = [] {
    Sound s;
    s.Add(Tone{.length = 0.25, .freq = synth::Hz(91), .timbre = Timbre::kGlass, .decay = 0.08});
    s.Add(Tone{.length = 0.1, .freq = 200, .timbre = Timbre::kWood, .gain = 0.8, .decay = 0.03});
    return s.Render(kMoveLevel);
  };
  // Two knocks at 0 and 0.09, the second softer. The other refusal is a buzz instead, so the two
  // can be told apart by ear.
  book[73] = [] { return Knocks(Timbre::kWood, 260, {0, 0.09}, kRefusedLevel); };
  book[74] = [] { return Buzz(Timbre::kReed, 110, 0.15, 0, 5); };

  // Placing pieces: a new piece offered, lifted, placed, refused.
  book[75] = [] {
    Sound s;
    // The filter opens from 600 to 3500, so the noise brightens as it swells, and the bell comes
    // in at 0.14 before it is over.
    s.Add(Noise{.length = 0.18, .gain = 0.6, .lowpass = 600, .end_lowpass = 3500, .attack = 0.1, .seed = 75});
    s.Add(Tone{.start = 0.14, .length = 0.3, .freq = synth::Hz(84), .timbre = Timbre::kBell, .decay = 0.1});
    return s.Render(kMoveLevel);
  };
  book[76] = [] {
    Sound s;
    Pop(s, 0, 450, 800, 0.1);
    return s.Render(kMoveLevel);
  };
  book[77] = [] {
    Sound s;
    synth::Click(s, 0, 1800, 77, 0.5);
    s.Add(Tone{.length = 0.1, .freq = 320, .timbre = Timbre::kWood, .decay = 0.025});
    s.Add(Tone{
        .start = 0.02, .length = 0.2, .freq = synth::Hz(79), .timbre = Timbre::kMarimba, .gain = 0.7, .decay = 0.07});
    return s.Render(kMoveLevel);
  };
  book[78] = [] {
    Sound s;
    // The falling pitch and a deep, quick vibrato make this a wobble, unlike the steady knock of a
    // piece placed.
    s.Add(Tone{.length = 0.28,
               .freq = 220,
               .end_freq = 160,
               .attack = 0.003,
               .decay = 0.08,
               .vibrato = 0.8,
               .vibrato_rate = 11});
    return s.Render(kRefusedLevel);
  };

  // Four in a row: a counter dropped, a full column.
  book[80] = [] {
    Sound s;
    // The pitch falls with the counter, and the knock at 0.15 marks its landing just as the pop
    // runs out.
    Pop(s, 0, 900, 400, 0.16);
    s.Add(Tone{.start = 0.15, .length = 0.12, .freq = 170, .timbre = Timbre::kWood, .decay = 0.03});
    return s.Render(kMoveLevel);
  };
  book[81] = [] {
    Sound s;
    Pop(s, 0, 170, 130, 0.12);
    // The second pop starts exactly where the first ends, so the refusal is a double thud without
    // a gap.
    Pop(s, 0.12, 170, 130, 0.12);
    return s.Render(kRefusedLevel);
  };

  // Three in a row: a counter dropped, a full column.
  book[83] = [] {
    Sound s;
    Pop(s, 0, 800, 500, 0.12);
    s.Add(Tone{.start = 0.1, .length = 0.15, .freq = synth::Hz(67), .timbre = Timbre::kPluck, .decay = 0.05});
    return s.Render(kMoveLevel);
  };
  book[84] = [] { return Buzz(Timbre::kReed, 98, 0.2, 0.3, 12); };

  // Flanking: refused, a tile won, a mark taken back, a player passed over.
  book[86] = [] { return Buzz(Timbre::kSoftSquare, 147, 0.18, 0, 5); };
  book[87] = [] {
    Sound s;
    s.Add(Noise{
        .length = 0.07, .gain = 0.8, .lowpass = 4000, .highpass = 600, .attack = 0.004, .decay = 0.025, .seed = 87});
    // The gain of 2 sets the chord well above the swish of noise, which has 0.8.
    synth::Chord(s, Tone{.length = 0.2, .timbre = Timbre::kPluck, .gain = 2, .decay = 0.06}, 0.03, {72, 79}, 0.03);
    return s.Render(kMoveLevel);
  };
  book[88] = [] {
    Sound s;
    // Falling, where the pops for lifting a piece rise: the mark goes back.
    Pop(s, 0, 900, 600, 0.08);
    synth::Click(s, 0, 2500, 88, 0.3);
    return s.Render(kMoveLevel);
  };
  book[89] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.4, .timbre = Timbre::kGlass, .decay = 0.15}, 0, 0.22, {84, 79});
    return s.Render(kMoveLevel);
  };

  // Clone-and-jump: lifted, moved, refused, not this player's piece.
  book[90] = [] {
    Sound s;
    Pop(s, 0, 420, 760, 0.11);
    synth::Click(s, 0, 3000, 90, 0.2);
    return s.Render(kMoveLevel);
  };
  book[91] = [] {
    Sound s;
    s.Add(Tone{.length = 0.12, .freq = 420, .timbre = Timbre::kWood, .attack = 0.001, .decay = 0.028});
    // A second knock at two thirds of the pitch and half the gain sounds together with the first
    // and gives it body.
    s.Add(Tone{.length = 0.12, .freq = 280, .timbre = Timbre::kWood, .gain = 0.5, .attack = 0.001, .decay = 0.028});
    return s.Render(kMoveLevel);
  };
  book[92] = [] {
    Sound s;
    Pop(s, 0, 200, 160, 0.12);
    // Unlike the full column's two equal thuds, the second one here is lower than the first.
    Pop(s, 0.12, 170, 135, 0.12);
    return s.Render(kRefusedLevel);
  };
  book[93] = [] { return Buzz(Timbre::kReed, 131, 0.16, 0.2, 14); };

  // Digit trail: a run made, no run left.
  book[94] = [] {
    Sound s;
    synth::Melody(s, Tone{.length = 0.16, .timbre = Timbre::kPluck, .decay = 0.05}, 0, 0.06, {79, 86});
    return s.Render(kMoveLevel);
  };
  book[95] = [] {
    Sound s;
    // Three notes going down close the game's trail, against the two rising ones for a run made.
    synth::Melody(s, Tone{.length = 0.4, .timbre = Timbre::kGlass, .decay = 0.15}, 0, 0.16, {91, 86, 79});
    return s.Render(kMoveLevel);
  };
}

}  // namespace varendal::disc
