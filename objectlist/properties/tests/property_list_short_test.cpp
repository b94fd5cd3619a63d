/*
 * Exercises the list of property values: building and rearranging it, looking values up by id,
 * comparing, linking to definitions, renumbering, and the table rows and compare functions based
 * on it. A list owns its values unless a call is told to leave them alone, so several tests watch
 * who frees what. Look-ups by id have to stay right although SetID changes a value without the
 * list taking part; they are checked against a plain walk. Errors and questions go through message
 * switches that are global, and MessageLog catches the messages and supplies the answers.
 */
#include "objectlist/properties/property_list_short.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/pr_number.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/properties/short_property_compare.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/stream.h"

namespace objectlist {
namespace {

using test_support::ids;
using test_support::index_message;
using test_support::MessageLog;
using test_support::TableDefinition;
using test_support::TableValue;

// The value belongs to the list, and the returned pointer is only borrowed. Without a definition
// its id is 0 until SetID is called.
TPr_Text_Short* add_text(TPropertyList_Short& list, const std::string& text) {
  auto* value = static_cast<TPr_Text_Short*>(list.NewItem(nullptr, pkText));
  value->SetValue_Text(text);
  return value;
}

// Callers set the id on the returned value, that is, after it was appended. The list therefore
// cannot rely on the id it saw at that moment.
TPr_LongInt_Short* add_number(TPropertyList_Short& list, int32_t number) {
  auto* value = static_cast<TPr_LongInt_Short*>(list.NewItem(nullptr, pkLongInt));
  value->SetValue_LongInt(number);
  return value;
}

// The id comes from the definition, or is 0 without one. A kind for which NewItem gives nullptr
// must not leave an entry behind, hence the count of 2 after three calls.
TEST(PropertyListShort, NewItemTakesTheDefinitionsId) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPropertyList_Short list(&owner);
  TPr_LongInt definition(17, "Anzahl", nullptr);
  TPropertyObject_Short* value = list.NewItem(&definition, pkLongInt);
  EXPECT_EQ(value->GetID(), 17);
  EXPECT_EQ(value->GetSourceProperty(), &definition);
  EXPECT_EQ(value->GetParentObject(), &owner);
  EXPECT_EQ(list.NewItem(nullptr, pkText)->GetID(), 0);
  EXPECT_EQ(list.NewItem(nullptr, pkTableFormel), nullptr);
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(PropertyListShort, ErrorKindHasNoValueForm) {
  MessageLog log;
  TPropertyList_Short list;
  EXPECT_EQ(list.NewItem(nullptr, pkError), nullptr);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(),
            "Die angeforderte Eigenschaftsart wird nicht unterstützt.\r\n"
            "Beim Erzeugen eines Eigenschaftswertes vom Typ pkError ist ein Fehler aufgetreten.");
  // With the messages switched off, the same kind of error is thrown instead of shown. In both
  // cases the list stays empty.
  UniList_ShowLoadSaveErrors = false;
  EXPECT_THROW(list.NewItem(nullptr, pkWideString), EUniListError);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(PropertyListShort, InsertAppendsAtCountAndRefusesBeyond) {
  MessageLog log;
  TPropertyList_Short list;
  add_text(list, "a");
  auto* value = new TPr_Text_Short(nullptr, nullptr, pkText);
  // Position 2 lies beyond the count of 1. A refused value is not taken over, so the caller still
  // owns it and can insert it again at position 1.
  EXPECT_FALSE(list.Insert(value, 2));
  EXPECT_EQ(log.last(), index_message(2, 1));
  EXPECT_TRUE(list.Insert(value, 1));
  EXPECT_EQ(list.Get(1), value);
  // Inserting at 0 moves the later values up by one, which puts the value from position 1 at 2.
  EXPECT_TRUE(list.Insert(new TPr_Text_Short(nullptr, nullptr, pkText), 0));
  EXPECT_EQ(list.Get(2), value);
  EXPECT_FALSE(list.Insert(nullptr, 0));
}

TEST(PropertyListShort, SlotOperations) {
  TPropertyList_Short list;
  for (int32_t id : {1, 2, 3, 4}) list.NewItem(nullptr, pkText)->SetID(id);
  EXPECT_TRUE(list.Exchange(0, 3));
  EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 2, 3, 1}));
  // The target counts after the removal: 4 leaves position 0, the rest closes up to 2, 3, 1, and 4
  // goes in at position 2.
  list.Move(0, 2);
  EXPECT_EQ(ids(list), (std::vector<int32_t>{2, 3, 4, 1}));
  EXPECT_EQ(list.Remove_ByID(3), 1);
  EXPECT_EQ(list.Remove_ByID(3), -1);
  // Fetched before the removal, because the false below takes the value out without freeing it and
  // leaves that to this pointer.
  std::unique_ptr<TPropertyObject_Short> kept(list.Get(0));
  EXPECT_EQ(list.Remove_ByProperty(kept.get(), false), 0);
  EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 1}));
  // The function returns true when a belongs behind b. With param 0 that is the case for the
  // larger id, so the order rises.
  list.CustomSort([](TPropertyObject_Short* a, TPropertyObject_Short* b,
                     int32_t param) { return (a->GetID() > b->GetID()) == (param == 0); },
                  0);
  EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 4}));
  // Switched off, the index error is thrown instead of shown. The switch is global and has to be
  // turned on again for the tests that follow.
  UniList_ShowIndexErrors = false;
  EXPECT_THROW(list.Exchange(0, 2), EUniListIndexError);
  UniList_ShowIndexErrors = true;
}

