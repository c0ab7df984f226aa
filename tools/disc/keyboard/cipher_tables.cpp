#include "tools/disc/keyboard/cipher_tables.h"

#include "textentry/display_codes.h"
#include "tools/disc/keyboard/cipher_letters.h"
#include "tools/disc/table_writer.h"

namespace varendal::disc {

void BuildCipherTables(const std::filesystem::path& disc) {
  TableWriter symbols;
  for (const textentry::SymbolGlyph& symbol : textentry::kCipherSymbols) symbols.Field(symbol.code);

  // The puzzle folds "a".."z" onto "A".."Z" before it looks a character up; the lower-case
  // entries carry the same letters for a reader that does not.
  TableWriter key_map;
  for (int code = 1; code <= 127; ++code) {
    char key = static_cast<char>(code);
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
    const auto letter = CipherKeyLetter(key);
    const auto letter_code = letter ? CipherLetterCode(*letter) : std::nullopt;
    key_map.Field(letter_code ? *letter_code : 0);
  }

  std::filesystem::create_directories(disc / "data2");
  symbols.WriteTo(disc / "data2" / "data017");
  key_map.WriteTo(disc / "data2" / "data018");
}

}  // namespace varendal::disc
