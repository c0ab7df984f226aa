#pragma once

// Writes small WinHelp 3.1 files to the published format, for the reader's tests and the
// fuzzer's corpus: the internal file system with its directory B+ tree, |SYSTEM, |TOPIC
// (plain or LZ77 in 4 KB blocks), |Phrases and the text compressed with it, |CONTEXT.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varendal::testing::winhelp {

inline void Put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
inline void Set32(std::string& out, std::size_t at, std::uint32_t v) {
  std::string four;
  Put32(four, v);
  out.replace(at, 4, four);
}

// The published context-string hash, computed here on its own for the fixture's |CONTEXT.
inline std::uint32_t Hash(std::string_view context) {
  std::uint32_t hash = 0;
  for (const char c : context) {
    std::uint32_t value = 0;
    if (c >= '1' && c <= '9') value = static_cast<std::uint32_t>(c - '0');
    if (c == '0') value = 10;
    if (c == '.') value = 12;
    if (c == '_') value = 13;
    if (c >= 'a' && c <= 'z') value = static_cast<std::uint32_t>(c - 'a') + 17;
    if (c >= 'A' && c <= 'Z') value = static_cast<std::uint32_t>(c - 'A') + 17;
    hash = hash * 43 + value;
  }
  return hash;
}

// Greedy LZ77 in WinHelp's form: matches of 3 to 18 bytes up to 4096 back.
inline std::string Lz77(std::string_view in) {
  std::string out;
  std::size_t at = 0;
  while (at < in.size()) {
    const std::size_t flag_at = out.size();
    out += '\0';
    std::uint8_t flags = 0;
    for (int bit = 0; bit < 8 && at < in.size(); ++bit) {
      std::size_t best = 0, best_distance = 0;
      for (std::size_t distance = 1; distance <= std::min<std::size_t>(at, 4096); ++distance) {
        std::size_t length = 0;
        while (length < 18 && at + length < in.size() && in[at + length] == in[at + length - distance]) ++length;
        if (length > best) best = length, best_distance = distance;
      }
      if (best >= 3) {
        flags = static_cast<std::uint8_t>(flags | (1u << bit));
        Put16(out, static_cast<std::uint32_t>((best - 3) << 12 | (best_distance - 1)));
        at += best;
      } else {
        out += in[at++];
      }
    }
    out[flag_at] = static_cast<char>(flags);
  }
  return out;
}

// Text with the phrases of the table that occur in it replaced by their numbers; a phrase
// followed by a space takes the odd number and the space with it.
inline std::string PhraseCompress(std::string_view in, const std::vector<std::string>& phrases) {
  std::string out;
  for (std::size_t at = 0; at < in.size();) {
    std::size_t found = phrases.size();
    for (std::size_t p = 0; p < phrases.size(); ++p) {
      const std::size_t end = at + phrases[p].size();
      // A number takes two bytes: a phrase stands in only where it saves some, or else the
      // record would not show that it is compressed.
      const bool saves = phrases[p].size() > 2 || (end < in.size() && in[end] == ' ');
      if (saves && in.substr(at, phrases[p].size()) == phrases[p]) found = p;
    }
    if (found == phrases.size()) {
      out += in[at++];
      continue;
    }
    at += phrases[found].size();
    std::size_t number = found * 2;
    if (at < in.size() && in[at] == ' ') ++number, ++at;
    out += static_cast<char>(number / 256 + 1);
    out += static_cast<char>(number % 256);
  }
  return out;
}

// A B+ tree of `entries` (each its key and its value, written as they stand) with at most
// `per_leaf` entries a leaf, and one index page over the leaves when there are several.
inline std::string BTree(const std::vector<std::pair<std::string, std::string>>& entries, const char* structure,
                         std::size_t per_leaf, std::uint16_t page_size = 1024) {
  std::vector<std::string> pages;
  std::vector<std::string> first_keys;
  const std::size_t leaves = std::max<std::size_t>(1, (entries.size() + per_leaf - 1) / per_leaf);
  for (std::size_t leaf = 0; leaf < leaves; ++leaf) {
    const std::size_t begin = leaf * per_leaf, end = std::min(entries.size(), begin + per_leaf);
    std::string page;
    Put16(page, 0);
    Put16(page, static_cast<std::uint32_t>(end - begin));
    Put16(page, leaf == 0 ? 0xFFFF : static_cast<std::uint32_t>(leaf - 1));
    Put16(page, leaf + 1 == leaves ? 0xFFFF : static_cast<std::uint32_t>(leaf + 1));
    for (std::size_t i = begin; i < end; ++i) page += entries[i].first + entries[i].second;
    page.resize(page_size, '\0');
    pages.push_back(page);
    first_keys.push_back(begin < entries.size() ? entries[begin].first : std::string());
  }
  int root = 0, levels = 1;
  if (leaves > 1) {
    std::string index;
    Put16(index, 0);
    Put16(index, static_cast<std::uint32_t>(leaves - 1));
    Put16(index, 0);
    for (std::size_t leaf = 1; leaf < leaves; ++leaf) {
      index += first_keys[leaf];
      Put16(index, static_cast<std::uint32_t>(leaf));
    }
    index.resize(page_size, '\0');
    pages.push_back(index);
    root = static_cast<int>(leaves);
    levels = 2;
  }
  std::string out;
  Put16(out, 0x293B);
  Put16(out, 0x0002);
  Put16(out, page_size);
  std::string shape(structure);
  shape.resize(16, '\0');
  out += shape;
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint32_t>(root));
  Put16(out, 0xFFFF);
  Put16(out, static_cast<std::uint32_t>(pages.size()));
  Put16(out, static_cast<std::uint32_t>(levels));
  Put32(out, static_cast<std::uint32_t>(entries.size()));
  for (const std::string& page : pages) out += page;
  return out;
}