// The copies belong to the target's owner and replace what the list held. A link to a definition
// is kept, but a link to another value is dropped, so the second copy has no source.
TEST(PropertyListShort, AssignCopiesValuesAndResetsOnRequest) {
  TUniversalObject owner(1, 0, 1, 0, 0, "O", nullptr);
  TPr_Text definition(5, "d", nullptr);
  TPropertyList_Short source;
  auto* linked = static_cast<TPr_Text_Short*>(source.NewItem(&definition, pkText));
  linked->SetValue_Text("x");
  add_number(source, 9)->SetSourceProperty(linked);  // a value as source: not carried over
  TPropertyList_Short copy(&owner);
  add_text(copy, "old");
  copy.Assign(&source, true);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(static_cast<TPr_Text_Short*>(copy.Get(0))->GetValue_Text(), "x");
  EXPECT_EQ(copy.Get(0)->GetSourceProperty(), &definition);
  EXPECT_EQ(copy.Get(0)->GetID(), 5);
  EXPECT_EQ(copy.Get(0)->GetParentObject(), &owner);
  EXPECT_FALSE(copy.Get(0)->GetStatus_New());
  EXPECT_EQ(copy.Get(1)->GetSourceProperty(), nullptr);
  // Without the reset the copies keep the source's state, which is still new. Assigning nullptr
  // simply empties the list.
  copy.Assign(&source, false);
  EXPECT_TRUE(copy.Get(0)->GetStatus_New());
  copy.Assign(nullptr, false);
  EXPECT_EQ(copy.GetCount(), 0);
}

// Long lists answer look-ups by id from an index of their ids (a few values appended behind
// values in rising id order looked at one by one); whatever happened to the list since, the
// answer is the one a walk over the values gives.
TEST(PropertyListShort, LookUpByIdFollowsEveryChange) {
  for (const auto& [count, rising] :
       {std::pair{5, true}, std::pair{40, true}, std::pair{40, false}}) {
    TPropertyList_Short list;
    std::vector<TPropertyObject_Short*> values;
    for (int32_t i = 0; i < count; ++i) {
      // The ids go up in steps of 3, from 1000 to 1117 for 40 values, or down the same way. The
      // gaps between them give look-ups that must miss.
      values.push_back(add_number(list, i));
      values.back()->SetID(1000 + 3 * (rising ? i : count - 1 - i));
    }
    // The reference answer: the first position with that id, or -1. With duplicates the lower
    // position therefore counts.
    auto walk = [&list](int32_t id) {
      for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.Get(i)->GetID() == id) return i;
      return -1;
    };
    // The range starts below the smallest of the regular ids and ends above the largest, so misses
    // at both ends and in the gaps are tested too.
    auto expect_as_walk = [&](const char* step) {
      for (int32_t id = 990; id < 1000 + 3 * count + 10; ++id)
        ASSERT_EQ(list.IndexOfID(id), walk(id))
            << step << ", id " << id << ", count " << count << ", rising " << rising;
    };
    expect_as_walk("built");
    // Filled the way a loader fills it: look up, miss, append; the last ids rise on, then not.
    for (const int32_t id : {2000, 995, 2001}) {
      // Looking up before appending matters: the list has already answered that the id is missing
      // and must not stick to that answer.
      ASSERT_EQ(list.IndexOfID(id), -1);
      add_number(list, 50)->SetID(id);
      ASSERT_EQ(list.IndexOfID(id), list.GetCount() - 1);
    }
    expect_as_walk("appended");
    // More values behind the rising ones than are looked up one by one.
    for (int32_t i = 0; i < 10; ++i) add_number(list, 60)->SetID(1002 + 3 * i);
    // The ten ids from 1002 to 1029 lie in gaps between the regular ones, so they add no
    // duplicates.
    expect_as_walk("many appended");
    const int32_t old_id = values[1]->GetID();
    values[1]->SetID(7);  // behind the list's back
    // The new id must be found and the old one must be gone, although the list was not told of the
    // change.
    EXPECT_EQ(list.SearchProperty(7), values[1]);
    EXPECT_EQ(list.SearchProperty(old_id), nullptr);
    values[2]->SetID(1001);  // an id no value had
    EXPECT_EQ(list.SearchProperty(1001), values[2]);
    expect_as_walk("ids changed");
    list.Move(0, count - 1);
    expect_as_walk("moved");
    list.Exchange(1, 3);
    expect_as_walk("exchanged");
    // True frees the value as well, so the pointer to it in values must not be used from here on.
    list.Delete(2, true);
    expect_as_walk("deleted");
    list.Insert(add_number(list, 99), 0);  // appended, then taken over again at 0
    // The value now sits at both ends of the list. The last slot is dropped with false, without
    // freeing, because position 0 still holds the same object.
    list.Delete(list.GetCount() - 1, false);
    // Gives position 0 the id 1015. In the lists of 40 another value further back has it as well,
    // and the lower position has to win.
    list.Get(0)->SetID(1000 + 3 * 5);
    EXPECT_EQ(list.IndexOfID(1000 + 3 * 5), 0);  // the first of two with that id
    // Takes out only the first value with 1015. Where a second one exists, the look-up must now
    // lead to it.
    list.Remove_ByID(1000 + 3 * 5);
    expect_as_walk("removed");
    list.Clear();
    expect_as_walk("cleared");
  }
}

