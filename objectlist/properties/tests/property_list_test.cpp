/*
 * Exercises a list of property definitions through its public calls: creation by kind, capacity,
 * lookups, sorting, copying, renumbering, conditions and graphic links. Most tests build the list
 * with NewItem, which returns a pointer to an item the list keeps, and cast it to the class of its
 * kind to set a value. New items start out marked new and changed, so tests about change marks
 * call ResetStatus(false, false) first to get a clean start. Two global switches decide whether a
 * failure becomes a logged message or an exception, and the error tests run both ways.
 */
#include "objectlist/properties/property_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_error.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::ids;
using test_support::index_message;
using test_support::MessageLog;
using test_support::names;
using test_support::TableDefinition;

TEST(PropertyList, NewItemCreatesTheKindsClassForTheParent) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPropertyList list(&owner);
  TPropertyObject* p = list.NewItem(5, "Dicke", pkLongInt);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(p->GetParentObject(), &owner);
  // NewItem returns the base type, so the cast is what shows that the kind argument picked the
  // class.
  EXPECT_NE(dynamic_cast<TPr_LongInt*>(p), nullptr);
  EXPECT_TRUE(p->GetStatus_New());
  EXPECT_TRUE(p->GetStatus_Changed());
}

TEST(PropertyList, KindsWithoutClassCreateNothingAndUnicodeIsRefused) {
  MessageLog log;
  TPropertyList list;
  // For these kinds a null result comes without a message, so a caller of NewItem has to test the
  // pointer itself.
  for (TPropertyKind kind : {pkVornakUser, pkMultiBit, pkTableFormel})
    EXPECT_EQ(list.NewItem(1, "x", kind), nullptr);
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(log.size(), 0u);

  // The first line is the text CreatePropertyOfKind throws by itself for this kind; the list's
  // report adds the second line, which names the kind, after a CRLF.
  const std::string text =
      "Die Programmseitige Unterstützung für Unicode ist nicht aktiviert!\r\n"
      "Beim Erzeugen einer Eigenschaft vom Typ pkWideString ist ein Fehler aufgetreten.";
  EXPECT_EQ(list.NewItem(1, "x", pkWideString), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(), text);
  EXPECT_EQ(log.entries()[0].type, mtError);
  // With the switch off, the failure that was logged above leaves NewItem as an exception with the
  // same text, and FAIL catches a silent return.
  UniList_ShowLoadSaveErrors = false;
  try {
    list.NewItem(1, "x", pkWideString);
    FAIL() << "no exception";
  } catch (const EUniListError& e) {
    EXPECT_STREQ(e.ClassName(), "EUniListError");
    EXPECT_EQ(e.Message(), text);
  }
  // The logged and the thrown failure both leave the list without a half-made entry.
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(PropertyList, CapacityGrowsBy4ThenBy8AndShrinksWhenEmptied) {
  TPropertyList list;
  // Entry i holds the capacity after i + 1 items. The 4th item still fits in 4 slots and the 16th
  // in 16; the next one each time forces the growth.
  std::vector<int32_t> capacities;
  for (int i = 0; i < 17; ++i) {
    list.NewItem(i, "p", pkText);
    capacities.push_back(list.GetCapacity());
  }
  EXPECT_EQ(capacities[3], 4);
  EXPECT_EQ(capacities[4], 8);  // the 5th
  EXPECT_EQ(capacities[15], 16);
  EXPECT_EQ(capacities[16], 24);  // the 17th
  // Clear keeps a little room for reuse: from capacity 24 the smaller of 4 and 23 is 4.
  list.Clear();
  EXPECT_EQ(list.GetCapacity(), 4);
  list.NewItem(1, "p", pkText);
  // Trims the 4 slots left by Clear to the single item, which sets up the small case below: the
  // smaller of 4 and 0 is 0.
  list.ResetCapacity();
  EXPECT_EQ(list.GetCapacity(), 1);
  list.Clear();
  EXPECT_EQ(list.GetCapacity(), 0);  // the smaller of 4 and capacity - 1
  EXPECT_TRUE(list.ReserveCapacity(6));
  EXPECT_EQ(list.GetCapacity(), 6);
  // A request for 0 slots returns false although 6 are already reserved.
  EXPECT_FALSE(list.ReserveCapacity(0));
}

TEST(PropertyList, IndexErrorsByTheSwitch) {
  MessageLog log;
  TPropertyList list;
  list.NewItem(1, "a", pkText);
  // With one item, index 0 is the last valid one, so 1 is already out of range; Get logs it and
  // returns null.
  EXPECT_EQ(list.Get(1), nullptr);
  EXPECT_EQ(log.last(), index_message(1, 0));
  EXPECT_FALSE(list.Delete(3, true));
  // The source index 0 is valid, so it is the target position that is refused here. Get, Delete
  // and Move have then logged one message apiece, which makes three.
  list.Move(0, 1);
  EXPECT_EQ(log.size(), 3u);
  // From here on a bad index throws and no longer returns null or false. A negative index is
  // caught as well, and so is a Put beyond the end.
  UniList_ShowIndexErrors = false;
  EXPECT_THROW(list.Get(-1), EUniListIndexError);
  EXPECT_THROW(list.Put(1, nullptr), EUniListIndexError);
}

TEST(PropertyList, FreeIdsAndUniqueNames) {
  TPropertyList list;
  for (int32_t id : {-1, -2, 7}) list.NewItem(id, "p", pkText);
  // The search counts down from the given number: -1 and -2 are taken, so -3 is returned. A start
  // that is free, such as -10, comes back as it is.
  EXPECT_EQ(list.FindNextFreeID(-1), -3);
  EXPECT_EQ(list.FindNextFreeID(-10), -10);
  TPropertyList other;
  other.NewItem(-2, "p", pkText);
  // A positive start is not used; the search begins at -1, which is free here because this list
  // holds just -2.
  EXPECT_EQ(other.FindNextFreeID(5), -1);

  TPropertyList named;
  named.NewItem(1, "WERT", pkText);
  named.NewItem(2, "Wert1", pkText);
  // Names are compared without regard to case, so "Wert" collides with "WERT". A number is then
  // appended and counted up: "Wert1" is taken by the second item, so "Wert2" is the first free
  // one.
  EXPECT_EQ(named.FindName_AlsEindeutig("Wert"), "Wert2");
  EXPECT_EQ(named.FindName_AlsEindeutig("Breite"), "Breite");
  // An empty name gets no number appended.
  EXPECT_EQ(named.FindName_AlsEindeutig(""), "");
  // Whole names are counted, so "Wert1" does not add to the count for "wert".
  EXPECT_EQ(named.CountOfNames("wert"), 1);
}

TEST(PropertyList, NameLookupsFoldAToZOnlyOrLikeThePlatform) {
  TPropertyList list;
  list.NewItem(1, "ärger", pkText);
  // IndexOfName treats Ä and ä as different characters, while SearchPropertyByName folds them too.
  // The two lookups can therefore disagree on names with umlauts, and one can't simply replace the
  // other.
  EXPECT_EQ(list.IndexOfName("ÄRGER"), -1);
  EXPECT_EQ(list.SearchPropertyByName("ÄRGER"), list.Get(0));
  // Here the ä is the same on both sides and just the letters R, G and E differ in case, which
  // IndexOfName does fold.
  EXPECT_EQ(list.IndexOfName("äRGER"), 0);
}

TEST(PropertyList, ValuesByPropertyName) {
  TPropertyList list;
  static_cast<TPr_Text*>(list.NewItem(1, "Name", pkText))->SetValue_Text("Anker");
  static_cast<TPr_LongInt*>(list.NewItem(2, "Anzahl", pkLongInt))->SetValue_LongInt(4);
  // Each getter gives a value when the property found has a matching kind. Otherwise it falls back
  // to "" or 0, so a caller can't tell a wrong kind or an unknown name from a real empty value.
  EXPECT_EQ(list.GetStringValueByPropertyName("NAME"), "Anker");
  EXPECT_EQ(list.GetStringValueByPropertyName("Anzahl"), "");
  EXPECT_EQ(list.GetIntegerValueByPropertyName("anzahl"), 4);
  EXPECT_EQ(list.GetIntegerValueByPropertyName("Name"), 0);
  EXPECT_EQ(list.GetDoubleValueByPropertyName("Anzahl"), 0.0);  // an integer is no real kind
  EXPECT_EQ(list.GetStringValueByPropertyName("fehlt"), "");
}

TEST(PropertyList, SortOrderAndNameSorts) {
  TPropertyList list;
  // The sort order doubles as the ID, so the list of IDs shows the resulting order directly.
  for (int16_t order : {3, 1, 2}) list.NewItem(order, "p", pkText)->SetPropSortOrder(order);
  list.SortOrderSort();
  EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(list.MaxPropSortOrder(), 3);

  // Both items have the starting sort order 0. The sort has to leave such ties in the order of
  // insertion.
  TPropertyList equal;
  equal.NewItem(1, "p", pkText);
  equal.NewItem(2, "p", pkText);
  equal.SortOrderSort();
  EXPECT_EQ(ids(equal), (std::vector<int32_t>{1, 2}));

  TPropertyList named;
  for (const char* n : {"a", "c", "b"}) named.NewItem(1, n, pkText);
  // The argument selects ascending order, so false gives the reverse alphabet.
  named.AlphaSort_ByPropertyNames(false);
  EXPECT_EQ(names(named), (std::vector<std::string>{"c", "b", "a"}));
  named.AlphaSort_ByPropertyNames(true);
  EXPECT_EQ(names(named), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(PropertyList, Errors) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPropertyList list(&owner);
  list.NewItem(1, "text", pkText);
  auto* e1 = static_cast<TPr_Error*>(list.NewError(11, 2, "Kalvento", 3, 4, "kurz", "lang"));
  ASSERT_NE(e1, nullptr);
  // NewError takes no ID or name: every error made here gets 999 and "Fehler". Errors therefore
  // can't be told apart by ID, which is why GetError searches by the two numbers given as fourth
  // and fifth argument.
  EXPECT_EQ(e1->GetID(), 999);
  EXPECT_EQ(e1->GetName(), "Fehler");
  EXPECT_EQ(e1->FehlerNummer, 11);
  EXPECT_EQ(e1->Schweregrad, 2);
  EXPECT_EQ(e1->Sender, "Kalvento");
  EXPECT_EQ(e1->FehlermeldungErweitert, "lang");
  TPropertyObject* e2 = list.NewError(12, 0, "", 5, 6, "zwei", "");
  EXPECT_EQ(list.GetError(5, 6), e2);
  // Both numbers have to match; 5 alone does not find the error stored with 5 and 6.
  EXPECT_EQ(list.GetError(5, 7), nullptr);
  // The text property at index 0 is passed over, so the error at index 1 is the first one.
  EXPECT_EQ(list.GetFirstError(), e1);
  EXPECT_EQ(list.CountOfAllErrorProps(), 2);

  TPropertyList errors;
  // The same objects change lists, they are not copied. The errors arrive in reverse, the last one
  // first, and they keep their parent although the receiving list has none.
  list.Move_AllErrors_ToErrorList(&errors);
  ASSERT_EQ(errors.GetCount(), 2);
  EXPECT_EQ(errors.Get(0), e2);
  EXPECT_EQ(errors.Get(1), e1);
  EXPECT_EQ(e1->GetParentObject(), &owner);
  EXPECT_EQ(names(list), (std::vector<std::string>{"text"}));
  // A null target is accepted; the list has no errors left at this point.
  list.Move_AllErrors_ToErrorList(nullptr);
  EXPECT_EQ(errors.Delete_AllErrors(), 2);
  EXPECT_EQ(errors.GetCount(), 0);
}

TEST(PropertyList, CopiesAndMerges) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPropertyList source;
  static_cast<TPr_Text*>(source.NewItem(1, "a", pkText))->SetValue_Text("eins");
  source.NewError(1, 1, "s", 1, 1, "e", "");
  TPropertyList copy(&owner);
  copy.NewItem(9, "old", pkText);
  // Assign drops what the target held, here "old", and copies the items with the values of their
  // kinds. The copies get the target's owner as parent, not that of the source.
  copy.Assign(&source);
  EXPECT_EQ(names(copy), (std::vector<std::string>{"a", "Fehler"}));
  EXPECT_EQ(copy.Get(0)->GetParentObject(), &owner);
  EXPECT_EQ(static_cast<TPr_Text*>(copy.Get(0))->GetValue_Text(), "eins");
  EXPECT_EQ(static_cast<TPr_Error*>(copy.Get(1))->FehlermeldungEinfach, "e");

  TPropertyList news;
  static_cast<TPr_Text*>(news.NewItem(1, "a", pkText))->SetValue_Text("neu");
  news.NewItem(2, "b", pkText);
  // "a" is in both lists and is updated in place, "b" is missing and goes to the end, and the
  // error, unknown to the other list, stays.
  copy.UpdateWithOtherList(&news);
  EXPECT_EQ(names(copy), (std::vector<std::string>{"a", "Fehler", "b"}));
  EXPECT_EQ(static_cast<TPr_Text*>(copy.Get(0))->GetValue_Text(), "neu");
  // The items in news still carry their new and changed marks, but the merge leaves the results
  // without them, so merged data does not look like a local edit.
  EXPECT_FALSE(copy.Get(0)->GetStatus_Changed());
  EXPECT_FALSE(copy.Get(2)->GetStatus_New());

  // The Remove calls return the index the item had: "B" finds "b" at 2, the error sits at 1, and a
  // second search for 999 gives -1.
  EXPECT_EQ(copy.Remove_ByName("B"), 2);
  EXPECT_EQ(copy.Remove_ByID(999), 1);
  EXPECT_EQ(copy.Remove_ByID(999), -1);
  // The pointer takes over ownership because the call below passes false, which detaches the
  // property without freeing it. Were it still in the list at the end of the test, it would be
  // freed twice.
  std::unique_ptr<TPropertyObject> kept(copy.Get(0));
  EXPECT_EQ(copy.Remove_ByProperty(kept.get(), false), 0);
  EXPECT_EQ(copy.GetCount(), 0);
}

TEST(PropertyList, ChangeListKeepsOnlyTheOverwriteAnswer) {
  TPropertyList list;
  TPropertyObject* overwrite = list.NewItem(1, "a", pkText);
  overwrite->SetPropServerInfo(siOverWriteNewerVersion);
  TPropertyObject* error = list.NewItem(2, "b", pkText);
  error->SetPropServerInfo(siError);
  // Without marks this third property has nothing to report, so the change list ends up with two
  // entries.
  list.NewItem(3, "c", pkText)->ResetStatus(false, false);
  TPropertyList changes;
  // The entries are copies that refer to their originals through GetSourceProperty. The error
  // answer is reset to siNone in the copy while the original keeps it, as the mask test at the end
  // shows.
  list.GetListWithChanges(changes, stPropertyChanged);
  ASSERT_EQ(changes.GetCount(), 2);
  EXPECT_EQ(changes.Get(0)->GetPropServerInfo(), siOverWriteNewerVersion);
  EXPECT_EQ(changes.Get(1)->GetPropServerInfo(), siNone);
  EXPECT_EQ(changes.Get(1)->GetSourceProperty(), error);
  EXPECT_TRUE(list.HasListChanges(stPropertyNew));
  // The argument is a bit set of answers, hence the shift by the enum value.
  EXPECT_TRUE(list.HasListServerInfo(1u << siError));
  EXPECT_FALSE(list.HasListServerInfo(1u << siInfo));
}

TEST(PropertyList, RenumberingUnitIdsOfLocalNumbers) {
  TPropertyList list;
  auto* local = static_cast<TPr_LongInt*>(list.NewItem(-2, "lokal", pkLongInt));
  auto* server = static_cast<TPr_LongInt*>(list.NewItem(12, "server", pkLongInt));
  auto* table = static_cast<TableDefinition*>(list.Add(new TableDefinition(-5)));
  // The column lives in the table's header row and not in the list itself, so it is reached only
  // if the replacement descends into tables.
  auto* column = static_cast<TPr_LongInt*>(table->HeaderRow()->NewItem(-6, "c", pkLongInt));
  for (TPr_LongInt* n : {local, server, column}) {
    n->SetUnitDefID(3);
    n->ResetStatus(false, false);
  }
  // With both flags set, just properties with a negative ID are renumbered and marked changed: -2
  // and the column -6 get unit 4, while 12 keeps unit 3.
  EXPECT_TRUE(list.FindAndReplace_UnitDefID(3, 4, true, true));
  EXPECT_EQ(local->GetUnitDefID(), 4);
  EXPECT_TRUE(local->GetStatus_Changed());
  EXPECT_EQ(server->GetUnitDefID(), 3);
  EXPECT_FALSE(server->GetStatus_Changed());
  EXPECT_EQ(column->GetUnitDefID(), 4);
  EXPECT_TRUE(column->GetStatus_Changed());

  // With both flags off the positive ID 12 is included and no mark is set. Afterwards no property
  // holds unit 3, so the last call finds nothing and returns false.
  EXPECT_TRUE(list.FindAndReplace_UnitDefID(3, 5, false, false));
  EXPECT_EQ(server->GetUnitDefID(), 5);
  EXPECT_FALSE(server->GetStatus_Changed());
  EXPECT_FALSE(list.FindAndReplace_UnitDefID(3, 5, true, false));
}

TEST(PropertyList, RenumberingSourceIdsAndConditions) {
  TPropertyList list;
  TPropertyObject* p = list.NewItem(1, "a", pkText);
  p->SetPropSourceIDex(2, 40);
  p->SetPropSourceID2ex(2, 1);
  p->SetSourceConditionPropID(-7);
  p->ResetStatus(false, false);
  // The first two arguments are the old ID and the old second ID, and both have to match. The
  // property holds 40 and 1, so 40 and 2 find nothing; the last argument picks the row for 2.
  EXPECT_FALSE(list.FindAndReplace_PropSourceID(40, 2, 50, 3, true, 2));
  // The pair 40 and 1 is replaced as a whole by 50 and 3. The false keeps the property unmarked.
  EXPECT_TRUE(list.FindAndReplace_PropSourceID(40, 1, 50, 3, false, 2));
  EXPECT_EQ(p->GetPropSourceIDex(2), 50);
  EXPECT_EQ(p->GetPropSourceID2ex(2), 3);
  EXPECT_FALSE(p->GetStatus_Changed());
  EXPECT_TRUE(list.FindAndReplace_SourceConditionID(-7, 8, true));
  EXPECT_EQ(p->GetSourceConditionPropID(), 8);
  EXPECT_TRUE(p->GetStatus_Changed());
}

// A definition list: value V controlled by condition C, which is controlled by D.
struct Conditions {
  // Owns the three properties; the pointers below refer to its items and become invalid with it.
  TPropertyList list;
  TPropertyObject* value;
  TPr_Condition *c, *d;
  Conditions() {
    value = list.NewItem(1, "V", pkText);
    c = static_cast<TPr_Condition*>(list.NewItem(2, "C", pkCondition));
    d = static_cast<TPr_Condition*>(list.NewItem(3, "D", pkCondition));
    // The links are IDs and not pointers: V names 2, which is C, and C names 3, which is D. Both
    // conditions are true, so V starts out visible.
    value->SetSourceConditionPropID(2);
    c->SetSourceConditionPropID(3);
    c->SetValue_Condition(true);
    d->SetValue_Condition(true);
  }
};

TEST(PropertyList, ShownByTheChainOfConditions) {
  Conditions k;
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
  // C is still true, yet V is hidden: all conditions along the chain have to hold, not just the
  // nearest.
  k.d->SetValue_Condition(false);
  EXPECT_FALSE(k.list.IsPropertyToView_ByCondition(0, false));
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, true));  // type properties always show
  // A deleted condition no longer counts, so the false value of D stops hiding V.
  k.d->SetStatus_Deleted(true);
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
  k.c->SetValue_Condition(false);
  EXPECT_FALSE(k.list.IsPropertyToView_ByCondition(0, false));
  k.c->SetStatus_Deleted(true);
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
  k.value->SetSourceConditionPropID(1);  // names itself
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
  // An unknown ID has the same effect as a reference to itself: it counts as no condition.
  k.value->SetSourceConditionPropID(77);  // names nothing
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
}

