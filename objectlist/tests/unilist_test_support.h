#pragma once
// Shared by the object-list tests: records what the layer shows through its message hook and
// puts every switch back to its start value afterwards.

#include <memory>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_object.h"
#include "objectlist/properties/row_property_list.h"

namespace objectlist::test_support {

class MessageLog {
 public:
  struct Entry {
    std::string text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
  };

  explicit MessageLog(int32_t answer = mrOk) {
    entries_ = {};
    answer_ = answer;
    UniList_MessageProc = &Record;
  }
  ~MessageLog() {
    UniList_MessageProc = nullptr;
    UniList_ShowLoadSaveErrors = true;
    UniList_ShowIndexErrors = true;
    UniList_ShowValueMessages = true;
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  const std::string& last() const { return entries_.back().text; }
  void set_answer(int32_t answer) { answer_ = answer; }

 private:
  static int32_t Record(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int32_t) {
    entries_.push_back({msg, type, buttons});
    return answer_;
  }
  static inline std::vector<Entry> entries_;
  static inline int32_t answer_ = mrOk;
};

// The index-check message for Index and MaxIndex.
inline std::string index_message(int Index, int MaxIndex) {
  return "Der angegebene Index liegt außerhalb der Grenzwerte.  -  Index: " +
         std::to_string(Index) + ", Maximal möglicher Wert: " + std::to_string(MaxIndex);
}

// The names and the ids of a list's entries, in order.
template <typename List>
std::vector<std::string> names(const List& list) {
  std::vector<std::string> result;
  for (int32_t i = 0; i < list.GetCount(); ++i) result.push_back(list.Get(i)->GetName());
  return result;
}

template <typename List>
std::vector<int32_t> ids(const List& list) {
  std::vector<int32_t> result;
  for (int32_t i = 0; i < list.GetCount(); ++i) result.push_back(list.Get(i)->GetID());
  return result;
}

// Stand-ins for the table kinds: a definition with a column list and a value with rows, enough
// for the rules of the base classes and the lists that look into tables.
class TableDefinition : public TPropertyObject {
 public:
  explicit TableDefinition(int32_t ID_, TUniversalObject* Parent = nullptr)
      : TPropertyObject(ID_, "Tabelle", Parent, pkTable), columns_(Parent) {}
  TPropertyList* HeaderRow() const override { return &columns_; }
  std::string GetValueAsString() override { return "Tabelle"; }

 private:
  mutable TPropertyList columns_;
};

class TableValue : public TPropertyObject_Short {
 public:
  explicit TableValue(TPropertyObject* Source = nullptr, TUniversalObject* Parent = nullptr)
      : TPropertyObject_Short(Source, Parent, pkTable) {}
  TRowPropertyList_Short* NewRow() {
    rows_.push_back(std::make_unique<TRowPropertyList_Short>(GetParentObject(), this));
    return rows_.back().get();
  }
  int32_t GetRowCount() const override { return static_cast<int32_t>(rows_.size()); }
  TRowPropertyList_Short* GetRow(int32_t RowIndex) const override {
    return rows_[static_cast<size_t>(RowIndex)].get();
  }
  bool ReferenzUpdate(TPropertyObject* ReferenzTableProperty) override {
    aligned_with = ReferenzTableProperty;
    return align_result;
  }
  std::string GetValueAsString() override { return "Tabelle"; }

  bool align_result = true;
  TPropertyObject* aligned_with = nullptr;

 private:
  std::vector<std::unique_ptr<TRowPropertyList_Short>> rows_;
};

}  // namespace objectlist::test_support
