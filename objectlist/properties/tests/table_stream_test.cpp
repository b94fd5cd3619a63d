// The value blocks of the table and multi-list kinds inside property lists and object lists.
// Columns and cells use the kinds whose value blocks are settled here (conditions and choices).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/numbers/tests/number_list_test_support.h"
#include "objectlist/properties/pr_choose.h"
#include "objectlist/properties/pr_condition.h"
#include "objectlist/properties/pr_multi_list.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/tests/table_test_support.h"
#include "objectlist/tests/stream_test_support.h"
#include "objectlist/tests/unilist_test_support.h"

namespace objectlist {
namespace {

using test_support::Bytes;
using test_support::Hex;
using test_support::MessageLog;
using test_support::Numbers;
using test_support::StreamBytes;
using test_support::value_block;

// A full property list with the table definition 5: condition column 1 (width 90, sort index
// -1) and choice column 2 (choice object 400, default row 11).
struct StoredTable {
  TPropertyList props;
  TPr_Table* definition;
  StoredTable() {
    definition = static_cast<TPr_Table*>(props.NewItem(5, "Maße", pkTable));
    auto* condition =
        static_cast<TPr_Condition*>(definition->HeaderRow()->NewItem(1, "Ja", pkCondition));
    condition->SetValue_Condition(true);
    auto* choice = static_cast<TPr_Choose*>(definition->HeaderRow()->NewItem(2, "Farbe", pkChoose));
    choice->SetChooseObjectID(400);
    choice->SetDefaultValueID(11);
    definition->SetColWidth(0, 90);
    definition->SetColSortIndex(0, -1);
    definition->SetHeaderRowHeight(30);
    definition->SetDefaultColWidth(50);
    definition->SetDefaultRowHeight(20);
    definition->SetViewHeight(200);
    definition->SetRowSizing(false);
  }
};

template <typename List>
void round_trip(const List& Written, List& Read, int32_t Version) {
  platform::TMemoryStream s;
  Written.SaveTo_MemoryStream(s, Version);
  s.SetPosition(1);  // behind the list's start marker
  Read.LoadFrom_MemoryStream(s, Version);
  EXPECT_EQ(s.Remaining(), 0) << Version;
}

TEST(TableStream, NewDefinitionGoldenBytes) {
  TPr_Table table(5, "Maße", nullptr);
  // Flags 30, an empty column list block, empty width and sort-index blocks, the heights 24,
  // 64 and 24, view height -1.
  EXPECT_EQ(value_block(table),
            Hex("1E000000 05 00000000 06 15 00000000 15 00000000 18000000 40000000 18000000 FFFF"));
}

TEST(TableStream, DefinitionRoundTrip) {
  for (int32_t version : {15, 16, 17}) {
    StoredTable stored;
    TPropertyList read;
    round_trip(stored.props, read, version);
    ASSERT_EQ(read.GetCount(), 1);
    const auto* table = dynamic_cast<const TPr_Table*>(read.Get(0));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(test_support::names(*table->HeaderRow()), (std::vector<std::string>{"Ja", "Farbe"}));
    EXPECT_TRUE(static_cast<TPr_Condition*>(table->GetCol(0))->GetValue_Condition());
    EXPECT_EQ(static_cast<TPr_Choose*>(table->GetCol(1))->GetDefaultValueID(), 11);
    EXPECT_EQ(Numbers(table->GetColWidths()), (std::vector<int32_t>{90, 64}));
    EXPECT_EQ(Numbers(table->GetColSortIndexes()), (std::vector<int32_t>{-1, 0}));
    EXPECT_EQ(table->GetHeaderRowHeight(), 30);
    EXPECT_EQ(table->GetDefaultColWidth(), 50);
    EXPECT_EQ(table->GetDefaultRowHeight(), 20);
    EXPECT_EQ(table->GetViewHeight(), 200);
    EXPECT_EQ(table->GetFormatDef(), 22);
  }
}

// A condition definition as a version-12 stream holds it, marker 7 to the end of its value.
void condition_column_v12(StreamBytes& b, int32_t ID, const std::string& Name) {
  b.u8(kPropertyStart).u8(pkCondition).i32(ID).u8(0).u8(0).f64(kEmptyTimeStamp).i16(0).i32(0);
  b.i16(0).str8(Name).i32(0).i32(0).i32(0).i32(0);  // sort order, name, ids and status words
  b.i32(0).u8(0);                                   // property-source fields of versions 12-14
  b.u8(kPropertyHeaderEnd).u8(1).u8(1).i32(0);      // then the condition's value block
}

TEST(TableStream, OlderDefinitionsGetOneSortIndexPerColumn) {
  StreamBytes b;
  b.i32(30).u8(kPropertyListStart).i32(2);
  condition_column_v12(b, 1, "A");
  condition_column_v12(b, 2, "B");
  b.u8(kPropertyListEnd).u8(kIntegerListMarker).i32(1).i32(77);  // one width, no sort indexes
  b.i32(24).i32(64).i32(24).i16(150);
  TPr_Table table(0, "", nullptr);
  EXPECT_EQ(test_support::read_value_block(table, b.bytes(), 12), 0);
  EXPECT_EQ(test_support::names(*table.HeaderRow()), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Numbers(table.GetColWidths()), (std::vector<int32_t>{77}));
  EXPECT_EQ(Numbers(table.GetColSortIndexes()), (std::vector<int32_t>{0, 0}));
  EXPECT_EQ(table.GetViewHeight(), 150);

  // Below version 11 the block ends with the default row height.
  StreamBytes older;
  older.i32(30).u8(kPropertyListStart).i32(0).u8(kPropertyListEnd);
  older.u8(kIntegerListMarker).i32(0).i32(24).i32(64).i32(24);
  TPr_Table old_table(0, "", nullptr);
  old_table.SetViewHeight(5);
  EXPECT_EQ(test_support::read_value_block(old_table, older.bytes(), 10), 0);
  EXPECT_EQ(old_table.GetViewHeight(), -1);
  EXPECT_EQ(old_table.GetColSortIndexes().GetCount(), 0);
}

TEST(TableStream, ValueGoldenBytes) {
  TPr_Table_Short table(nullptr, nullptr, pkTable);
  EXPECT_EQ(value_block(table), Hex("00000000 FFFF"));
  table.NewRow(true, -1);
  // One row: an empty cell list, sort order 1, New and Changed, no server answer, the empty
  // time stamp, update number 0, row id -1 and height -1; then the view height.
  EXPECT_EQ(value_block(table), Hex("01000000 09 00000000 0A 0100 09 00 00000000C0D5E140 0000"
                                    " FFFFFFFF FFFFFFFF FFFF"));
}

TEST(TableStream, ValueRoundTripJoinsPresentRows) {
  for (int32_t version : {15, 16, 17}) {
    StoredTable stored;
    TPropertyList_Short values;
    auto* table = static_cast<TPr_Table_Short*>(values.NewItem(stored.definition, pkTable));
    TRowPropertyList_Short* row = table->NewRow_WithDefaultValues(-1);
    row->SetRowHeight(33);
    static_cast<TPr_Choose_Short*>(row->Get(1))->SetValueID(12);
    table->NewRow_WithDefaultValues(-1)->SetStatus_Deleted(true);
    table->SetViewHeight(77);

    TPropertyList_Short read;
    round_trip(values, read, version);
    auto* loaded = dynamic_cast<TPr_Table_Short*>(read.Get(0));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(test_support::row_ids(*loaded), (std::vector<int32_t>{-1, -2}));
    EXPECT_EQ(loaded->GetRow(0)->GetRowHeight(), 33);
    EXPECT_EQ(loaded->GetRow(0)->GetOwnerTableShort(), loaded);
    EXPECT_TRUE(loaded->GetRow(1)->GetStatus_Deleted());
    EXPECT_TRUE(static_cast<TPr_Condition_Short*>(loaded->GetCell(0, 0))->GetValue_Condition());
    EXPECT_EQ(static_cast<TPr_Choose_Short*>(loaded->GetCell(0, 1))->GetValueID(), 12);
    EXPECT_EQ(loaded->GetViewHeight(), 77);

    // A second read appends its rows behind those present.
    platform::TMemoryStream again;
    table->write_value_block(again, version);
    again.SetPosition(0);
    loaded->read_value_block(again, version);
    EXPECT_EQ(loaded->GetRowCount(), 4);
  }
}

TEST(TableStream, RowCountsTheStreamCannotHold) {
  for (const char* bytes :
       {"FFFFFF7F 09", "FFFFFFFF", "02000000 09 00000000 0A 00000000 00000000"}) {
    TPr_Table_Short table(nullptr, nullptr, pkTable);
    EXPECT_THROW(test_support::read_value_block(table, Hex(bytes), 2), platform::EReadError)
        << bytes;
    EXPECT_EQ(table.GetRowCapacity(), 0) << bytes;
  }
  TPr_Table_Short table(nullptr, nullptr, pkTable);
  // Version 2 rows hold only cells, row id and height; version 10 blocks no view height.
  EXPECT_EQ(
      test_support::read_value_block(table, Hex("01000000 09 00000000 0A 05000000 00000000"), 2),
      0);
  EXPECT_EQ(table.GetRow(0)->GetRowID(), 5);
  EXPECT_EQ(table.GetViewHeight(), -1);
}

TEST(TableStream, CorruptTableInsideAListIsALoadError) {
  StoredTable stored;
  platform::TMemoryStream s;
  stored.props.SaveTo_MemoryStream(s, 17);
  Bytes bytes = s.Bytes();
  for (size_t cut = 1; cut < bytes.size(); ++cut) {
    MessageLog log;
    UniList_ShowLoadSaveErrors = false;
    platform::TMemoryStream part(Bytes(bytes.begin() + 1, bytes.begin() + static_cast<long>(cut)));
    TPropertyList read;
    EXPECT_THROW(read.LoadFrom_MemoryStream(part, 17), EUniListReadError) << cut;
    EXPECT_EQ(read.GetCount(), 0);
  }
  // With messages on the failure is shown once.
  MessageLog log;
  platform::TMemoryStream part(Bytes(bytes.begin() + 1, bytes.end() - 40));
  TPropertyList read;
  EXPECT_THROW(read.LoadFrom_MemoryStream(part, 17), EUniListReadError);
  EXPECT_EQ(log.size(), 1u);
}

TEST(TableStream, ChoiceIdListFailureIsShownOnce) {
  // A choice column whose id list claims more ids than follow.
  StreamBytes b;
  b.i32(1);
  TPr_Choose choice(2, "Farbe", nullptr);
  platform::TMemoryStream header;
  choice.SaveTo_MemoryStream(header, 17);
  Bytes bytes = header.Bytes();
  bytes.erase(bytes.end() - 5, bytes.end());  // without the id list block
  b.raw(bytes).u8(kIntegerListMarker).i32(9).i32(1).u8(kPropertyListEnd);
  MessageLog log;
  platform::TMemoryStream s(b.bytes());
  TPropertyList read;
  EXPECT_THROW(read.LoadFrom_MemoryStream(s, 17), EUniListReadError);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log.last(),
            "Beim Laden des Memory-Streams der IntegerListe ist ein Fehler aufgetreten.");
}

TEST(MultiListStream, UniversalListInTheVersionOfTheStream) {
  for (int32_t version : {15, 17}) {
    TPropertyList_Short values;
    auto* multi = static_cast<TPr_MultiList_Short*>(values.NewItem(nullptr, pkMultilist));
    TUniversalObject* child = multi->PrepareUniList()->NewItem(7, 0, 1, "Ä");
    child->PrepareChildList()->NewItem(8, 0, 1, "Enkel");
    multi->PrepareIntegerList()->NewItem(3);
    const Bytes block = value_block(*multi, version);
    EXPECT_EQ(block.front(), kListStart);
    EXPECT_EQ(block.back(), 26);
    EXPECT_EQ(multi->GetSaveSize(), multi->TPropertyObject_Short::GetSaveSize() +
                                        multi->GetValue_UniList()->GetSaveSize() + 9);

    TPropertyList_Short read;
    round_trip(values, read, version);
    auto* loaded = dynamic_cast<TPr_MultiList_Short*>(read.Get(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->GetValue_UniList(), nullptr);
    EXPECT_EQ(loaded->GetValue_UniList()->Get(0)->GetName(), "Ä");
    EXPECT_EQ(loaded->GetValue_UniList()->Get(0)->GetChildList()->Get(0)->GetName(), "Enkel");
    EXPECT_EQ(Numbers(*loaded->GetValue_IntegerList()), (std::vector<int32_t>{3}));
  }
}

}  // namespace
}  // namespace objectlist
