#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// The sample disc's sound effects by number, each made by a recipe of the synthesizer:
// 16-bit mono samples at synth::kRate, normalised.
namespace varendal::disc {

using EffectSamples = std::vector<std::int16_t>;
using EffectBook = std::map<int, std::function<EffectSamples()>>;

// Buttons, screens, countdowns and the exit jingle.
void AddInterfaceEffects(EffectBook& book);
// Success and failure of a game, right and wrong answers.
void AddOutcomeEffects(EffectBook& book);
// The moves of the games: picking up, placing, refusing.
void AddGameEffects(EffectBook& book);

// Every effect the program plays.
const EffectBook& Effects();

}  // namespace varendal::disc
