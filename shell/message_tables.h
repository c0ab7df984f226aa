#pragma once

#include <string>

namespace varendal::content {
class ContentStore;
}

namespace varendal::shell {

// Text k of the message table ("data2\data053" cutting the pack text "data053" of
// "data1\data016.dat") and of the result table ("data2\data054", "data054").
std::string MessageText(content::ContentStore& store, int k);
std::string ResultText(content::ContentStore& store, int k);

}  // namespace varendal::shell
