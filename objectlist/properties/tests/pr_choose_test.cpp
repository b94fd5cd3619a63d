/*
 * Exercises choice properties, whose options are rows of a table kept in another object. The
 * definition, TPr_Choose, holds that object's id and a list of default row ids; the value,
 * TPr_Choose_Short, holds its own list of chosen row ids and asks its definition for the object
 * id. The tests follow these ids through change tracking, assignment and comparison, the filling
 * of combo items, the stream layouts of different versions, save sizes and sorting. Global flags
 * decide whether errors and warnings are also shown as messages, which MessageLog records.
 */
#include "objectlist/properties/pr_choose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/tests/number_list_test_support.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/short_property_compare.h"
#include "objectlist/tests/unilist_test_support.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::Hex;
using test_support::MessageLog;
using test_support::Numbers;
using test_support::value_block;

// Compared in full with the logged warning, so wording and encoding must match exactly.
const char* const kNotFound =
    "Die Verknüpfung zu der gewünschten Auswahleigenschaft wurde nicht gefunden!";

// A list holding the choice object 400, whose first value is a table of the options "rot" (row
// id 11) and "grün" (row id 12).
struct ChoiceObjects {
  TUniversalList list;
  // Points at an object inside list, so it must not be used once list is gone.
  TUniversalObject* colours = nullptr;
  ChoiceObjects() {
    list.NewItem(1, 0, 1, "Typen");
    // The choice object is a child of "Typen", not a top-level item, so finding id 400 requires a
    // search through child lists.
    colours = list.Get(0)->PrepareChildList()->NewItem(400, 0, 2, "Farben");
    auto* options = static_cast<TPr_Table_Short*>(
        colours->PreparePropertyListShort()->NewItem(nullptr, pkTable));
    for (const auto& [id, text] : {std::pair{11, "rot"}, std::pair{12, "grün"}}) {
      TRowPropertyList_Short* row = options->NewRow(false, 0);
      // Row ids 11 and 12 differ from the row positions 0 and 1, so a mix-up of id and index would
      // show.
      row->SetRowID(id);
      static_cast<TPr_Text_Short*>(row->NewItem(nullptr, pkText))->SetValue_Text(text);
    }
  }
};

// Callback for UpdateComboItems that turns an option's cell into its display text, here "rot" or
// "grün".
std::string shown(TPropertyObject_Short* cell) {
  return cell->GetValueAsString();
}

TEST(ChoiceProperty, ValueIdsAndChanges) {
  TPr_Choose definition(3, "Farbe", nullptr);
  TPr_Choose_Short value(&definition, nullptr, pkChoose);
  EXPECT_EQ(definition.GetValueAsString(), "Auswahleigenschaft");
  EXPECT_EQ(value.GetValueAsString(), "Auswahleigenschaft");
  EXPECT_EQ(value.GetValueID(), 0);
  EXPECT_EQ(definition.GetDefaultValueID(), 0);

  // Clears the changed mark so that the next check sees the effect of SetValueID alone.
  value.ResetStatus(true, false);
  value.SetValueID(7);
  EXPECT_EQ(Numbers(*value.GetValueIDList()), (std::vector<int32_t>{7}));
  EXPECT_TRUE(value.GetStatus_Changed());
  // Setting an id replaces the whole list: the 7 is gone, not joined by 8.
  value.SetValueID(8);
  EXPECT_EQ(Numbers(*value.GetValueIDList()), (std::vector<int32_t>{8}));

  value.ResetStatus(true, false);
  value.GetValueIDList()->NewItem(9);  // every change the list reports marks the value
  EXPECT_TRUE(value.GetStatus_Changed());

  definition.ResetStatus(true, false);
  definition.SetDefaultValueID(4);
  EXPECT_EQ(definition.GetDefaultValueID(), 4);
  EXPECT_TRUE(definition.GetStatus_Changed());
  definition.ResetStatus(true, false);
  definition.SetChooseObjectID(400);
  EXPECT_TRUE(definition.GetStatus_Changed());
  // The value was created before the id was set, so it must be asking the definition and not a
  // copy of its own.
  EXPECT_EQ(value.GetChooseObjectID(), 400);

  // The defaults are now 4 and 5; SetStandardValue has to take over both, not just the first.
  definition.GetDefaultValueIDList()->NewItem(5);
  value.ResetStatus(true, false);
  value.SetStandardValue();  // a whole-list copy reports no change
  EXPECT_EQ(Numbers(*value.GetValueIDList()), (std::vector<int32_t>{4, 5}));
  EXPECT_FALSE(value.GetStatus_Changed());
}

