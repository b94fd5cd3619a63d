// The scalar kinds side by side: which class each kind creates, value transfer between kinds,
// comparison of short values and the text form.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/short_property_compare.h"
#include "objectlist/tests/scalar_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::definition;
using test_support::GermanNumbers;
using test_support::MessageLog;
using test_support::value_of;

using Property = std::unique_ptr<TCustomPropertyObject>;
using Make = std::function<Property()>;

// A definition (full) or a value (short) of Kind holding V.
template <typename T, typename V>
Make full(TPropertyKind Kind, void (T::*Set)(V), std::type_identity_t<std::decay_t<V>> Value) {
  // type_identity_t keeps Value out of the deduction: V comes from the setter alone, and a literal
  // such as 0 converts to the setter's type. decay_t strips references, so the factory holds its
  // own copy of a text. The cast is to a reference, so a kind that creates another class throws
  // std::bad_cast instead of going on with a null pointer.
  return [=] {
    Property p = definition(Kind);
    (dynamic_cast<T&>(*p).*Set)(Value);
    return p;
  };
}

// T is the class that declares the setter, which may be a base of the created one. The length of a
// fixed-length text therefore comes from Kind, not from T.
template <typename T, typename V>
Make value(TPropertyKind Kind, void (T::*Set)(V), std::type_identity_t<std::decay_t<V>> Value) {
  return [=] {
    Property p = value_of(Kind);
    (dynamic_cast<T&>(*p).*Set)(Value);
    return p;
  };
}