// Every id from First up to Last looked up in each list answers what a walk over the list finds.
void ExpectLookUpsAsWalk(const std::vector<std::unique_ptr<TPropertyList_Short>>& Lists,
                         int32_t First, int32_t Last, const char* Step) {
  auto walk = [](const TPropertyList_Short& list, int32_t id) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
      if (list.Get(i)->GetID() == id) return i;
    return -1;
  };
  // ASSERT_EQ leaves only this function at the first wrong answer. The test that called it goes
  // on, and Step tells in the message how far it had come.
  for (size_t n = 0; n < Lists.size(); ++n)
    for (int32_t id = First; id < Last; ++id)
      ASSERT_EQ(Lists[n]->IndexOfID(id), walk(*Lists[n], id))
          << Step << ", list " << n << ", id " << id;
}

// Lists whose values hold the same ids in the same order (the records of one product kind)
// share their index: a change to one list, whatever its kind, leaves the others' answers as
// their walks give them, and lists of another order or length keep answers of their own.
TEST(PropertyListShort, LookUpByIdOfListsOfOneLayout) {
  constexpr int32_t kCount = 30;
  // As 11 and 30 have no common factor, each multiple from 0 to 29 occurs exactly once. The ids
  // start 1000, 1077, 1154, 1021.
  auto id_at = [](int32_t i) { return 1000 + 7 * ((i * 11) % kCount); };  // not rising
  std::vector<std::unique_ptr<TPropertyList_Short>> lists;
  for (int32_t n = 0; n < 6; ++n) {
    // The lists are held by pointer, so this reference stays good when the vector grows.
    auto& list = *lists.emplace_back(std::make_unique<TPropertyList_Short>());
    // Lists 0 to 3 have the same ids in the same order. List 4 has them backwards and list 5 lacks
    // the last one, so neither may get answers meant for the others.
    const int32_t count = n == 5 ? kCount - 1 : kCount;  // the last one shorter
    for (int32_t i = 0; i < count; ++i)
      add_number(list, n)->SetID(id_at(n == 4 ? count - 1 - i : i));
  }
  auto expect_as_walk = [&](const char* step) {
    ExpectLookUpsAsWalk(lists, 995, 1000 + 7 * kCount + 5, step);
  };
  expect_as_walk("built");
  // Turns 1021 into 1001 in list 0 only. Lists 1 to 3 must still find 1021 at position 3.
  lists[0]->Get(3)->SetID(1001);  // behind the list's back
  expect_as_walk("an id changed");
  // The value goes to position 30 of list 1 alone; in the other lists 999 has to stay unknown.
  add_number(*lists[1], 1)->SetID(999);
  ASSERT_EQ(lists[1]->IndexOfID(999), kCount);
  expect_as_walk("appended");
  lists[2]->Exchange(0, 1);
  lists[3]->Delete(5, true);
  expect_as_walk("exchanged and deleted");
  // Destroys the list that was built first, while others may have shared its index. The new list
  // takes up the old layout from scratch.
  lists[0].reset(new TPropertyList_Short);  // the first holder gone
  for (int32_t i = 0; i < kCount; ++i) add_number(*lists[0], 0)->SetID(id_at(i));
  expect_as_walk("made again");
}

