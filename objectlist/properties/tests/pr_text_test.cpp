/*
 * Runs the fixed-length and the plain text properties through their two forms, the definition and
 * the value that is linked to it, and expects both to behave alike. The count of a fixed-length
 * text starts from the kind and can be lowered or copied afterwards, while the kind stays. Some
 * writes cut the text to the count and others let it run over, so the tests compare text and count
 * separately. Changed marks are cleared with ResetStatus(false, false) before a write is judged,
 * so that a mark found later comes from that write.
 */
#include "objectlist/properties/pr_text.h"

#include <gtest/gtest.h>

#include <functional>

#include "objectlist/tests/scalar_test_support.h"
#include "platform/exception.h"

namespace objectlist {
namespace {

using test_support::as;
using test_support::definition;
using test_support::value_of;

// The kind alone decides the starting count, and a value reports the same count as its definition.
// A kind without a fixed length, such as pkText, gives 0.
TEST(FixedTextKinds, CountsByKindForBothForms) {
  const std::pair<TPropertyKind, int32_t> kinds[] = {
      {pkChar5, 5},   {pkChar10, 10}, {pkChar20, 20},  {pkChar35, 35},
      {pkChar50, 50}, {pkChar75, 75}, {pkChar100, 100}};
  for (const auto& [kind, count] : kinds) {
    SCOPED_TRACE(int(kind));
    auto full = definition(kind);
    EXPECT_EQ(full->GetPropertyKind(), kind);
    EXPECT_EQ(as<TPr_CharN>(full).GetMaxCharCount(), count);
    auto value = value_of(kind, full.get());
    EXPECT_EQ(value->GetPropertyKind(), kind);
    EXPECT_EQ(as<TPr_CharN_Short>(value).GetMaxCharCount(), count);
  }
  EXPECT_EQ(fixed_text_length(pkText), 0);
}

// Each write on a pkChar5 property, in both forms, and what it leaves.
TEST(FixedTextKinds, WhichWritesCutToTheCount) {
  // The steps build on one another: each starts from the text and count the step before left. The
  // second one cuts "ABCDE" to "ABC", and its count of 3 then holds for all later steps.
  struct Step {
    const char* what;
    std::function<void(TPr_CharN&)> full;
    std::function<void(TPr_CharN_Short&)> value;
    // Expected text in UTF-8, although the count is in UTF-16 units. "äöü" takes six bytes but
    // three units and fits. "ab😀" has four units, and a cut at 3 would halve the pair, so two
    // units remain.
    std::string text;
    int32_t count;
    // Whether the step has to mark the property changed. The ignored counts 0 and -4 must leave
    // the mark unset.
    bool changed;
  } steps[] = {
      {"seven letters through Value_CharN", [](auto& p) { p.SetValue_CharN("ABCDEFG"); },
       [](auto& p) { p.SetValue_CharN("ABCDEFG"); }, "ABCDE", 5, true},
      {"count 3 cuts the text", [](auto& p) { p.SetMaxCharCount(3); },
       [](auto& p) { p.SetMaxCharCount(3); }, "ABC", 3, true},
      {"count 0 is ignored", [](auto& p) { p.SetMaxCharCount(0); },
       [](auto& p) { p.SetMaxCharCount(0); }, "ABC", 3, false},
      {"negative count is ignored", [](auto& p) { p.SetMaxCharCount(-4); },
       [](auto& p) { p.SetMaxCharCount(-4); }, "ABC", 3, false},
      {"Value_Text does not cut", [](auto& p) { p.SetValue_Text("ABCDEFG"); },
       [](auto& p) { p.SetValue_Text("ABCDEFG"); }, "ABCDEFG", 3, true},
      {"counts UTF-16 code units", [](auto& p) { p.SetValue_CharN("äöü"); },
       [](auto& p) { p.SetValue_CharN("äöü"); }, "äöü", 3, true},
      {"never splits a surrogate pair", [](auto& p) { p.SetValue_CharN("ab😀"); },
       [](auto& p) { p.SetValue_CharN("ab😀"); }, "ab", 3, true},
      {"a pair counts two", [](auto& p) { p.SetValue_CharN("a😀b"); },
       [](auto& p) { p.SetValue_CharN("a😀b"); }, "a😀", 3, true},
  };
  TPr_Char5 full(1, "c", nullptr);
  TPr_CharN_Short value(&full, nullptr, pkChar5);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Without this reset a mark from the step before would hide that an ignored count sets none.
    full.ResetStatus(false, false);
    value.ResetStatus(false, false);
    s.full(full);
    s.value(value);
    EXPECT_EQ(full.GetValue_CharN(), s.text);
    EXPECT_EQ(value.GetValue_CharN(), s.text);
    EXPECT_EQ(full.GetMaxCharCount(), s.count);
    EXPECT_EQ(value.GetMaxCharCount(), s.count);
    EXPECT_EQ(full.GetStatus_Changed(), s.changed);
    EXPECT_EQ(value.GetStatus_Changed(), s.changed);
  }
}

// The target's own count of 5 must not take part in the copying: the ten digits arrive whole
// because the source's count of 10 comes along.
TEST(FixedTextKinds, AssignCopiesTheCountThenTheTextUncut) {
  TPr_Char10 source(2, "Quelle", nullptr);
  source.SetValue_CharN("0123456789");
  source.SetViewHeight(40);
  TPr_Char5 target(3, "Ziel", nullptr);
  target.Assign(source);
  EXPECT_EQ(target.GetMaxCharCount(), 10);
  EXPECT_EQ(target.GetValue_Text(), "0123456789");
  EXPECT_EQ(target.GetViewHeight(), 40);
  EXPECT_EQ(target.GetPropertyKind(), pkChar5);  // the kind is never copied

  // Assign between fixed-length and plain text works in one direction only, as a plain text has no
  // count to hand over.
  TPr_Text plain(4, "t", nullptr);
  EXPECT_THROW(target.Assign(plain), platform::EInvalidCast);
  plain.Assign(source);  // a fixed-length text is a text
  EXPECT_EQ(plain.GetValue_Text(), "0123456789");

  // The 120 letters exceed even the source's count of 100. They get in because SetValue_Text does
  // not cut, and Assign must not cut them either.
  TPr_CharN_Short short_source(nullptr, nullptr, pkChar100);
  short_source.SetValue_Text(std::string(120, 'x'));
  TPr_CharN_Short short_target(nullptr, nullptr, pkChar5);
  short_target.Assign(short_source);
  EXPECT_EQ(short_target.GetMaxCharCount(), 100);
  EXPECT_EQ(short_target.GetValue_Text().size(), 120u);
  TPr_Text_Short short_plain(nullptr, nullptr, pkText);
  EXPECT_THROW(short_target.Assign(short_plain), platform::EInvalidCast);
}

// The definition's text has 15 characters with a count of 10. SetStandardValue takes it over
// together with the view height and leaves the value unmarked.
TEST(FixedTextKinds, StandardValueIsTheDefinitionsTextUncut) {
  TPr_Char10 source(2, "Quelle", nullptr);
  source.SetValue_Text("ein langer Text");
  source.SetViewHeight(3);
  TPr_CharN_Short value(&source, nullptr, pkChar10);
  value.ResetStatus(false, false);
  value.SetStandardValue();
  EXPECT_EQ(value.GetValue_Text(), "ein langer Text");
  EXPECT_EQ(value.GetViewHeight(), 3);
  EXPECT_FALSE(value.GetStatus_Changed());
}

TEST(TextKinds, NewTextsAndWhatMarksChanged) {
  TPr_Text full(1, "t", nullptr);
  EXPECT_EQ(full.GetValue_Text(), "");
  EXPECT_EQ(full.GetViewHeight(), -1);
  TPr_Text_Short value(&full, nullptr, pkText);
  EXPECT_EQ(value.GetViewHeight(), -1);
  // The list holds pointers to the common base, so the casts find out which form each one is.
  // Going from -1 to 12 is a real change of the height.
  for (auto* p : std::initializer_list<TCustomPropertyObject*>{&full, &value}) {
    p->ResetStatus(false, false);
    if (auto* f = dynamic_cast<TPr_Text*>(p)) f->SetViewHeight(12);
    if (auto* v = dynamic_cast<TPr_Text_Short*>(p)) v->SetViewHeight(12);
    EXPECT_TRUE(p->GetStatus_Changed());
  }
}

}  // namespace
}  // namespace objectlist
