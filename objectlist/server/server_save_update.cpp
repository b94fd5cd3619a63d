// TUniversalSaveList: applying the server's answer to the local objects.
#include <unordered_set>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/server/server_save.h"

namespace objectlist {

namespace {

// Reported when the answer cannot be paired with the sent list. The German text tells the user
// that the edited list is out of date and must be refreshed or the program restarted.
constexpr const char* kLengthMismatch =
    "Die vom Server aktualisierte Liste hat nicht die gleiche Länge wie die abgeschickte Liste. "
    "Damit ist die bearbeitete Liste nicht mehr aktuell. Bitte aktualisieren Sie die Liste "
    "manuell oder starten das Programm neu!";

// siNameAlreadyExists and siNewerObjectExists are not in this group: they have check events of
// their own, so a verdict that gives false here need not mean success.
bool is_error_verdict(TServerInfo Verdict) {
  return Verdict == siFalseSaveOrder || Verdict == siObjectNotExists || Verdict == siAccessDenied ||
         Verdict == siError;
}

// Ends both iterations however the walk ends.
class SearchScope {
 public:
  SearchScope(TUniversalList& A, TUniversalList& B) : a_(A), b_(B) {
    // Both walks use the same filter and the same order, so the n-th object of one list meets the
    // n-th object of the other.
    a_.InitializeSearchNext(stAll, orNormal);
    b_.InitializeSearchNext(stAll, orNormal);
  }
  ~SearchScope() {
    a_.DeInitializeSearchNext();
    b_.DeInitializeSearchNext();
  }
  SearchScope(const SearchScope&) = delete;
  SearchScope& operator=(const SearchScope&) = delete;

 private:
  TUniversalList& a_;
  TUniversalList& b_;
};

template <typename List>
auto entries_of(const List& list) {
  // Copies the pointers and not the entries, so a loop over the result keeps its indices while
  // entries leave the list. A pointer whose entry was freed on the way dangles and must not be
  // used again.
  std::vector<decltype(list.Get(0))> result;
  for (int32_t i = 0; i < list.GetCount(); ++i) result.push_back(list.Get(i));
  return result;
}

// Takes Row out of the table value and frees it; false when the table does not hold it.
bool remove_table_row(TPropertyObject_Short& Table, TRowPropertyList_Short* Row) {
  // A value that is not a short table gives false as well, and rows() then falls back to marking
  // the row.
  auto* table = dynamic_cast<TPr_Table_Short*>(&Table);
  return table && table->RemoveRow(Row, true) >= 0;
}

void clear_row_status(TRowPropertyList_Short& Row) {
  Row.SetStatus_Changed(false);
  Row.SetStatus_Deleted(false);
  Row.SetStatus_New(false);
}

}  // namespace

// One application of an answer. Local objects and properties it releases are remembered, so
// that later pairs which still point at them (a save copy of a child of a deleted object) are
// passed over instead of touching freed memory.
class SavedListUpdate {
 public:
  SavedListUpdate(TUniversalSaveList& SaveList, bool DeleteValuesDirectly,
                  bool UpdateChildParentIDs, bool UpdateParentObjectStatus)
      : list_(SaveList),
        delete_directly_(DeleteValuesDirectly),
        update_child_parent_ids_(UpdateChildParentIDs),
        update_parent_status_(UpdateParentObjectStatus) {}

  // Counts refused objects, properties, columns, rows and cells alike, with or without an event
  // handler.
  int32_t refusals() const { return refusals_; }

  void apply_pair(TUniversalSaveObject& Sent, TUniversalObject& Answer) {
    TUniversalObject* local = Sent.GetSourceObject();
    // Released objects are looked up by address alone, so a pointer to freed memory is compared
    // here and not followed.
    if (!local || released_.contains(local)) return;
    switch (Answer.GetServerInfo()) {
      case siPrivateNew:
        // Ids come before properties because the records written below read the owner's ids. With
        // -2 answered as 100, the record of a new property names owner 100 and not -2.
        take_object_ids(*local, Answer);
        properties(Sent, *local, Answer);
        break;
      case siPrivateChanged:
        take_object_times(*local, Answer);
        properties(Sent, *local, Answer);
        break;
      case siPrivateDeleted:
        // Nothing may touch the local object after this call, because direct deletion has freed
        // it; its properties are therefore not visited.
        delete_object(Sent, *local);
        break;
      case siNameAlreadyExists:
        refuse(list_.FOnUONameAlreadyExistsCheck, local, &Answer);
        break;
      case siNewerObjectExists:
        refuse(list_.FOnUONewObjectExistsCheck, local, &Answer);
        break;
      default:
        // A verdict that is neither handled above nor an error, siNone among them, leaves the
        // object's own fields alone, but its properties may still carry verdicts of their own.
        if (is_error_verdict(Answer.GetServerInfo()))
          refuse(list_.FOnUOErrorCheck, local, &Answer);
        else
          properties(Sent, *local, Answer);
    }
  }