// Lists read from a stream are indexed as they are read, several of one layout sharing the
// index: a value appended behind (a tick of the program's own), more values appended, an id
// changed behind a list's back, values moved, or a layout of ids not rising, and every list
// still answers as its walk gives it.
TEST(PropertyListShort, LookUpByIdOfListsReadFromAStream) {
  constexpr int32_t kCount = 40;
  auto stored = [](bool Rising) {
    TPropertyList_Short list;
    // In the layout that does not rise, 7 and 40 have no common factor, so both layouts use the
    // ids 10 to 205 once each. The second starts 10, 45, 80.
    for (int32_t i = 0; i < kCount; ++i)
      add_number(list, i)->SetID(Rising ? 10 + 5 * i : 10 + 5 * ((i * 7) % kCount));
    platform::TMemoryStream stream;
    list.SaveTo_MemoryStream(stream, 17);
    // The bytes are returned by value and so outlive the local stream.
    return stream.Bytes();
  };
  std::vector<std::unique_ptr<TPropertyList_Short>> lists;
  // Lists 0 to 3 share the rising layout, 4 and 5 the other one. List 5 is never changed and shows
  // whether the changes to list 4 reach it.
  for (const bool rising : {true, true, true, true, false, false}) {
    platform::TMemoryStream stream(stored(rising));
    stream.SetPosition(1);  // behind the list marker
    auto& list = *lists.emplace_back(std::make_unique<TPropertyList_Short>());
    list.LoadFrom_MemoryStream(stream, 17);
    ASSERT_EQ(list.GetCount(), kCount);
  }
  auto expect_as_walk = [&](const char* step) {
    ExpectLookUpsAsWalk(lists, 0, 10 + 5 * kCount + 20, step);
  };
  expect_as_walk("read");
  // Id 3 is smaller than every id read, so the appended value breaks the rising order in list 0.
  add_number(*lists[0], 0)->SetID(3);  // behind the rising ids
  add_number(*lists[4], 0)->SetID(3);
  // Twelve ids from 1 to 56, none of them a multiple of 5 and so none a duplicate. They are more
  // than the few appended values that are looked at one by one.
  for (int32_t i = 0; i < 12; ++i) add_number(*lists[1], 0)->SetID(1 + 5 * i);
  // The last id falls from 205 to 12, below the 200 before it, so a search that counts on rising
  // ids would miss it.
  lists[2]->Get(kCount - 1)->SetID(12);  // behind the list's back, into the middle
  lists[2]->Get(0)->SetID(2);
  lists[3]->Move(0, kCount - 1);
  expect_as_walk("changed");
  // This value was appended after reading and sits at position 40. Its id changes once more after
  // it has already been looked up as 3.
  lists[0]->Get(kCount)->SetID(13);  // the appended one, behind the list's back
  EXPECT_EQ(lists[0]->IndexOfID(13), kCount);
  expect_as_walk("appended one changed");
}

TEST(PropertyListShort, CompareListValues) {
  TPropertyList_Short a, b;
  // Two empty lists do not count as equal. Otherwise the lists need the same length and equal
  // values at each position.
  EXPECT_FALSE(a.CompareListValues(&b));
  add_text(a, "x");
  add_number(a, 2);
  add_text(b, "x");
  EXPECT_FALSE(a.CompareListValues(&b));
  add_number(b, 2);
  EXPECT_TRUE(a.CompareListValues(&b));
  EXPECT_FALSE(a.CompareListValues(nullptr));
  static_cast<TPr_LongInt_Short*>(b.Get(1))->SetValue_LongInt(3);
  EXPECT_FALSE(a.CompareListValues(&b));

  // The list has the right length and the same number at position 1, so only the kind at position
  // 0 makes the difference.
  TPropertyList_Short c;
  add_number(c, 0);
  add_number(c, 2);
  EXPECT_FALSE(a.CompareListValues(&c));  // kinds differ at position 0
}

// Values are compared within their family only: the number 2 does not match the text "2". Text has
// to match exactly, so "2 " with a blank is not counted, which leaves two hits for the text and
// one for the number.
TEST(PropertyListShort, CountOfExistingValuesWithinAFamily) {
  TPropertyList_Short list;
  add_text(list, "2");
  add_text(list, "2");
  add_text(list, "2 ");
  add_number(list, 2);
  TPropertyList_Short searched;
  EXPECT_EQ(list.CountOfExistingValues(add_text(searched, "2")), 2);
  EXPECT_EQ(list.CountOfExistingValues(add_number(searched, 2)), 1);
  EXPECT_EQ(list.CountOfExistingValues(searched.NewItem(nullptr, pkCondition)), 0);
  EXPECT_EQ(list.CountOfExistingValues(nullptr), 0);
}

TEST(PropertyListShort, CalcMaxAndMinValue) {
  TPropertyList_Short list;
  add_number(list, 7)->SetID(1);
  add_text(list, "9")->SetID(2);
  // The argument is both the bound to beat and the result. 7 beats 5, so the call returns true and
  // sets 7; asked again, 7 does not beat 7 and the call returns false. This lets a caller carry
  // one maximum through several lists.
  double value = 5;
  EXPECT_TRUE(list.CalcMaxValue(1, value));
  EXPECT_EQ(value, 7.0);
  EXPECT_FALSE(list.CalcMaxValue(1, value));
  // The text "9" has id 2 but is no number and takes no part. Id 3 has no value at all.
  EXPECT_FALSE(list.CalcMaxValue(2, value));
  EXPECT_FALSE(list.CalcMaxValue(3, value));
  EXPECT_FALSE(list.CalcMinValue(1, value));
  value = 8;
  EXPECT_TRUE(list.CalcMinValue(1, value));
  EXPECT_EQ(value, 7.0);
}

