/*
 * Walks a B+ tree held in memory and hands its leaf entries to a callback. The header gives the
 * page size, the root and the counts; first links lead down to a leaf, and next links are followed
 * from there. The entries of one leaf share one reader, so a callback that reads too much or too
 * little makes the next entry start at the wrong byte.
 */
#include "content/winhelp/btree.h"

#include <cstdint>

namespace varendal::content::winhelp {
namespace {

constexpr std::uint16_t kBTreeMagic = 0x293B;
constexpr std::size_t kHeaderSize = 38;

}  // namespace

void ForEachLeafEntry(std::string_view tree, const std::string& file, const std::string& what,
                      const std::function<void(ByteReader&)>& entry) {
  ByteReader header(tree, file, what);
  if (header.U16() != kBTreeMagic) header.Fail("not a B+ tree: its magic is not 0x293B");
  header.U16();  // flags
  const std::size_t page_size = header.U16();
  header.Skip(16);  // the structure of its entries, e.g. "z4"
  header.Skip(4);   // must-be-zero, page splits
  const int root = static_cast<std::int16_t>(header.U16());
  header.Skip(2);  // must be -1
  const int pages = static_cast<std::int16_t>(header.U16());
  const int levels = static_cast<std::int16_t>(header.U16());
  // A leaf's own header takes 8 bytes: free bytes, entry count, previous leaf and next leaf.
  if (page_size < 8) header.Fail("its page size ", page_size, " is too small for a page");
  // Each level needs a page of its own, so there cannot be more levels than pages.
  if (pages < 1 || levels < 1 || levels > pages) {
    std::string cause = "it claims ";
    cause += std::to_string(pages);
    cause += " pages in ";
    cause += std::to_string(levels);
    cause += " levels";
    header.Fail(cause);
  }
  const auto page_at = [&](int number, const char* kind) {
    if (number < 0 || number >= pages) {
      std::string cause = kind;
      cause += " page number ";
      cause += std::to_string(number);
      cause += " is not one of its ";
      cause += std::to_string(pages);
      cause += " pages";
      header.Fail(cause);
    }
    std::string page_name = what;
    page_name += ", page ";
    page_name += std::to_string(number);
    // With pages of 1024 bytes, page 2 starts at 38 + 2 * 1024 = 2086.
    return Span(tree, kHeaderSize + static_cast<std::uint64_t>(number) * page_size, page_size, file, page_name);
  };

  int page = root;
  // With a single level the root is itself a leaf, and the loop does not run.
  for (int level = 1; level < levels; ++level) {
    ByteReader index(page_at(page, "an index"), file, what);
    index.Skip(4);  // free bytes, entry count
    page = static_cast<std::int16_t>(index.U16());
  }
  for (int visited = 0; page != -1; ++visited) {
    // A chain without repeats has at most `pages` leaves, so one more means that a page has come
    // round again.
    if (visited == pages) header.Fail("its chain of leaf pages loops");
    std::string page_name = what;
    page_name += ", leaf page ";
    page_name += std::to_string(page);
    ByteReader leaf(page_at(page, "a leaf"), file, page_name);
    leaf.U16();  // free bytes
    const int entries = static_cast<std::int16_t>(leaf.U16());
    leaf.U16();  // previous leaf
    // Read as signed, so that a stored 0xFFFF becomes the -1 that ends the chain.
    page = static_cast<std::int16_t>(leaf.U16());
    if (entries < 0) leaf.Fail("a negative entry count");
    for (int i = 0; i < entries; ++i) entry(leaf);
  }
}

}  // namespace varendal::content::winhelp
