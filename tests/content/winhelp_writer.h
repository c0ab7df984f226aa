#pragma once

// Writes small WinHelp 3.1 and 4.0 files to the published format, for the reader's tests and
// the fuzzer's corpus: the internal file system with its directory B+ tree, |SYSTEM, |TOPIC
// (plain or LZ77 in 4 KB blocks) with paragraphs and tables and their formatting commands,
// |Phrases or Hall's |PhrIndex and |PhrImage and the text compressed with them, |CONTEXT.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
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

// LinkData1's packed numbers: the short form (a byte, a short) holds the value doubled, the
// long form (a short, a long) the value doubled plus one; a signed short is biased by 64 or
// 16384 first.
inline std::string CompressedUShort(std::uint32_t v) {
  std::string out;
  if (v < 0x80) {
    out += static_cast<char>(v * 2);
  } else {
    Put16(out, v * 2 + 1);
  }
  return out;
}
inline std::string CompressedShort(int v) {
  std::string out;
  if (v >= -64 && v < 64) {
    out += static_cast<char>((v + 64) * 2);
  } else {
    Put16(out, static_cast<std::uint32_t>(v + 16384) * 2 + 1);
  }
  return out;
}
inline std::string CompressedULong(std::uint32_t v) {
  std::string out;
  if (v < 0x8000) {
    Put16(out, v * 2);
  } else {
    Put32(out, v * 2 + 1);
  }
  return out;
}

// A paragraph info: two bytes of unknown use, the paragraph's id, the flags saying which of
// the fields that follow (already packed in `fields`) are there.
inline std::string ParagraphInfo(std::uint16_t flags = 0, const std::string& fields = {}) {
  std::string out("\x00\x80", 2);
  Put16(out, 0);
  Put16(out, flags);
  return out + fields;
}

