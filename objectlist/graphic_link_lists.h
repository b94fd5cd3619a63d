#pragma once
// The graphic-link searches and replacements that the full and the short property lists share.
// Internal to the object-list layer.

#include <cstdint>

#include "objectlist/pr_graphic_link.h"

namespace objectlist::graphic_links {

// The first graphic link of List for which Match(link) holds, else nullptr.
template <typename List, typename Match>
auto first(const List& list, const Match& match) -> decltype(list.Get(0)) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    auto* property = list.Get(i);
    const GraphicLinkValue* link = graphic_link_of(property);
    if (link && match(*link)) return property;
  }
  return nullptr;
}

template <typename List>
auto holding(const List& list, int32_t ConstructionID_, int32_t ZeichnungsID_) {
  return first(list, [&](const GraphicLinkValue& link) {
    return link.GetZeichnungsID() == ZeichnungsID_ &&
           link.GetConstructionIDList()->IndexOfNumber(ConstructionID_) >= 0;
  });
}

template <typename List>
auto with_ids(const List& list, const TIntegerList* ConstructionIDList_, int32_t ZeichnungsID_) {
  return first(list, [&](const GraphicLinkValue& link) {
    return ConstructionIDList_ && link.GetZeichnungsID() == ZeichnungsID_ &&
           link.GetConstructionIDList()->CompareList(*ConstructionIDList_);
  });
}

// Applies Replace(link) to every graphic link for which Select(link) holds, skipping links that
// are not new when OnlyNew. Replace answers whether it changed something; such a link is marked
// changed when SetStatus_Changed and otherwise keeps its changed mark as it was.
template <typename List, typename Select, typename Replace>
bool replace(List& list, bool SetStatus_Changed, bool OnlyNew, const Select& select,
             const Replace& replace_in) {
  bool replaced = false;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    TCustomPropertyObject* property = list.Get(i);
    GraphicLinkValue* link = graphic_link_of(property);
    if (!link || !select(*link) || (OnlyNew && !property->GetStatus_New())) continue;
    const bool was_changed = property->GetStatus_Changed();
    if (!replace_in(*link)) continue;
    property->SetStatus_Changed(SetStatus_Changed || was_changed);
    replaced = true;
  }
  return replaced;
}

template <typename List>
bool replace_drawing(List& list, uint8_t GraphicTyp, int32_t OldID, int32_t NewID,
                     bool SetStatus_Changed, bool OnlyNew) {
  return replace(
      list, SetStatus_Changed, OnlyNew,
      [&](const GraphicLinkValue& link) {
        return link.GetGraphicTyp() == GraphicTyp && link.GetZeichnungsID() == OldID;
      },
      [&](GraphicLinkValue& link) {
        link.SetZeichnungsID(NewID);
        return true;
      });
}

template <typename List>
bool replace_construction(List& list, int32_t ZeichnungsID, int32_t OldID, int32_t NewID,
                          bool SetStatus_Changed, bool OnlyNew) {
  return replace(
      list, SetStatus_Changed, OnlyNew,
      [&](const GraphicLinkValue& link) { return link.GetZeichnungsID() == ZeichnungsID; },
      [&](GraphicLinkValue& link) {
        return link.GetConstructionIDList()->SearchAndReplace(OldID, NewID);
      });
}

}  // namespace objectlist::graphic_links
