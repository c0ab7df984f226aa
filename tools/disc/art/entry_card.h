#pragma once

#include "platform/gfx/bitmap.h"
#include "shell/menu_entries.h"
#include "tools/disc/art/entry_art.h"
#include "tools/disc/art/lettering.h"

namespace varendal::disc::art {

// The entry's emblem on a transparent layer over `area`, then laid onto the target; lit,
// its colours are brighter and a golden halo surrounds it.
void DrawEmblem(gfx::Bitmap& target, Lettering& lettering, const EntryArt& art, const Box& area, bool lit);

// The entry as the menu shows it, a card inside its hot spot: a gold frame, the emblem on a
// glazed tile, the name on parchment beneath. Lit, the card glows.
void DrawEntryCard(gfx::Bitmap& target, Lettering& lettering, const shell::MenuEntry& entry, bool lit);

// The entry's large picture, of its large-picture rectangle's size: the same card, larger
// and richer, with rounded corners (transparent outside).
gfx::Bitmap DrawLargePicture(Lettering& lettering, const shell::MenuEntry& entry);

}  // namespace varendal::disc::art
