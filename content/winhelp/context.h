#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varendal::content::winhelp {

// The hash by which a help file finds a context string: hash = hash * 43 + value(c) over the
// string's characters, in 32 bits, where '1'..'9' are 1..9, '0' is 10, '.' 12, '_' 13 and the
// letters, either case, 17..42. Raises ContentError naming `file` for an empty string or a
// character a context string does not have.
std::uint32_t ContextHash(std::string_view context, const std::string& file);

// The topic offset that |CONTEXT (a B+ tree of hash -> topic offset) gives `hash`, or none.
std::optional<std::uint32_t> FindContext(std::string_view context_tree, std::uint32_t hash, const std::string& file);

}  // namespace varendal::content::winhelp
