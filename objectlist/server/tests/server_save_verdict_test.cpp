// The server's verdicts over one list that holds every kind of item: objects, full properties,
// table columns, short properties, short-table rows and cells, each new, changed, deleted and
// refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/pr_text.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/server/server_save.h"

namespace objectlist {
namespace {

// Positions of the four items of each level, in every list of the fixture.
enum Item { kNew, kChanged, kDeleted, kRefused };
// The order matters: each value is an array index, local ids are derived from it, and verdicts[]
// in give_verdicts has entries for the first three only.
constexpr Item kItems[] = {kNew, kChanged, kDeleted, kRefused};

// The new ids the server hands out per level.
constexpr int32_t kNewObjectID = 100;
// Each level with new ids has its own hundred, so an id written to an item of the wrong level
// shows up in the checks.
constexpr int32_t kNewPropertyID = 200;
constexpr int32_t kNewColumnID = 300;
constexpr int32_t kNewRowID = 400;
// Differs from the 0 that untouched items keep, so the update number tells an accepted item from a
// refused one.
constexpr int16_t kServerUpdateNr = 7;
// A whole number of this size is exact in a double, so the checks can compare it with EXPECT_EQ.
constexpr double kServerTime = 41000.0;

// Objects O0..O3 and the object L with the properties P0..P3 and the table T (columns C0..C3);
// the values S0..S3 and the table value V with the rows R0..R3 and the row R4 (cells X0..X3).
struct Fixture {
  // The pointers below lead into this list. After an update that deletes directly, the kDeleted
  // ones no longer refer to live items, so the tests use them only where deletions are marked.
  TUniversalList local;
  TUniversalObject* objects[4];
  TUniversalObject* holder;
  TPropertyObject* properties[4];
  TPr_Table* table;
  TPropertyObject* columns[4];
  TPropertyObject_Short* values[4];
  TPr_Table_Short* table_value;
  // Rows 0 to 3 carry the four verdicts themselves; row 4 is there to hold the cells.
  TRowPropertyList_Short* rows[5];
  TPropertyObject_Short* cells[4];

  TUniversalSaveList save;
  TUniversalList answer;

  // The order of the steps matters: definitions come before the values made from them, all local
  // items exist before the changes are collected, and the verdicts are written last, onto the
  // copy.
  Fixture() {
    // Gives the ids -2 to -5, so the object to be deleted has -2 - 2 = -4.
    for (Item i : kItems) objects[i] = local.NewItem(-2 - i, 0, 1, "O" + std::to_string(i));
    holder = local.NewItem(10, 0, 1, "L");
    TPropertyList* props = holder->PreparePropertyList();
    for (Item i : kItems) properties[i] = props->NewItem(-1 - i, "P" + std::to_string(i), pkText);
    // The id -9 lies outside the -1 to -4 used by the other properties. The cast relies on pkTable
    // being the kind that is passed.
    table = static_cast<TPr_Table*>(props->NewItem(-9, "T", pkTable));
    for (Item i : kItems)
      columns[i] = table->HeaderRow()->NewItem(-1 - i, "C" + std::to_string(i), pkText);
    TPropertyList_Short* shorts = holder->PreparePropertyListShort();
    for (Item i : kItems) values[i] = shorts->NewItem(properties[i], pkText);
    table_value = static_cast<TPr_Table_Short*>(shorts->NewItem(table, pkTable));
    for (int32_t r = 0; r < 5; ++r) rows[r] = table_value->NewRow(true, -1);
    for (Item i : kItems) cells[i] = rows[4]->NewItem(columns[i], pkText);

    // The memories are switched on before the update because it fills them as it runs. Objects and
    // properties share the first two switches, while table rows and columns have their own.
    save.SetSaveNewValues(true);
    save.SetSaveDeletedValues(true);
    save.SetSaveNewTableRows(true);
    save.SetSaveDeletedTableRows(true);
    save.SetSaveNewTableCols(true);
    local.GetList_With_Changes(&save, stAllChanging, 0);
    answer.Assign(&save, false, true, 0, false);
    give_verdicts();
  }

