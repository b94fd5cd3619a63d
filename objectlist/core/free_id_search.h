#pragma once
// The free-id search of a tree (TUniversalList::FindNextFreeID) kept up to date while objects
// join it: a loop that adds many objects, each with the next free id, notes every object it adds
// instead of walking the whole tree again for each one, which would grow with the square of the
// tree's size. Every id it answers is the one the search over the whole tree would answer, as
// long as every object added to the tree is noted and none leaves it.

#include <cstdint>

#include "objectlist/core/unilist_fwd.h"

namespace objectlist {

class TFreeIDSearch {
 public:
  // Starts from every object of List's tree.
  explicit TFreeIDSearch(const TUniversalList& List);

  // Takes account of Object and every object below it.
  void Note(const TUniversalObject& Object);
  // Takes account of every object of List's tree (a list that joined the tree).
  void NoteList(const TUniversalList& List);

  // New ids are negative and count downwards within the highest id page in use: an empty tree
  // yields -2 on page 0; below the lowest id of a page the next page opens at -1.
  void Next(int32_t& ID_, uint8_t& ID2_) const;

 private:
  void note_one(int32_t ID_, uint8_t ID2_);

  int32_t FLowestID = -1;
  uint8_t FPage = 0;
};

}  // namespace objectlist
