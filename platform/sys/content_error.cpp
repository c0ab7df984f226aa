/*
 * Joins file and cause into the what() text before both are moved into the members.
 */
#include "platform/sys/content_error.h"

#include <utility>

namespace varendal::sys {

ContentError::ContentError(std::string file, std::string cause)
    : std::runtime_error(file.empty() ? cause : "\"" + file + "\": " + cause),
      file_(std::move(file)),
      cause_(std::move(cause)) {}

}  // namespace varendal::sys
