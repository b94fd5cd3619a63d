#pragma once
// Test support for the number lists: catches what the layer shows through its message hook,
// pins the three error switches for one test and puts them back afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/number_lists.h"

namespace objectlist::test_support {

class ShownMessages {
 public:
  explicit ShownMessages(bool show_load_save = true, bool show_index = true,
                         bool show_values = true) {
    texts().clear();
    types().clear();
    UniList_MessageProc = &record;
    UniList_ShowLoadSaveErrors = show_load_save;
    UniList_ShowIndexErrors = show_index;
    UniList_ShowValueMessages = show_values;
  }
  ~ShownMessages() {
    UniList_MessageProc = nullptr;
    UniList_ShowLoadSaveErrors = UniList_ShowIndexErrors = UniList_ShowValueMessages = true;
  }
  ShownMessages(const ShownMessages&) = delete;
  ShownMessages& operator=(const ShownMessages&) = delete;

  const std::vector<std::string>& Texts() const { return texts(); }
  const std::vector<TMsgDlgType>& Types() const { return types(); }
  void Forget() {
    texts().clear();
    types().clear();
  }

 private:
  static std::vector<std::string>& texts() {
    static std::vector<std::string> t;
    return t;
  }
  static std::vector<TMsgDlgType>& types() {
    static std::vector<TMsgDlgType> t;
    return t;
  }
  static int32_t record(const std::string& msg, TMsgDlgType type, TMsgDlgButtons, int32_t) {
    texts().push_back(msg);
    types().push_back(type);
    return mrOk;
  }
};

// The numbers of a one-dimensional list, in order.
template <typename List>
auto Numbers(const List& list) {
  std::vector<typename List::EntryType> out;
  for (int32_t i = 0; i < list.GetCount(); ++i) out.push_back(list.Get(i));
  return out;
}

template <typename List, typename T>
void Fill(List& list, const std::vector<T>& numbers) {
  for (const T& n : numbers) list.NewItem(n);
}

// Bytes from a hex text; spaces are ignored.
inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits += c;
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  }
  return out;
}

}  // namespace objectlist::test_support
