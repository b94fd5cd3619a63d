#pragma once
// Shared by the object-list tests: records what the layer shows through its message hook and
// puts every switch back to its start value afterwards.

#include <string>
#include <vector>

#include "objectlist/unilist_errors.h"

namespace objectlist::testing {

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

}  // namespace objectlist::testing
