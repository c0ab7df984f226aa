#pragma once

#include "platform/ui/form.h"

namespace varendal::shell {

// The media host: the black backdrop over the whole desktop behind every screen. It takes
// no clicks and never becomes active; the effects it plays go through Shell::PlayEffect.
class Tfmed3 : public ui::Form {
 public:
  explicit Tfmed3(ui::Application& app);
};

}  // namespace varendal::shell