TEST(PropertyList, AChainOfConditionsThatComesBackEnds) {
  Conditions k;
  // Both conditions are true, so no false value would stop the walk; it has to notice the
  // repetition or it would run forever.
  k.d->SetSourceConditionPropID(2);  // C -> D -> C
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
  k.d->SetSourceConditionPropID(1);  // ... -> V, the property asked about
  EXPECT_TRUE(k.list.IsPropertyToView_ByCondition(0, false));
}

TEST(PropertyList, ConditionSortMovesConditionsInFrontAndEndsOnCycles) {
  TPropertyList list;
  list.NewItem(-1, "A", pkText)->SetSourceConditionPropID(-3);
  list.NewItem(-2, "B", pkText)->SetSourceConditionPropID(-4);
  list.NewItem(-3, "C", pkCondition)->SetSourceConditionPropID(-4);
  list.NewItem(-4, "D", pkCondition);
  // A depends on C, and B and C depend on D. D therefore has to come before C, and both before the
  // texts, while A and B keep their order.
  list.ConditionSort();
  EXPECT_EQ(names(list), (std::vector<std::string>{"D", "C", "A", "B"}));

  TPropertyList cycle;
  cycle.NewItem(-1, "X", pkCondition)->SetSourceConditionPropID(-2);
  cycle.NewItem(-2, "Y", pkCondition)->SetSourceConditionPropID(-1);
  // Z depends on X, which already stands in front of it, so nothing needs to move.
  cycle.NewItem(-3, "Z", pkText)->SetSourceConditionPropID(-1);
  cycle.ConditionSort();  // ends, the cycle keeps its order
  EXPECT_EQ(names(cycle), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST(PropertyList, GraphicLinks) {
  TPropertyList list;
  list.NewItem(-1, "text", pkText);
  // The first number is the construction ID, the second the drawing ID. The property ID is the
  // next free negative one: -1 belongs to the text, so the links get -2 and -3.
  TPropertyObject* first = list.NewCADConstruction(100, 7);
  TPropertyObject* second = list.NewCADConstruction(200, 8);
  EXPECT_EQ(first->GetID(), -2);
  EXPECT_EQ(second->GetID(), -3);
  EXPECT_EQ(list.CountOfAllCADConstructions(), 2);
  EXPECT_EQ(list.FindFirstCADConstruction(), first);
  EXPECT_EQ(list.SearchConstruction(200, 8), second);
  EXPECT_EQ(list.SearchConstruction(200, 7), nullptr);
  TIntegerList wanted;
  wanted.NewItem(100);
  EXPECT_EQ(list.SearchConstructionByList(&wanted, 7), first);
  // The first link has construction 100 alone, so the additional 101 in the search list spoils the
  // match.
  wanted.NewItem(101);
  EXPECT_EQ(list.SearchConstructionByList(&wanted, 7), nullptr);

  TPropertyList_Short values;
  // Without a value list there is nothing to compare with, and the result is null; with an empty
  // one the first link counts as unassigned.
  EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(nullptr), nullptr);
  EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(&values), first);
  // A value that refers to the first link makes it assigned, so the search goes on to the second.
  values.NewItem(first, pkGraphicLink);
  EXPECT_EQ(list.FindFirstUnAssignedCADConstruction(&values), second);

  auto* link2 = dynamic_cast<TPr_GraphicLink*>(second);
  // The replacement below selects by graphic type 4 and drawing 8 together, so the type has to be
  // set first.
  link2->SetGraphicTyp(4);
  link2->ResetStatus(false, false);
  EXPECT_FALSE(list.FindAndReplace_GraphicLink_ID(4, 8, 9, true, true));  // not new any more
  EXPECT_TRUE(list.FindAndReplace_GraphicLink_ID(4, 8, 9, false, false));
  EXPECT_EQ(link2->GetZeichnungsID(), 9);
  EXPECT_FALSE(link2->GetStatus_Changed());
  // The drawing is 9 by now, because the previous call renumbered it from 8.
  EXPECT_TRUE(list.FindAndReplace_ConstructionIDs(9, 200, 201, false, false));
  EXPECT_EQ(link2->GetConstructionID(), 201);
  EXPECT_FALSE(link2->GetStatus_Changed());  // the id list's own change mark is undone
  EXPECT_TRUE(list.FindAndReplace_ConstructionIDs(9, 201, 202, true, false));
  EXPECT_TRUE(link2->GetStatus_Changed());
}

