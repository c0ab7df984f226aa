#pragma once

#include <SDL_events.h>

#include <vector>

#include "platform/ui/input_event.h"

namespace varendal::backend {

// Appends the toolkit's input events for one SDL event to `out`: none, one, or a key press
// followed by the character it types. Mouse positions are the renderer's logical
// coordinates, kept on the 640x480 desktop. Alt+Enter is the backend's own and never
// reaches here.
void TranslateSdlEvent(const SDL_Event& event, std::vector<ui::InputEvent>& out);

}  // namespace varendal::backend
