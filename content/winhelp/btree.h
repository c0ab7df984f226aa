#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/winhelp/byte_reader.h"

namespace varendal::content::winhelp {

// The B+ trees of a help file (its directory, |CONTEXT): a 38-byte header (magic 0x293B,
// page size, root page, page count, level count), then the pages. Index pages lead down to
// the leaves by their first link; the leaves are chained, each holding its entries.
//
// Calls `entry` once for every leaf entry, in the leaves' order, with a reader placed at the
// entry; it reads exactly one entry. Raises ContentError naming `file` and `what` for a bad
// header, a page number out of range, a chain of leaves that loops, or an entry past its page.
void ForEachLeafEntry(std::string_view tree, const std::string& file, const std::string& what,
                      const std::function<void(ByteReader&)>& entry);

}  // namespace varendal::content::winhelp
