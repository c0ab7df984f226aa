#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varendal::pe {

// Standard resource types of the resource directory.
inline constexpr std::uint16_t kBitmapType = 2;
inline constexpr std::uint16_t kStringType = 6;

// A resource type or name: a 16-bit number or a string. Strings compare without regard
// to (ASCII) case, as the system's resource lookup does. A string "#123" (a '#' and a
// decimal number up to 65535) stands for the number, as it does for the system.
class ResourceId {
 public:
  ResourceId(std::uint16_t number) : number_(number), is_number_(true) {}  // NOLINT: implicit by design
  ResourceId(std::string_view name);                                       // NOLINT
  ResourceId(const char* name) : ResourceId(std::string_view(name)) {}     // NOLINT
  ResourceId(const std::string& name) : ResourceId(std::string_view(name)) {}  // NOLINT

  bool is_number() const { return is_number_; }
  std::uint16_t number() const { return number_; }
  const std::string& name() const { return name_; }

  // "jpg", "#2" for a number.
  std::string ToString() const;
  bool Matches(const ResourceId& other) const;

 private:
  std::string name_;
  std::uint16_t number_ = 0;
  bool is_number_ = false;
};

}  // namespace varendal::pe