// typeid compares the exact dynamic class, so a derived or base class in its place would fail. The
// fixed-length short values share one class, which makes the separate check of GetPropertyKind
// necessary: only the kind tells a pkChar5 value from a pkChar100 one.
TEST(ScalarKinds, EachKindCreatesItsClasses) {
  struct Case {
    TPropertyKind kind;
    const std::type_info& full;
    const std::type_info& value;
  } cases[] = {
      {pkText, typeid(TPr_Text), typeid(TPr_Text_Short)},
      {pkChar5, typeid(TPr_Char5), typeid(TPr_CharN_Short)},
      {pkChar100, typeid(TPr_Char100), typeid(TPr_CharN_Short)},
      {pkByte, typeid(TPr_Byte), typeid(TPr_Byte_Short)},
      {pkSmallInt, typeid(TPr_SmallInt), typeid(TPr_SmallInt_Short)},
      {pkLongInt, typeid(TPr_LongInt), typeid(TPr_LongInt_Short)},
      {pkCardinal, typeid(TPr_Cardinal), typeid(TPr_Cardinal_Short)},
      {pkSingle, typeid(TPr_Single), typeid(TPr_Single_Short)},
      {pkDouble, typeid(TPr_Double), typeid(TPr_Double_Short)},
      {pkMoney, typeid(TPr_Money), typeid(TPr_Money_Short)},
      {pkBoolean, typeid(TPr_Boolean), typeid(TPr_Boolean_Short)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto f = definition(c.kind);
    EXPECT_EQ(typeid(*f), c.full);
    EXPECT_EQ(f->GetPropertyKind(), c.kind);
    EXPECT_EQ(f->GetID(), 7);
    // Created with the definition, so the value has to take over its id 7.
    auto v = value_of(c.kind, f.get());
    EXPECT_EQ(typeid(*v), c.value);
    EXPECT_EQ(v->GetPropertyKind(), c.kind);
    EXPECT_EQ(v->GetID(), 7);
    EXPECT_TRUE(v->GetStatus_New() && v->GetStatus_Changed());
  }
}

// Acceptance and change are separate results. A longint of 300 offered to a byte is accepted by
// kind, yet the byte stays 0 because 300 is above 255; a double offered to a longint is refused
// outright.
TEST(ScalarKinds, AssignValueMatrix) {
  GermanNumbers german;
  struct Case {
    const char* what;
    // Factories rather than finished objects, so each pair is built inside the loop, after the
    // message log of its case exists.
    Make target, source;
    bool accepted;
    // The text stands in for the typed getters, so one column serves all kinds. Money counts
    // ten-thousandths: 312 reads 0,0312, and the double 0.03125 makes 312.5, which ends at 312 and
    // not 313. A single takes 0.1 as its nearest 32-bit value and shows 0,100000001490116.
    std::string text_after;
    // Left out in the rows that expect silence; only the double with a maximum reports something.
    size_t messages = 0;
  } cases[] = {
      {"byte from a longint value out of its range", full(pkByte, &TPr_Byte::SetValue_Byte, 0),
       value(pkLongInt, &TPr_LongInt_Short::SetValue_LongInt, 300), true, "0"},
      {"longint from a double", full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 0),
       full(pkDouble, &TPr_Double::SetValue_Double, 2.0), false, "0"},
      {"longint value from a byte", value(pkLongInt, &TPr_LongInt_Short::SetValue_LongInt, 0),
       full(pkByte, &TPr_Byte::SetValue_Byte, 7), true, "7"},
      {"smallint from a longint beyond it", full(pkSmallInt, &TPr_SmallInt::SetValue_SmallInt, 1),
       value(pkLongInt, &TPr_LongInt_Short::SetValue_LongInt, 40000), true, "1"},
      {"longint from a cardinal", full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 0),
       value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 5), false, "0"},
      {"double from a longint", full(pkDouble, &TPr_Double::SetValue_Double, 0),
       full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 5), true, "5"},
      {"double value from a money value", value(pkDouble, &TPr_Double_Short::SetValue_Double, 0),
       value(pkMoney, &TPr_Money_Short::SetValue_Money, 312), true, "0,0312"},
      {"money from a double, rounded", full(pkMoney, &TPr_Money::SetValue_Money, 0),
       value(pkDouble, &TPr_Double_Short::SetValue_Double, 0.03125), true, "0,0312"},
      {"single value from a double", value(pkSingle, &TPr_Single_Short::SetValue_Single, 0),
       full(pkDouble, &TPr_Double::SetValue_Double, 0.1), true, "0,100000001490116"},
      {"single from a smallint value", full(pkSingle, &TPr_Single::SetValue_Single, 0),
       value(pkSmallInt, &TPr_SmallInt_Short::SetValue_SmallInt, -3), true, "-3"},
      {"single from a text", full(pkSingle, &TPr_Single::SetValue_Single, 0),
       value(pkText, &TPr_Text_Short::SetValue_Text, "1"), false, "0"},
      {"double from a Boolean", full(pkDouble, &TPr_Double::SetValue_Double, 0),
       full(pkBoolean, &TPr_Boolean::SetValue_Boolean, true), false, "0"},
      {"double refusing the value it accepted",
       [] {
         Property p = definition(pkDouble);
         // The limit is the point of this row: the longint 5 is accepted by its kind, but lies
         // above 1, so the double stays at 0 and one message is logged.
         dynamic_cast<TPr_Double&>(*p).SetMaxValue(1);
         return p;
       },
       full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 5), true, "0", 1},
      {"cardinal from a longint", full(pkCardinal, &TPr_Cardinal::SetValue_Cardinal, 0),
       full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 5), false, "0"},
      {"cardinal value from a cardinal value",
       value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 0),
       value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 5), false, "0"},
      {"text from a fixed-length value", full(pkText, &TPr_Text::SetValue_Text, ""),
       value(pkChar5, &TPr_CharN_Short::SetValue_CharN, "abc"), true, "abc"},
      {"text value from a longint", value(pkText, &TPr_Text_Short::SetValue_Text, "x"),
       full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 5), false, "x"},
      {"fixed-length text cuts", full(pkChar5, &TPr_CharN::SetValue_CharN, ""),
       full(pkText, &TPr_Text::SetValue_Text, "ABCDEFG"), true, "ABCDE"},
      {"fixed-length value cuts", value(pkChar10, &TPr_CharN_Short::SetValue_CharN, ""),
       value(pkText, &TPr_Text_Short::SetValue_Text, "0123456789AB"), true, "0123456789"},
      {"Boolean from a condition value", full(pkBoolean, &TPr_Boolean::SetValue_Boolean, false),
       [] {
         // Kept under its own type until the value is set, so no cast is needed; then ownership
         // moves into the base pointer that the factory returns.
         auto p = std::make_unique<TPr_Condition_Short>(nullptr, nullptr, pkCondition);
         p->SetValue_Condition(true);
         return Property(std::move(p));
       },
       true, "Ja"},
      {"Boolean value from a condition",
       value(pkBoolean, &TPr_Boolean_Short::SetValue_Boolean, true),
       [] { return Property(std::make_unique<TPr_Condition>(1, "c", nullptr)); }, true, "Nein"},
      {"Boolean value from a Boolean",
       value(pkBoolean, &TPr_Boolean_Short::SetValue_Boolean, false),
       full(pkBoolean, &TPr_Boolean::SetValue_Boolean, true), true, "Ja"},
      {"Boolean from a longint", full(pkBoolean, &TPr_Boolean::SetValue_Boolean, false),
       full(pkLongInt, &TPr_LongInt::SetValue_LongInt, 1), false, "Nein"},
  };
  // In a row that changes something, the target starts with a different value. The Boolean value
  // that takes a fresh condition starts at true, for example, so its Nein can only come from the
  // assignment.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MessageLog log;
    Property target = c.target();
    Property source = c.source();
    // The source is lent as a raw pointer and stays owned by the test.
    EXPECT_EQ(target->AssignValue(source.get()), c.accepted);
    EXPECT_EQ(target->GetValueAsString(), c.text_after);
    EXPECT_EQ(log.size(), c.messages);
  }
}

