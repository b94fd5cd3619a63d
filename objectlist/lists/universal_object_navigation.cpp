// TUniversalObject: walking the tree. Navigation never raises and never leaves the tree: where
// there is nothing, the answer is nullptr (or -1 for GetListIndex).
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/property_list_short.h"

namespace objectlist {

// An object reaches its parent through the list that holds it, so one without a list counts as a
// root here.
TUniversalObject* TUniversalObject::parent_object() const {
  return FParentList ? FParentList->GetParentObject() : nullptr;
}

TUniversalObject* TUniversalObject::GetFirstChild() const {
  return FChildList && FChildList->GetCount() > 0 ? FChildList->Get(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastChild() const {
  return FChildList ? FChildList->LastItem() : nullptr;
}

// The answer may be this object itself, when it stands first in its list.
TUniversalObject* TUniversalObject::GetFirstSibling() const {
  return FParentList && FParentList->GetCount() > 0 ? FParentList->Get(0) : nullptr;
}

TUniversalObject* TUniversalObject::GetLastSibling() const {
  return FParentList ? FParentList->LastItem() : nullptr;
}

// The position is looked up in the parent list on each call, so the sibling steps built on it
// repeat that search every time.
int32_t TUniversalObject::GetListIndex() {
  return FParentList ? FParentList->IndexOfObject(this) : -1;
}

TUniversalObject* TUniversalObject::GetNextSibling() {
  const int32_t index = GetListIndex();
  // The index test comes first because -1 can mean that there is no parent list to ask for its
  // count.
  if (index < 0 || index + 1 >= FParentList->GetCount()) return nullptr;
  return FParentList->Get(index + 1);
}

TUniversalObject* TUniversalObject::GetPrevSibling() {
  const int32_t index = GetListIndex();
  // Covers both the first item (0) and an object without a position (-1).
  return index > 0 ? FParentList->Get(index - 1) : nullptr;
}

// Passes over this object's own descendants: if it has no next sibling, the nearest ancestor that
// has one supplies the answer.
TUniversalObject* TUniversalObject::GetNextSiblingEx() {
  for (TUniversalObject* node = this; node; node = node->parent_object())
    if (TUniversalObject* next = node->GetNextSibling()) return next;
  return nullptr;
}

// Visits a parent before its children. In a tree A with children B and D, where B has the child C,
// the order is A, B, C, D: from C the search climbs to B and finds D. A walk started inside a
// subtree runs on beyond it; IsObjectOneChild can tell when it has left.
TUniversalObject* TUniversalObject::GetNext() {
  if (TUniversalObject* child = GetFirstChild()) return child;
  return GetNextSiblingEx();
}

// The exact reverse of GetNext: from D it goes to the sibling B and down to its deepest last
// descendant C; from B, which has no previous sibling, to the parent A.
TUniversalObject* TUniversalObject::GetPrev() {
  TUniversalObject* previous = GetPrevSibling();
  if (!previous) return parent_object();
  while (TUniversalObject* last = previous->GetLastChild()) previous = last;
  return previous;
}

// Steps before it tests, so the starting object is not offered to accept. Each further step starts
// from the rejected node, so accept must leave that node in its place in the tree.
TUniversalObject* TUniversalObject::step_until(
    TUniversalObject* (TUniversalObject::*step)(),
    const std::function<bool(TUniversalObject*)>& accept) {
  TUniversalObject* node = (this->*step)();
  while (node && !accept(node)) node = (node->*step)();
  return node;
}

namespace {

auto with_changes(TSearchTyp SearchTyp) {
  return [SearchTyp](TUniversalObject* o) { return o->HasObjectChanges(SearchTyp, false, false); };
}

auto matching(TUOCompareProc CompareProc, TUniversalObject* ValueItem) {
  return [CompareProc, ValueItem](TUniversalObject* o) { return CompareProc(o, ValueItem); };
}

// The plain steps, named so that the overloads can be told apart.
constexpr TUniversalObject* (TUniversalObject::*kNext)() = &TUniversalObject::GetNext;
constexpr TUniversalObject* (TUniversalObject::*kPrev)() = &TUniversalObject::GetPrev;
constexpr TUniversalObject* (TUniversalObject::*kNextSibling)() = &TUniversalObject::GetNextSibling;
constexpr TUniversalObject* (TUniversalObject::*kPrevSibling)() = &TUniversalObject::GetPrevSibling;

}  // namespace

TUniversalObject* TUniversalObject::GetNext(TSearchTyp SearchTyp) {
  return step_until(kNext, with_changes(SearchTyp));
}
TUniversalObject* TUniversalObject::GetPrev(TSearchTyp SearchTyp) {
  return step_until(kPrev, with_changes(SearchTyp));
}
// Looks at later siblings alone; neither children nor the parent's siblings are visited.
TUniversalObject* TUniversalObject::GetNextSibling(TSearchTyp SearchTyp) {
  return step_until(kNextSibling, with_changes(SearchTyp));
}
TUniversalObject* TUniversalObject::GetPrevSibling(TSearchTyp SearchTyp) {
  return step_until(kPrevSibling, with_changes(SearchTyp));
}

TUniversalObject* TUniversalObject::GetNext(TUOCompareProc CompareProc,
                                            TUniversalObject* ValueItem) {
  // Without a CompareProc there is no match rather than a plain step; the test must come first,
  // since the predicate calls CompareProc unchecked.
  return CompareProc ? step_until(kNext, matching(CompareProc, ValueItem)) : nullptr;
}
TUniversalObject* TUniversalObject::GetPrev(TUOCompareProc CompareProc,
                                            TUniversalObject* ValueItem) {
  return CompareProc ? step_until(kPrev, matching(CompareProc, ValueItem)) : nullptr;
}
TUniversalObject* TUniversalObject::GetNextSibling(TUOCompareProc CompareProc,
                                                   TUniversalObject* ValueItem) {
  return CompareProc ? step_until(kNextSibling, matching(CompareProc, ValueItem)) : nullptr;
}
TUniversalObject* TUniversalObject::GetPrevSibling(TUOCompareProc CompareProc,
                                                   TUniversalObject* ValueItem) {
  return CompareProc ? step_until(kPrevSibling, matching(CompareProc, ValueItem)) : nullptr;
}

// The object counts as part of its own subtree. A null TreeStartObject gives false, because the
// loop ends before it could compare with null.
bool TUniversalObject::IsObjectOneChild(const TUniversalObject* TreeStartObject) const {
  for (const TUniversalObject* node = this; node; node = node->parent_object())
    if (node == TreeStartObject) return true;
  return false;
}

// Starts with this object itself and then climbs, so the nearest holder wins.
TUniversalObject* TUniversalObject::GetPrevObject_WithGraphicLink() {
  for (TUniversalObject* node = this; node; node = node->parent_object())
    if (node->FShortProps && node->FShortProps->CADConstructionCount(0) > 0) return node;
  return nullptr;
}

// Marks the direct parent, not the ancestors above it.
void TUniversalObject::MarkParentObject() {
  if (TUniversalObject* parent = parent_object()) parent->SetObjectStatusBit(8, true);
}

}  // namespace objectlist
