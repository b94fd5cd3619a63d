// TPropertyList_Short: the object's graphic-link values (CAD constructions).
#include <new>
#include <vector>

#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"

namespace objectlist {

// Counts, finds, sorts and renumbers the graphic links among an object's values. graphic_link_of
// filters the mixed list by giving nullptr for other values, and the searches and replacements
// pass the list on to the graphic_links helpers. GetSortedCADConstructionList is the exception to
// the ownership rule: it lends this list's own values to Destination, which must release and not
// free them.
int32_t TPropertyList_Short::CADConstructionCount(uint8_t GraphicTyp_) const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i) {
    const GraphicLinkValue* link = graphic_link_of(FItems.get(i));
    if (link && (GraphicTyp_ == 0 || link->GetGraphicTyp() == GraphicTyp_)) ++n;
  }
  return n;
}

TPropertyObject_Short* TPropertyList_Short::SearchConstruction(int32_t ConstructionID_,
                                                               int32_t ZeichnungsID_) const {
  return graphic_links::holding(*this, ConstructionID_, ZeichnungsID_);
}

TPropertyObject_Short* TPropertyList_Short::SearchConstructionByList(
    const TIntegerList* ConstructionIDList_, int32_t ZeichnungsID_) const {
  return graphic_links::with_ids(*this, ConstructionIDList_, ZeichnungsID_);
}

TPropertyObject_Short* TPropertyList_Short::GetFirstGraphicLink(int32_t ZeichnungsID_) const {
  // The condition looks at the drawing id alone; type and construction id of the link play no
  // part.
  return graphic_links::first(
      *this, [&](const GraphicLinkValue& link) { return link.GetZeichnungsID() == ZeichnungsID_; });
}

int32_t TPropertyList_Short::GetSortedCADConstructionList(TPropertyList_Short* Destination) {
  if (!Destination) return -1;
  try {
    // Clear would be wrong here, because entries left from an earlier call still belong to the
    // list they were borrowed from. This runs before the count is checked, so Destination ends up
    // empty when there are no links.
    Destination->ClearListOnly();
    // Type 0 counts links of every type, the same selection as the loop below makes, so the number
    // serves both as the reservation and as the answer.
    const int32_t count = CADConstructionCount(0);
    if (count == 0) return 0;
    Destination->ReserveCapacity(count);
    for (int32_t i = 0; i < GetCount(); ++i) {
      TPropertyObject_Short* value = FItems.get(i);
      const GraphicLinkValue* link = graphic_link_of(value);
      if (!link) continue;
      // The end of Destination is the default place; the loop moves it before the first entry with
      // a strictly greater priority. Priorities 2, 1, 2 grow as [2], [1, 2], [1, 2, 2], with the
      // later 2 behind the earlier one.
      int32_t place = Destination->GetCount();
      for (int32_t k = 0; k < Destination->GetCount(); ++k)
        if (graphic_link_of(Destination->FItems.get(k))->GetPriority() > link->GetPriority()) {
          place = k;
          break;
        }
      // Insert reports failure by false. Throwing leads to the handler below, so the caller gets
      // -1 and an empty list instead of a partly filled one.
      if (!Destination->Insert(value, place)) throw std::bad_alloc();
    }
    return count;
  } catch (const std::exception&) {
    // The entries inserted so far are still owned by this list, so they are released and not
    // freed.
    Destination->ClearListOnly();
    return -1;
  }
}

bool TPropertyList_Short::FindAndReplace_GraphicLinkPropertyPageID(int32_t OldPageID,
                                                                   int32_t NewPageID,
                                                                   bool SetStatus_Changed) {
  // The first function selects links by their page id only; the second writes the new page id into
  // each selected link.
  return graphic_links::replace(
      *this, SetStatus_Changed, false,
      [&](const GraphicLinkValue& link) { return link.GetLinkPropertyPageID() == OldPageID; },
      [&](GraphicLinkValue& link) {
        link.SetLinkPropertyPageID(NewPageID);
        return true;
      });
}

bool TPropertyList_Short::FindAndReplace_GraphicLink_ID(uint8_t _GraphicTyp, int32_t _OldID,
                                                        int32_t _NewID, bool SetStatus_Changed,
                                                        bool EditOnlyNotServerSavedProps) {
  return graphic_links::replace_drawing(*this, _GraphicTyp, _OldID, _NewID, SetStatus_Changed,
                                        EditOnlyNotServerSavedProps);
}

bool TPropertyList_Short::FindAndReplace_ConstructionIDs(int32_t ZeichnungsID_,
                                                         int32_t _OldConstrID, int32_t _NewConstrID,
                                                         bool SetStatus_Changed,
                                                         bool EditOnlyNotServerSavedProps) {
  return graphic_links::replace_construction(*this, ZeichnungsID_, _OldConstrID, _NewConstrID,
                                             SetStatus_Changed, EditOnlyNotServerSavedProps);
}

}  // namespace objectlist
