#pragma once
// TIArray: a small fixed-size history of strings without duplicates, oldest at index 0, newest
// at the last index; an empty value marks a free slot. The project container keeps one for the
// horizontal and one for the vertical plate dimensions: the oldest name is the dimension that is
// adjusted so that the plate sizes add up.

#include <cstdint>
#include <string>
#include <vector>

namespace anchormodel {

struct TIItem {
  std::string v;  // the value; empty for a free slot
  int32_t w = 0;  // a number attached to the value
};

// Called after each push with the value pushed and the number of the newest item, which it may
// set.
using TOnGetValue = void (*)(const std::string& astring, int32_t& Value);

class TIArray {
 public:
  TIArray() = default;  // size 0 until the main window sets it

  uint8_t GetCount() const { return static_cast<uint8_t>(FArray.size()); }
  // Sets the size and clears every item, also the kept ones and also when the size stays.
  void SetCount(uint8_t Value);
  // The oldest value; empty while that slot is free.
  std::string ToChangeItem() const;
  // Moves astring to the newest place: an equal value (case-sensitive) leaves its place, and
  // when the history is full the oldest value drops out. A history of size 0 keeps nothing.
  void push(const std::string& astring);

  const std::vector<TIItem>& GetItems() const { return FArray; }
  TOnGetValue GetOnGetValue() const { return FOnGetValue; }
  void SetOnGetValue(TOnGetValue Value) { FOnGetValue = Value; }
  // Stored only.
  int32_t GetWidth() const { return FWidth; }
  void SetWidth(int32_t Value) { FWidth = Value; }

 private:
  // Moves the items after Index one place down and frees the last slot.
  void remove_at(size_t Index);

  std::vector<TIItem> FArray;
  int32_t FWidth = 0;
  TOnGetValue FOnGetValue = nullptr;
};

}  // namespace anchormodel
