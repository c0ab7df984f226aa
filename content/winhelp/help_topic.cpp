/*
 * Finds one help topic by its context string and returns its title and lines. The internal files
 * are indexed first; the system information and the phrase table come next, because reading the
 * topic records takes both. The context string is then hashed and looked up for a topic offset,
 * and the records are scanned for the header and paragraphs that belong to that offset.
 */
#include "content/winhelp/help_topic.h"

#include "content/winhelp/context.h"
#include "content/winhelp/file_system.h"
#include "content/winhelp/hall_phrases.h"
#include "content/winhelp/paragraph_text.h"
#include "content/winhelp/phrases.h"
#include "content/winhelp/system_file.h"
#include "content/winhelp/topic_file.h"
#include "platform/sys/content_error.h"

namespace varendal::content::winhelp {
namespace {

// |Phrases is tried first. Once |PhrIndex is found instead, |PhrImage has to be there too, or Get
// throws. With neither table the result keeps its default kind and an empty list.
PhraseTable ReadPhraseTable(const FileSystem& files, const std::string& name) {
  PhraseTable phrases;
  if (const auto table = files.Find("|Phrases")) {
    phrases.kind = PhraseTable::Kind::kPhrases;
    phrases.phrases = ReadPhrases(*table, name);
  } else if (const auto index = files.Find("|PhrIndex")) {
    phrases.kind = PhraseTable::Kind::kHall;
    phrases.phrases = ReadHallPhrases(*index, files.Get("|PhrImage"), name);
  }
  return phrases;
}

[[noreturn]] void NoTopic(const std::string& name, const std::string& context, const char* why) {
  std::string cause = "no topic ";
  cause += context;
  cause += why;
  throw sys::ContentError(name, cause);
}

}  // namespace

HelpTopic ReadWinHelpTopic(std::string_view bytes, const std::string& name, const std::string& context) {
  const FileSystem files(bytes, name);
  const SystemInfo system = ReadSystemFile(files.Get("|SYSTEM"), name);
  const PhraseTable phrases = ReadPhraseTable(files, name);

  const std::uint32_t hash = ContextHash(context, name);
  const auto offset = FindContext(files.Get("|CONTEXT"), hash, name);
  if (!offset) NoTopic(name, context, ": the file has no such context string");
  const std::vector<TopicRecord> records = ReadTopicRecords(files.Get("|TOPIC"), system, phrases, name);

  // The topic is the one whose header is at the offset, or else the last one before it:
  // the offset may point into the topic.
  auto header = records.end();
  // The scan does not stop at the first match, because a later header at or before the offset
  // replaces an earlier one: with headers at 0, 100 and 300, offset 150 picks the one at 100.
  for (auto record = records.begin(); record != records.end(); ++record) {
    if (record->type == kTopicHeaderRecord && record->topic_offset <= *offset) header = record;
  }
  if (header == records.end()) NoTopic(name, context, ": its offset lies before the first topic");

  HelpTopic topic;
  const std::string_view strings = header->strings;
  // Without a NUL, find gives npos and substr takes the whole string as the title.
  topic.title = std::string(strings.substr(0, strings.find('\0')));
  if (topic.title.empty()) topic.title = system.title;
  // The topic's paragraphs run up to the next topic header or the end of the records.
  for (auto record = header + 1; record != records.end() && record->type != kTopicHeaderRecord; ++record) {
    // The paragraph the offset lies in, to the paragraph: the last that starts at it or before.
    if (record->topic_offset <= *offset) topic.first_line = topic.lines.size();
    std::string what = "|TOPIC, the paragraph at topic offset ";
    what += std::to_string(record->topic_offset);
    for (std::string& line : ParagraphLines(record->type, record->layout, record->strings, name, what)) {
      topic.lines.push_back(std::move(line));
    }
  }
  return topic;
}

}  // namespace varendal::content::winhelp
