/*
 * Picks a comparison function by the class of a property and uses it to compare two reference
 * lists position by position. The functions share one signature, so they can be passed around as
 * plain pointers and told apart by address. The Boolean and choice comparisons cast A without a
 * test, so A must be of the class the function was picked for, while B may be of another class.
 */
#include "objectlist/properties/short_property_compare.h"

#include "objectlist/properties/pr_boolean.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "platform/text_compare.h"

namespace objectlist {

namespace {

int32_t compare_text(TPropertyObject_Short* A, TPropertyObject_Short* B, const TChooseCompareProc&,
                     int32_t) {
  std::string a, b;
  text_value_of(A, a);
  text_value_of(B, b);
  const int r = platform::AnsiCompareStr(a, b);
  // Reduced to -1, 0 or 1 so that descending can negate it; the most negative int has no positive
  // counterpart.
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t compare_number(TPropertyObject_Short* A, TPropertyObject_Short* B,
                       const TChooseCompareProc&, int32_t) {
  bool ok = false;
  const double a = A->GetValueAsDouble(ok);
  const double b = B->GetValueAsDouble(ok);
  // Compared rather than subtracted: 2.5 against 2.25 has to give 1, while their difference cut to
  // an integer would be 0.
  if (a == b) return 0;
  return a > b ? 1 : -1;
}

int32_t compare_boolean(TPropertyObject_Short* A, TPropertyObject_Short* B,
                        const TChooseCompareProc&, int32_t) {
  // A B that is not a Boolean counts as false.
  const auto* b = dynamic_cast<const TPr_Boolean_Short*>(B);
  return compare_booleans(static_cast<TPr_Boolean_Short*>(A)->GetValue_Boolean(),
                          b && b->GetValue_Boolean());
}

// The caller's comparison of the two chosen options; 0 without one.
int32_t compare_choose(TPropertyObject_Short* A, TPropertyObject_Short* B,
                       const TChooseCompareProc& ChooseCompare, int32_t) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (!ChooseCompare) return 0;
  const auto* a = static_cast<const TPr_Choose_Short*>(A);
  const auto* b = dynamic_cast<const TPr_Choose_Short*>(B);
  // The direction passed is always ascending, because descending negates the result afterwards;
  // passing the real direction would reverse it twice. A B of another class counts as option 0.
  return ChooseCompare(a->GetChooseObjectID(), a->GetValueID(), b ? b->GetValueID() : 0, true);
}

// The ascending function is a template argument because a plain function pointer cannot carry a
// captured one.
template <TShortPropertyCompareFunc Ascending>
int32_t descending(TPropertyObject_Short* A, TPropertyObject_Short* B,
                   const TChooseCompareProc& ChooseCompare, int32_t Param) {
  return -Ascending(A, B, ChooseCompare, Param);
}

}  // namespace

// A null Prop fails every cast and so gets nullptr. Descendants share the function of their base
// class.
TShortPropertyCompareFunc GetShortPropertyCompareFunc(const TPropertyObject_Short* Prop,
                                                      bool Ascending) {
  if (dynamic_cast<const TPr_Text_Short*>(Prop))
    return Ascending ? &compare_text : &descending<&compare_text>;
  if (dynamic_cast<const TPr_Boolean_Short*>(Prop))
    return Ascending ? &compare_boolean : &descending<&compare_boolean>;
  if (dynamic_cast<const TPr_CustomNum_Short*>(Prop))
    return Ascending ? &compare_number : &descending<&compare_number>;
  if (dynamic_cast<const TPr_Choose_Short*>(Prop))
    return Ascending ? &compare_choose : &descending<&compare_choose>;
  return nullptr;
}

int32_t CompareShortPropertyLists(TPropertyList_Short* ListA, TPropertyList_Short* ListB,
                                  const TChooseCompareProc& ChooseCompare, int32_t Param) {
  if (!ListA && !ListB) return 0;
  if (!ListB) return 1;
  if (!ListA) return -1;
  for (int32_t i = 0; i < ListA->GetCount(); ++i) {
    TPropertyObject_Short* a = ListA->Get(i);
    const TShortPropertyCompareFunc compare = GetShortPropertyCompareFunc(a, true);
    // Tested before the length of ListB, so an entry without a comparison ends in 0 even where
    // ListB has already run out.
    if (!compare) return 0;
    if (i >= ListB->GetCount()) return 1;
    const int32_t r = compare(a, ListB->Get(i), ChooseCompare, Param);
    if (r != 0) return r;
  }
  return 0;
}

}  // namespace objectlist