TEST(ChoiceProperty, AssignValueCompareAndAssign) {
  TPr_Choose definition(3, "Farbe", nullptr);
  definition.SetChooseObjectID(400);
  definition.SetDefaultValueID(4);
  TPr_Choose_Short a(&definition, nullptr, pkChoose);
  TPr_Choose_Short b(&definition, nullptr, pkChoose);
  TPr_Text_Short text(nullptr, nullptr, pkText);

  // A value accepts its definition as a source and takes over the default ids, here 4.
  EXPECT_TRUE(a.AssignValue(&definition));
  EXPECT_EQ(a.GetValueID(), 4);
  b.SetValueID(4);
  EXPECT_EQ(a.CompareValue(&b), 0);
  b.GetValueIDList()->NewItem(6);
  // The lists {4} and {4, 6} give -1 in both directions, so -1 means "different" and not "less".
  // -2 means that the two cannot be compared.
  EXPECT_EQ(a.CompareValue(&b), -1);
  EXPECT_EQ(b.CompareValue(&a), -1);
  EXPECT_EQ(a.CompareValue(&text), -2);
  EXPECT_EQ(definition.CompareValue(&a), -2);
  EXPECT_FALSE(a.AssignValue(&text));
  // The opposite direction: the value's ids become the definition's defaults.
  EXPECT_TRUE(definition.AssignValue(&b));
  EXPECT_EQ(Numbers(*definition.GetDefaultValueIDList()), (std::vector<int32_t>{4, 6}));

  TPr_Choose copy(0, "", nullptr);
  TUniversalObject choice_object(400, 0, 2, 0, 0, "Farben", nullptr);
  definition.SetChooseObjectRef(&choice_object);
  // Unlike AssignValue, Assign also takes over the name, the object id and the object reference.
  copy.Assign(definition);
  EXPECT_EQ(copy.GetChooseObjectID(), 400);
  // The reference is copied as a pointer: both definitions refer to the same object.
  EXPECT_EQ(copy.GetChooseObjectRef(), &choice_object);
  EXPECT_EQ(Numbers(*copy.GetDefaultValueIDList()), (std::vector<int32_t>{4, 6}));
  EXPECT_EQ(copy.GetName(), "Farbe");

  TPr_Choose_Short value_copy(nullptr, nullptr, pkChoose);
  value_copy.Assign(b);
  EXPECT_EQ(value_copy.CompareValue(&b), 0);
  // Assign raises an error for a foreign class, where AssignValue just returns false.
  EXPECT_THROW(value_copy.Assign(text), platform::EInvalidCast);
}

TEST(ChoiceProperty, UpdateComboItemsListsTheOptions) {
  MessageLog log;
  ChoiceObjects objects;
  TPr_Choose definition(3, "Farbe", nullptr);
  // One old entry shows whether a call clears the items or leaves them untouched.
  ComboItems items = {{"alt", nullptr}};

  EXPECT_EQ(definition.UpdateComboItems(nullptr, &objects.list, 12, shown), -1);
  EXPECT_EQ(definition.UpdateComboItems(&items, nullptr, 12, shown), -1);
  EXPECT_EQ(items.size(), 1u);  // nothing changes without a list
  // With both arguments present the items are cleared first; id 0 then means no choice object,
  // which gives no options and no message.
  EXPECT_EQ(definition.UpdateComboItems(&items, &objects.list, 12, shown), -1);
  EXPECT_TRUE(items.empty());  // choice object id 0
  EXPECT_EQ(log.size(), 0u);

  definition.SetChooseObjectID(400);
  // Returns the position of the row whose id is 12: "rot" (11) is at 0 and "grün" (12) at 1.
  EXPECT_EQ(definition.UpdateComboItems(&items, &objects.list, 12, shown), 1);
  // The search also stores the object it found in the definition's reference.
  EXPECT_EQ(definition.GetChooseObjectRef(), objects.colours);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text, "rot");
  EXPECT_EQ(items[1].Text, "grün");
  EXPECT_EQ(items[1].Row->GetRowID(), 12);
  EXPECT_EQ(definition.GetChoosedText(&objects.list), "");
}

