/*
 * Mixes tones and noise into one buffer of doubles and turns it into 16-bit samples. Each Add asks
 * Span for its stretch of the buffer, which grows as needed, and adds to what is already there, so
 * sounds may overlap and come in any order. Nothing is limited while mixing; Render works on a
 * copy, removes the offset and scales to the wanted peak, so it can be called repeatedly and more
 * can be added afterwards.
 */
#include "tools/disc/sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace varendal::disc::synth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Partial {
  // Multiple of the tone's frequency; it need not be whole.
  double ratio;
  double amplitude;
  double decay_scale;  // this partial's time constant against the tone's
};

// The tables are static, so the returned span stays valid after the call.
std::span<const Partial> Partials(Timbre timbre) {
  static constexpr Partial kSine[] = {{1, 1, 1}};
  static constexpr Partial kBell[] = {{1, 1, 1}, {2, 0.5, 0.7}, {2.76, 0.35, 0.5}, {5.4, 0.2, 0.3}, {8.93, 0.1, 0.2}};
  static constexpr Partial kGlass[] = {{1, 1, 1}, {3, 0.25, 0.4}, {6.1, 0.1, 0.25}};
  static constexpr Partial kMarimba[] = {{1, 1, 1}, {3.93, 0.3, 0.25}, {9.8, 0.08, 0.12}};
  static constexpr Partial kWood[] = {{1, 1, 1}, {2.57, 0.4, 0.3}, {4.1, 0.2, 0.15}};
  static constexpr Partial kPluck[] = {{1, 1, 1}, {2, 0.5, 0.6}, {3, 0.3, 0.45}, {4, 0.18, 0.35}, {5, 0.1, 0.3}};
  static constexpr Partial kSoftSquare[] = {{1, 1, 1}, {3, 0.33, 1}, {5, 0.18, 1}, {7, 0.1, 1}};
  static constexpr Partial kReed[] = {{1, 1, 1}, {2, 0.2, 1}, {3, 0.4, 1}, {5, 0.15, 1}};
  static constexpr Partial kBrass[] = {{1, 1, 1}, {2, 0.6, 1}, {3, 0.45, 1}, {4, 0.3, 1}, {5, 0.2, 1}, {6, 0.12, 1}};
  switch (timbre) {
    case Timbre::kSine:
      return kSine;
    case Timbre::kBell:
      return kBell;
    case Timbre::kGlass:
      return kGlass;
    case Timbre::kMarimba:
      return kMarimba;
    case Timbre::kWood:
      return kWood;
    case Timbre::kPluck:
      return kPluck;
    case Timbre::kSoftSquare:
      return kSoftSquare;
    case Timbre::kReed:
      return kReed;
    case Timbre::kBrass:
      return kBrass;
  }
  return kSine;
}

// Rise over `attack`, fall to nothing over the last 20 ms (less for very short sounds).
double Gate(double t, double length, double attack) {
  // A 0.04 s sound gets a release of 0.01 s instead of 0.02 s.
  const double release = std::min(0.02, length / 4);
  double gate = attack > 0 && t < attack ? t / attack : 1;
  if (t > length - release) gate *= std::max(0.0, (length - t) / release);
  return gate;
}

// Equal fractions give equal pitch intervals: halfway from 400 to 1600 is 800. A `to` of 0 keeps
// `from`.
double Glide(double from, double to, double fraction) { return to > 0 ? from * std::pow(to / from, fraction) : from; }

}  // namespace

// Twelve semitones double the frequency: 81 gives 880 Hz.
double Hz(double midi) { return 440 * std::pow(2, (midi - 69) / 12); }

// The mix starts as silence of this length, so shorter sounds keep a silent tail.
Sound::Sound(double min_seconds) : mix_(static_cast<std::size_t>(min_seconds * kRate), 0.0) {}

// Growing may move the buffer, so the pointer holds only until the next call. `start` must not be
// negative, as it becomes an unsigned index.
double* Sound::Span(double start, double length, std::size_t& count) {
  const auto first = static_cast<std::size_t>(std::lround(start * kRate));
  count = static_cast<std::size_t>(std::lround(length * kRate));
  if (mix_.size() < first + count) mix_.resize(first + count, 0.0);
  return mix_.data() + first;
}