 private:
  template <typename Event, typename... Args>
  void refuse(const Event& Handler, Args... args) {
    // Counted before the handler is looked at, so a refusal without a handler still shows in the
    // result, and so does one whose handler throws.
    ++refusals_;
    if (Handler) Handler(&list_, args...);
  }

  // Fires the check event of a property, column or cell the server refused; false for every
  // verdict that is no refusal.
  bool refused_property(TCustomPropertyObject& Local, TCustomPropertyObject& Answer,
                        TPropertySource Source, TCustomPropertyObject* Table,
                        TRowPropertyList_Short* Row) {
    // Table and Row tell the handler where the entry sits: both null for a property, the table
    // alone for a column, table and row for a cell. This method itself does not change Local.
    const TServerInfo verdict = Answer.GetPropServerInfo();
    if (verdict == siNameAlreadyExists)
      refuse(list_.FOnPropNameAlreadyExistsCheck, &Local, &Answer, Source, Table, Row);
    else if (verdict == siNewerObjectExists)
      refuse(list_.FOnPropNewObjectExistsCheck, &Local, &Answer, Source, Table, Row);
    else if (is_error_verdict(verdict))
      refuse(list_.FOnPropErrorCheck, &Local, &Answer, Source, Table, Row);
    else
      return false;
    return true;
  }

  // --- Objects ---

  void take_object_times(TUniversalObject& Local, const TUniversalObject& Answer) {
    Local.SetSecurityValue(Answer.GetSecurityValue());
    Local.SetLastUpdate(Answer.GetLastUpdate());
    Local.SetUpdateNr(Answer.GetUpdateNr());
    Local.SetServerInfo(siNone);
    if (update_parent_status_) Local.MarkParentObject();
    Local.ResetStatus(false);
  }

  void take_object_ids(TUniversalObject& Local, const TUniversalObject& Answer) {
    // Read before the setters overwrite them; the child walk compares with the old id and the
    // record below needs all three.
    const int32_t old_id = Local.GetID();
    const uint8_t old_id2 = Local.GetID2();
    const int32_t old_typ_id = Local.GetTypID();
    Local.SetID(Answer.GetID());
    Local.SetID2(Answer.GetID2());
    Local.SetParentID(Answer.GetParentID());
    Local.SetParentID2(Answer.GetParentID2());
    Local.SetTypID(Answer.GetTypID());
    Local.SetZuordnungNr(Answer.GetZuordnungNr());
    take_object_times(Local, Answer);
    TUniversalList* children = Local.GetChildList();
    if (update_child_parent_ids_ && children) {
      try {
        for (int32_t i = 0; i < children->GetCount(); ++i)
          if (children->Get(i)->GetParentID() == old_id)
            children->Get(i)->SetParentID(Local.GetID());
      } catch (...) {
      }
    }
    // Written after the ids were taken, since the new half is read from Local. For an object -2 of
    // type -5 answered as 100 of type 5 it holds -2 to 100 and -5 to 5, plus a pointer to the live
    // object.
    if (list_.FSaveNewValues)
      TUniversalSaveList::remember(
          list_.FSavedNewObjects,
          {old_id, old_id2, Local.GetID(), Local.GetID2(), old_typ_id, Local.GetTypID(), &Local});
    if (!children) return;
    try {
      // Direct children only: deeper levels name their own parent and follow when that parent's
      // pair is applied.
      for (int32_t i = 0; i < children->GetCount(); ++i) {
        children->Get(i)->SetParentID(Local.GetID());
        children->Get(i)->SetParentID2(Local.GetID2());
      }
    } catch (...) {
    }
  }

