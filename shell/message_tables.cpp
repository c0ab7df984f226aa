/*
 * Fetches one numbered text by cutting it out of a larger pack text with the help of a number
 * table. Both are requested from the store on each call; nothing is kept here.
 */
#include "shell/message_tables.h"

#include "content/content_store.h"
#include "content/text_slice.h"

namespace varendal::shell {
namespace {

std::string Slice(content::ContentStore& store, const char* table, const char* text, int k) {
  const content::NumberTable records = store.LoadNumberTable(table);
  return content::TextSlice(store.LoadPackText("data1\\data016.dat", text), records, k);
}

}  // namespace

std::string MessageText(content::ContentStore& store, int k) { return Slice(store, "data2\\data053", "data053", k); }
std::string ResultText(content::ContentStore& store, int k) { return Slice(store, "data2\\data054", "data054", k); }

}  // namespace varendal::shell
