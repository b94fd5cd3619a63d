/*
 * Exercises the property that holds several optional lists at once: integers, doubles, tables of
 * both, integer-double pairs and universal objects. A list comes into being through its Prepare
 * call and until then its getter returns null. The value block is a sequence of lists, each led by
 * a marker byte, in a fixed order and closed by an end byte; the tests compare it byte for byte
 * and feed damaged blocks to the reader. The rest covers copying, status resets and the
 * replacement of the object list by one of another class.
 */
#include "objectlist/properties/pr_multi_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/tests/number_list_test_support.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/tests/unilist_test_support.h"
#include "table_test_support.h"

namespace objectlist {
namespace {

using test_support::Hex;
using test_support::MessageLog;
using test_support::Numbers;
using test_support::value_block;

// Stands in for the server-save list: a universal list of a class of its own.
class SaveList : public TUniversalList {
 public:
  // Counts living instances, so a test can see when the property creates and frees its list.
  SaveList() { ++alive; }
  ~SaveList() { --alive; }
  static inline int alive = 0;
};

// Prepare creates a list on the first call and hands out the same object afterwards, so pointers
// to it stay usable. As a value the property is opaque: it has a fixed text, and even against
// itself AssignValue refuses and CompareValue gives -2.
TEST(MultiListProperty, ListsExistOnceTheyArePreparedAndStayAsTheyAre) {
  TPr_MultiList_Short value(nullptr, nullptr, pkMultilist);
  EXPECT_EQ(value.GetValue_UniList(), nullptr);
  EXPECT_EQ(value.GetValue_IntegerList2D(), nullptr);
  TIntegerList2D* table = value.PrepareIntegerList2D(3);
  EXPECT_EQ(table->GetColCount(), 3);
  EXPECT_EQ(value.PrepareIntegerList2D(5), table);  // whatever the column count asked for
  TUniversalList* objects = value.PrepareUniList();
  EXPECT_EQ(value.GetValue_UniList(), objects);
  EXPECT_EQ(value.GetValue_UniList()->GetParentObject(), nullptr);
  EXPECT_EQ(value.GetValueAsString(), "Multiliste");
  EXPECT_FALSE(value.AssignValue(&value));
  EXPECT_EQ(value.CompareValue(&value), -2);
  TPr_MultiList definition(3, "Listen", nullptr);
  EXPECT_EQ(definition.GetValueAsString(), "Multiliste");
}

TEST(MultiListProperty, BlocksInOrderEndingWith26) {
  TPr_MultiList_Short value(nullptr, nullptr, pkMultilist);
  // With no list prepared, the block consists of the end byte 26 (hex 1A) alone.
  EXPECT_EQ(value_block(value), Hex("1A"));
  value.PrepareDoubleList()->NewItem(1.5);
  // The double list block (marker 24, count 1, 1.5), then the end byte.
  EXPECT_EQ(value_block(value), Hex("18 01000000 000000000000F83F 1A"));

  // The lists are prepared in a different order from the one they are written in, so the block
  // order cannot come from the calls.
  value.PrepareIntegerDoubleList()->NewItem(2, 0.5);
  value.PrepareIntegerList()->NewItem(-1);
  // A table without rows is still written, since its column count would be lost otherwise.
  value.PrepareDoubleList2D(1);
  value.PrepareIntegerList2D(2);
  const std::vector<uint8_t> bytes = value_block(value);
  // Numbers are little-endian. The pairs (marker 23) come last although their marker is lower than
  // those of the double lists. A pair takes 16 bytes: the integer, four zero bytes, then the
  // double.
  EXPECT_EQ(bytes, Hex("15 01000000 FFFFFFFF"          // integer list
                       "16 02000000 00 01 00000000"    // integer table, 2 columns, no rows
                       "18 01000000 000000000000F83F"  // double list
                       "19 01000000 00 01 00000000"    // double table, 1 column, no rows
                       "17 01000000 02000000 00000000 000000000000E03F"  // pairs
                       "1A"));

  // The definition form reads what the short form wrote, so both share one layout.
  TPr_MultiList read(0, "", nullptr);
  EXPECT_EQ(test_support::read_value_block(read, bytes), 0);
  EXPECT_EQ(Numbers(*read.GetValue_IntegerList()), (std::vector<int32_t>{-1}));
  EXPECT_EQ(read.GetValue_IntegerList2D()->GetColCount(), 2);
  EXPECT_EQ(Numbers(*read.GetValue_DoubleList()), (std::vector<double>{1.5}));
  EXPECT_EQ(read.GetValue_DoubleList2D()->GetColCount(), 1);
  EXPECT_EQ(read.GetValue_IntegerDoubleList()->Get(0), (TIntDbl{2, 0.5}));
  EXPECT_EQ(read.GetValue_UniList(), nullptr);
  EXPECT_EQ(value_block(read), bytes);
  // The block has 9 + 11 + 13 + 11 + 21 bytes of lists plus the end byte, 66 in total; the size
  // reported on top of the base class is 65.
  EXPECT_EQ(read.GetSaveSize(),
            read.TPropertyObject::GetSaveSize() + static_cast<int32_t>(bytes.size()) - 1);
}

TEST(MultiListProperty, ReadingStopsAtTheFirstByteOutOfOrder) {
  // A double list cannot be followed by an integer list: the byte 21 is taken as the end byte.
  TPr_MultiList_Short read(nullptr, nullptr, pkMultilist);
  // The result is the number of unread bytes: of 11, the reader takes the empty double list (5)
  // and the byte 21 (1), which leaves 5.
  EXPECT_EQ(test_support::read_value_block(read, Hex("18 00000000 15 00000000 1A")), 5);
  EXPECT_NE(read.GetValue_DoubleList(), nullptr);
  EXPECT_EQ(read.GetValue_IntegerList(), nullptr);
}

TEST(MultiListProperty, CorruptListEndsTheRead) {
  MessageLog log;
  // Turns off the display of load errors; the exceptions are thrown regardless.
  UniList_ShowLoadSaveErrors = false;
  TPr_MultiList_Short read(nullptr, nullptr, pkMultilist);
  // The table announces 2147483647 rows, but no row data follows.
  EXPECT_THROW(test_support::read_value_block(read, Hex("16 01000000 00 01 FFFFFF7F 1A")),
               EUniListReadError);
  // One double is announced and its eight bytes are absent.
  EXPECT_THROW(test_support::read_value_block(read, Hex("18 01000000")), EUniListReadError);
  // Here even the first marker is missing, so the error expected is the platform's read error and
  // not that of a list.
  EXPECT_THROW(test_support::read_value_block(read, Hex("")), platform::EReadError);
}

// Lists the source lacks are emptied in the target, not removed, so pointers to them remain valid.
// What the source has is copied into lists of the target's own.
TEST(MultiListProperty, AssignEmptiesOwnListsAndCopiesTheSources) {
  TPr_MultiList_Short source(nullptr, nullptr, pkMultilist);
  source.PrepareIntegerList()->NewItem(4);
  TPr_MultiList_Short target(nullptr, nullptr, pkMultilist);
  TDoubleList* doubles = target.PrepareDoubleList();
  doubles->NewItem(2.0);
  target.Assign(source);
  EXPECT_EQ(target.GetValue_DoubleList(), doubles);
  EXPECT_EQ(doubles->GetCount(), 0);
  EXPECT_EQ(Numbers(*target.GetValue_IntegerList()), (std::vector<int32_t>{4}));
  EXPECT_NE(target.GetValue_IntegerList(), source.GetValue_IntegerList());
  // Both lists are written: the integer list, then the empty double list.
  EXPECT_EQ(value_block(target), Hex("15 01000000 04000000 18 00000000 1A"));

  source.PrepareDoubleList2D(3)->NewItem();
  // An object with a child and a short property, to show that the copy reaches below the top
  // level.
  TUniversalObject* object = source.PrepareUniList()->NewItem(7, 0, 1, "Kind");
  object->PrepareChildList()->NewItem(8, 0, 1, "Enkel");
  object->PreparePropertyListShort()->NewItem(nullptr, pkText);
  target.Assign(source);
  EXPECT_EQ(target.GetValue_DoubleList2D()->GetColCount(), 3);
  EXPECT_EQ(target.GetValue_DoubleList2D()->GetRowCount(), 1);
  TUniversalList* copied = target.GetValue_UniList();
  ASSERT_EQ(copied->GetCount(), 1);
  EXPECT_NE(copied->Get(0), object);
  EXPECT_EQ(copied->Get(0)->GetChildList()->Get(0)->GetName(), "Enkel");
  EXPECT_EQ(copied->Get(0)->GetShortProps()->GetCount(), 1);

  // Emptying the target's lists before copying would wipe the source here, so self-assignment has
  // to be caught first.
  target.Assign(target);  // itself: the lists stay
  EXPECT_EQ(target.GetValue_UniList()->GetCount(), 1);
  TPr_Text_Short text(nullptr, nullptr, pkText);
  EXPECT_THROW(target.Assign(text), platform::EInvalidCast);
}

// The second argument decides whether the reset goes down into the object list. With false the
// object keeps the changed flag it has had since creation; with true the object and its short
// properties are reset.
TEST(MultiListProperty, ResetStatusOnRequestReachesTheObjects) {
  TPr_MultiList definition(3, "Listen", nullptr);
  TUniversalObject* object = definition.PrepareUniList()->NewItem(7, 0, 1, "Kind");
  TPropertyObject_Short* value = object->PreparePropertyListShort()->NewItem(nullptr, pkText);
  definition.ResetStatus(false, false);
  EXPECT_TRUE(object->GetStatus_Changed());
  definition.ResetStatus(false, true);
  EXPECT_FALSE(object->GetStatus_Changed());
  EXPECT_FALSE(value->GetStatus_New());
}

TEST(MultiListProperty, PrepareUniSaveListReplacesAListOfAnotherClass) {
  SaveList::alive = 0;
  {
    TPr_MultiList_Short value(nullptr, nullptr, pkMultilist);
    value.PrepareUniList()->NewItem(7, 0, 1, "Kind");
    // The existing list is of the plain class, so it gives way to a new SaveList, and its object
    // is not carried over.
    SaveList* save_list = value.PrepareUniSaveList<SaveList>();
    EXPECT_EQ(value.GetValue_UniList(), save_list);
    EXPECT_EQ(save_list->GetCount(), 0);
    EXPECT_EQ(SaveList::alive, 1);
    save_list->NewItem(8, 0, 1, "Neu");
    EXPECT_EQ(value.PrepareUniSaveList<SaveList>(), save_list);  // kept with its objects
    EXPECT_EQ(save_list->GetCount(), 1);
    // PrepareUniList accepts whatever list is there, of either class.
    EXPECT_EQ(value.PrepareUniList(), save_list);
  }
  EXPECT_EQ(SaveList::alive, 0);  // freed as the class it was made as
}

}  // namespace
}  // namespace objectlist
