#include "objectlist/core/free_id_search.h"

#include <algorithm>

#include "objectlist/core/universal_list_walk.h"

namespace objectlist {

TFreeIDSearch::TFreeIDSearch(const TUniversalList& List) {
  NoteList(List);
}

void TFreeIDSearch::Note(const TUniversalObject& Object) {
  note_one(Object.GetID(), Object.GetID2());
  if (const TUniversalList* children = Object.GetChildList()) NoteList(*children);
}

void TFreeIDSearch::NoteList(const TUniversalList& List) {
  for_each_object(List, false,
                  [&](const TUniversalObject* o) { note_one(o->GetID(), o->GetID2()); });
}

void TFreeIDSearch::note_one(int32_t ID_, uint8_t ID2_) {
  if (ID2_ == FPage) {
    FLowestID = std::min(FLowestID, ID_);
  } else if (ID2_ > FPage) {
    FLowestID = ID_;
    FPage = ID2_;
  }
}

void TFreeIDSearch::Next(int32_t& ID_, uint8_t& ID2_) const {
  // Computed wide: an id at the bottom of the range opens the next page instead of wrapping
  // round to a positive (server) id.
  const int64_t next = static_cast<int64_t>(FLowestID) - 1;
  if (next <= -2147483647) {
    ID_ = -1;
    ID2_ = static_cast<uint8_t>(FPage + 1);
  } else {
    ID_ = static_cast<int32_t>(next);
    ID2_ = FPage;
  }
}

}  // namespace objectlist
