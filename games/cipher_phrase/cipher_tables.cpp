/*
 * Turns number tables and pack texts into the cipher puzzle's clues, phrases, key map and symbol
 * codes. Clues and phrases are cut one at a time, on request, from the tables and texts that
 * PhraseTexts holds, so a bad record shows up when its phrase is asked for. The key map and the
 * symbols are checked in full while they are read. Content that fails raises a ContentError
 * carrying the table's name.
 */
#include "games/cipher_phrase/cipher_tables.h"

#include <utility>

#include "content/text_slice.h"
#include "platform/sys/content_error.h"

namespace varendal::games::cipher_phrase {
namespace {

std::string PhraseNumber(int k) {
  std::string s = "phrase ";
  s += std::to_string(k);
  return s;
}

// Text k of a pack text, or a ContentError naming the table and the phrase.
std::string Slice(const content::NumberTable& table, const std::string& text, const char* text_name, int k) {
  std::string slice;
  // Kept outside the try so that the message for an empty text can still quote them.
  int offset = 0;
  int length = 0;
  try {
    // These two reads serve the message below; TextSlice gets the table and finds the slice
    // itself. Inside the try, a failure here is reworded like a failed cut.
    offset = table.RecordField(16, k, 1);
    length = table.RecordField(16, k, 2);
    slice = content::TextSlice(text, table, k);
  } catch (const sys::ContentError& error) {
    // The cause is thrown again behind the phrase number, so a failure in record 12 begins "phrase
    // 12: ".
    std::string cause = PhraseNumber(k);
    cause += ": ";
    cause += error.cause();
    throw sys::ContentError(table.name(), cause);
  }
  if (slice.empty()) {
    std::string cause = PhraseNumber(k);
    cause += ": no text at offset ";
    cause += std::to_string(offset);
    cause += ", length ";
    cause += std::to_string(length);
    cause += " of pack text \"";
    cause += text_name;
    cause += "\" in ";
    cause += kTextPack;
    cause += " (";
    cause += std::to_string(text.size());
    cause += " bytes)";
    throw sys::ContentError(table.name(), cause);
  }
  return slice;
}

// The first `count` single fields of a table, each checked to lie in [lowest, 255].
template <std::size_t N>
std::array<Code, N> Codes(const content::NumberTable& table, int first_index, int lowest, const char* what) {
  // The key map has N = 128 and first_index 1, so it needs 127 fields; the symbols have N = 33 and
  // first_index 0, so they need 33.
  const int count = static_cast<int>(N) - first_index;
  const int fields = table.RecordCount(8);
  if (fields < count) {
    std::string cause = "has ";
    cause += std::to_string(fields);
    cause += " fields; the cipher puzzle needs ";
    cause += std::to_string(count);
    cause += " ";
    cause += what;
    throw sys::ContentError(table.name(), cause);
  }
  // Zero-filled, so a slot below first_index, such as entry 0 of the key map, stays 0.
  std::array<Code, N> codes{};
  for (int f = 1; f <= count; ++f) {
    const int value = table.RecordField(8, f, 1);
    // Tested as an int, before the cast to Code. The key map allows 0 for "no letter"; the symbols
    // start at 1.
    if (value < lowest || value > 255) {
      std::string cause = "field ";
      cause += std::to_string(f);
      cause += " is ";
      cause += std::to_string(value);
      cause += ", not a character code of the display font";
      throw sys::ContentError(table.name(), cause);
    }
    codes[static_cast<std::size_t>(f - 1 + first_index)] = static_cast<Code>(value);
  }
  return codes;
}

}  // namespace

PhraseTexts::PhraseTexts(content::NumberTable clue_table, std::string clue_text, content::NumberTable phrase_table,
                         std::string phrase_text)
    : clue_table_(std::move(clue_table)),
      clue_text_(std::move(clue_text)),
      phrase_table_(std::move(phrase_table)),
      phrase_text_(std::move(phrase_text)) {}

std::string PhraseTexts::Clue(int k) const { return Slice(clue_table_, clue_text_, kClueText, k); }
std::string PhraseTexts::Phrase(int k) const { return Slice(phrase_table_, phrase_text_, kPhraseText, k); }

PhraseTexts LoadPhraseTexts(const content::ContentStore& store) {
  return PhraseTexts(store.LoadNumberTable(kClueTable), store.LoadPackText(kTextPack, kClueText),
                     store.LoadNumberTable(kPhraseTable), store.LoadPackText(kTextPack, kPhraseText));
}

KeyMap ReadKeyMap(const content::NumberTable& table) { return Codes<kKeyMapSize + 1>(table, 1, 0, "key map entries"); }
KeyMap LoadKeyMap(const content::ContentStore& store) { return ReadKeyMap(store.LoadNumberTable(kKeyMapTable)); }

CipherSymbols ReadCipherSymbols(const content::NumberTable& table) {
  const CipherSymbols symbols = Codes<kSymbolCount>(table, 0, 1, "cipher symbols");
  // Each symbol is compared with those before it. Equal codes at indexes 1 and 4 are reported as
  // fields 2 and 5, since the table counts from 1.
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (symbols[i] != symbols[j]) continue;
      std::string cause = "fields ";
      cause += std::to_string(j + 1);
      cause += " and ";
      cause += std::to_string(i + 1);
      cause += " are the same symbol ";
      cause += std::to_string(symbols[i]);
      cause += ": two letters would look alike";
      throw sys::ContentError(table.name(), cause);
    }
  }
  return symbols;
}

CipherSymbols LoadCipherSymbols(const content::ContentStore& store) {
  return ReadCipherSymbols(store.LoadNumberTable(kSymbolTable));
}

}  // namespace varendal::games::cipher_phrase