  void delete_object(TUniversalSaveObject& Sent, TUniversalObject& Local) {
    Sent.SetServerInfo(siDeletedSuccess);
    // Filled before the release, because the ids cannot be read from a freed object. With direct
    // deletion the pointer is then cleared, as it would dangle.
    RcDeletedObjectMemory record{Local.GetID(), Local.GetID2(), Local.GetTypID(), &Local};
    if (delete_directly_) {
      record.Referenz = nullptr;
      release_object(Local);
    } else {
      Local.SetServerInfo(siDeletedSuccess);
    }
    if (list_.FSaveDeletedValues) TUniversalSaveList::remember(list_.FDeletedObjects, record);
  }

  // Frees the object with everything below it, remembering each object released.
  void release_object(TUniversalObject& Local) {
    // Walks the subtree with a stack of its own instead of recursion. For A with child B and
    // grandchild C the set ends up with all three addresses, so the pairs of B and C are skipped
    // later.
    std::vector<TUniversalObject*> pending{&Local};
    while (!pending.empty()) {
      TUniversalObject* object = pending.back();
      pending.pop_back();
      released_.insert(object);
      if (TUniversalList* children = object->GetChildList())
        for (int32_t i = 0; i < children->GetCount(); ++i) pending.push_back(children->Get(i));
    }
    // Deleting has to wait until the walk is over, since the child lists are read from the objects
    // being freed.
    Local.Delete();
  }

  // --- Properties ---

  void properties(TUniversalObject& Sent, TUniversalObject& Local, TUniversalObject& Answer) {
    full_properties(Sent, Local, Answer);
    short_properties(Sent, Local, Answer);
  }

  // Pairs by index, over the answer's entries below the count of the sent ones.
  template <typename List, typename Apply>
  void pair_properties(List* SentList, List* AnswerList, const Apply& apply) {
    if (!SentList || !AnswerList) return;
    for (int32_t i = 0; i < AnswerList->GetCount(); ++i) {
      auto* answer = AnswerList->Get(i);
      // An error entry is passed over without shifting the rest. With three sent entries and four
      // in the answer, the second an error, entries 0 and 2 are applied.
      if (answer->GetPropertyKind() == pkError || i >= SentList->GetCount()) continue;
      auto* sent = SentList->Get(i);
      using Entry = std::remove_pointer_t<decltype(sent)>;
      // The local entry is reached through the sent one and not by index, so entries already
      // removed from the local list do not disturb the pairing. No source, or a source of the
      // other kind, gives null and is skipped.
      auto* local = dynamic_cast<Entry*>(sent->GetSourceProperty());
      if (!local || released_.contains(local)) continue;
      apply(*sent, *local, *answer);
    }
  }

  void full_properties(TUniversalObject& Sent, TUniversalObject& Local, TUniversalObject& Answer) {
    pair_properties(Sent.GetProps(), Answer.GetProps(),
                    [&](TPropertyObject& sent, TPropertyObject& local, TPropertyObject& answer) {
                      full_property(Local, sent, local, answer);
                    });
  }

  static void take_definition_times(TPropertyObject& Local, const TPropertyObject& Answer,
                                    bool Completely) {
    Local.SetLastUpdate(Answer.GetLastUpdate());
    Local.SetUpdateNr(Answer.GetUpdateNr());
    Local.SetPropSecurityValue(Answer.GetPropSecurityValue());
    Local.SetPropServerInfo(siNone);
    // The first argument is the opposite of Completely: a property passes false because columns()
    // settles its columns one by one, a column passes true.
    Local.ResetStatus(!Completely, false);
  }

