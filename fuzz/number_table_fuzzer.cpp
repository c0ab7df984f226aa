// Number tables from arbitrary bytes: the text built from the lines, every field position,
// record counts of every width in use, and text slices of 16-character records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/number_table.h"
#include "content/text_slice.h"
#include "platform/sys/content_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace varendal;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const content::NumberTable table("data2\\fuzz", bytes);
  const std::string pack_text = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (std::size_t position = 0; position <= table.text().size() + 1; ++position) {
    try {
      (void)table.NumberField(position);
    } catch (const sys::ContentError&) {
    }
  }
  for (int width : {8, 16, 24, 72}) {
    const int count = table.RecordCount(width);
    for (int k = 0; k <= count + 1; ++k) {
      try {
        (void)table.Record(width, k);
        if (width == 16) (void)content::TextSlice(pack_text, table, k);
      } catch (const sys::ContentError&) {
      }
    }
  }
  return 0;
}
