#pragma once

#include <array>
#include <string>

#include "content/content_store.h"
#include "content/number_table.h"
#include "games/cipher_phrase/phrase.h"

// The cipher puzzle's content: its clues and phrases, the key map and the cipher symbols.
namespace varendal::games::cipher_phrase {

inline constexpr int kPhraseCount = 197;
inline constexpr int kKeyMapSize = 127;
inline constexpr int kSymbolCount = 33;

inline constexpr const char* kTextPack = "data1\\data016.dat";
inline constexpr const char* kClueTable = "data2\\data051";
inline constexpr const char* kClueText = "data051";
inline constexpr const char* kPhraseTable = "data2\\data052";
inline constexpr const char* kPhraseText = "data052";
inline constexpr const char* kKeyMapTable = "data2\\data018";
inline constexpr const char* kSymbolTable = "data2\\data017";

// Entry c (1 to 127) is the letter that typing character c gives, 0 for none; entry 0 is 0.
using KeyMap = std::array<Code, kKeyMapSize + 1>;
// The codes of the 33 symbols of the display font that stand for letters, in table order.
using CipherSymbols = std::array<Code, kSymbolCount>;

// Clue k and phrase k: text slice k of "data2\data051" and of "data2\data052", cut from the
// pack texts "data051" and "data052" of "data1\data016.dat".
class PhraseTexts {
 public:
  PhraseTexts(content::NumberTable clue_table, std::string clue_text, content::NumberTable phrase_table,
              std::string phrase_text);

  // Raise ContentError naming the table and the phrase number when record k is missing or
  // bad, or the phrase's text is empty.
  std::string Clue(int k) const;
  std::string Phrase(int k) const;

 private:
  content::NumberTable clue_table_;
  std::string clue_text_;
  content::NumberTable phrase_table_;
  std::string phrase_text_;
};

PhraseTexts LoadPhraseTexts(const content::ContentStore& store);

// The first 127 fields of "data2\data018", one number each. A short table, or a field that
// is no character code (0 to 255), raises ContentError naming the table and the field.
KeyMap ReadKeyMap(const content::NumberTable& table);
KeyMap LoadKeyMap(const content::ContentStore& store);

// The first 33 fields of "data2\data017". A short table, a code outside 1 to 255, or a
// symbol listed twice (two letters would look alike) raises ContentError.
CipherSymbols ReadCipherSymbols(const content::NumberTable& table);
CipherSymbols LoadCipherSymbols(const content::ContentStore& store);

}  // namespace varendal::games::cipher_phrase
