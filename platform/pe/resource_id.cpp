/*
 * Settles at construction whether an id is a number or a string, and the other methods go by that
 * choice. A number therefore never matches a string, and strings match by length and ASCII-folded
 * bytes.
 */
#include "platform/pe/resource_id.h"

#include <cstddef>
#include <optional>

namespace varendal::pe {
namespace {

std::optional<std::uint16_t> NumberName(std::string_view name) {
  // At most five digits may follow the '#', so `value` stays below 100000 and cannot overflow.
  // "#65535" becomes a number; "#65536", "#" and "#12a" stay strings.
  if (name.size() < 2 || name.size() > 6 || name[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

ResourceId::ResourceId(std::string_view name) {
  if (std::optional<std::uint16_t> number = NumberName(name)) {
    number_ = *number;
    is_number_ = true;
  } else {
    name_ = name;
  }
}

std::string ResourceId::ToString() const {
  if (!is_number_) return name_;
  std::string text = std::to_string(number_);
  text.insert(text.begin(), '#');
  return text;
}

bool ResourceId::Matches(const ResourceId& other) const {
  if (is_number_ || other.is_number_) return is_number_ == other.is_number_ && number_ == other.number_;
  if (name_.size() != other.name_.size()) return false;
  for (std::size_t i = 0; i < name_.size(); ++i) {
    if (FoldAscii(name_[i]) != FoldAscii(other.name_[i])) return false;
  }
  return true;
}

}  // namespace varendal::pe