  void full_property(TUniversalObject& Owner, TPropertyObject& Sent, TPropertyObject& Local,
                     TPropertyObject& Answer) {
    switch (Answer.GetPropServerInfo()) {
      case siPrivateNew: {
        const int32_t old_id = Local.GetID();
        Local.SetID(Answer.GetID());
        take_definition_times(Local, Answer, false);
        if (list_.FSaveNewValues)
          TUniversalSaveList::remember(
              list_.FSavedNewProps,
              {Owner.GetID(), Owner.GetID2(), Owner.GetTypID(), old_id, Local.GetID(), &Local});
        // Runs after the new id is in place, because the records of new columns name the property
        // by Local.GetID().
        columns(Owner, Sent, Local, Answer);
        break;
      }
      case siPrivateChanged:
        take_definition_times(Local, Answer, false);
        columns(Owner, Sent, Local, Answer);
        break;
      case siPrivateDeleted: {
        Sent.SetPropServerInfo(siDeletedSuccess);
        RcDeletedPropMemory record{Owner.GetID(), Owner.GetID2(), Owner.GetTypID(), Local.GetID(),
                                   &Local};
        // True means Local was freed, so the record may no longer point at it. The ids were copied
        // before the call for the same reason.
        if (release_from(Owner.GetProps(), Local)) record.PropReferenz = nullptr;
        if (list_.FSaveDeletedValues) TUniversalSaveList::remember(list_.FDeletedProps, record);
        break;
      }
      default:
        // Without a refusal the property itself is left alone, yet single columns of it may be
        // new, changed or deleted.
        if (!refused_property(Local, Answer, psProperty, nullptr, nullptr))
          columns(Owner, Sent, Local, Answer);
    }
  }

  // With DeleteValuesDirectly the entry leaves List and is freed (true); otherwise, or when
  // List does not hold it, it is marked deleted by the server.
  template <typename List, typename Entry>
  bool release_from(List* list, Entry& Local) {
    if (delete_directly_ && list && list->IndexOfProperty(&Local) >= 0) {
      released_.insert(&Local);
      list->Remove_ByProperty(&Local, true);
      return true;
    }
    Local.SetPropServerInfo(siDeletedSuccess);
    return false;
  }

  // A column leaves its table with its width and sort index (see release_from).
  bool release_column(TPropertyObject& Table, TPropertyObject& Column) {
    auto* table = dynamic_cast<TPr_Table*>(&Table);
    // Reads the header row without a null test; columns() has made that test before it calls.
    const int32_t index = Table.HeaderRow()->IndexOfProperty(&Column);
    if (delete_directly_ && table && index >= 0) {
      released_.insert(&Column);
      table->DeleteCol(index);
      return true;
    }
    // Reached when nothing is deleted directly, and also when Table is no TPr_Table; in that case
    // direct deletion takes the column from the header row alone.
    return release_from(Table.HeaderRow(), Column);
  }

  // Column c of the answer's table goes with column c of the local table.
  void columns(TUniversalObject& Owner, TPropertyObject& Sent, TPropertyObject& Local,
               TPropertyObject& Answer) {
    TPropertyList* answer_columns =
        Answer.GetPropertyKind() == pkTable ? Answer.HeaderRow() : nullptr;
    TPropertyList* local_columns = Local.HeaderRow();
    // An answer that is no table, or a table without columns, says nothing about the local
    // columns, so they stay as they are.
    if (!answer_columns || answer_columns->GetCount() == 0 || !local_columns) return;
    TPropertyList* sent_columns = Sent.HeaderRow();
    // Taken before the walk: a column released on the way must not shift the pairs behind it.
    const auto locals = entries_of(*local_columns);
    // With columns 0, 1 and 2 and column 1 deleted directly, the header is left with two entries,
    // yet locals[2] still meets answer column 2.
    for (size_t c = 0; c < locals.size(); ++c) {
      const auto index = static_cast<int32_t>(c);
      if (index >= answer_columns->GetCount()) break;
      TPropertyObject& column = *locals[c];
      TPropertyObject& answer = *answer_columns->Get(index);
      switch (answer.GetPropServerInfo()) {
        case siPrivateNew: {
          const int32_t old_id = column.GetID();
          column.SetID(answer.GetID());
          take_definition_times(column, answer, true);
          if (list_.FSaveNewTableCols)
            TUniversalSaveList::remember(
                list_.FSavedNewTableCols,
                {Owner.GetID(), Owner.GetTypID(), Local.GetID(), old_id, column.GetID(), &column});
          break;
        }
        case siPrivateChanged:
          take_definition_times(column, answer, true);
          break;
        case siPrivateDeleted:
          if (sent_columns && index < sent_columns->GetCount())
            sent_columns->Get(index)->SetPropServerInfo(siDeletedSuccess);
          release_column(Local, column);
          break;
        default:
          refused_property(column, answer, psTableProperty, &Local, nullptr);
      }
    }
  }

