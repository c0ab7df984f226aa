#include "textentry/display_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "textentry/display_codes.h"

namespace varendal::textentry {
namespace {

// ---- Reading UTF-8 ----

constexpr char32_t kInvalid = 0xFFFD;

// The code point at `position`, which moves past it; a byte that begins no valid sequence
// is one U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& position) {
  const auto byte_at = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte_at(position);
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++position;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    ++position;
    return kInvalid;
  }
  if (text.size() - position < length) {
    ++position;
    return kInvalid;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte_at(position + i);
    if ((next & 0xC0) != 0x80) {
      ++position;
      return kInvalid;
    }
    code = (code << 6) | (next & 0x3F);
  }
  position += length;
  // Overlong forms, surrogates and codes beyond Unicode stand for nothing.
  if (code < smallest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return kInvalid;
  return code;
}

// ---- Shaping, in reading order ----

enum class Joining : std::uint8_t { kDual, kRight, kLigature, kNone };

// One character of a line: a letter (its joining and index in its list) or a glyph that
// never joins (its code, or nothing to show for a joining breaker).
struct Item {
  Joining joining = Joining::kNone;
  std::size_t index = 0;
  std::optional<GlyphCode> code;
};

constexpr char32_t kZeroWidthNonJoiner = 0x200C;

// Vowel marks and the like: the font has no glyphs for them, and they do not come between
// the letters they stand on, so they are left out.
bool IsMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

std::optional<std::size_t> IndexIn(const auto& letters, char32_t c) {
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (letters[i].letter == c) return i;
  }
  return std::nullopt;
}

// The item of one character; none for a character left out.
std::optional<Item> ItemOf(char32_t c) {
  if (IsMark(c)) return std::nullopt;
  if (const auto dual = IndexIn(kDualLetters, c)) return Item{Joining::kDual, *dual, {}};
  if (const auto right = IndexIn(kRightLetters, c)) return Item{Joining::kRight, *right, {}};
  for (const SingleGlyph& single : kSingleGlyphs) {
    if (single.character == c) return Item{Joining::kNone, 0, single.code};
  }
  if (c >= 0x20 && c <= 0x7E) return Item{Joining::kNone, 0, static_cast<GlyphCode>(c)};
  // Arabic-Indic and Eastern Arabic-Indic digits are shown with the font's digits.
  if (c >= 0x0660 && c <= 0x0669) return Item{Joining::kNone, 0, static_cast<GlyphCode>('0' + (c - 0x0660))};
  if (c >= 0x06F0 && c <= 0x06F9) return Item{Joining::kNone, 0, static_cast<GlyphCode>('0' + (c - 0x06F0))};
  if (c == kZeroWidthNonJoiner) return Item{};
  return Item{Joining::kNone, 0, static_cast<GlyphCode>('?')};
}

bool IsLam(const Item& item) {
  return item.joining == Joining::kDual && item.index == static_cast<std::size_t>(DualLetter::kLam);
}
bool IsAlef(const Item& item) { return item.joining == Joining::kRight && item.index < kLigatureCount; }

std::vector<Item> ItemsOf(std::string_view line) {
  std::vector<Item> items;
  std::size_t position = 0;
  while (position < line.size()) {
    const std::optional<Item> item = ItemOf(NextCodePoint(line, position));
    if (!item) continue;
    // Lam followed by an alef letter is always written as their ligature, which joins
    // like the alef: only to the letter before.
    if (IsAlef(*item) && !items.empty() && IsLam(items.back())) {
      items.back() = Item{Joining::kLigature, item->index, {}};
      continue;
    }
    items.push_back(*item);
  }
  return items;
}

// The glyph codes of a line in reading order, each letter in the form its neighbours call
// for; a letter joins the one before it when that one joins forward (a dual-joining letter).
std::string ShapedCodes(const std::vector<Item>& items) {
  std::string codes;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.joining == Joining::kNone) {
      if (item.code) codes.push_back(static_cast<char>(*item.code));
      continue;
    }
    const bool joined_before = i > 0 && items[i - 1].joining == Joining::kDual;
    const bool joined_after = item.joining == Joining::kDual && i + 1 < items.size() &&
                              items[i + 1].joining != Joining::kNone;
    GlyphCode code = 0;
    if (item.joining == Joining::kDual) {
      const DualForm form = joined_before ? (joined_after ? DualForm::kMedial : DualForm::kFinal)
                                          : (joined_after ? DualForm::kInitial : DualForm::kIsolated);
      code = Code(static_cast<DualLetter>(item.index), form);
    } else {
      const RightForm form = joined_before ? RightForm::kFinal : RightForm::kIsolated;
      code = item.joining == Joining::kRight ? Code(static_cast<RightLetter>(item.index), form)
                                             : LamAlefCode(static_cast<RightLetter>(item.index), form);
    }
    codes.push_back(static_cast<char>(code));
  }
  return codes;
}