// A type object's definitions and an object's values for ReferenzUpdate.
struct Linking {
  TUniversalObject type{1, 0, 1, 0, 0, "Typ", nullptr};
  TUniversalObject object{2, 0, 1, 0, 0, "Objekt", nullptr};
  // Needs the two objects above it, since members are initialised in the order of their
  // declaration. The lists belong to those objects.
  TPropertyList* definitions = type.PreparePropertyList();
  TPropertyList_Short* values = object.PreparePropertyListShort();
};

TEST(PropertyListShort, ReferenzUpdateTakesTheServerIdWithoutMarkingChanged) {
  Linking k;
  TPropertyObject* definition = k.definitions->NewItem(12, "d", pkText);
  TPropertyObject_Short* value = k.values->NewItem(definition, pkText);
  // A negative id, as a value has before the server gives one. The linked definition already has
  // 12, and the update copies that to the value.
  value->SetID(-3);
  value->ResetStatus(false, false);
  k.values->ReferenzUpdate(k.definitions);
  EXPECT_EQ(value->GetID(), 12);
  EXPECT_FALSE(value->GetStatus_Changed());

  // The other direction: a value without a link finds its definition through the equal id.
  TPropertyObject_Short* loose = k.values->NewItem(nullptr, pkText);
  loose->SetID(12);
  k.values->ReferenzUpdate(k.definitions);
  EXPECT_EQ(loose->GetSourceProperty(), definition);
  // Without definitions the call has to return without touching the values.
  k.values->ReferenzUpdate(nullptr);
}

TEST(PropertyListShort, ReferenzUpdateOffersToDeleteValuesThatNoLongerFit) {
  const std::string hint =
      "\r\nHinweis: Sie sollten schnellstmöglich Ihre lokalen Daten verwerfen und neu vom Server "
      "laden!";
  // Sets up three values that do not fit, each for another reason: one linked to a definition that
  // is not in the list, one whose id 5 belongs to a definition of another kind, and one with the
  // unknown id 8. The rounds below use the same values, so the first two must leave all of them in
  // place.
  Linking k;
  k.definitions->NewItem(5, "d", pkLongInt);
  TPr_Text gone_definition(6, "weg", nullptr);
  TPropertyObject_Short* orphan = k.values->NewItem(&gone_definition, pkText);
  TPropertyObject_Short* wrong_kind = k.values->NewItem(nullptr, pkText);
  wrong_kind->SetID(5);
  TPropertyObject_Short* unknown = k.values->NewItem(nullptr, pkText);
  unknown->SetID(8);

  {  // Value messages off: nothing is asked and nothing deleted.
    MessageLog log;
    UniList_ShowValueMessages = false;
    k.values->ReferenzUpdate(k.definitions);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(k.values->GetCount(), 3);
  }
  {  // Answered No: asked for each, all stay.
    MessageLog log(mrNo);
    k.values->ReferenzUpdate(k.definitions);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.entries()[0].text,
              "Ein gespeicherter Eigenschaftswert (Typ: pkText / PropID: 6 des Objektes >Objekt< "
              "kann keiner Eigenschaftsdefinition des Objekttypes >Typ< mehr zugeordnet werden. "
              "Soll dieser Wert gelöscht werden?" +
                  hint);
    EXPECT_EQ(log.entries()[0].type, mtConfirmation);
    EXPECT_EQ(log.entries()[0].buttons, TMsgDlgButtons(mbYes | mbNo));
    EXPECT_EQ(log.entries()[1].text,
              "Ein Eigenschaftswert (Typ: pkText / PropID: 5 des Objektes >Objekt< kann keiner "
              "Eigenschaftsdefinition des Objekttypes >Typ< zugeordnet werden, da die "
              "entsprechende Typdefinition von einem abweichenden Eigenschaftstyp (pkLongInt) "
              "ist. Soll dieser Wert gelöscht werden?" +
                  hint);
    EXPECT_NE(log.entries()[2].text.find("PropID: 8 "), std::string::npos);
    EXPECT_EQ(k.values->GetCount(), 3);
    // The id matched, but the kind did not, so no link may be made.
    EXPECT_EQ(wrong_kind->GetSourceProperty(), nullptr);
  }
  {  // Answered Yes: every value that does not fit goes, the walk goes on after each.
    MessageLog log(mrYes);
    k.values->ReferenzUpdate(k.definitions);
    // Deleting closes the gap in the list during the walk. Three questions show that no value was
    // skipped after a deletion.
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(k.values->GetCount(), 0);
  }
  static_cast<void>(orphan);
  static_cast<void>(unknown);
}

