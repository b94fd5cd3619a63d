/*
 * Tests how choice properties are searched and renumbered, both in a type object's definitions and
 * in the values of an object of that type. A choice names a choice object in its definition and
 * chosen row ids in its values, so renumbering rows in a value needs the link to its definition.
 * Table columns and cells have to be reached by the same calls as the properties at the top. Each
 * test builds a fresh ChoiceTypes, because the calls change it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/tests/number_list_test_support.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::Numbers;

// A type object (type id 9) with a choice of object 400 (id 3), a choice of object 500 (id -4)
// and a table (id 6) whose column 7 is a choice of object 400; an object of that type with a
// value for each.
struct ChoiceTypes {
  // Declared before objects and therefore destroyed after it: the values in objects point to
  // definitions that live here.
  TUniversalList types;
  TUniversalList objects;
  // This pointer and those below are borrowed from the two lists and are not freed here.
  TUniversalObject* type;
  TUniversalObject* object;
  TPr_Choose* colour;
  TPr_Choose* size;
  TPr_Table* table;
  TPr_Choose* column;

  // All three choices get the same default row 11. Only the choice object, 400 or 500, then tells
  // which of them a renumbering of row 11 may touch.
  ChoiceTypes() {
    type = types.NewItem(1, 0, 9, "Typ");
    TPropertyList* props = type->PreparePropertyList();
    colour = static_cast<TPr_Choose*>(props->NewItem(3, "Farbe", pkChoose));
    colour->SetChooseObjectID(400);
    colour->SetDefaultValueID(11);
    size = static_cast<TPr_Choose*>(props->NewItem(-4, "Größe", pkChoose));
    size->SetChooseObjectID(500);
    size->SetDefaultValueID(11);
    table = static_cast<TPr_Table*>(props->NewItem(6, "Teile", pkTable));
    column = static_cast<TPr_Choose*>(table->HeaderRow()->NewItem(7, "Teilfarbe", pkChoose));
    column->SetChooseObjectID(400);
    column->SetDefaultValueID(11);

    object = objects.NewItem(2, 0, 9, "Objekt");
    TPropertyList_Short* values = object->PreparePropertyListShort();
    for (int32_t i = 0; i < 3; ++i) {
      TPropertyObject* definition = props->Get(i);
      TPropertyObject_Short* value = values->NewItem(definition, definition->GetPropertyKind());
      // Gives each choice value the default row 11 of its definition. The table value is no choice
      // and gets its content from the row added below.
      if (auto* choice = dynamic_cast<TPr_Choose_Short*>(value)) choice->SetStandardValue();
    }
    // One row is enough to have a cell for column 7, again with the default row 11. Without it
    // cell() would have nothing to return.
    static_cast<TPr_Table_Short*>(values->Get(2))->NewRow_WithDefaultValues(-1);
    // Both trees start unmarked, so a changed mark in a test comes from the call under test.
    type->ResetStatus(true);
    object->ResetStatus(true);
  }
  // Takes the position, not the id: 0 is the colour and 1 the size. Position 2 holds the table and
  // must not be asked for here, since the cast is unchecked.
  TPr_Choose_Short* value(int32_t index) {
    return static_cast<TPr_Choose_Short*>(object->GetShortProps()->Get(index));
  }
  TPr_Choose_Short* cell() {
    auto* values = static_cast<TPr_Table_Short*>(object->GetShortProps()->Get(2));
    return static_cast<TPr_Choose_Short*>(values->GetCell(0, 0));
  }
};

// The table search returns the table and hands out the column through its second argument. Object
// 500 is used outside the table only, so that search fails and must also set the column back to
// nullptr.
TEST(ChoiceSearches, ByChoiceObject) {
  ChoiceTypes k;
  TPropertyList* props = k.type->GetProps();
  EXPECT_EQ(props->SearchPropertyByChooseID(500), k.size);
  EXPECT_EQ(props->SearchPropertyByChooseID(600), nullptr);
  TPropertyObject* column = nullptr;
  EXPECT_EQ(props->SearchPropertyTableByChooseID(400, column), k.table);
  EXPECT_EQ(column, k.column);
  EXPECT_EQ(props->SearchPropertyTableByChooseID(500, column), nullptr);
  EXPECT_EQ(column, nullptr);
}

TEST(ChoiceRenumbering, ChoiceObjectIdsInDefinitionsAndColumns) {
  ChoiceTypes k;
  TPropertyList* props = k.type->GetProps();
  EXPECT_TRUE(props->FindAndReplace_ChooseID(400, 401, false));
  EXPECT_EQ(k.colour->GetChooseObjectID(), 401);
  EXPECT_EQ(k.column->GetChooseObjectID(), 401);
  EXPECT_EQ(k.size->GetChooseObjectID(), 500);
  EXPECT_FALSE(k.colour->GetStatus_Changed());
  // Builds on the call before, which turned 400 into 401. That is also why the last call finds no
  // 400 any more and returns false.
  EXPECT_TRUE(props->FindAndReplace_ChooseID(401, 402, true));
  EXPECT_TRUE(k.colour->GetStatus_Changed());
  EXPECT_TRUE(k.column->GetStatus_Changed());
  EXPECT_FALSE(props->FindAndReplace_ChooseID(400, 403, true));
}

TEST(ChoiceRenumbering, DefaultRowIdsOfLocalDefinitions) {
  ChoiceTypes k;
  TPropertyList* props = k.type->GetProps();
  // Only local definitions: the colour (id 3) and the column (id 7) are left alone.
  EXPECT_FALSE(props->FindAndReplace_ChooseRowIDValues(400, 0, 11, 12, true, true));
  // The size has the negative id -4 and so counts as local, which lets the restricted call change
  // it.
  EXPECT_TRUE(props->FindAndReplace_ChooseRowIDValues(500, 0, 11, 12, true, true));
  EXPECT_EQ(k.size->GetDefaultValueID(), 12);
  // Without the restriction the ids 3 and 7 are reached too. Both still hold row 11, because the
  // first call left them alone.
  EXPECT_TRUE(props->FindAndReplace_ChooseRowIDValues(400, 0, 11, 13, false, false));
  EXPECT_EQ(k.colour->GetDefaultValueID(), 13);
  EXPECT_EQ(k.column->GetDefaultValueID(), 13);
  EXPECT_FALSE(k.colour->GetStatus_Changed());
}

TEST(ChoiceRenumbering, ChosenRowIdsOfValuesAndCells) {
  ChoiceTypes k;
  TPropertyList_Short* values = k.object->GetShortProps();
  // Now the list holds row 11 twice, and both entries have to become 14, not just the first.
  k.value(0)->GetValueIDList()->NewItem(11);
  EXPECT_TRUE(values->FindAndReplace_ChooseRowIDValues(400, 0, 11, 14, true, nullptr, false));
  EXPECT_EQ(Numbers(*k.value(0)->GetValueIDList()), (std::vector<int32_t>{14, 14}));
  EXPECT_EQ(k.cell()->GetValueID(), 14);
  EXPECT_EQ(k.value(1)->GetValueID(), 11);  // another choice object
  EXPECT_TRUE(k.value(0)->GetStatus_Changed());
  EXPECT_TRUE(k.cell()->GetStatus_Changed());

  // The colour value has the id 3, which a server gave: left alone when only local ones count.
  EXPECT_FALSE(values->FindAndReplace_ChooseRowIDValues(400, 0, 14, 15, false, nullptr, true));
}

// A value knows its chosen rows but not the choice object, which stands in the definition. With
// the links of the colour and the table cut, only the size is still linked, and it belongs to
// object 500, so the first call has nothing to replace.
TEST(ChoiceRenumbering, ValuesWithoutDefinitionAreLinkedFirst) {
  ChoiceTypes k;
  TPropertyList_Short* values = k.object->GetShortProps();
  values->Get(0)->SetSourcePropertyNil();
  values->Get(2)->SetSourcePropertyNil();
  // Without a type list the values cannot be linked and are skipped.
  EXPECT_FALSE(values->FindAndReplace_ChooseRowIDValues(400, 0, 11, 16, false, nullptr, false));
  // The type list lets the values find their definitions again. The call restores the link as a
  // side effect and, with marking switched off, leaves the value unmarked.
  EXPECT_TRUE(values->FindAndReplace_ChooseRowIDValues(400, 0, 11, 16, false, &k.types, false));
  EXPECT_EQ(values->Get(0)->GetSourceProperty(), k.colour);
  EXPECT_EQ(k.value(0)->GetValueID(), 16);
  EXPECT_EQ(k.cell()->GetValueID(), 16);
  EXPECT_FALSE(k.value(0)->GetStatus_Changed());
}

}  // namespace
}  // namespace objectlist