// The answers are -1, 0 and 1, with -2 for a pair that cannot be compared, such as a byte against
// a longint or two definitions. The order of the operands matters: a text compares with a
// fixed-length text, but the reverse gives -2.
TEST(ScalarKinds, CompareValueOfShortValues) {
  // NaN is neither equal to 0 nor above it, and the expected answer for it is -1.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Doubles count as equal when they differ by less than 1e-15: 1e-16 against 0 gives 0, while
  // 1e-14 gives 1.
  auto d = [](double v) { return value(pkDouble, &TPr_Double_Short::SetValue_Double, v); };
  // The text rows tell locale order from byte order. By bytes B (0x42) comes before both a (0x61)
  // and b (0x62), yet a and b are both expected to sort before B.
  auto t = [](const char* v) { return value(pkText, &TPr_Text_Short::SetValue_Text, v); };
  auto c5 = [](const char* v) { return value(pkChar5, &TPr_CharN_Short::SetValue_Text, v); };
  auto b = [](bool v) { return value(pkBoolean, &TPr_Boolean_Short::SetValue_Boolean, v); };
  struct Case {
    const char* what;
    Make a, b;
    // The unsigned rows use values that change order when read as signed: the byte 200 would
    // become -56 and fall below 100, and the cardinal 4294967295 would become -1 and fall below 0.
    int32_t expected;
    bool sign_only = false;  // texts answer any negative or positive number
  } cases[] = {
      {"doubles closer than 1e-15", d(1e-16), d(0), 0},
      {"double above", d(1e-14), d(0), 1},
      {"double below", d(0), d(1e-14), -1},
      {"NaN is unordered", d(nan), d(0), -1},
      {"double against single", d(1), value(pkSingle, &TPr_Single_Short::SetValue_Single, 1.0f),
       -2},
      {"two definitions", full(pkDouble, &TPr_Double::SetValue_Double, 1),
       full(pkDouble, &TPr_Double::SetValue_Double, 1), -2},
      {"money as amounts", value(pkMoney, &TPr_Money_Short::SetValue_Money, 312),
       value(pkMoney, &TPr_Money_Short::SetValue_Money, 313), -1},
      {"single 0.1 against itself", value(pkSingle, &TPr_Single_Short::SetValue_Single, 0.1f),
       value(pkSingle, &TPr_Single_Short::SetValue_Single, 0.1f), 0},
      {"byte against longint", value(pkByte, &TPr_Byte_Short::SetValue_Byte, 5),
       value(pkLongInt, &TPr_LongInt_Short::SetValue_LongInt, 5), -2},
      {"bytes unsigned", value(pkByte, &TPr_Byte_Short::SetValue_Byte, 200),
       value(pkByte, &TPr_Byte_Short::SetValue_Byte, 100), 1},
      {"cardinals unsigned", value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 4294967295u),
       value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 0), 1},
      {"smallints", value(pkSmallInt, &TPr_SmallInt_Short::SetValue_SmallInt, -2),
       value(pkSmallInt, &TPr_SmallInt_Short::SetValue_SmallInt, 1), -1},
      {"texts by the locale", t("a"), t("B"), -1, true},
      {"texts case-sensitive", t("b"), t("B"), -1, true},
      {"equal texts", t("Anker"), t("Anker"), 0},
      {"text against fixed-length text", t("x"), c5("x"), 0},
      {"fixed-length text against text", c5("x"), t("x"), -2},
      {"fixed-length texts", c5("y"), c5("x"), 1, true},
      {"Booleans true, false", b(true), b(false), 1},
      {"Booleans false, true", b(false), b(true), -1},
      {"Booleans equal", b(true), b(true), 0},
      {"Boolean against condition", b(false),
       [] {
         return Property(std::make_unique<TPr_Condition_Short>(nullptr, nullptr, pkCondition));
       },
       -2},
      {"Boolean definitions", full(pkBoolean, &TPr_Boolean::SetValue_Boolean, true),
       full(pkBoolean, &TPr_Boolean::SetValue_Boolean, true), -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Property a = c.a(), other = c.b();
    const int32_t result = a->CompareValue(other.get());
    // The difference of the two tests reduces a number to its sign: 7 gives 1-0 = 1, -7 gives 0-1
    // = -1 and 0 stays 0.
    if (c.sign_only)
      EXPECT_EQ((result > 0) - (result < 0), c.expected) << result;
    else
      EXPECT_EQ(result, c.expected);
  }
}

