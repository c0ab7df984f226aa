/*
 * Builds the disc's text pack, the number tables that index it, and the help file from text
 * sources. BuildTexts drives the work: each Add function puts one or more texts into a shared
 * PackWriter and writes the matching table, and the pack itself is written once they have all run.
 * The line reader, the error builder and the unescaping also serve the other text converters.
 */
#include "tools/disc/texts/sample_texts.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/help_file.h"
#include "textentry/display_text.h"
#include "tools/disc/pack_writer.h"
#include "tools/disc/table_writer.h"
#include "tools/disc/texts/cipher_phrases.h"
#include "tools/disc/texts/naming_items.h"
#include "tools/disc/texts/question_sets.h"
#include "tools/disc/texts/sorting_names.h"

namespace varendal::disc {
namespace {

const std::filesystem::path kSources = std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> SourceLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::string text = ReadAll(file);
  std::size_t start = 0;
  // A line feed at the end of the file starts no extra line: "a\nb\n" gives two lines. Empty lines
  // in between are kept, so callers can count line numbers from the result.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string Unescaped(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only a backslash followed by n is replaced, two characters by one. Any other backslash is
    // copied as it is, and the bound check keeps a backslash at the very end from reading past the
    // text.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      plain += '\n';
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

namespace {

// One pack text holding all texts of a table end to end, and the table of their
// (offset, length) records; records without a text are (0, 0).
void AddTable(PackWriter& pack, const std::string& name, const std::map<int, std::string>& texts,
              const std::filesystem::path& table) {
  std::string all;
  TableWriter writer;
  // The map is sorted, so its last key is the highest record number. Records are found by
  // position, so gaps must be filled: texts "ab" for 1 and "c" for 3 give (0, 2), (0, 0) and (2,
  // 1).
  const int last = texts.empty() ? 0 : texts.rbegin()->first;
  for (int k = 1; k <= last; ++k) {
    auto text = texts.find(k);
    if (text == texts.end()) {
      writer.Record({0, 0});
      continue;
    }
    writer.Record({static_cast<int>(all.size()), static_cast<int>(text->second.size())});
    all += text->second;
  }
  // The closing zero byte also keeps the resource from being empty when the table has no texts.
  all.push_back('\0');
  pack.AddResource("date", name, std::vector<std::uint8_t>(all.begin(), all.end()));
  writer.WriteTo(table);
}

void BuildHelpFile(const std::filesystem::path& disc) {
  std::map<std::string, content::HelpTopic> topics;
  // Points into the map. This stays valid while more topics are added, because std::map does not
  // move its elements.
  content::HelpTopic* current = nullptr;
  bool titled = false;
  for (const std::string& line : SourceLines(kSources / "help.txt")) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '@') {
      // A key given again continues the same topic: the next text line replaces its title, and
      // later ones are added to its lines.
      current = &topics[line.substr(1)];
      // The title is expected anew after each "@" line.
      titled = false;
    } else if (current && !titled) {
      current->title = textentry::ToDisplayCodes(line);
      titled = true;
    } else if (current) {
      // Body lines follow the title. Text before the first "@" line has no topic and is left out
      // by both branches.
      current->lines.push_back(textentry::ToDisplayCodes(line));
    }
  }
  const std::string file = content::WriteHelpFile(topics);
  std::ofstream out(disc / "VARENDAL.HLP", std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  if (!out) throw std::runtime_error("cannot write VARENDAL.HLP");
}

}  // namespace

std::map<int, std::string> ReadTextSource(const std::filesystem::path& file) {
  std::map<int, std::string> texts;
  for (const std::string& line : SourceLines(file)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(file.string() + ": no tab in \"" + line + "\"");
    // Splits at the first tab, so the text may hold further tabs. A number given twice keeps the
    // later text. Escapes are resolved first, so that the converter sees real line breaks.
    texts[std::stoi(line.substr(0, tab))] = textentry::ToDisplayCodes(Unescaped(line.substr(tab + 1)));
  }
  return texts;
}

std::vector<std::string> ReadSourceLines(const std::filesystem::path& file) { return SourceLines(file); }

std::runtime_error SourceError(const std::filesystem::path& file, int line, const std::string& cause) {
  std::string message = file.string();
  message += ":";
  message += std::to_string(line);
  message += ": ";
  message += cause;
  return std::runtime_error(message);
}

void BuildTexts(const std::filesystem::path& disc) {
  // The folders come first, since the tables and the pack are written straight into them.
  std::filesystem::create_directories(disc / "data1");
  std::filesystem::create_directories(disc / "data2");
  PackWriter pack;
  AddTable(pack, "data053", ReadTextSource(kSources / "messages.txt"), disc / "data2" / "data053");
  // The cipher puzzle's clues and phrases, and the result table, which only it shows.
  const CipherTexts cipher = CipherPhraseTexts(ReadCipherPhrases(CipherPhraseFile()));
  AddTable(pack, "data051", cipher.clues, disc / "data2" / "data051");
  AddTable(pack, "data052", cipher.phrases, disc / "data2" / "data052");
  AddTable(pack, "data054", cipher.results, disc / "data2" / "data054");
  AddQuestionSets(pack, QuestionSourceFolder(), disc);
  AddNamingItems(pack, ReadNamingItems(NamingItemFile()), disc);
  AddSortingNames(pack, ReadSortingNames(SortingNameFile()), disc / "data2" / "data024");
  // Has to follow every Add call above, as a text added later would not be in the file.
  pack.WriteTo(disc / "data1" / "data016.dat");
  BuildHelpFile(disc);
}

}  // namespace varendal::disc
