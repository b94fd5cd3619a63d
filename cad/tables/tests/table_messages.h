#pragma once
// Records the table messages the drawing tables show through the object-list message dialog,
// and answers their questions from a queue (No when it runs dry). One per test.

#include <deque>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"

namespace cad::test_support {

class TableMessages {
 public:
  struct Shown {
    std::string text;
    objectlist::TMsgDlgType type;
    objectlist::TMsgDlgButtons buttons;
  };

  TableMessages() {
    shown().clear();
    answers().clear();
    objectlist::UniList_MessageProc = &record;
  }
  ~TableMessages() { objectlist::UniList_MessageProc = nullptr; }
  TableMessages(const TableMessages&) = delete;
  TableMessages& operator=(const TableMessages&) = delete;

  static std::vector<Shown>& shown() {
    static std::vector<Shown> list;
    return list;
  }
  static std::deque<int32_t>& answers() {
    static std::deque<int32_t> queue;
    return queue;
  }
  static std::vector<std::string> texts() {
    std::vector<std::string> result;
    for (const Shown& s : shown()) result.push_back(s.text);
    return result;
  }

 private:
  static int32_t record(const std::string& text, objectlist::TMsgDlgType type,
                        objectlist::TMsgDlgButtons buttons, int32_t) {
    shown().push_back({text, type, buttons});
    if (answers().empty()) return objectlist::mrNo;
    const int32_t answer = answers().front();
    answers().pop_front();
    return answer;
  }
};

}  // namespace cad::test_support
