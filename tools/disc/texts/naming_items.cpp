/*
 * Reads a tab-separated list of quiz items and writes their names as one run of glyph codes, with
 * a table that locates each name. ItemParser splits and checks one line at a time, collects the
 * items by number, and returns them only when every number is present. AddNamingItems then puts
 * the text into the pack and the table on the disc, in the order of the items it is given.
 */
#include "tools/disc/texts/naming_items.h"

#include <map>
#include <set>
#include <stdexcept>

#include "games/picture_naming/quiz_items.h"
#include "textentry/display_text.h"
#include "tools/disc/table_writer.h"
#include "tools/disc/texts/sample_texts.h"

namespace varendal::disc {
namespace {

namespace naming = games::picture_naming;

// `before`, then `what`, then `after`, built up the way GCC 12 at -O3 keeps quiet about.
std::string Words(const char* before, const std::string& what, const char* after) {
  std::string words = before;
  words += what;
  words += after;
  return words;
}

class ItemParser {
 public:
  explicit ItemParser(std::filesystem::path file) : file_(std::move(file)) {}

  std::vector<NamingItemSource> Parse() {
    int number = 0;
    for (const std::string& line : ReadSourceLines(file_)) {
      // Counts comments and empty lines too, so that errors name the true line. After the loop it
      // holds the last line's number, which the error for a missing item uses.
      ++number;
      if (line.empty() || line[0] == '#') continue;
      Add(Split(line, number));
    }
    std::vector<NamingItemSource> items;
    // Add lets in only numbers from 1 to kItemCount, so this walk finds each gap and returns the
    // items in number order, whatever their order in the file.
    for (int n = 1; n <= naming::kItemCount; ++n) {
      const auto item = by_number_.find(n);
      if (item == by_number_.end()) {
        Fail(number, Words("item ", std::to_string(n), " is missing: the quiz has 96 items"));
      }
      items.push_back(item->second);
    }
    return items;
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& cause) const { throw SourceError(file_, line, cause); }

  NamingItemSource Split(const std::string& line, int number) const {
    const std::size_t first = line.find('\t');
    // Without a first tab, second becomes npos as well, so the test below covers no tab and one
    // tab alike; its other half refuses a third tab.
    const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
    if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) {
      Fail(number, "a line is the item's number, its name and its painter, separated by tabs");
    }
    // For "7<TAB>name<TAB>key" the tabs are at 1 and 6: the name is the 4 bytes from 2, the
    // painter everything from 7. The item number stays 0 until its digits are checked.
    NamingItemSource item{number, 0, line.substr(first + 1, second - first - 1), line.substr(second + 1)};
    const std::string digits = line.substr(0, first);
    // One or two plain digits cannot make std::stoi throw or overflow. "07" is accepted and means
    // 7.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) {
      Fail(number, Words("\"", digits, "\" is not an item number"));
    }
    item.number = std::stoi(digits);
    return item;
  }

  void Add(const NamingItemSource& item) {
    if (item.number < 1 || item.number > naming::kItemCount) Fail(item.line, "the item numbers are 1 to 96");
    if (item.name.empty() || item.name.front() == ' ' || item.name.back() == ' ') {
      Fail(item.line, "the name is empty or starts or ends with a blank");
    }
    if (textentry::ToDisplayCodes(item.name).find('?') != std::string::npos) {
      Fail(item.line, Words("\"", item.name, "\" has a character the display font has no glyph for"));
    }
    if (item.painter.empty() || item.painter.find(' ') != std::string::npos) Fail(item.line, "the painter is one word");
    // emplace and insert leave an existing entry alone and report it in second, so each of these
    // lines both tests for a duplicate and records the value.
    if (!by_number_.emplace(item.number, item).second) Fail(item.line, Words("item ", std::to_string(item.number), " is given twice"));
    if (!names_.insert(item.name).second) Fail(item.line, Words("the name \"", item.name, "\" is given twice"));
    if (!painters_.insert(item.painter).second) Fail(item.line, Words("the painter \"", item.painter, "\" is given twice"));
  }

  std::filesystem::path file_;
  std::map<int, NamingItemSource> by_number_;
  std::set<std::string> names_;
  std::set<std::string> painters_;
};

}  // namespace

std::filesystem::path NamingItemFile() {
  return std::filesystem::path(VARENDAL_SOURCE_DIR) / "tools" / "disc" / "texts" / "naming_items.txt";
}

std::vector<NamingItemSource> ReadNamingItems(const std::filesystem::path& file) { return ItemParser(file).Parse(); }

void AddNamingItems(PackWriter& pack, const std::vector<NamingItemSource>& items, const std::filesystem::path& disc) {
  std::string names;
  TableWriter table;
  for (const NamingItemSource& item : items) {
    const std::string codes = textentry::ToDisplayCodes(item.name);
    // The offset is the length of the text before this name is added. Names of 5 and 3 codes get
    // offsets 0 and 5, so the record must be written before the append.
    table.Record({static_cast<int>(names.size()), static_cast<int>(codes.size()), item.number});
    names += codes;
  }
  // One zero byte closes the whole text; it belongs to no item's length.
  names.push_back('\0');
  pack.AddResource("date", naming::kAnswerText, std::vector<std::uint8_t>(names.begin(), names.end()));
  const std::filesystem::path file = OnDisc(disc, naming::kItemTable);
  std::filesystem::create_directories(file.parent_path());
  table.WriteTo(file);
}

std::filesystem::path OnDisc(const std::filesystem::path& disc, std::string_view name) {
  std::filesystem::path file = disc;
  std::size_t start = 0;
  // Each turn takes the part up to the next backslash. In "data2\data019" the backslash is at 5,
  // so "data2" is added, then "data019" from 6 to the end at 13; start becomes 14 and the loop
  // stops.
  while (start <= name.size()) {
    std::size_t end = name.find('\\', start);
    if (end == std::string_view::npos) end = name.size();
    file /= std::string(name.substr(start, end - start));
    start = end + 1;
  }
  return file;
}

}  // namespace varendal::disc