TEST(PropertyListShort, ReferenzUpdateAlignsTableValuesAndOffersToDeleteFaultyOnes) {
  Linking k;
  // These table classes come from the test support. The value notes the definition it was aligned
  // with, and its align_result decides what the alignment reports.
  auto* definition = static_cast<TableDefinition*>(k.definitions->Add(new TableDefinition(4)));
  auto* table = static_cast<TableValue*>(k.values->Add(new TableValue(definition, &k.object)));
  k.values->ReferenzUpdate(k.definitions);
  EXPECT_EQ(table->aligned_with, definition);

  // A failed alignment leads to the question whether the table should go. Yes is answered here, so
  // the list ends up empty.
  table->align_result = false;
  MessageLog log(mrYes);
  k.values->ReferenzUpdate(k.definitions);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(), "Soll die fehlerhafte Tabelle des Objektes Objekt gelöscht werden?");
  EXPECT_EQ(k.values->GetCount(), 0);
}

// Every value with the old id is renumbered, not just the first. The last argument decides about
// the changed mark, and the result is false when the old id does not occur, as in the second call
// for 5.
TEST(PropertyListShort, RenumberingIds) {
  TPropertyList_Short list;
  for (int32_t id : {5, 6, 5}) list.NewItem(nullptr, pkText)->SetID(id);
  list.ResetStatus();
  EXPECT_TRUE(list.FindAndReplacePropertyID(5, 9, false));
  EXPECT_EQ(ids(list), (std::vector<int32_t>{9, 6, 9}));
  EXPECT_FALSE(list.Get(0)->GetStatus_Changed());
  EXPECT_FALSE(list.FindAndReplacePropertyID(5, 9, true));
  EXPECT_TRUE(list.FindAndReplacePropertyID(6, 1, true));
  EXPECT_TRUE(list.Get(1)->GetStatus_Changed());
}

TEST(PropertyListShort, NumberValueTestSwitchReachesEveryNumber) {
  TPropertyList_Short list;
  auto* number = static_cast<TPr_CustomNum_Short*>(list.NewItem(nullptr, pkLongInt));
  // Has no such switch and stands in the list to show that the call passes over values that are
  // not numbers.
  add_text(list, "t");
  EXPECT_TRUE(number->GetValueTest_BySourceProperty());
  list.SetNumberValueTest_BySourceProperty(false);
  EXPECT_FALSE(number->GetValueTest_BySourceProperty());
}

TEST(PropertyListShort, ChangeStateAndChangeLists) {
  TPropertyList_Short list;
  add_text(list, "a")->SetPropServerInfo(siOverWriteNewerVersion);
  add_text(list, "b")->SetPropServerInfo(siError);
  // Called after the server infos are set. It clears the changed marks but leaves siError, which
  // the next lines still find.
  list.ResetStatus();
  EXPECT_FALSE(list.HasListChanges(stProperty_ShortChanged));
  // The argument is a set of bits, one for each server info, so several can be asked for at once.
  EXPECT_TRUE(list.HasListServerInfo(1u << siError));
  static_cast<TPr_Text_Short*>(list.Get(0))->SetValue_Text("c");
  static_cast<TPr_Text_Short*>(list.Get(1))->SetValue_Text("d");
  EXPECT_TRUE(list.HasListChanges(stRefChanged));
  TPropertyList_Short changes;
  // Fills the list with copies of the changed values. siOverWriteNewerVersion goes along, while
  // siError is reset to siNone. Each copy has the original value as its source, which leads back
  // from the change to the value.
  list.GetListWithChanges(changes, stProperty_ShortChanged);
  ASSERT_EQ(changes.GetCount(), 2);
  EXPECT_EQ(changes.Get(0)->GetPropServerInfo(), siOverWriteNewerVersion);
  EXPECT_EQ(changes.Get(1)->GetPropServerInfo(), siNone);
  EXPECT_EQ(changes.Get(1)->GetSourceProperty(), list.Get(1));
  EXPECT_EQ(list.MaxItemDate(), 36526.0);
}

// Definitions V (controlled by C) and C, and the object's values for them.
struct ShortConditions {
  // Declared before values, so it is destroyed later: the value of C is linked to a definition in
  // here.
  TPropertyList definitions;
  TPropertyList_Short values;
  TPr_Condition_Short* c_value;
  ShortConditions() {
    definitions.NewItem(1, "V", pkText)->SetSourceConditionPropID(2);
    definitions.NewItem(2, "C", pkCondition);
    c_value = static_cast<TPr_Condition_Short*>(values.NewItem(definitions.Get(1), pkCondition));
    c_value->SetValue_Condition(true);
  }
};

// Each step changes the state the step before left. An unknown id or a missing definition list
// means shown. A false C hides V, but a deleted C value no longer counts and V is shown again. The
// switched-off bit hides V even with the deletion mark set, and so does a missing value.
TEST(PropertyListShort, ShownByTheConditionValues) {
  ShortConditions k;
  EXPECT_TRUE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
  EXPECT_TRUE(k.values.IsShortPropertyToView_ByCondition(77, &k.definitions));
  EXPECT_TRUE(k.values.IsShortPropertyToView_ByCondition(1, nullptr));
  k.c_value->SetValue_Condition(false);
  EXPECT_FALSE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
  k.c_value->SetStatus_Deleted(true);
  EXPECT_TRUE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
  k.c_value->SetPropStatusBit(2, true);  // the value is switched off
  EXPECT_FALSE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
  k.values.Remove_ByID(2);  // no value for the condition: hidden
  EXPECT_FALSE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
}