TEST(ChoiceProperty, UpdateComboItemsWithoutOptionTable) {
  // A choice object that is missing, or whose first value is no table, gives no options.
  for (bool show : {true, false}) {
    // 401 does not exist in the list; 400 exists, but its table is replaced by a text below.
    for (int32_t choice_id : {401, 400}) {
      MessageLog log;
      // The flag decides only whether the warning appears; the result -1 and the cleared items are
      // the same either way.
      UniList_ShowValueMessages = show;
      ChoiceObjects objects;
      objects.colours->GetShortProps()->Clear();
      objects.colours->GetShortProps()->NewItem(nullptr, pkText);
      TPr_Choose definition(3, "Farbe", nullptr);
      definition.SetChooseObjectID(choice_id);
      ComboItems items = {{"alt", nullptr}};
      EXPECT_EQ(definition.UpdateComboItems(&items, &objects.list, 12, shown), -1);
      EXPECT_TRUE(items.empty());
      ASSERT_EQ(log.size(), show ? 1u : 0u);
      if (show) {
        EXPECT_EQ(log.last(), kNotFound);
        EXPECT_EQ(log.entries()[0].type, mtWarning);
      }
    }
  }
}

TEST(ChoiceProperty, ValueBlocks) {
  TPr_Choose definition(3, "Farbe", nullptr);
  definition.SetChooseObjectID(400);
  definition.SetDefaultValueID(7);
  // int32 choice object id 400, then the id list block (marker 21, count 1, id 7).
  EXPECT_EQ(value_block(definition), Hex("90010000 15 01000000 07000000"));
  TPr_Choose_Short value(&definition, nullptr, pkChoose);
  value.SetValueID(7);
  value.GetValueIDList()->NewItem(-1);
  // The id list block alone: marker 21, count 2, ids 7 and -1.
  const std::vector<uint8_t> value_bytes = Hex("15 02000000 07000000 FFFFFFFF");
  EXPECT_EQ(value_block(value), value_bytes);

  TPr_Choose_Short read(nullptr, nullptr, pkChoose);
  // Gives the value an id and a source reference beforehand, to prove that reading replaces the
  // first and drops the second.
  read.SetValueID(99);
  TPr_Text_Short other(nullptr, nullptr, pkText);
  read.SetSourceValueRef(&other);
  read.ResetStatus(true, false);
  // With 11 or 17 as the last argument the id list block is expected; with 10 it is a bare int32,
  // as the next test shows.
  EXPECT_EQ(test_support::read_value_block(read, value_bytes, 11), 0);
  EXPECT_EQ(Numbers(*read.GetValueIDList()), (std::vector<int32_t>{7, -1}));
  EXPECT_FALSE(read.GetStatus_Changed());
  EXPECT_EQ(read.GetSourceValueRef(), nullptr);

  TPr_Choose read_definition(0, "", nullptr);
  TUniversalObject choice_object(400, 0, 2, 0, 0, "Farben", nullptr);
  // A reference set before the read must not survive it, even though the id read is again 400.
  read_definition.SetChooseObjectRef(&choice_object);
  read_definition.ResetStatus(true, false);
  EXPECT_EQ(test_support::read_value_block(read_definition, value_block(definition), 17), 0);
  EXPECT_EQ(read_definition.GetChooseObjectID(), 400);
  EXPECT_EQ(read_definition.GetDefaultValueID(), 7);
  EXPECT_EQ(read_definition.GetChooseObjectRef(), nullptr);
  EXPECT_FALSE(read_definition.GetStatus_Changed());
}

