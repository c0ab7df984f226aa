/*
 * Appends timed entries in call order and hands out their texts as copies.
 */
#include "platform/ui/event_log.h"

#include <utility>

namespace varendal::ui {

void EventLog::Add(std::uint64_t time, std::string text) {
  entries_.push_back({time, std::move(text)});
  // The entry is already stored when on_entry sees it.
  if (on_entry) on_entry(entries_.back());
}

std::vector<std::string> EventLog::Texts() const {
  std::vector<std::string> texts;
  texts.reserve(entries_.size());
  for (const Entry& entry : entries_) texts.push_back(entry.text);
  return texts;
}

}  // namespace varendal::ui
