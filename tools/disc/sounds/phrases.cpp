/*
 * Turns note lists into copies of one voice, each with its own start and pitch, and adds them to
 * the caller's mix, which the caller renders.
 */
#include "tools/disc/sounds/phrases.h"

namespace varendal::disc::synth {

double Melody(Sound& sound, const Tone& voice, double start, double step, std::initializer_list<double> notes,
              double last) {
  double at = start;
  std::size_t index = 0;
  for (double note : notes) {
    Tone tone = voice;
    tone.start = at;
    tone.freq = Hz(note);
    // The index is already counted up here, so it equals the size on the last note. A voice
    // without decay stays held.
    if (++index == notes.size() && last > 0) {
      tone.length = last;
      if (tone.decay > 0) tone.decay = last / 2.5;
    }
    sound.Add(tone);
    // No step after the last note, so the result is its start: four notes at 0.06 return start +
    // 0.18. An empty list returns `start`.
    if (index < notes.size()) at += step;
  }
  return at;
}

void Chord(Sound& sound, const Tone& voice, double start, std::initializer_list<double> notes, double strum) {
  double at = start;
  for (double note : notes) {
    Tone tone = voice;
    tone.start = at;
    tone.freq = Hz(note);
    // Sharing the gain keeps the sum of the notes at the voice's level, however many there are.
    tone.gain = voice.gain / static_cast<double>(notes.size());
    sound.Add(tone);
    at += strum;
  }
}

void Click(Sound& sound, double start, double highpass, std::uint32_t seed, double gain) {
  sound.Add(Noise{.start = start,
                  .length = 0.012,
                  .gain = gain,
                  .highpass = highpass,
                  .attack = 0.0005,
                  .decay = 0.003,
                  .seed = seed});
}

}  // namespace varendal::disc::synth