TEST(PropertyListShort, AChainOfConditionDefinitionsThatCyclesEnds) {
  ShortConditions k;
  k.definitions.NewItem(3, "D", pkCondition)->SetSourceConditionPropID(2);
  k.definitions.Get(1)->SetSourceConditionPropID(3);  // C -> D -> C
  // Both conditions are true, so neither of them ends the walk by hiding V. It has to notice the
  // cycle itself, and V stays shown.
  static_cast<TPr_Condition_Short*>(k.values.NewItem(k.definitions.Get(2), pkCondition))
      ->SetValue_Condition(true);
  EXPECT_TRUE(k.values.IsShortPropertyToView_ByCondition(1, &k.definitions));
}

TEST(PropertyListShort, GraphicLinkValues) {
  TPropertyList_Short list;
  std::vector<TPr_GraphicLink_Short*> links;
  // The priorities are out of order and 3 occurs twice, which tests both the sorting and the order
  // of equals.
  for (uint8_t priority : {3, 1, 3, 2}) {
    auto* link = static_cast<TPr_GraphicLink_Short*>(list.NewItem(nullptr, pkGraphicLink));
    link->SetPriority(priority);
    // Only the link with priority 2, at position 3, gets 8. The construction ids run from 100 to
    // 103 in list order.
    link->SetZeichnungsID(priority == 2 ? 8 : 7);
    link->SetConstructionID(100 + static_cast<int32_t>(links.size()));
    links.push_back(link);
  }
  add_text(list, "not a link");
  links[1]->SetGraphicTyp(4);
  // 0 stands for every graphic type here and also counts links[1] with its type 4. The text value
  // is not counted.
  EXPECT_EQ(list.CADConstructionCount(0), 4);
  EXPECT_EQ(list.CADConstructionCount(4), 1);
  EXPECT_EQ(list.SearchConstruction(102, 7), links[2]);
  EXPECT_EQ(list.GetFirstGraphicLink(8), links[3]);
  EXPECT_EQ(list.GetFirstGraphicLink(9), nullptr);

  TPropertyList_Short sorted;
  EXPECT_EQ(list.GetSortedCADConstructionList(nullptr), -1);
  EXPECT_EQ(list.GetSortedCADConstructionList(&sorted), 4);
  // Priority rises from 1 to 3, and the two links with 3 keep the order they have in the list.
  std::vector<TPropertyObject_Short*> expected = {links[1], links[3], links[0], links[2]};
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(sorted.Get(i), expected[static_cast<size_t>(i)]);
  // Asking again with the same list must not free the values it borrowed the first time.
  EXPECT_EQ(list.GetSortedCADConstructionList(&sorted), 4);
  EXPECT_EQ(list.GetCount(), 5);
  // Empties the list without freeing anything. The links still belong to list and are used further
  // down.
  sorted.ClearListOnly();

  links[0]->ResetStatus(false, false);
  EXPECT_TRUE(list.FindAndReplace_GraphicLinkPropertyPageID(0, 5, false));
  EXPECT_EQ(links[0]->GetLinkPropertyPageID(), 5);
  EXPECT_FALSE(links[0]->GetStatus_Changed());
  // Here 0 means graphic type 0 itself, unlike in the count above, so links[1] with type 4 keeps
  // its 7.
  EXPECT_TRUE(list.FindAndReplace_GraphicLink_ID(0, 7, 9, true, false));
  EXPECT_EQ(links[2]->GetZeichnungsID(), 9);
  EXPECT_EQ(links[1]->GetZeichnungsID(), 7);  // another graphic type
  // Looks only at links with the id 9, which links[0] received in the call before. Run earlier, it
  // would find nothing.
  EXPECT_TRUE(list.FindAndReplace_ConstructionIDs(9, 100, 150, true, false));
  EXPECT_EQ(links[0]->GetConstructionID(), 150);
}

// A new row counts as new and changed at once, and the reset clears both. A row marked deleted
// afterwards counts as changed but not as new. As it belongs to no table, its list index is -1.
TEST(RowPropertyList, NewRowsAndTheirChangeTests) {
  TRowPropertyList_Short row(nullptr, nullptr);
  EXPECT_TRUE(row.GetStatus_New());
  EXPECT_TRUE(row.GetStatus_Changed());
  EXPECT_EQ(row.GetRowHeight(), -1);
  EXPECT_EQ(row.GetLastUpdate(), 36526.0);
  EXPECT_TRUE(row.HasRowChanges(stPropertyAllChanging));
  EXPECT_FALSE(row.HasRowChanges(stProperty_ShortAllChanging));
  EXPECT_TRUE(row.HasRowChanges(stTableRowNew));
  row.ResetStatus();
  EXPECT_FALSE(row.HasRowChanges(stAllChanging));
  row.SetStatus_Deleted(true);
  EXPECT_TRUE(row.HasRowChanges(stTableRowToDelete));
  EXPECT_TRUE(row.HasRowChanges(stTableRowChanged));
  EXPECT_FALSE(row.HasRowChanges(stTableRowNew));
  EXPECT_EQ(row.GetListIndex(), -1);
}

