/*
 * Fills one book of sound recipes on first use and returns it ever after.
 */
#include "tools/disc/sounds/effect_recipes.h"

namespace varendal::disc {

const EffectBook& Effects() {
  static const EffectBook book = [] {
    EffectBook all;
    AddInterfaceEffects(all);
    AddOutcomeEffects(all);
    AddGameEffects(all);
    return all;
  }();
  return book;
}

}  // namespace varendal::disc