inline std::string SystemFile(std::uint16_t minor, std::uint16_t flags, std::string_view title) {
  std::string out;
  Put16(out, 0x036C);
  Put16(out, minor);
  Put16(out, 1);
  Put32(out, 0x2F000000);
  Put16(out, flags);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(title.size() + 1));
  out += title;
  out += '\0';
  return out;
}

inline std::string PhrasesFile(const std::vector<std::string>& phrases) {
  std::string out, text;
  Put16(out, static_cast<std::uint32_t>(phrases.size()));
  Put16(out, 0x0100);
  for (const std::string& p : phrases) text += p;
  Put32(out, static_cast<std::uint32_t>(text.size()));
  std::size_t offset = (phrases.size() + 1) * 2;
  Put16(out, static_cast<std::uint32_t>(offset));
  for (const std::string& p : phrases) Put16(out, static_cast<std::uint32_t>(offset += p.size()));
  return out + Lz77(text);
}

struct Topic {
  std::string context;
  std::string title;
  std::vector<std::string> paragraphs;  // each a paragraph record; a NUL inside cuts its strings
};

struct Options {
  bool lz77 = false;
  std::vector<std::string> phrases;  // when not empty, the text is phrase-compressed with them
  std::string title = "Help";
  std::uint16_t minor = 21;
};

// The TOPICLINK records of the topics, their positions and the topic offsets of the headers.
struct TopicStream {
  std::string bytes;                      // the records one after another (the blocks' data)
  std::vector<std::uint32_t> topic_offsets;  // of each topic's header, as |CONTEXT gives them
};

// The data of each topic block but the last: its 4 KB less the header when plain; with LZ77
// as much as fills the block's 4084 bytes when written as literals alone (453 flag bytes
// with 8 literals each, one with 6), so that no block needs padding.
inline std::size_t BlockData(const Options& options) { return options.lz77 ? 3630 : 4096 - 12; }

inline std::string Literals(std::string_view in) {
  std::string out;
  for (std::size_t at = 0; at < in.size(); at += 8) {
    out += '\0';
    out += in.substr(at, 8);
  }
  return out;
}
inline std::uint32_t Position(std::size_t linear, const Options& options) {
  const std::size_t span = options.lz77 ? 0x4000 : 4096;
  return static_cast<std::uint32_t>(linear / BlockData(options) * span + 12 + linear % BlockData(options));
}

