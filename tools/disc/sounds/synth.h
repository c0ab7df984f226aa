#pragma once

#include <cstdint>
#include <vector>

// A small additive synthesizer for the sample disc's sound effects: tones built of a few
// partials, and filtered noise, mixed into one mono buffer at 22050 Hz.
namespace varendal::disc::synth {

constexpr int kRate = 22050;

// The frequency of a note by its MIDI number (69 is A4, 440 Hz).
double Hz(double midi);

enum class Timbre {
  kSine,
  kBell,        // inharmonic partials, the high ones dying first
  kGlass,       // a bright, thin bell
  kMarimba,     // a woody bar: the fourth partial short
  kWood,        // a woodblock knock
  kPluck,       // a plucked string: the harmonics fade faster than the fundamental
  kSoftSquare,  // odd harmonics, rounded: a gentle chip-tune voice
  kReed,        // a clarinet-like buzz
  kBrass,       // all harmonics, falling off
};

struct Tone {
  double start = 0;     // seconds
  double length = 0.2;  // seconds, release included
  double freq = 440;    // Hz at the start
  double end_freq = 0;  // Hz at the end, glided exponentially; 0: no glide
  Timbre timbre = Timbre::kSine;
  double gain = 1;
  double attack = 0.004;      // seconds
  double decay = 0;           // time constant of the fall, seconds; 0: held until the release
  double vibrato = 0;         // depth in semitones
  double vibrato_rate = 5.5;  // Hz
};

struct Noise {
  double start = 0;
  double length = 0.1;
  double gain = 1;
  double lowpass = 0;      // Hz at the start; 0: none
  double end_lowpass = 0;  // Hz at the end, swept exponentially; 0: as at the start
  double highpass = 0;     // Hz; 0: none
  double attack = 0.002;
  double decay = 0;
  std::uint32_t seed = 1;
};

class Sound {
 public:
  explicit Sound(double min_seconds = 0.12);

  Sound& Add(const Tone& tone);
  Sound& Add(const Noise& noise);

  double seconds() const { return static_cast<double>(mix_.size()) / kRate; }

  // The mix as 16-bit samples without offset, its peak at `peak_db` dBFS (negative).
  std::vector<std::int16_t> Render(double peak_db) const;

 private:
  // The samples from `start` for `length` seconds, the buffer grown to hold them.
  double* Span(double start, double length, std::size_t& count);

  std::vector<double> mix_;
};

}  // namespace varendal::disc::synth