// ---- Visual order ----
//
// A line is a right-to-left paragraph. Arabic glyphs run right to left; runs of Latin
// letters and of numbers stay left to right. Of the rest, a character between two Latin
// letters goes with them, a separator inside a number ("12:30", "3.5") and a sign at its
// end ("50%") belong to the number, and everything else flows right to left. A simplified
// form of the Unicode bidirectional algorithm for one right-to-left level.

enum class Direction : std::uint8_t { kRight, kLeft, kNumber, kSeparator, kTerminator, kNeutral };

Direction DirectionOf(GlyphCode code) {
  if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z')) return Direction::kLeft;
  if (code >= '0' && code <= '9') return Direction::kNumber;
  if (code == '.' || code == ',' || code == ':' || code == '/' || code == '+' || code == '-') return Direction::kSeparator;
  if (code == '#' || code == '$' || code == '%') return Direction::kTerminator;
  if (code >= kFirstDualCode && code <= kHamzaCode) return Direction::kRight;
  return Direction::kNeutral;
}

// Left to right (true) or right to left (false) for every code of the line.
std::vector<bool> LeftToRight(const std::string& codes) {
  const std::size_t n = codes.size();
  std::vector<Direction> kind(n);
  for (std::size_t i = 0; i < n; ++i) kind[i] = DirectionOf(static_cast<GlyphCode>(codes[i]));
  // A single separator between two digits is part of the number.
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (kind[i] == Direction::kSeparator && kind[i - 1] == Direction::kNumber && kind[i + 1] == Direction::kNumber) {
      kind[i] = Direction::kNumber;
    }
  }
  // Signs next to a number are part of it.
  for (std::size_t i = 0; i < n; ++i) {
    if (kind[i] != Direction::kTerminator) continue;
    std::size_t end = i;
    while (end < n && kind[end] == Direction::kTerminator) ++end;
    const bool by_number = (i > 0 && kind[i - 1] == Direction::kNumber) || (end < n && kind[end] == Direction::kNumber);
    for (; i < end; ++i) kind[i] = by_number ? Direction::kNumber : Direction::kNeutral;
    --i;
  }
  for (Direction& k : kind) {
    if (k == Direction::kSeparator || k == Direction::kTerminator) k = Direction::kNeutral;
  }
  // Numbers after Latin text take its direction.
  Direction strong = Direction::kRight;
  for (Direction& k : kind) {
    if (k == Direction::kLeft || k == Direction::kRight) strong = k;
    if (k == Direction::kNumber && strong == Direction::kLeft) k = Direction::kLeft;
  }
  std::vector<bool> ltr(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (kind[i] != Direction::kNeutral) {
      ltr[i] = kind[i] != Direction::kRight;
      continue;
    }
    // Neutrals between two Latin letters read left to right; all others right to left.
    std::size_t end = i;
    while (end < n && kind[end] == Direction::kNeutral) ++end;
    const bool between_latin = i > 0 && kind[i - 1] == Direction::kLeft && end < n && kind[end] == Direction::kLeft;
    for (; i < end; ++i) ltr[i] = between_latin;
    --i;
  }
  return ltr;
}

std::string VisualOrder(const std::string& codes) {
  const std::vector<bool> ltr = LeftToRight(codes);
  std::string visual;
  visual.reserve(codes.size());
  // From the end of the reading order to its start; a left-to-right run is copied as it is.
  std::size_t end = codes.size();
  while (end > 0) {
    if (!ltr[end - 1]) {
      visual.push_back(static_cast<char>(MirroredBracket(static_cast<unsigned char>(codes[end - 1]))));
      --end;
      continue;
    }
    std::size_t start = end;
    while (start > 0 && ltr[start - 1]) --start;
    visual.append(codes, start, end - start);
    end = start;
  }
  return visual;
}

}  // namespace

std::string ToDisplayCodes(std::string_view utf8) {
  std::string result;
  std::size_t start = 0;
  while (true) {
    const std::size_t newline = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    result += VisualOrder(ShapedCodes(ItemsOf(line)));
    if (newline == std::string_view::npos) break;
    result += "\r\n";
    start = newline + 1;
  }
  return result;
}

char32_t MirroredBracket(char32_t c) {
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    case '}': return '{';
    case '<': return '>';
    case '>': return '<';
    default: return c;
  }
}

}  // namespace varendal::textentry