  // The answer's items, in the places of the sent ones.
  TUniversalObject* answer_holder() const { return answer.Get(4); }
  // Indexes 0 to 3 are P0 to P3. Index 4 is the table, because it was created after them.
  TPropertyObject* answer_property(int32_t i) const { return answer_holder()->GetProps()->Get(i); }
  TPropertyObject* answer_column(int32_t i) const {
    return answer_property(4)->HeaderRow()->Get(i);
  }
  TPropertyObject_Short* answer_value(int32_t i) const {
    return answer_holder()->GetShortProps()->Get(i);
  }
  TRowPropertyList_Short* answer_row(int32_t r) const { return answer_value(4)->GetRow(r); }
  // Reads the sent list, not the answer. Row and cell events report their table as this sent copy,
  // whereas a column event reports the local table.
  TPropertyObject_Short* sent_value(int32_t i) const {
    return save.Get(4)->GetShortProps()->Get(i);
  }

  void give_verdicts() {
    const TServerInfo verdicts[] = {siPrivateNew, siPrivateChanged, siPrivateDeleted};
    // Shared by properties, columns, values, rows and cells, whose setters for times and verdict
    // have the same names. The id setter is passed in because rows use SetRowID; values and cells
    // pass one that does nothing, so their ids stay as sent.
    auto give = [&](auto* item, Item i, TServerInfo refusal, int32_t new_id, auto set_id) {
      // The times are set on refused items too. Only then does an update number of 0 on the local
      // item prove that the refusal kept them out.
      item->SetUpdateNr(kServerUpdateNr);
      item->SetLastUpdate(kServerTime);
      if (i == kRefused) {
        item->SetPropServerInfo(refusal);
        return;
      }
      item->SetPropServerInfo(verdicts[i]);
      if (i == kNew) set_id(new_id);
    };
    for (Item i : kItems) {
      TUniversalObject* o = answer.Get(i);
      o->SetUpdateNr(kServerUpdateNr);
      o->SetLastUpdate(kServerTime);
      // Objects take their verdict through SetServerInfo and so cannot go through give. The
      // kRefused test also keeps the index inside verdicts, which ends at kDeleted.
      o->SetServerInfo(i == kRefused ? siAccessDenied : verdicts[i]);
      if (i == kNew) o->SetID(kNewObjectID);
      TPropertyObject* p = answer_property(i);
      give(p, i, siNameAlreadyExists, kNewPropertyID, [p](int32_t id) { p->SetID(id); });
      TPropertyObject* c = answer_column(i);
      give(c, i, siNewerObjectExists, kNewColumnID, [c](int32_t id) { c->SetID(id); });
      TPropertyObject_Short* v = answer_value(i);
      give(v, i, siError, 0, [](int32_t) {});
      TRowPropertyList_Short* r = answer_row(i);
      give(r, i, siNewerObjectExists, kNewRowID, [r](int32_t id) { r->SetRowID(id); });
      TPropertyObject_Short* x = answer_row(4)->Get(i);
      give(x, i, siFalseSaveOrder, 0, [](int32_t) {});
    }
    // The holder and both forms of the table must not be refused, or the update would skip the
    // columns, rows and cells below them.
    answer_holder()->SetServerInfo(siPrivateChanged);
    answer_property(4)->SetPropServerInfo(siPrivateChanged);
    answer_value(4)->SetPropServerInfo(siPrivateChanged);
    answer_row(4)->SetPropServerInfo(siNone);  // its cells are visited
  }
};

// One fired handler in a form that fits objects, properties and rows alike, which is why the
// pointers are untyped. Object and row events have no property source and store -1; a row event
// puts its table value into table and leaves row null.
struct Event {
  std::string kind;
  const void* before;
  const void* after;
  int source;
  const void* table;
  const void* row;
  // Pointers are compared as addresses, so two events are equal only if they name the very same
  // items, not items with equal contents.
  bool operator==(const Event&) const = default;
};

// gtest uses this to print the events when two vectors differ. It has to stand in the namespace of
// Event to be found.
std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << e.kind << " source " << e.source;
}

// The handlers append to events through a reference, so the vector must outlive every update run
// on this save list. The kinds are string literals, and their copied pointers stay valid.
void record_events(TUniversalSaveList& save, std::vector<Event>& events) {
  auto object_event = [&events](const char* kind) {
    return [&events, kind](TUniversalSaveList*, TUniversalObject* before, TUniversalObject* after) {
      events.push_back({kind, before, after, -1, nullptr, nullptr});
    };
  };
  auto property_event = [&events](const char* kind) {
    return [&events, kind](TUniversalSaveList*, TCustomPropertyObject* before,
                           TCustomPropertyObject* after, TPropertySource source,
                           TCustomPropertyObject* table, TRowPropertyList_Short* row) {
      events.push_back({kind, before, after, source, table, row});
    };
  };
  auto row_event = [&events](const char* kind) {
    return [&events, kind](TUniversalSaveList*, TRowPropertyList_Short* before,
                           TRowPropertyList_Short* after, TPropertyObject_Short* table) {
      events.push_back({kind, before, after, -1, table, nullptr});
    };
  };
  save.SetOnUONameAlreadyExistsCheck(object_event("object name"));
  save.SetOnUONewObjectExistsCheck(object_event("object newer"));
  save.SetOnUOErrorCheck(object_event("object error"));
  save.SetOnPropNameAlreadyExistsCheck(property_event("property name"));
  save.SetOnPropNewObjectExistsCheck(property_event("property newer"));
  save.SetOnPropErrorCheck(property_event("property error"));
  save.SetOnTableRowNewObjectExistsCheck(row_event("row newer"));
  save.SetOnTableRowErrorCheck(row_event("row error"));
}

TEST(ServerSaveVerdicts, EveryKindOfItemNewChangedDeletedAndRefused) {
  for (bool directly : {false, true}) {
    SCOPED_TRACE(directly ? "deleting directly" : "marking deleted");
    Fixture f;
    std::vector<Event> events;
    record_events(f.save, events);
    // Expected before the update changes anything: the refused items and their answers.
    const std::vector<Event> expected_events = {
        {"object error", f.objects[kRefused], f.answer.Get(kRefused), -1, nullptr, nullptr},
        {"property name", f.properties[kRefused], f.answer_property(kRefused), psProperty, nullptr,
         nullptr},
        {"property newer", f.columns[kRefused], f.answer_column(kRefused), psTableProperty, f.table,
         nullptr},
        {"property error", f.values[kRefused], f.answer_value(kRefused), psShortProperty, nullptr,
         nullptr},
        {"row newer", f.rows[kRefused], f.answer_row(kRefused), -1, f.sent_value(4), nullptr},
        {"property error", f.cells[kRefused], f.answer_row(4)->Get(kRefused), psTableShortProperty,
         f.sent_value(4), f.rows[4]},
    };
    // Read before the update, because the new row then loses its old id and the deleted row may no
    // longer exist.
    const int32_t old_row_ids[] = {f.rows[0]->GetRowID(), f.rows[2]->GetRowID()};
    // The sent copy outlasts the deletion in both modes, and it is the row that the deleted-row
    // memory refers to, not the local one.
    TRowPropertyList_Short* sent_deleted_row = f.sent_value(4)->GetRow(kDeleted);

    // Widths become 10, 20, 30 and 40. When C2 is deleted directly, C3 moves to index 2 and must
    // bring its 40 and its sort index of -1 along; a 30 there would be the width of the deleted
    // column.
    for (Item i : kItems) f.table->SetColWidth(i, 10 * (i + 1));
    f.table->SetColSortIndex(kRefused, -1);
    // One refusal on each of the six levels: object, property, column, value, row and cell.
    EXPECT_EQ(f.save.Update_SavedListFromServer(&f.answer, directly, true, false), 6);
    // The sequence counts as well: a table's columns follow the properties before it, then come
    // the values, then the rows of the table value and the cells of its last row.
    EXPECT_EQ(events, expected_events);

    // New: the server's id (values and cells keep theirs) and times, status reset.
    EXPECT_EQ(f.objects[kNew]->GetID(), kNewObjectID);
    EXPECT_EQ(f.properties[kNew]->GetID(), kNewPropertyID);
    EXPECT_EQ(f.columns[kNew]->GetID(), kNewColumnID);
    // This value was made from properties[kNew], which now has the id 200, yet the value still
    // reports -1.
    EXPECT_EQ(f.values[kNew]->GetID(), -1);
    EXPECT_EQ(f.rows[kNew]->GetRowID(), kNewRowID);
    EXPECT_EQ(f.cells[kNew]->GetID(), -1);
    // New and changed: the server's times, status reset.
    for (Item i : {kNew, kChanged}) {
      for (TCustomPropertyObject* p : std::vector<TCustomPropertyObject*>{
               f.properties[i], f.columns[i], f.values[i], f.cells[i]}) {
        EXPECT_EQ(p->GetUpdateNr(), kServerUpdateNr) << i;
        EXPECT_EQ(p->GetLastUpdate(), kServerTime) << i;
        EXPECT_FALSE(p->GetStatus_Changed() || p->GetStatus_New()) << i;
        EXPECT_EQ(p->GetPropServerInfo(), siNone);
      }
      EXPECT_EQ(f.objects[i]->GetUpdateNr(), kServerUpdateNr);
      EXPECT_FALSE(f.objects[i]->GetStatus_Changed());
      EXPECT_EQ(f.rows[i]->GetUpdateNr(), kServerUpdateNr);
      EXPECT_FALSE(f.rows[i]->GetStatus_Changed() || f.rows[i]->GetStatus_New());
    }
    // Refused: untouched.
    for (TCustomPropertyObject* p : std::vector<TCustomPropertyObject*>{
             f.properties[kRefused], f.columns[kRefused], f.values[kRefused], f.cells[kRefused]}) {
      EXPECT_EQ(p->GetUpdateNr(), 0);
      EXPECT_TRUE(p->GetStatus_Changed());
    }
    EXPECT_TRUE(f.objects[kRefused]->GetStatus_Changed());
    EXPECT_EQ(f.rows[kRefused]->GetUpdateNr(), 0);
    EXPECT_TRUE(f.rows[kRefused]->GetStatus_Changed());

    // Deleted: gone, or marked by the server's answer; the sent copies are marked either way.
    EXPECT_EQ(f.save.Get(kDeleted)->GetServerInfo(), siDeletedSuccess);
    // Sent copies are marked but not removed, so the old indexes still lead to them even after a
    // direct deletion.
    EXPECT_EQ(f.save.Get(4)->GetProps()->Get(kDeleted)->GetPropServerInfo(), siDeletedSuccess);
    EXPECT_EQ(f.save.Get(4)->GetProps()->Get(4)->HeaderRow()->Get(kDeleted)->GetPropServerInfo(),
              siDeletedSuccess);
    EXPECT_EQ(f.sent_value(kDeleted)->GetPropServerInfo(), siDeletedSuccess);
    EXPECT_EQ(sent_deleted_row->GetPropServerInfo(), siDeletedSuccess);
    EXPECT_EQ(f.sent_value(4)->GetRow(4)->Get(kDeleted)->GetPropServerInfo(), siDeletedSuccess);
    if (directly) {
      // Each list loses exactly one item: objects, properties, values and rows go from five to
      // four, columns and cells from four to three.
      EXPECT_EQ(f.local.GetCount(), 4);
      EXPECT_EQ(f.holder->GetProps()->GetCount(), 4);
      EXPECT_EQ(f.table->HeaderRow()->GetCount(), 3);
      // The columns behind the deleted one keep their own widths and sort indexes.
      EXPECT_EQ(f.table->GetColWidth(2), 40);
      EXPECT_EQ(f.table->GetColSortIndex(2), -1);
      EXPECT_EQ(f.table->GetColWidths().GetCount(), 3);
      EXPECT_EQ(f.holder->GetShortProps()->GetCount(), 4);
      EXPECT_EQ(f.table_value->GetRowCount(), 4);
      // The deleted cell X2 belongs to the deleted column C2, so the row gets one cell shorter,
      // not two.
      EXPECT_EQ(f.rows[4]->GetCount(), 3);
    } else {
      EXPECT_EQ(f.objects[kDeleted]->GetServerInfo(), siDeletedSuccess);
      for (TCustomPropertyObject* p : std::vector<TCustomPropertyObject*>{
               f.properties[kDeleted], f.columns[kDeleted], f.values[kDeleted], f.cells[kDeleted]})
        EXPECT_EQ(p->GetPropServerInfo(), siDeletedSuccess);
      EXPECT_EQ(f.rows[kDeleted]->GetPropServerInfo(), siDeletedSuccess);
    }

    // The memories, one record each.
    ASSERT_EQ(f.save.GetCountOfSavedNewObject(), 1);
    EXPECT_EQ(f.save.GetSavedNewObject(0).OldID, -2);
    EXPECT_EQ(f.save.GetSavedNewObject(0).NewID, kNewObjectID);
    ASSERT_EQ(f.save.GetCountOfSavedNewProps(), 1);
    // The record names the owning object by its id, here the holder's 10, beside the property's
    // old and new id.
    EXPECT_EQ(f.save.GetSavedNewProps(0).ID, 10);
    EXPECT_EQ(f.save.GetSavedNewProps(0).OldPropID, -1);
    EXPECT_EQ(f.save.GetSavedNewProps(0).NewPropID, kNewPropertyID);
    ASSERT_EQ(f.save.GetCountOfSavedNewTableCols(), 1);
    const RcSavedNewTableColMemory column = f.save.GetSavedNewTableCol(0);
    // The table was answered as changed, not new, so its own id is still -9 in the column and row
    // records.
    EXPECT_EQ(column.TablePropID, -9);
    EXPECT_EQ(column.OldColID, -1);
    EXPECT_EQ(column.NewColID, kNewColumnID);
    EXPECT_EQ(column.ColReferenz, f.columns[kNew]);
    ASSERT_EQ(f.save.GetCountOfSavedNewTableRows(), 1);
    const RcSavedNewTableRowMemory row = f.save.GetSavedNewTableRows(0);
    EXPECT_EQ(row.ID, 10);
    EXPECT_EQ(row.TablePropID, -9);
    EXPECT_EQ(row.OldRowID, old_row_ids[0]);
    EXPECT_EQ(row.NewRowID, kNewRowID);
    EXPECT_EQ(row.RowReferenz, f.rows[kNew]);
    ASSERT_EQ(f.save.GetCountOfDeletedObject(), 1);
    // The record keeps the id the object had locally, -2 - 2 = -4; for the property below it is -1
    // - 2 = -3.
    EXPECT_EQ(f.save.GetDeletedObject(0).ID, -2 - kDeleted);
    ASSERT_EQ(f.save.GetCountOfDeletedProps(), 1);
    EXPECT_EQ(f.save.GetDeletedProps(0).PropID, -1 - kDeleted);
    ASSERT_EQ(f.save.GetCountOfDeletedTableRows(), 1);
    EXPECT_EQ(f.save.GetDeletedTableRows(0).RowID, old_row_ids[1]);
    EXPECT_EQ(f.save.GetDeletedTableRows(0).RowReferenz, sent_deleted_row);
    EXPECT_EQ(f.save.GetCountOfDeletedShortProps(), 0);
    EXPECT_EQ(f.save.GetCountOfSavedNewShortProps(), 0);

    // The callbacks of the column and row memories.
    std::vector<std::vector<int32_t>> calls;
    // Collects the nine arguments of a call in one vector, so that whole calls can be compared.
    // The two uint8_t values widen to int32_t without loss.
    auto record = [&calls](int32_t art, int32_t old_id, int32_t new_id, uint8_t old_id2,
                           uint8_t new_id2, int32_t old_prop, int32_t new_prop, int32_t old_detail,
                           int32_t new_detail) {
      calls.push_back(
          {art, old_id, new_id, old_id2, new_id2, old_prop, new_prop, old_detail, new_detail});
    };
    // The first argument comes back unchanged as art. With false the column is reported under the
    // holder's id 10, with true under 1, which equals the holder's type id; the last pair is the
    // column's change from -1 to 300.
    f.save.AfterTableColIDChangeUpdate(3, false, record);
    f.save.AfterTableColIDChangeUpdate(3, true, record);
    f.save.AfterTableRowIDChangeUpdate(4, record);
    EXPECT_EQ(calls, (std::vector<std::vector<int32_t>>{
                         {3, 10, 10, 0, 0, -9, -9, -1, kNewColumnID},
                         {3, 1, 1, 0, 0, -9, -9, -1, kNewColumnID},
                         {4, 10, 10, 0, 0, -9, -9, old_row_ids[0], kNewRowID}}));
  }
}

TEST(ServerSaveVerdicts, RefusedItemsHideWhatLiesBelowThem) {
  Fixture f;
  // The table definition and the table value are refused: no column and no row is visited.
  f.answer_property(4)->SetPropServerInfo(siAccessDenied);
  f.answer_value(4)->SetPropServerInfo(siNewerObjectExists);
  std::vector<Event> events;
  record_events(f.save, events);
  // The six refusals of the full run lose those of column, row and cell, which are no longer
  // reached, and gain the table definition and the table value: 6 - 3 + 2 = 5.
  EXPECT_EQ(f.save.Update_SavedListFromServer(&f.answer, true, false, false), 5);
  std::vector<const void*> refused;
  for (const Event& e : events) refused.push_back(e.before);
  EXPECT_EQ(refused, (std::vector<const void*>{f.objects[kRefused], f.properties[kRefused], f.table,
                                               f.values[kRefused], f.table_value}));
  // The answer still carries 300 for this column, but below a refused table it is not taken over.
  EXPECT_EQ(f.columns[kNew]->GetID(), -1);
  // Deletion is direct in this run and C2 and R2 are still answered as deleted, yet all four
  // columns and five rows remain.
  EXPECT_EQ(f.table->HeaderRow()->GetCount(), 4);
  EXPECT_EQ(f.table_value->GetRowCount(), 5);
}

// A row whose own verdict does not call it new can still receive the answer's id if its first
// answered cell is siPrivateNew. This happens for one row only: row 0 goes from -1 to 51, while
// row 1 keeps -2 although its first cell is marked new as well.
TEST(ServerSaveVerdicts, RowsOfAnswersThatOnlyMarkTheirCellsNew) {
  struct Case {
    TServerInfo first_cell;
    bool first_cell_exists;
    std::vector<int32_t> row_ids;  // local rows 0 and 1 afterwards
  };
  const std::vector<Case> cases = {
      {siPrivateNew, true, {51, -2}},  // the first row takes over; then no other
      {siPrivateChanged, true, {-1, -2}},
      {siPrivateNew, false, {-1, -2}},  // a row without cells cannot tell
  };
  for (const Case& c : cases) {
    TUniversalList local;
    TUniversalObject* holder = local.NewItem(1, 0, 1, "L");
    TPropertyObject* column = holder->PreparePropertyList()
                                  ->NewItem(1, "T", pkTable)
                                  ->HeaderRow()
                                  ->NewItem(5, "C", pkText);
    auto* value = static_cast<TPr_Table_Short*>(
        holder->PreparePropertyListShort()->NewItem(holder->GetProps()->Get(0), pkTable));
    // Both calls pass the same arguments, but the rows get different ids, -1 and -2, which the
    // expected results build on.
    for (int32_t r = 0; r < 2; ++r) value->NewRow(true, -1)->NewItem(column, pkText);
    TUniversalSaveList save;
    local.GetList_With_Changes(&save, stAllChanging, 0);
    TUniversalList answer;
    answer.Assign(&save, false, true, 0, false);
    TPropertyObject_Short* answered = answer.Get(0)->GetShortProps()->Get(0);
    for (int32_t r = 0; r < 2; ++r) {
      TRowPropertyList_Short* row = answered->GetRow(r);
      row->SetPropServerInfo(siNameAlreadyExists);  // no event for rows: like any other
      // The answers offer 51 and 52. No case expects 52, so a second takeover would be noticed.
      row->SetRowID(51 + r);
      row->Get(0)->SetPropServerInfo(c.first_cell);
      // Comes after the cell's verdict is set, because Get(0) needs the cell to exist. The
      // answered row is then empty while the local row keeps its cell.
      if (!c.first_cell_exists) row->Delete(0, true);
    }
    // Both rows carry siNameAlreadyExists, which refuses an object or a property but is not
    // counted for a row, so the result is 0.
    EXPECT_EQ(save.Update_SavedListFromServer(&answer, true, false, false), 0);
    EXPECT_EQ((std::vector<int32_t>{value->GetRow(0)->GetRowID(), value->GetRow(1)->GetRowID()}),
              c.row_ids);
  }
}

}  // namespace
}  // namespace objectlist