TEST(ScalarKinds, TextForms) {
  // Has to be in place before any text is asked for, since the decimal comma comes from the
  // process-wide format settings.
  GermanNumbers german;
  struct Case {
    Make property;
    // Floating-point values show up to 15 significant digits, so a third ends after fifteen
    // threes. A single is widened to double first, which is why 0.1f shows its rounding error. The
    // integer rows use the ends of their ranges, such as -32768 and 4294967295.
    std::string text;
  } cases[] = {
      {full(pkBoolean, &TPr_Boolean::SetValue_Boolean, true), "Ja"},
      {value(pkBoolean, &TPr_Boolean_Short::SetValue_Boolean, false), "Nein"},
      {full(pkDouble, &TPr_Double::SetValue_Double, 0.5), "0,5"},
      {value(pkDouble, &TPr_Double_Short::SetValue_Double, 1e20), "1E20"},
      {value(pkDouble, &TPr_Double_Short::SetValue_Double, 1.0 / 3), "0,333333333333333"},
      {full(pkSingle, &TPr_Single::SetValue_Single, 0.1f), "0,100000001490116"},
      {full(pkMoney, &TPr_Money::SetValue_Money, 312), "0,0312"},
      {value(pkMoney, &TPr_Money_Short::SetValue_Money, -123456), "-12,3456"},
      {full(pkLongInt, &TPr_LongInt::SetValue_LongInt, -5), "-5"},
      {value(pkSmallInt, &TPr_SmallInt_Short::SetValue_SmallInt, -32768), "-32768"},
      {full(pkByte, &TPr_Byte::SetValue_Byte, 255), "255"},
      {value(pkCardinal, &TPr_Cardinal_Short::SetValue_Cardinal, 4294967295u), "4294967295"},
      {full(pkText, &TPr_Text::SetValue_Text, "Anker"), "Anker"},
      {value(pkChar20, &TPr_CharN_Short::SetValue_CharN, "Dübel"), "Dübel"},
  };
  for (const Case& c : cases) {
    Property p = c.property();
    EXPECT_EQ(p->GetValueAsString(), c.text) << int(p->GetPropertyKind());
    // The handler receives the finished text by reference and may alter it. Appending instead of
    // replacing shows that the normal text was formed first.
    p->SetOnGetValueAsString([](TCustomPropertyObject*, std::string& text) { text += " mm"; });
    EXPECT_EQ(p->GetValueAsString(), c.text + " mm");
  }
  // With the settings switched, the same 0.5 reads with a point: the separator is looked up when
  // the text is made and not fixed in the property.
  platform::ProcessFormatSettings() = platform::TFormatSettings::Invariant();
  EXPECT_EQ(full(pkDouble, &TPr_Double::SetValue_Double, 0.5)()->GetValueAsString(), "0.5");
}

TEST(ScalarKinds, BooleansInReferenceListComparisons) {
  // no is never given a value; the comparisons below rely on a new Boolean value being false.
  TPr_Boolean_Short yes(nullptr, nullptr, pkBoolean), no(nullptr, nullptr, pkBoolean);
  yes.SetValue_Boolean(true);
  // The property passed in serves as a sample: its kind selects the function and the flag the
  // direction.
  const TShortPropertyCompareFunc ascending = GetShortPropertyCompareFunc(&yes, true);
  const TShortPropertyCompareFunc descending = GetShortPropertyCompareFunc(&yes, false);
  // Fatal on purpose, because the next lines call through this pointer.
  ASSERT_NE(ascending, nullptr);
  EXPECT_EQ(ascending(&yes, &no, nullptr, 0), 1);
  EXPECT_EQ(ascending(&no, &yes, nullptr, 0), -1);
  EXPECT_EQ(ascending(&yes, &yes, nullptr, 0), 0);
  // Descending turns the sign around: the pair that gave 1 above now gives -1.
  EXPECT_EQ(descending(&yes, &no, nullptr, 0), -1);

  TPropertyList_Short a, b;
  // NewItem returns the base type. The static_cast relies on pkBoolean creating TPr_Boolean_Short,
  // which EachKindCreatesItsClasses checks.
  static_cast<TPr_Boolean_Short*>(a.NewItem(nullptr, pkBoolean))->SetValue_Boolean(false);
  static_cast<TPr_Boolean_Short*>(b.NewItem(nullptr, pkBoolean))->SetValue_Boolean(true);
  // Each list has one item, so the list result is that of the single pair: false before true gives
  // -1, and swapping the lists gives 1.
  EXPECT_EQ(CompareShortPropertyLists(&a, &b, nullptr, 0), -1);
  EXPECT_EQ(CompareShortPropertyLists(&b, &a, nullptr, 0), 1);
}

}  // namespace
}  // namespace objectlist