  // --- Short properties, rows and cells ---

  void short_properties(TUniversalObject& Sent, TUniversalObject& Local, TUniversalObject& Answer) {
    pair_properties(
        Sent.GetShortProps(), Answer.GetShortProps(),
        [&](TPropertyObject_Short& sent, TPropertyObject_Short& local,
            TPropertyObject_Short& answer) { short_property(Local, sent, local, answer); });
  }

  static void take_value_times(TCustomPropertyObject& Local, const TCustomPropertyObject& Answer,
                               bool KeepTableValues) {
    Local.SetLastUpdate(Answer.GetLastUpdate());
    Local.SetUpdateNr(Answer.GetUpdateNr());
    Local.SetPropServerInfo(siNone);
    // KeepTableValues is true for a property, whose rows are settled afterwards by their own
    // verdicts, and false for a cell, which has no further level here.
    Local.ResetStatus(KeepTableValues, false);
  }

  void short_property(TUniversalObject& Owner, TPropertyObject_Short& Sent,
                      TPropertyObject_Short& Local, TPropertyObject_Short& Answer) {
    switch (Answer.GetPropServerInfo()) {
      // New and changed are treated alike: a value takes no id from the answer and leaves no
      // record.
      case siPrivateNew:
      case siPrivateChanged:
        take_value_times(Local, Answer, true);
        rows(Owner, Sent, Local, Answer);
        break;
      case siPrivateDeleted:
        Sent.SetPropServerInfo(siDeletedSuccess);
        // No record is kept of a removed short property, so it does not matter here whether it was
        // freed or marked.
        release_from(Owner.GetShortProps(), Local);
        break;
      default:
        if (!refused_property(Local, Answer, psShortProperty, nullptr, nullptr))
          rows(Owner, Sent, Local, Answer);
    }
  }

  void take_row_times(TRowPropertyList_Short& Local, const TRowPropertyList_Short& Answer) {
    Local.SetLastUpdate(Answer.GetLastUpdate());
    Local.SetUpdateNr(Answer.GetUpdateNr());
    Local.SetPropServerInfo(siNone);
    clear_row_status(Local);
  }

  // Row r of the sent table goes with row r of the local table and of the answer's.
  void rows(TUniversalObject& Owner, TPropertyObject_Short& Sent, TPropertyObject_Short& Local,
            TPropertyObject_Short& Answer) {
    if (Answer.GetPropertyKind() != pkTable || Answer.GetRowCount() == 0) return;
    // Row pointers are taken up front for the same reason as in columns(): direct deletion takes
    // rows out of the local table during the walk.
    std::vector<TRowPropertyList_Short*> locals;
    for (int32_t r = 0; r < Local.GetRowCount(); ++r) locals.push_back(Local.GetRow(r));
    bool took_new_id = false;
    for (int32_t r = 0; r < Sent.GetRowCount(); ++r) {
      if (r >= static_cast<int32_t>(locals.size()) || r >= Answer.GetRowCount()) break;
      TRowPropertyList_Short& local = *locals[static_cast<size_t>(r)];
      TRowPropertyList_Short& answer = *Answer.GetRow(r);
      TRowPropertyList_Short& sent = *Sent.GetRow(r);
      TServerInfo verdict = answer.GetPropServerInfo();
      // A new local row whose answer only marks its cells new still takes the server's id, as
      // long as no row of the table has done so.
      if (verdict != siPrivateNew && !took_new_id && local.GetRowID() < 0 &&
          answer.GetCount() > 0 && answer.Get(0)->GetPropServerInfo() == siPrivateNew)
        verdict = siPrivateNew;
      switch (verdict) {
        case siPrivateNew: {
          const int32_t old_id = sent.GetRowID();
          local.SetRowID(answer.GetRowID());
          took_new_id = true;
          if (list_.FSaveNewTableRows)
            TUniversalSaveList::remember(list_.FSavedNewTableRows,
                                         {Owner.GetID(), Owner.GetID2(), Owner.GetTypID(),
                                          Local.GetID(), old_id, local.GetRowID(), &local});
          take_row_times(local, answer);
          cells(Sent, local, answer, sent);
          break;
        }
        case siPrivateChanged:
          take_row_times(local, answer);
          cells(Sent, local, answer, sent);
          break;
        case siPrivateDeleted:
          sent.SetPropServerInfo(siDeletedSuccess);
          // The record points at the sent row and takes its id from there, so freeing the local
          // row does not affect it.
          if (list_.FSaveDeletedTableRows)
            TUniversalSaveList::remember(
                list_.FDeletedTableRows,
                {Owner.GetID(), Owner.GetTypID(), Local.GetID(), sent.GetRowID(), &sent});
          if (delete_directly_ && remove_table_row(Local, &local))
            released_.insert(&local);
          else
            local.SetPropServerInfo(siDeletedSuccess);
          break;
        case siNewerObjectExists:
          refuse(list_.FOnTableRowNewObjectExistsCheck, &local, &answer, &Sent);
          break;
        default:
          if (is_error_verdict(verdict))
            refuse(list_.FOnTableRowErrorCheck, &local, &answer, &Sent);
          else
            cells(Sent, local, answer, sent);
      }
    }
  }