TEST(PropertyList, EnumItemsReportsTheListAndEachProperty) {
  TUniversalList top;
  TUniversalObject* owner = top.NewItem(1, 0, 1, "O");
  TPropertyList* list = owner->PreparePropertyList();
  list->NewItem(1, "a", pkText);
  list->NewItem(2, "b", pkText);
  std::string log;
  std::string text = "t";
  list->EnumItems(
      [&](TUniDataDef def, TUniversalList* uol, TUniversalObject* uo, TPropertyList* pl,
          TPropertyList_Short* pls, TCustomPropertyObject* cpo, std::string* txt) {
        // The context is the same in every call: top list, owner, this list, no value list, and
        // the caller's text pointer handed through.
        EXPECT_EQ(uol, &top);
        EXPECT_EQ(uo, owner);
        EXPECT_EQ(pl, list);
        EXPECT_EQ(pls, nullptr);
        EXPECT_EQ(txt, &text);
        // The property pointer is null when the list itself is reported, so those entries show a
        // bare code.
        log +=
            std::to_string(def) + (cpo ? static_cast<TPropertyObject*>(cpo)->GetName() : "") + " ";
      },
      &text);
  // Codes 6 and 7 enclose the whole list, 12 and 13 enclose each property, in list order.
  EXPECT_EQ(log, "6 12a 13a 12b 13b 7 ");
}

}  // namespace
}  // namespace objectlist