inline TopicStream TopicRecords(const std::vector<Topic>& topics, const Options& options) {
  struct Record {
    std::uint8_t type;
    std::string data1, strings;
    std::uint16_t characters;
  };
  std::vector<Record> records;
  std::vector<std::size_t> header_index;
  for (std::size_t t = 0; t < topics.size(); ++t) {
    header_index.push_back(records.size());
    std::string header(28, '\0');  // sizes, browse links, number, scroll positions: unused by the reader
    Set32(header, 12, static_cast<std::uint32_t>(t));
    records.push_back({0x02, header, topics[t].title + std::string(1, '\0'), 0});
    for (const std::string& paragraph : topics[t].paragraphs) {
      std::string data1;
      Put32(data1, static_cast<std::uint32_t>(paragraph.size() + 1) * 2 + 1);  // the long form
      data1 += static_cast<char>((paragraph.size() & 0x7F) * 2);               // the short form
      data1 += std::string("\x00\x80\x00\x00\xFF", 5);                           // paragraph info, end
      records.push_back({0x20, data1, paragraph + std::string(1, '\0'), static_cast<std::uint16_t>(paragraph.size() & 0x7F)});
    }
  }
  TopicStream out;
  std::vector<std::size_t> at;
  for (const Record& r : records) {
    at.push_back(out.bytes.size());
    const std::string stored = options.phrases.empty() ? r.strings : PhraseCompress(r.strings, options.phrases);
    std::string link;
    Put32(link, static_cast<std::uint32_t>(21 + r.data1.size() + stored.size()));
    Put32(link, static_cast<std::uint32_t>(r.strings.size()));
    Put32(link, 0);  // previous: set below
    Put32(link, 0);  // next: set below
    Put32(link, static_cast<std::uint32_t>(21 + r.data1.size()));
    link += static_cast<char>(r.type);
    out.bytes += link + r.data1 + stored;
  }
  std::size_t block = ~std::size_t{0};
  std::uint32_t characters = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    Set32(out.bytes, at[i] + 8, i == 0 ? 0xFFFFFFFF : Position(at[i - 1], options));
    Set32(out.bytes, at[i] + 12, i + 1 == records.size() ? 0xFFFFFFFF : Position(at[i + 1], options));
    const std::size_t here = at[i] / BlockData(options);
    if (here != block) block = here, characters = 0;
    if (records[i].type == 0x02) out.topic_offsets.push_back(static_cast<std::uint32_t>(here << 15) + characters);
    characters += records[i].characters;
  }
  return out;
}

inline std::string TopicFile(const TopicStream& stream, const Options& options) {
  std::string out;
  const std::size_t data = BlockData(options);
  for (std::size_t at = 0; at < stream.bytes.size(); at += data) {
    std::string header;
    Put32(header, 0xFFFFFFFF);
    Put32(header, Position(at, options));  // the block's first record, or where its data starts
    Put32(header, 0xFFFFFFFF);
    const std::string_view body = std::string_view(stream.bytes).substr(at, data);
    const bool last = at + data >= stream.bytes.size();
    out += header;
    out += !options.lz77 ? std::string(body) : last ? Lz77(body) : Literals(body);
  }
  return out;
}

inline std::string ContextFile(const std::map<std::string, std::uint32_t>& offsets, std::size_t per_leaf = 64) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::vector<std::pair<std::int32_t, std::uint32_t>> sorted;
  for (const auto& [context, offset] : offsets) sorted.emplace_back(static_cast<std::int32_t>(Hash(context)), offset);
  std::sort(sorted.begin(), sorted.end());
  for (const auto& [hash, offset] : sorted) {
    std::string key, value;
    Put32(key, static_cast<std::uint32_t>(hash));
    Put32(value, offset);
    entries.emplace_back(key, value);
  }
  return BTree(entries, "L4", per_leaf, 2048);
}

// The internal file system over `files` (name -> contents), its directory with at most
// `per_leaf` names a leaf.
inline std::string FileSystem(const std::map<std::string, std::string>& files, std::size_t per_leaf = 32) {
  std::string out(16, '\0');
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [name, contents] : files) {
    std::string value;
    Put32(value, static_cast<std::uint32_t>(out.size()));
    entries.emplace_back(name + std::string(1, '\0'), value);
    Put32(out, static_cast<std::uint32_t>(contents.size() + 9));
    Put32(out, static_cast<std::uint32_t>(contents.size()));
    out += '\x04';
    out += contents;
  }
  const std::string directory = BTree(entries, "z4", per_leaf);
  const std::size_t directory_at = out.size();
  Put32(out, static_cast<std::uint32_t>(directory.size() + 9));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  out += '\x04';
  out += directory;
  Set32(out, 0, 0x00035F3F);
  Set32(out, 4, static_cast<std::uint32_t>(directory_at));
  Set32(out, 8, 0xFFFFFFFF);
  Set32(out, 12, static_cast<std::uint32_t>(out.size()));
  return out;
}

// The internal files of a help file of `topics`; tests break one and pack them.
inline std::map<std::string, std::string> InternalFiles(const std::vector<Topic>& topics, const Options& options = {}) {
  const TopicStream stream = TopicRecords(topics, options);
  std::map<std::string, std::uint32_t> contexts;
  for (std::size_t t = 0; t < topics.size(); ++t) contexts[topics[t].context] = stream.topic_offsets[t];
  std::map<std::string, std::string> files = {
      {"|SYSTEM", SystemFile(options.minor, options.lz77 ? 4 : 0, options.title)},
      {"|TOPIC", TopicFile(stream, options)},
      {"|CONTEXT", ContextFile(contexts)},
  };
  if (!options.phrases.empty()) files["|Phrases"] = PhrasesFile(options.phrases);
  return files;
}

inline std::string HelpFile(const std::vector<Topic>& topics, const Options& options = {}) {
  return FileSystem(InternalFiles(topics, options));
}

}  // namespace varendal::testing::winhelp