  // Cell c of the local row goes with cell c of the answer's row.
  void cells(TPropertyObject_Short& SentTable, TRowPropertyList_Short& Local,
             TRowPropertyList_Short& Answer, TRowPropertyList_Short& Sent) {
    const auto locals = entries_of(Local);
    for (size_t c = 0; c < locals.size(); ++c) {
      const auto index = static_cast<int32_t>(c);
      if (index >= Answer.GetCount()) break;
      TPropertyObject_Short& cell = *locals[c];
      TPropertyObject_Short& answer = *Answer.Get(index);
      switch (answer.GetPropServerInfo()) {
        case siPrivateNew:
        case siPrivateChanged:
          take_value_times(cell, answer, false);
          break;
        case siPrivateDeleted:
          if (index < Sent.GetCount()) Sent.Get(index)->SetPropServerInfo(siDeletedSuccess);
          release_from(&Local, cell);
          break;
        default:
          // Unlike a column, a cell is reported with the sent table, together with its local row.
          refused_property(cell, answer, psTableShortProperty, &SentTable, &Local);
      }
    }
  }

  TUniversalSaveList& list_;
  const bool delete_directly_;
  const bool update_child_parent_ids_;
  const bool update_parent_status_;
  int32_t refusals_ = 0;
  // Addresses of freed objects, properties, columns, rows and cells in one set, hence the untyped
  // pointer. It lives for one whole answer, so a release in one pair is known to those that
  // follow.
  std::unordered_set<const void*> released_;
};

// Returns the number of refusals. Zero is also the result for an empty list and for an answer of
// the wrong length, so zero alone does not prove that something was applied.
int32_t TUniversalSaveList::Update_SavedListFromServer(TUniversalList* ListAfterSave,
                                                       bool DeleteValuesDirectly,
                                                       bool UpdateChildParentIDs,
                                                       bool UpdateParentObjectStatus) {
  if (GetCount() == 0) return 0;
  // Counts include the objects of child lists, since the walk below visits them too. Pairs are
  // formed by position, so one object more or less would give ids to the wrong objects.
  if (!ListAfterSave || CountOfAllObjects() != ListAfterSave->CountOfAllObjects()) {
    ReportLoadSaveError<EUniListError>(kLengthMismatch);
    return 0;
  }
  // Done after the length test, so a rejected answer leaves the records of the previous one in
  // place.
  ClearMemory();
  SavedListUpdate update(*this, DeleteValuesDirectly, UpdateChildParentIDs,
                         UpdateParentObjectStatus);
  SearchScope scope(*this, *ListAfterSave);
  while (TUniversalObject* sent = GetNextObject()) {
    // The answer advances even when the sent object is skipped below; otherwise the pairs behind
    // it would shift by one.
    TUniversalObject* answer = ListAfterSave->GetNextObject();
    if (!answer) break;
    auto* save_object = dynamic_cast<TUniversalSaveObject*>(sent);
    if (!save_object) continue;
    try {
      update.apply_pair(*save_object, *answer);
    } catch (...) {
      // The failure ends the work on this pair only; what it changed stays changed.
    }
  }
  return update.refusals();
}

}  // namespace objectlist
