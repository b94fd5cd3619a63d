// TPropertyList: the object's graphic links (CAD constructions).
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/property_list_walks.h"

namespace objectlist {

// Finds, counts, creates and renumbers the graphic links of a property list. Counting and the
// search against the short list walk the slots here and pick the links out with graphic_link_of,
// while the remaining searches and both replacements pass the whole list to the graphic_links
// helpers. A new link goes through NewItem, so the list owns it and the pointer returned is only
// for use, not for freeing.
int32_t TPropertyList::CountOfAllCADConstructions() const {
  int32_t n = 0;
  for (int32_t i = 0; i < GetCount(); ++i)
    if (graphic_link_of(FItems.get(i))) ++n;
  return n;
}

TPropertyObject* TPropertyList::NewCADConstruction(int32_t ConstructionID_, int32_t ZeichnungsID_) {
  // Ids for new links run downwards from -1: with -1 and -2 taken, the link gets -3. A failed
  // creation comes through the cast as nullptr.
  auto* link = dynamic_cast<TPr_GraphicLink*>(NewItem(FindNextFreeID(-1), "", pkGraphicLink));
  if (!link) return nullptr;
  link->SetZeichnungsID(ZeichnungsID_);
  link->SetConstructionID(ConstructionID_);
  return link;
}

TPropertyObject* TPropertyList::FindFirstCADConstruction() const {
  return graphic_links::first(*this, [](const GraphicLinkValue&) { return true; });
}

TPropertyObject* TPropertyList::FindFirstUnAssignedCADConstruction(
    const TPropertyList_Short* ObjectPropertyList_Short) const {
  // Without a short list the answer is the same nullptr as when every link has a value, so a
  // caller cannot tell the two apart.
  if (!ObjectPropertyList_Short) return nullptr;
  for (int32_t i = 0; i < GetCount(); ++i) {
    TPropertyObject* property = FItems.get(i);
    // The property id decides, not the drawing or construction id: a link with id -3 is returned
    // when the short list has no value with id -3.
    if (graphic_link_of(property) && ObjectPropertyList_Short->IndexOfID(property->GetID()) < 0)
      return property;
  }
  return nullptr;
}

TPropertyObject* TPropertyList::SearchConstruction(int32_t ConstructionID_,
                                                   int32_t ZeichnungsID_) const {
  return graphic_links::holding(*this, ConstructionID_, ZeichnungsID_);
}

TPropertyObject* TPropertyList::SearchConstructionByList(const TIntegerList* ConstructionIDList_,
                                                         int32_t ZeichnungsID_) const {
  return graphic_links::with_ids(*this, ConstructionIDList_, ZeichnungsID_);
}

bool TPropertyList::FindAndReplace_GraphicLink_ID(uint8_t _GraphicTyp, int32_t _OldID,
                                                  int32_t _NewID, bool SetStatus_Changed,
                                                  bool EditOnlyNotServerSavedProps) {
  return graphic_links::replace_drawing(*this, _GraphicTyp, _OldID, _NewID, SetStatus_Changed,
                                        EditOnlyNotServerSavedProps);
}

// The drawing id comes first here but second in SearchConstruction. Both are int32_t, so swapped
// arguments would still compile.
bool TPropertyList::FindAndReplace_ConstructionIDs(int32_t ZeichnungsID_, int32_t _OldConstrID,
                                                   int32_t _NewConstrID, bool SetStatus_Changed,
                                                   bool EditOnlyNotServerSavedProps) {
  return graphic_links::replace_construction(*this, ZeichnungsID_, _OldConstrID, _NewConstrID,
                                             SetStatus_Changed, EditOnlyNotServerSavedProps);
}

}  // namespace objectlist