TEST(RowPropertyList, SortOrderMarksTheRowAndOnlyARealChangeTheTable) {
  TableValue table;
  TRowPropertyList_Short* row = table.NewRow();
  table.ResetStatus(false, false);
  // The new row already has 0. Setting it again marks the row all the same, but the table only
  // notices a different number, such as the 3 below.
  row->SetPropSortOrder(0);
  EXPECT_TRUE(row->GetStatus_Changed());
  EXPECT_FALSE(table.GetStatus_Changed());
  row->SetPropSortOrder(3);
  EXPECT_TRUE(table.GetStatus_Changed());
  EXPECT_EQ(table.NewRow()->GetListIndex(), 1);
  EXPECT_EQ(row->GetListIndex(), 0);
}

TEST(RowPropertyList, CellsAndRowFieldsInChangeStateAndAssign) {
  TRowPropertyList_Short source(nullptr, nullptr);
  add_text(source, "Zelle");
  source.SetRowID(-4);
  source.SetRowHeight(30);
  source.SetPropSortOrder(2);
  source.SetUpdateNr(6);
  source.ResetStatus();
  // The reset covers the row's own marks as well as its cell, since the row's change test looks at
  // both.
  EXPECT_FALSE(source.HasListChanges(stAllChanging));
  source.SetPropServerInfo(siError);
  EXPECT_TRUE(source.HasListServerInfo(1u << siError));

  TRowPropertyList_Short copy(nullptr, nullptr);
  add_text(copy, "alt");
  // From another row, Assign takes the row's own fields along with the cells, and the cell "alt"
  // is replaced.
  copy.Assign(&source, false);
  EXPECT_EQ(copy.GetRowID(), -4);
  EXPECT_EQ(copy.GetRowHeight(), 30);
  EXPECT_EQ(copy.GetPropSortOrder(), 2);
  EXPECT_EQ(copy.GetUpdateNr(), 6);
  EXPECT_EQ(copy.GetStatusDef(), source.GetStatusDef());
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(static_cast<TPr_Text_Short*>(copy.Get(0))->GetValue_Text(), "Zelle");

  TPropertyList_Short plain;
  add_text(plain, "p");
  // A plain list has no row fields to give, so id and height return to their starting values 0 and
  // -1 rather than keeping -4 and 30.
  copy.Assign(&plain, true);
  EXPECT_EQ(copy.GetRowID(), 0);
  EXPECT_EQ(copy.GetRowHeight(), -1);
  EXPECT_TRUE(copy.GetStatus_New());
  EXPECT_FALSE(copy.Get(0)->GetStatus_Changed());  // DoResetStatus reaches the cells only
  EXPECT_TRUE(copy.HasListChanges(stTableRowNew));
  EXPECT_EQ(copy.GetSaveSize(), 30 + 6 + copy.Get(0)->GetSaveSize());
}

TEST(ShortPropertyCompare, ReferenceListsCompareByTheirFirstDifference) {
  TPropertyList_Short a, b;
  // A missing list sorts before an existing one, and two missing lists are equal.
  EXPECT_EQ(CompareShortPropertyLists(nullptr, nullptr, nullptr, 0), 0);
  EXPECT_EQ(CompareShortPropertyLists(&a, nullptr, nullptr, 0), 1);
  EXPECT_EQ(CompareShortPropertyLists(nullptr, &b, nullptr, 0), -1);
  add_text(a, "b");
  add_text(b, "a");
  EXPECT_EQ(CompareShortPropertyLists(&a, &b, nullptr, 0), 1);
  // With the texts now equal, the comparison moves on to the second position, where 1 against 2
  // gives -1.
  static_cast<TPr_Text_Short*>(b.Get(0))->SetValue_Text("b");
  add_number(a, 1);
  add_number(b, 2);
  EXPECT_EQ(CompareShortPropertyLists(&a, &b, nullptr, 0), -1);
  // Conditions have no order, so there is no function for them, and a caller has to expect
  // nullptr.
  TPropertyObject_Short* condition = a.NewItem(nullptr, pkCondition);
  EXPECT_EQ(GetShortPropertyCompareFunc(condition, true), nullptr);
  // False asks for the falling order, which turns the result round: 1 against 2 gives 1 instead of
  // -1.
  EXPECT_EQ(GetShortPropertyCompareFunc(a.Get(1), false)(a.Get(1), b.Get(1), nullptr, 0), 1);
}

}  // namespace
}  // namespace objectlist
