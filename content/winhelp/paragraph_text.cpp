#include "content/winhelp/paragraph_text.h"

#include <cstdio>

#include "content/winhelp/byte_reader.h"
#include "content/winhelp/topic_file.h"

namespace varendal::content::winhelp {
namespace {

constexpr std::uint16_t kUnknownFollows = 0x0001;
constexpr std::uint16_t kSpacingAndIndents[] = {0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040};
constexpr std::uint16_t kBorderFollows = 0x0100;
constexpr std::uint16_t kTabsFollow = 0x0200;
constexpr std::uint16_t kTabTypeFollows = 0x4000;
constexpr std::uint8_t kPictureWithHotspots = 0x22;

// The strings of LinkData2, handed out one at a time; past the last, empty ones.
class Strings {
 public:
  explicit Strings(std::string_view strings) : strings_(strings) {}

  std::string_view Next() {
    if (at_ >= strings_.size()) return {};
    std::size_t end = strings_.find('\0', at_);
    if (end == std::string_view::npos) end = strings_.size();
    const std::string_view out = strings_.substr(at_, end - at_);
    at_ = end + 1;
    return out;
  }

 private:
  std::string_view strings_;
  std::size_t at_ = 0;
};

void SkipParagraphInfo(ByteReader& layout) {
  layout.Skip(4);  // two bytes of unknown use, the paragraph's id
  const std::uint16_t flags = layout.U16();
  if (flags & kUnknownFollows) layout.CompressedULong();
  for (const std::uint16_t field : kSpacingAndIndents) {
    if (flags & field) layout.CompressedShort();
  }
  if (flags & kBorderFollows) layout.Skip(3);  // which borders, their width
  if (flags & kTabsFollow) {
    const int tabs = layout.CompressedShort();
    if (tabs < 0) layout.Fail("a negative count of tab stops");
    for (int i = 0; i < tabs; ++i) {
      if (layout.CompressedUShort() & kTabTypeFollows) layout.CompressedUShort();
    }
  }
}

// Runs one paragraph info's commands, up to its 0xFF, with the strings before them: each
// line break or paragraph end closes a line, and text after the last is a line of its own.
std::vector<std::string> RunCommands(ByteReader& layout, Strings& strings) {
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    line += strings.Next();
    const std::size_t at = layout.position();
    const std::uint8_t command = layout.U8();
    switch (command) {
      case 0xFF:
        if (!line.empty()) lines.push_back(std::move(line));
        return lines;
      case 0x81:  // line break
      case 0x82:  // end of paragraph
        lines.push_back(std::move(line));
        line.clear();
        break;
      case 0x83: line += kTabGap; break;
      case 0x8B: line += ' '; break;  // a non-breaking space, which the strings leave out
      case 0x89:                      // end of a hotspot
      case 0x8C:                      // a non-breaking hyphen, which the strings hold
        break;
      case 0x20: layout.Skip(4); break;  // {vfld n}
      case 0x21:                         // {dtype n}
      case 0x80:                         // font change
        layout.Skip(2);
        break;
      case 0x86:
      case 0x87:
      case 0x88: {  // a picture, inline, left or right: not shown
        const std::uint8_t kind = layout.U8();
        const std::uint32_t size = layout.CompressedULong();
        if (kind == kPictureWithHotspots) layout.CompressedUShort();
        layout.Skip(size);
        break;
      }
      case 0xC8:
      case 0xCC: {  // a macro hotspot: the length counts itself and the command
        const std::uint16_t length = layout.U16();
        if (length < 3) layout.Fail("a macro's length ", length, " is shorter than its header");
        layout.Skip(length - 3u);
        break;
      }
      case 0xE0:
      case 0xE1:
      case 0xE2:
      case 0xE3:
      case 0xE6:
      case 0xE7: layout.Skip(4); break;  // a jump or popup, by topic offset
      case 0xEA:
      case 0xEB:
      case 0xEE:
      case 0xEF: layout.Skip(layout.U16()); break;  // to another file or window
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", command);
        std::string cause = "an unknown formatting command ";
        cause += hex;
        cause += " at byte ";
        cause += std::to_string(at);
        layout.Fail(cause);
      }
    }
  }
}

std::string CellText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    if (!text.empty()) text += ' ';
    text += line;
  }
  return text;
}

std::vector<std::string> TableLines(ByteReader& layout, Strings& strings) {
  const int columns = layout.U8();
  const std::uint8_t kind = layout.U8();
  if (kind == 0 || kind == 2) layout.Skip(2);  // the least width of a table of relative widths
  layout.Skip(static_cast<std::size_t>(columns) * 4);  // each column's gap and width

  std::vector<std::string> lines;
  std::string row;
  int previous = -1;
  for (;;) {
    const int column = static_cast<std::int16_t>(layout.U16());
    if (column == -1) break;
    if (column < 0 || column >= columns) {
      std::string cause = "a cell in column ";
      cause += std::to_string(column);
      cause += " of a table of ";
      cause += std::to_string(columns);
      cause += " columns";
      layout.Fail(cause);
    }
    layout.Skip(3);  // a short of unknown use, a zero
    SkipParagraphInfo(layout);
    const std::string cell = CellText(RunCommands(layout, strings));
    if (column <= previous) {
      lines.push_back(std::move(row));
      row.clear();
    } else if (previous >= 0) {
      row += kCellGap;
    }
    row += cell;
    previous = column;
  }
  if (previous >= 0) lines.push_back(std::move(row));
  return lines;
}

}  // namespace

std::vector<std::string> ParagraphLines(std::uint8_t type, std::string_view layout, std::string_view strings,
                                        const std::string& file, const std::string& what) {
  std::string layout_what = what;
  layout_what += ", its layout";
  ByteReader in(layout, file, layout_what);
  Strings text(strings);
  if (type == kTableRecord) return TableLines(in, text);
  SkipParagraphInfo(in);
  return RunCommands(in, text);
}

}  // namespace varendal::content::winhelp
