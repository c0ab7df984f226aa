/*
 * Turns a context string into its hash and looks that hash up in the |CONTEXT tree. Upper and
 * lower case letters have equal values, so strings that differ only in case find the same topic.
 */
#include "content/winhelp/context.h"

#include "content/winhelp/btree.h"
#include "platform/sys/content_error.h"

namespace varendal::content::winhelp {
namespace {

std::optional<std::uint32_t> CharacterValue(char c) {
  if (c >= '1' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c == '0') return 10;
  if (c == '.') return 12;
  if (c == '_') return 13;
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a') + 17;
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A') + 17;
  return std::nullopt;
}

}  // namespace

std::uint32_t ContextHash(std::string_view context, const std::string& file) {
  if (context.empty()) throw sys::ContentError(file, "an empty context string names no topic");
  std::uint32_t hash = 0;
  for (const char c : context) {
    const auto value = CharacterValue(c);
    if (!value) {
      std::string cause = "the context string \"";
      cause += context;
      cause += "\" has a character a context string cannot have (letters, digits, '.' and '_' only)";
      throw sys::ContentError(file, cause);
    }
    // Unsigned arithmetic wraps at 32 bits without an error. For "ab" the hash is 17, then 17 * 43
    // + 18 = 749.
    hash = hash * 43u + *value;
  }
  return hash;
}

std::optional<std::uint32_t> FindContext(std::string_view context_tree, std::uint32_t hash, const std::string& file) {
  std::optional<std::uint32_t> found;
  // The leaves are read from end to end, not searched by key. Both fields are read even after a
  // match, to leave the reader at the next entry; of equal keys the first wins.
  ForEachLeafEntry(context_tree, file, "|CONTEXT", [&](ByteReader& entry) {
    const std::uint32_t key = entry.U32();
    const std::uint32_t offset = entry.U32();
    if (key == hash && !found) found = offset;
  });
  return found;
}

}  // namespace varendal::content::winhelp
