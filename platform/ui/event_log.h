#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace varendal::ui {

// Everything a person would hear or see change, in order, with the clock time it happened:
// "effect 26", "open TFgame1", "message1 5", "error <text>". Tests read the entries; the
// headless driver prints each as it comes.
class EventLog {
 public:
  struct Entry {
    std::uint64_t time;
    std::string text;
  };

  void Add(std::uint64_t time, std::string text);
  const std::vector<Entry>& entries() const { return entries_; }
  // Texts only, without times.
  std::vector<std::string> Texts() const;
  void Clear() { entries_.clear(); }

  // Called for every entry as it is added (the driver prints it).
  std::function<void(const Entry&)> on_entry;

 private:
  std::vector<Entry> entries_;
};

}  // namespace varendal::ui
