/*
 * Finds a thing by trying the four families' tables in turn; if a key is repeated, the first one
 * wins.
 */
#include "tools/disc/pictures/naming_things.h"

namespace varendal::disc::pictures::naming {

const Thing* FindThing(std::string_view key) {
  for (const auto family : {LivingThings, GrownThings, MadeThings, NatureThings}) {
    for (const Thing& thing : family()) {
      if (thing.key == key) return &thing;
    }
  }
  return nullptr;
}

}  // namespace varendal::disc::pictures::naming
