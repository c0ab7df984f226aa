#include "tools/disc/keyboard/arabic_101.h"

namespace varendal::disc {
namespace {

// "Arabic (101)", key by key: each key's unshifted character, then its shifted one, as a
// Latin (US) keyboard types them. The digits, the blank and most signs are those of the
// Latin layout. The layout gives the brackets the other way round from the Latin keys ("("
// on the key of ")"), since right-to-left text shows them mirrored.
constexpr Arabic101Key kArabic101[] = {
    // The digit row.
    {'`', U"\u0630"}, {'~', U"\u0651"},  // thal; shadda
    {'1', U"1"}, {'!', U"!"},
    {'2', U"2"}, {'@', U"@"},
    {'3', U"3"}, {'#', U"#"},
    {'4', U"4"}, {'$', U"$"},
    {'5', U"5"}, {'%', U"%"},
    {'6', U"6"}, {'^', U"^"},
    {'7', U"7"}, {'&', U"&"},
    {'8', U"8"}, {'*', U"*"},
    {'9', U"9"}, {'(', U")"},
    {'0', U"0"}, {')', U"("},
    {'-', U"-"}, {'_', U"_"},
    {'=', U"="}, {'+', U"+"},
    // The top letter row.
    {'q', U"\u0636"}, {'Q', U"\u064E"},  // dad; fatha
    {'w', U"\u0635"}, {'W', U"\u064B"},  // sad; fathatan
    {'e', U"\u062B"}, {'E', U"\u064F"},  // theh; damma
    {'r', U"\u0642"}, {'R', U"\u064C"},  // qaf; dammatan
    {'t', U"\u0641"}, {'T', U"\u0644\u0625"},  // feh; lam with alef with hamza below
    {'y', U"\u063A"}, {'Y', U"\u0625"},  // ghain; alef with hamza below
    {'u', U"\u0639"}, {'U', U"\u2018"},  // ain; left single quotation mark
    {'i', U"\u0647"}, {'I', U"\u00F7"},  // heh; division sign
    {'o', U"\u062E"}, {'O', U"\u00D7"},  // khah; multiplication sign
    {'p', U"\u062D"}, {'P', U"\u061B"},  // hah; Arabic semicolon
    {'[', U"\u062C"}, {'{', U">"},       // jeem
    {']', U"\u062F"}, {'}', U"<"},       // dal
    {'\\', U"\\"}, {'|', U"|"},
    // The middle letter row.
    {'a', U"\u0634"}, {'A', U"\u0650"},  // sheen; kasra
    {'s', U"\u0633"}, {'S', U"\u064D"},  // seen; kasratan
    {'d', U"\u064A"}, {'D', U"]"},       // yeh
    {'f', U"\u0628"}, {'F', U"["},       // beh
    {'g', U"\u0644"}, {'G', U"\u0644\u0623"},  // lam; lam with alef with hamza above
    {'h', U"\u0627"}, {'H', U"\u0623"},  // alef; alef with hamza above
    {'j', U"\u062A"}, {'J', U"\u0640"},  // teh; tatweel
    {'k', U"\u0646"}, {'K', U"\u060C"},  // noon; Arabic comma
    {'l', U"\u0645"}, {'L', U"/"},       // meem
    {';', U"\u0643"}, {':', U":"},       // kaf
    {'\'', U"\u0637"}, {'"', U"\""},     // tah
    // The bottom letter row.
    {'z', U"\u0626"}, {'Z', U"~"},       // yeh with hamza above
    {'x', U"\u0621"}, {'X', U"\u0652"},  // hamza; sukun
    {'c', U"\u0624"}, {'C', U"}"},       // waw with hamza above
    {'v', U"\u0631"}, {'V', U"{"},       // reh
    {'b', U"\u0644\u0627"}, {'B', U"\u0644\u0622"},  // lam with alef; lam with alef with madda
    {'n', U"\u0649"}, {'N', U"\u0622"},  // alef maksura; alef with madda
    {'m', U"\u0629"}, {'M', U"\u2019"},  // teh marbuta; right single quotation mark
    {',', U"\u0648"}, {'<', U","},       // waw
    {'.', U"\u0632"}, {'>', U"."},       // zain
    {'/', U"\u0638"}, {'?', U"\u061F"},  // zah; Arabic question mark
    {' ', U" "},
};

}  // namespace

std::span<const Arabic101Key> Arabic101Layout() { return kArabic101; }

std::u32string_view Arabic101Gives(char key) {
  for (const Arabic101Key& entry : kArabic101) {
    if (entry.key == key) return entry.gives;
  }
  return {};
}

}  // namespace varendal::disc