// A table's layout: its columns (kind 0 and 2 of relative widths, with a least width), then
// each cell, its column number, a paragraph info and its commands (up to 0xFF), then -1.
inline std::string TableLayout(int columns, const std::vector<std::pair<int, std::string>>& cells,
                               std::uint8_t kind = 1) {
  std::string out;
  out += static_cast<char>(columns);
  out += static_cast<char>(kind);
  if (kind == 0 || kind == 2) Put16(out, 400);
  for (int c = 0; c < columns; ++c) {
    Put16(out, 10);
    Put16(out, 200);
  }
  for (const auto& [column, commands] : cells) {
    Put16(out, static_cast<std::uint32_t>(column));
    Put16(out, 0);
    out += '\0';
    out += ParagraphInfo() + commands;
  }
  Put16(out, 0xFFFF);
  return out;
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

// A display record (0x20) or a table record (0x23): its layout (LinkData1 after the size and
// the character count, which the writer adds) and its strings (LinkData2), one before each
// command. From a text alone, one paragraph: a font change at each NUL inside it, its end,
// and the empty string before the end of its commands.
struct Paragraph {
  Paragraph(const char* text) : Paragraph(std::string(text)) {}
  Paragraph(const std::string& text) : strings(text + std::string(2, '\0')) {
    layout = ParagraphInfo();
    for (const char c : text) {
      if (c == '\0') layout += std::string("\x80\x01\x00", 3);
    }
    layout += "\x82\xFF";
    characters = static_cast<std::uint16_t>(strings.size());
  }
  // `hotspots`: the hotspots of its pictures, which count as characters of a topic offset.
  Paragraph(std::uint8_t record_type, std::string record_layout, std::string record_strings, std::uint16_t hotspots = 0)
      : type(record_type), layout(std::move(record_layout)), strings(std::move(record_strings)),
        characters(static_cast<std::uint16_t>(strings.size() + hotspots)) {}

  std::uint8_t type = 0x20;
  std::string layout;
  std::string strings;
  std::uint16_t characters = 0;  // the record's TopicLength
};

struct Topic {
  std::string context;
  std::string title;
  std::vector<Paragraph> paragraphs;
};

struct Options {
  bool lz77 = false;                 // topic blocks, and with Hall |PhrImage, LZ77-compressed
  std::vector<std::string> phrases;  // when not empty, the text is phrase-compressed with them
  bool hall = false;                 // ... Hall's way, in |PhrIndex and |PhrImage
  int hall_bits = 2;                 // the bit count of |PhrIndex's lengths
  std::string title = "Help";
  std::uint16_t minor = 21;
};

// The TOPICLINK records of the topics, their positions and the topic offsets of the headers.
struct TopicStream {
  std::string bytes;                         // the records one after another (the blocks' data)
  std::vector<std::uint32_t> topic_offsets;  // of each topic's header, as |CONTEXT gives them
  std::vector<std::vector<std::uint32_t>> paragraph_offsets;  // of each topic's paragraphs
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

// Text compressed with Hall phrases: the longest phrase that starts here (a byte for the
// first 128, two for the rest), else a run of spaces or NULs, else a run of literal bytes.
inline std::string HallCompress(std::string_view in, const std::vector<std::string>& phrases) {
  std::string out;
  const auto phrase_at = [&](std::size_t at) {
    std::size_t found = phrases.size();
    for (std::size_t p = 0; p < phrases.size(); ++p) {
      if (!phrases[p].empty() && in.substr(at, phrases[p].size()) == phrases[p] &&
          (found == phrases.size() || phrases[p].size() > phrases[found].size())) {
        found = p;
      }
    }
    return found;
  };
  for (std::size_t at = 0; at < in.size();) {
    if (const std::size_t p = phrase_at(at); p < phrases.size()) {
      if (p < 128) {
        out += static_cast<char>(p * 2);
      } else {
        out += static_cast<char>(((p - 128) / 256) << 2 | 1);
        out += static_cast<char>((p - 128) % 256);
      }
      at += phrases[p].size();
      continue;
    }
    const char c = in[at];
    std::size_t run = 1;
    if (c == ' ' || c == '\0') {
      while (run < 16 && at + run < in.size() && in[at + run] == c) ++run;
      out += static_cast<char>((run - 1) << 4 | (c == ' ' ? 0x07 : 0x0F));
    } else {
      while (run < 32 && at + run < in.size() && in[at + run] != ' ' && in[at + run] != '\0' &&
             phrase_at(at + run) == phrases.size()) {
        ++run;
      }
      out += static_cast<char>((run - 1) << 3 | 0x03);
      out += in.substr(at, run);
    }
    at += run;
  }
  return out;
}

// |PhrIndex and |PhrImage of the phrases: the header, each length in the bit stream (a 1 bit
// for each (1 << bits) past 1, a 0, the low bits), padded to 32 bits, then a bit for each
// phrase; the text, LZ77-compressed when `lz77` and when that changes its size.
inline std::pair<std::string, std::string> HallFiles(const std::vector<std::string>& phrases, int bits, bool lz77) {
  std::vector<std::uint32_t> words;
  std::size_t bit_at = 0;
  const auto put_bit = [&](bool bit) {
    if (bit_at % 32 == 0) words.push_back(0);
    if (bit) words.back() |= 1u << (bit_at % 32);
    ++bit_at;
  };
  std::string text;
  const int low_bits = std::clamp(bits, 1, 5);
  for (const std::string& p : phrases) {
    text += p;
    const std::size_t rest = p.size() - 1;
    for (std::size_t q = rest >> bits; q > 0; --q) put_bit(true);
    put_bit(false);
    for (int b = 0; b < low_bits; ++b) put_bit(((rest % (std::size_t{1} << bits)) >> b & 1) != 0);
  }
  bit_at = (bit_at + 31) / 32 * 32;
  for (std::size_t i = 0; i < phrases.size(); ++i) put_bit(false);
  std::string image = lz77 ? Lz77(text) : text;
  if (image.size() == text.size()) image = text;
  std::string index;
  Put32(index, 1);
  Put32(index, static_cast<std::uint32_t>(phrases.size()));
  Put32(index, static_cast<std::uint32_t>(28 + words.size() * 4));
  Put32(index, static_cast<std::uint32_t>(text.size()));
  Put32(index, static_cast<std::uint32_t>(image.size()));
  Put32(index, 0);
  Put16(index, static_cast<std::uint32_t>(bits));
  Put16(index, 0x4A00);
  for (const std::uint32_t w : words) Put32(index, w);
  return {index, image};
}

inline TopicStream TopicRecords(const std::vector<Topic>& topics, const Options& options) {
  struct Record {
    std::uint8_t type;
    std::string data1, strings;
    std::uint16_t characters;
  };
  std::vector<Record> records;
  for (std::size_t t = 0; t < topics.size(); ++t) {
    std::string header(28, '\0');  // sizes, browse links, number, scroll positions: unused by the reader
    Set32(header, 12, static_cast<std::uint32_t>(t));
    records.push_back({0x02, header, topics[t].title + std::string(1, '\0'), 0});
    for (const Paragraph& paragraph : topics[t].paragraphs) {
      std::string data1 = CompressedULong(static_cast<std::uint32_t>(paragraph.strings.size() * 2));  // its size
      data1 += CompressedUShort(paragraph.characters);
      data1 += paragraph.layout;
      records.push_back({paragraph.type, data1, paragraph.strings, paragraph.characters});
    }
  }
  TopicStream out;
  std::vector<std::size_t> at;
  for (const Record& r : records) {
    at.push_back(out.bytes.size());
    std::string stored = r.strings;
    if (!options.phrases.empty()) {
      const std::string compressed =
          options.hall ? HallCompress(r.strings, options.phrases) : PhraseCompress(r.strings, options.phrases);
      // Stored as they stand unless compressing makes them shorter: the reader tells them apart so.
      if (compressed.size() < stored.size()) stored = compressed;
    }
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
    const std::uint32_t offset = static_cast<std::uint32_t>(here << 15) + characters;
    if (records[i].type == 0x02) {
      out.topic_offsets.push_back(offset);
      out.paragraph_offsets.emplace_back();
    } else {
      out.paragraph_offsets.back().push_back(offset);
    }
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
  if (!options.phrases.empty() && !options.hall) files["|Phrases"] = PhrasesFile(options.phrases);
  if (!options.phrases.empty() && options.hall) {
    std::tie(files["|PhrIndex"], files["|PhrImage"]) = HallFiles(options.phrases, options.hall_bits, options.lz77);
  }
  return files;
}

inline std::string HelpFile(const std::vector<Topic>& topics, const Options& options = {}) {
  return FileSystem(InternalFiles(topics, options));
}

}  // namespace varendal::testing::winhelp
