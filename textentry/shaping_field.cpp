#include "textentry/shaping_field.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/content_error.h"
#include "textentry/display_codes.h"

namespace varendal::textentry {
namespace {

constexpr int kKeyCount = 127;
constexpr unsigned char kBackspaceCharacter = 8;
constexpr unsigned char kReturnCharacter = 13;
// The keys the field itself types when it splits a removed ligature: lam, and the alef
// letters in the order of RightLetter (plain, hamza above, hamza below, madda).
constexpr unsigned char kLamKey = 'g';
constexpr std::array<unsigned char, kLigatureCount> kAlefKeys{'h', 'H', 'Y', 'N'};

// ---- Form tables and glyph sets ----

// A glyph's class: the first form table, in a fixed lookup order, that holds it.
enum class Form : std::uint8_t {
  kNone, kInitial, kMedial, kFinal, kIsolated, kRightFinal, kRightIsolated, kLigatureFinal, kLigatureIsolated,
};

std::span<const GlyphCode> FormTable(Form form) {
  switch (form) {
    case Form::kInitial: return kInitialForms;
    case Form::kMedial: return kMedialForms;
    case Form::kFinal: return kFinalForms;
    case Form::kIsolated: return kIsolatedForms;
    case Form::kRightFinal: return kRightFinalForms;
    case Form::kRightIsolated: return kRightIsolatedForms;
    case Form::kLigatureFinal: return kLigatureFinalForms;
    case Form::kLigatureIsolated: return kLigatureIsolatedForms;
    case Form::kNone: break;
  }
  return {};
}

// The glyph after the caret in reading order is looked up in every table; the glyph before
// it in all but the ligature tables, so a ligature there has no class.
constexpr std::array kNextLookup{Form::kInitial,    Form::kMedial,        Form::kFinal,
                                 Form::kIsolated,   Form::kRightFinal,    Form::kRightIsolated,
                                 Form::kLigatureFinal, Form::kLigatureIsolated};
constexpr std::array kPreviousLookup{Form::kInitial,  Form::kMedial,     Form::kFinal,
                                     Form::kIsolated, Form::kRightFinal, Form::kRightIsolated};

struct GlyphSet {
  std::array<bool, 256> members{};
  bool Has(GlyphCode code) const { return members[code]; }
};

constexpr GlyphSet SetOf(std::initializer_list<std::span<const GlyphCode>> tables) {
  GlyphSet set;
  for (const auto table : tables) {
    for (const GlyphCode code : table) set.members[code] = true;
  }
  return set;
}

constexpr GlyphSet kConnectingGlyphs = SetOf({kInitialForms, kMedialForms, kFinalForms, kIsolatedForms});
constexpr GlyphSet kRightJoiningGlyphs = SetOf({kRightFinalForms, kRightIsolatedForms});
constexpr GlyphSet kLigatureGlyphs = SetOf({kLigatureFinalForms, kLigatureIsolatedForms});
constexpr GlyphSet kRightFinalGlyphs = SetOf({kRightFinalForms});
constexpr GlyphSet kRightIsolatedGlyphs = SetOf({kRightIsolatedForms});

// Glyphs that never connect: the codes 1 to 63 (controls, blank, digits and most ASCII
// punctuation) and the font's one-form Arabic signs, hamza and the Arabic comma, semicolon
// and question mark. The ASCII signs from 64 up ("@", brackets, "~") are in no set; a
// letter typed beside one of them shapes as beside a non-letter all the same (below).
constexpr GlyphSet BuildNonLetterGlyphs() {
  GlyphSet set;
  for (std::size_t code = 1; code <= 63; ++code) set.members[code] = true;
  for (const SingleGlyph& single : kSingleGlyphs) set.members[single.code] = true;
  return set;
}
constexpr GlyphSet kNonLetterGlyphs = BuildNonLetterGlyphs();

// A glyph beside the caret: its code, class and letter index in its class's table.
struct Glyph {
  GlyphCode code = 0;
  Form form = Form::kNone;
  std::size_t index = 0;
};

template <std::size_t N>
Glyph Classify(char code, const std::array<Form, N>& order) {
  const auto glyph = static_cast<GlyphCode>(code);
  for (const Form form : order) {
    const std::span<const GlyphCode> table = FormTable(form);
    const auto found = std::find(table.begin(), table.end(), glyph);
    if (found != table.end()) return {glyph, form, static_cast<std::size_t>(found - table.begin())};
  }
  return {glyph, Form::kNone, 0};
}

bool IsDualJoining(Form form) {
  return form == Form::kInitial || form == Form::kMedial || form == Form::kFinal || form == Form::kIsolated;
}

// A form change: the classes it moves from and to, keeping the letter index. A glyph of any
// other class stays as it is.
using FormChange = std::span<const std::pair<Form, Form>>;
// The glyph gets a connecting follower (on its left) ...
constexpr std::pair<Form, Form> kJoinLeft[] = {{Form::kIsolated, Form::kInitial}, {Form::kFinal, Form::kMedial}};
// ... or loses it.
constexpr std::pair<Form, Form> kUnjoinLeft[] = {{Form::kInitial, Form::kIsolated}, {Form::kMedial, Form::kFinal}};
// The glyph gets a connecting predecessor (on its right) ...
constexpr std::pair<Form, Form> kJoinRight[] = {{Form::kIsolated, Form::kFinal},
                                                {Form::kInitial, Form::kMedial},
                                                {Form::kRightIsolated, Form::kRightFinal},
                                                {Form::kLigatureIsolated, Form::kLigatureFinal}};
// ... or loses it.
constexpr std::pair<Form, Form> kUnjoinRight[] = {{Form::kFinal, Form::kIsolated},
                                                  {Form::kMedial, Form::kInitial},
                                                  {Form::kRightFinal, Form::kRightIsolated},
                                                  {Form::kLigatureFinal, Form::kLigatureIsolated}};

void Change(std::optional<Glyph>& glyph, FormChange change) {
  if (!glyph) return;
  for (const auto& [from, to] : change) {
    if (glyph->form == from) {
      glyph->form = to;
      glyph->code = FormTable(to)[glyph->index];
      return;
    }
  }
}

bool In(const GlyphSet& set, const std::optional<Glyph>& glyph) { return glyph && set.Has(glyph->code); }

// ---- The letters of the disc's tables ----

// The glyph at index `index` of the form glyphs.
GlyphCode FormGlyph(const content::NumberTable& form_glyphs, int index) {
  const int value = form_glyphs.RecordField(8, index + 1, 1);
  if (value < 0 || value > 255) {
    throw sys::ContentError(form_glyphs.name(), "glyph index " + std::to_string(index) + " holds " +
                                                    std::to_string(value) + ", which is no glyph code");
  }
  return static_cast<GlyphCode>(value);
}

// The forms of the letter typed with `code`: none for an empty record or a form count
// other than 1, 2 or 4.
std::vector<GlyphCode> LetterForms(const ShapingTables& tables, unsigned char code) {
  if (code < 1 || code > kKeyCount) return {};
  const int record = tables.key_map.at(static_cast<std::size_t>(code - 1));
  const int first = tables.form_ranges.RecordField(16, record + 1, 1);
  const int last = tables.form_ranges.RecordField(16, record + 1, 2);
  if (first == 0 || last == 0) return {};
  const long count = static_cast<long>(last) - first + 1;
  if (count != 1 && count != 2 && count != 4) return {};
  std::vector<GlyphCode> forms;
  for (int index = first; index <= last; ++index) forms.push_back(FormGlyph(tables.form_glyphs, index));
  return forms;
}

// ---- The insertion rules ----
//
// `previous` is the glyph just right of the caret (before it in reading order), `next` the
// one just left of it; the rules change them in place and give the new glyph.

GlyphCode InsertFourForm(const std::vector<GlyphCode>& forms, std::optional<Glyph>& previous,
                         std::optional<Glyph>& next) {
  const GlyphCode initial = forms[0], medial = forms[1], final_form = forms[2], isolated = forms[3];
  if (!previous && !next) return isolated;
  if (previous && !next) {
    if (In(kRightJoiningGlyphs, previous) || In(kNonLetterGlyphs, previous) || In(kLigatureGlyphs, previous)) {
      return isolated;
    }
    if (In(kConnectingGlyphs, previous)) {
      Change(previous, kJoinLeft);
      return final_form;
    }
    return isolated;  // a glyph of no class is taken as a non-letter
  }
  if (!previous) {
    if (In(kNonLetterGlyphs, next)) return isolated;
    if (In(kRightFinalGlyphs, next)) return initial;
    if (In(kConnectingGlyphs, next) || In(kRightIsolatedGlyphs, next) || next->form == Form::kLigatureIsolated) {
      Change(next, kJoinRight);
      return initial;
    }
    // A glyph of no class, or a final ligature with nothing before it: as a non-letter.
    return isolated;
  }
  const Form next_form = next->form;
  Change(next, kJoinRight);
  Change(previous, kJoinLeft);
  const bool ligature_next = next_form == Form::kLigatureFinal || next_form == Form::kLigatureIsolated;
  const bool next_takes_join =
      In(kConnectingGlyphs, next) || In(kRightFinalGlyphs, next) || next_form == Form::kLigatureFinal;
  if (next_takes_join && (In(kConnectingGlyphs, previous) || ligature_next)) return medial;
  if (next_takes_join || ligature_next) return initial;
  if (In(kConnectingGlyphs, previous)) return final_form;
  return isolated;
}

GlyphCode InsertTwoForm(const std::vector<GlyphCode>& forms, std::optional<Glyph>& previous,
                        std::optional<Glyph>& next) {
  const GlyphCode final_form = forms[0], isolated = forms[1];
  Change(next, kUnjoinRight);
  if (!previous) return isolated;
  Change(previous, kJoinLeft);
  return In(kConnectingGlyphs, previous) ? final_form : isolated;
}

GlyphCode InsertOneForm(const std::vector<GlyphCode>& forms, std::optional<Glyph>& previous,
                        std::optional<Glyph>& next) {
  Change(previous, kUnjoinLeft);
  Change(next, kUnjoinRight);
  return forms[0];
}

// The glyphs that meet at the caret after a deletion join when the one before is a
// dual-joining letter and the one after has a class; otherwise both come apart.
void Rejoin(std::optional<Glyph>& previous, std::optional<Glyph>& next) {
  if (previous && next && IsDualJoining(previous->form) && next->form != Form::kNone) {
    Change(previous, kJoinLeft);
    Change(next, kJoinRight);
    return;
  }
  Change(previous, kUnjoinLeft);
  Change(next, kUnjoinRight);
}

// Lam followed by an alef letter (the alef's final form just left of lam) becomes their
// ligature: final when lam was medial, isolated when it was initial. The final pattern is
// looked for first, for each alef letter in turn, then the isolated one; only the first
// pattern found is replaced, at its first place.
void ComposeLamAlef(std::string& text) {
  const auto lam = static_cast<std::size_t>(DualLetter::kLam);
  const std::pair<GlyphCode, std::span<const GlyphCode>> patterns[] = {
      {kMedialForms[lam], kLigatureFinalForms},
      {kInitialForms[lam], kLigatureIsolatedForms},
  };
  for (const auto& [lam_form, ligatures] : patterns) {
    for (std::size_t alef = 0; alef < kLigatureCount; ++alef) {
      const char pair[] = {static_cast<char>(kRightFinalForms[alef]), static_cast<char>(lam_form)};
      const std::size_t at = text.find(std::string_view(pair, 2));
      if (at != std::string::npos) {
        text.replace(at, 2, 1, static_cast<char>(ligatures[alef]));
        return;
      }
    }
  }
}

// ---- The key-press step ----

struct Outcome {
  std::string text;
  int caret = 0;
  std::optional<GlyphCode> removed;  // the one glyph a deletion took away
};

Outcome KeyPressStep(const ShapingTables& tables, const std::string& text, int caret, unsigned char code,
                     int selection, ShapingField::PendingDeletion deletion) {
  using Pending = ShapingField::PendingDeletion;
  const auto c = static_cast<std::size_t>(std::clamp(caret, 0, static_cast<int>(text.size())));
  std::string left = text.substr(0, c);
  std::string right = text.substr(c);
  Outcome outcome;
  const auto selected = static_cast<std::size_t>(std::max(selection, 0));
  if (deletion != Pending::kNone && selected > 0) {
    right.erase(0, std::min(selected, right.size()));
  } else if (deletion == Pending::kBackspace && !right.empty()) {
    outcome.removed = static_cast<GlyphCode>(right.front());
    right.erase(0, 1);
  } else if (deletion == Pending::kDelete && !left.empty()) {
    outcome.removed = static_cast<GlyphCode>(left.back());
    left.pop_back();
  }

  std::optional<Glyph> next;
  std::optional<Glyph> previous;
  if (!left.empty()) next = Classify(left.back(), kNextLookup);
  if (!right.empty()) previous = Classify(right.front(), kPreviousLookup);

  std::string inserted;
  if (deletion == Pending::kNone) {
    const std::vector<GlyphCode> forms = LetterForms(tables, code);
    GlyphCode glyph = 0;
    if (forms.size() == 4) glyph = InsertFourForm(forms, previous, next);
    if (forms.size() == 2) glyph = InsertTwoForm(forms, previous, next);
    if (forms.size() == 1) glyph = InsertOneForm(forms, previous, next);
    if (!forms.empty()) inserted.push_back(static_cast<char>(glyph));
  } else {
    Rejoin(previous, next);
  }
  if (next) left.back() = static_cast<char>(next->code);
  if (previous) right.front() = static_cast<char>(previous->code);

  outcome.text = left + inserted + right;
  ComposeLamAlef(outcome.text);
  // The caret stays where it was, even when a ligature has shortened the text before it.
  outcome.caret = static_cast<int>(std::min(left.size(), outcome.text.size()));
  return outcome;
}

bool IsLigature(GlyphCode code) { return kLigatureGlyphs.Has(code); }

// The key that types the alef letter of a ligature.
unsigned char AlefKeyOf(GlyphCode ligature) {
  return kAlefKeys[static_cast<std::size_t>(ligature - kFirstLigatureCode) / 2];
}

}  // namespace

ShapingTables MakeShapingTables(const content::NumberTable& key_map, content::NumberTable form_glyphs,
                                content::NumberTable form_ranges) {
  ShapingTables tables;
  for (int k = 1; k <= kKeyCount; ++k) tables.key_map.push_back(key_map.RecordField(8, k, 1));
  tables.form_glyphs = std::move(form_glyphs);
  tables.form_ranges = std::move(form_ranges);
  return tables;
}

ShapingTables LoadShapingTables(const content::ContentStore& store) {
  const content::NumberTable key_map = store.LoadNumberTable("data2\\3.txt");
  content::NumberTable form_glyphs = store.LoadNumberTable("data2\\c1.txt");
  content::NumberTable form_ranges = store.LoadNumberTable("data2\\c2.txt");
  return MakeShapingTables(key_map, std::move(form_glyphs), std::move(form_ranges));
}

void ShapingField::SetText(std::string text, int caret) {
  text_ = std::move(text);
  caret_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
}

void ShapingField::KeyPress(unsigned char code, int selection) {
  // The buffer takes no Return: the key changes nothing, not even a pending deletion.
  if (code == kReturnCharacter) return;
  // Cleared before anything can fail, so that a key that met a bad field does not turn the
  // next one into a deletion.
  const PendingDeletion deletion = std::exchange(pending, PendingDeletion::kNone);
  // Characters of a non-Latin keyboard layout lie outside the key map.
  if (deletion == PendingDeletion::kNone && code > kKeyCount) return;

  // Worked on a copy and kept only at the end: a bad field leaves the text as it was.
  Outcome outcome = KeyPressStep(tables_, text_, caret_, code, selection, deletion);
  if (deletion == PendingDeletion::kNone && width_ && width_(outcome.text) > width_limit_) return;
  // A ligature removed alone leaves its other letter: Backspace takes the alef away, so
  // lam is typed again where the ligature stood; Delete takes the lam, so the alef is.
  if (outcome.removed && IsLigature(*outcome.removed)) {
    const unsigned char key = deletion == PendingDeletion::kBackspace ? kLamKey : AlefKeyOf(*outcome.removed);
    outcome = KeyPressStep(tables_, outcome.text, outcome.caret, key, 0, PendingDeletion::kNone);
  }
  text_ = std::move(outcome.text);
  caret_ = outcome.caret;
}

void ShapingField::DeleteBeforeCaret(int selection) {
  pending = PendingDeletion::kBackspace;
  KeyPress(kBackspaceCharacter, selection);
}

void ShapingField::DeleteAfterCaret(int selection) {
  pending = PendingDeletion::kDelete;
  KeyPress(0, selection);
}

void ShapingField::CaretLeft() { caret_ = std::max(caret_ - 1, 0); }
void ShapingField::CaretRight() { caret_ = std::min(caret_ + 1, static_cast<int>(text_.size())); }
void ShapingField::CaretHome() { caret_ = static_cast<int>(text_.size()); }
void ShapingField::CaretEnd() { caret_ = 0; }

void ShapingField::SetWidthLimit(int pixels, std::function<int(std::string_view)> width) {
  width_limit_ = pixels;
  width_ = std::move(width);
}

}  // namespace varendal::textentry