TEST(ChoiceProperty, OlderStreamsHoldOneIdAndMarkTheValueChanged) {
  TPr_Choose_Short value(nullptr, nullptr, pkChoose);
  value.ResetStatus(true, false);
  // The single id becomes a list of one. The value counts as changed here, whereas reading the
  // list layout leaves it unchanged.
  EXPECT_EQ(test_support::read_value_block(value, Hex("07000000"), 10), 0);
  EXPECT_EQ(Numbers(*value.GetValueIDList()), (std::vector<int32_t>{7}));
  EXPECT_TRUE(value.GetStatus_Changed());

  TPr_Choose definition(0, "", nullptr);
  definition.ResetStatus(true, false);
  // The choice object id comes first (0x190 = 400), then one default id, 5, without marker or
  // count.
  EXPECT_EQ(test_support::read_value_block(definition, Hex("90010000 05000000"), 10), 0);
  EXPECT_EQ(definition.GetChooseObjectID(), 400);
  EXPECT_EQ(Numbers(*definition.GetDefaultValueIDList()), (std::vector<int32_t>{5}));
  EXPECT_TRUE(definition.GetStatus_Changed());
}

TEST(ChoiceProperty, CorruptIdListEndsTheRead) {
  // A count the bytes left cannot hold, and a block cut short.
  for (const char* bytes : {"15 FFFFFF7F 07000000", "15 02000000 07000000"}) {
    {
      MessageLog log;
      UniList_ShowLoadSaveErrors = false;
      TPr_Choose_Short value(nullptr, nullptr, pkChoose);
      EXPECT_THROW(test_support::read_value_block(value, Hex(bytes), 17), EUniListReadError)
          << bytes;
      // Nothing is kept from a broken block, not even the id 7 that could be read from the second
      // one.
      EXPECT_EQ(value.GetValueIDList()->GetCount(), 0);
    }
    {
      // With messages the list has shown its error; the read still ends with an error.
      MessageLog log;
      TPr_Choose_Short value(nullptr, nullptr, pkChoose);
      EXPECT_THROW(test_support::read_value_block(value, Hex(bytes), 17), EUniListReadError)
          << bytes;
      EXPECT_EQ(log.size(), 1u);
    }
  }
  // The older layout has no list block, so two bytes instead of four fail as a plain stream error.
  TPr_Choose_Short value(nullptr, nullptr, pkChoose);
  EXPECT_THROW(test_support::read_value_block(value, Hex("0700"), 10), platform::EReadError);
}

TEST(ChoiceProperty, SaveSizes) {
  TPr_Choose definition(3, "Farbe", nullptr);
  TPr_Choose_Short value(&definition, nullptr, pkChoose);
  value.SetValueID(7);
  // 4 bytes for the object id and 5 for an empty id list: 1 marker byte and a 4-byte count. The
  // qualified call gets the base class's share without the override.
  EXPECT_EQ(definition.GetSaveSize(), definition.TPropertyObject::GetSaveSize() + 4 + 5);
  // 9 = 1 marker byte + 4 count bytes + 4 bytes for the single id 7.
  EXPECT_EQ(value.GetSaveSize(), value.TPropertyObject_Short::GetSaveSize() + 9);
}

TEST(ChoiceProperty, ComparedThroughTheCallerInReferenceLists) {
  TPr_Choose definition(3, "Farbe", nullptr);
  definition.SetChooseObjectID(400);
  TPr_Choose_Short a(&definition, nullptr, pkChoose);
  TPr_Choose_Short b(&definition, nullptr, pkChoose);
  a.SetValueID(12);
  b.SetValueID(11);
  const TShortPropertyCompareFunc ascending = GetShortPropertyCompareFunc(&a, true);
  const TShortPropertyCompareFunc descending = GetShortPropertyCompareFunc(&a, false);
  ASSERT_NE(ascending, nullptr);
  EXPECT_EQ(ascending(&a, &b, nullptr, 0), 0);  // equal without a comparison
  const TChooseCompareProc compare = [](int32_t ChooseID, int32_t RowID1, int32_t RowID2,
                                        bool AufSteigend) {
    // Answers only for object 400 in ascending order: 12 - 11 = 1. Any other request gives 0,
    // which would reveal a wrong id or direction.
    return ChooseID == 400 && AufSteigend ? RowID1 - RowID2 : 0;
  };
  EXPECT_EQ(ascending(&a, &b, compare, 0), 1);
  // The callback gives 0 when asked for descending order, so -1 shows that it was asked for
  // ascending order and the result reversed.
  EXPECT_EQ(descending(&a, &b, compare, 0), -1);
}

}  // namespace
}  // namespace objectlist