Sound& Sound::Add(const Tone& tone) {
  std::size_t count = 0;
  double* out = Span(tone.start, tone.length, count);
  // The higher end of the glide decides, so a partial is left out entirely rather than cut off
  // midway. Glass at note 100 (about 2637 Hz) loses its 6.1 partial, some 16 kHz against a limit
  // of 9922.5 Hz.
  const double top = std::max(tone.freq, tone.end_freq);
  for (const Partial& partial : Partials(tone.timbre)) {
    if (top * partial.ratio > 0.45 * kRate) continue;  // above what the rate can carry
    const double tau = tone.decay * partial.decay_scale;
    // Glide and decay are exponential: one factor a sample each.
    const double glide_step =
        tone.end_freq > 0 ? std::pow(tone.end_freq / tone.freq, 1.0 / static_cast<double>(count)) : 1;
    const double decay_step = tau > 0 ? std::exp(-1 / (tau * kRate)) : 1;
    double freq = tone.freq;
    double decay = 1;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kRate;
      double bent = freq;
      if (tone.vibrato > 0) {
        const double depth = tone.vibrato * std::min(1.0, t / 0.15);  // vibrato sets in gently
        // Bends a copy, so the vibrato does not build up in the gliding frequency.
        bent *= std::exp2(depth * std::sin(kTwoPi * tone.vibrato_rate * t) / 12);
      }
      out[i] +=
          tone.gain * partial.amplitude * Gate(t, tone.length, tone.attack) * decay * std::sin(phase * partial.ratio);
      // Summing the phase sample by sample keeps the wave continuous while the pitch moves;
      // computing it from t and the current frequency would distort the glide.
      phase += kTwoPi * bent / kRate;
      freq *= glide_step;
      decay *= decay_step;
    }
  }
  return *this;
}

Sound& Sound::Add(const Noise& noise) {
  std::size_t count = 0;
  double* out = Span(noise.start, noise.length, count);
  // The xorshift steps below would stay at 0 forever from a zero state. Equal seeds give equal
  // noise.
  std::uint32_t state = noise.seed ? noise.seed : 1;
  double low1 = 0, low2 = 0, high = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Maps the 32-bit state to the range -1 to 1.
    double x = static_cast<double>(state) / 2147483648.0 - 1;
    if (noise.lowpass > 0) {
      const double cutoff = Glide(noise.lowpass, noise.end_lowpass, t / noise.length);
      // One-pole smoothing factor, recomputed for each sample because the cutoff sweeps. Two such
      // stages in a row make the slope steeper.
      const double a = 1 - std::exp(-kTwoPi * cutoff / kRate);
      low1 += a * (x - low1);
      low2 += a * (low1 - low2);
      x = low2;
    }
    if (noise.highpass > 0) {
      // `high` follows the slow part of the signal; subtracting it leaves the fast part.
      high += (1 - std::exp(-kTwoPi * noise.highpass / kRate)) * (x - high);
      x -= high;
    }
    out[i] += noise.gain * x * Gate(t, noise.length, noise.attack) * (noise.decay > 0 ? std::exp(-t / noise.decay) : 1);
  }
  return *this;
}

std::vector<std::int16_t> Sound::Render(double peak_db) const {
  // The offset a decaying partial leaves (its first half-wave is the strongest) is taken out
  // along a slow hump over the whole sound: far below hearing, and the ends stay at zero.
  std::vector<double> mix = mix_;
  std::vector<double> hump(mix.size());
  double sum = 0, hump_sum = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double s = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(mix.size()));
    hump[i] = s * s;
    sum += mix[i];
    hump_sum += hump[i];
  }
  double peak = 0;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    // The hump is scaled to the same sum as the mix, so the result sums to zero. The peak is taken
    // after this, as the subtraction can change it. A one-sample mix has a hump sum of 0, hence
    // the guard.
    mix[i] -= hump_sum > 0 ? sum / hump_sum * hump[i] : 0;
    peak = std::max(peak, std::abs(mix[i]));
  }
  // At -4 dB the peak lands near 20675; a silent mix stays silent instead of dividing by 0.
  const double scale = peak > 0 ? 32767 * std::pow(10, peak_db / 20) / peak : 0;
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(mix[i] * scale), -32767L, 32767L));
  }
  return samples;
}

}  // namespace varendal::disc::synth
