#pragma once
// Walks that the full and the short property lists share: replacing references with the
// caller's choice of changed mark, enumerating, and the graphic-link searches and
// replacements. Internal to the object-list layer.

#include <cstdint>
#include <string>

#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_graphic_link.h"
#include "objectlist/properties/property_list.h"

namespace objectlist {

// Runs Write() on Property; when it answers that it replaced something, the property is marked
// changed with SetStatus_Changed and otherwise keeps its changed mark as it was (the setters
// Write uses may mark it on their own).
template <typename Write>
bool replace_keeping_mark(TCustomPropertyObject& Property, bool SetStatus_Changed,
                          const Write& write) {
  const bool was_changed = Property.GetStatus_Changed();
  if (!write()) return false;
  Property.SetStatus_Changed(SetStatus_Changed || was_changed);
  return true;
}

// Calls Visit on every definition of the class Kind in List and in the column lists of its
// tables; true when one of the calls answered true.
template <typename Kind, typename Visit>
bool visit_definitions(const TPropertyList& List, const Visit& visit) {
  bool replaced = false;
  for (int32_t i = 0; i < List.GetCount(); ++i) {
    TPropertyObject* property = List.Get(i);
    if (auto* definition = dynamic_cast<Kind*>(property))
      replaced |= visit(*definition);
    else if (const TPropertyList* columns = property->HeaderRow())
      replaced |= visit_definitions<Kind>(*columns, visit);
  }
  return replaced;
}

// Reports List to UniEnumProc: ListStart, then ItemStart and ItemEnd around every entry, then
// ListEnd. The object and its list are those of the list's parent, and for each entry those of
// the entry's own parent. Full lists pass themselves as PL, short lists as PLS.
template <typename List>
void enumerate_property_list(List& list, TUniDataDef ListStart, TUniDataDef ItemStart,
                             TPropertyList* PL, TPropertyList_Short* PLS,
                             const TUniEnumProc& UniEnumProc, std::string* UniTxt) {
  auto report = [&](TUniDataDef def, TUniversalObject* object, TCustomPropertyObject* item) {
    UniEnumProc(def, object ? object->GetParentList() : nullptr, object, PL, PLS, item, UniTxt);
  };
  // Each end event follows its start event in TUniDataDef.
  auto end_of = [](TUniDataDef start) { return static_cast<TUniDataDef>(start + 1); };
  report(ListStart, list.GetParentObject(), nullptr);
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    TCustomPropertyObject* item = list.Get(i);
    report(ItemStart, item->GetParentObject(), item);
    report(end_of(ItemStart), item->GetParentObject(), item);
  }
  report(end_of(ListStart), list.GetParentObject(), nullptr);
}

// Appends to Destination a copy of every entry of List with changes of that kind; each copy's
// SourceProperty is its original and its server answer siNone unless siOverWriteNewerVersion.
template <typename List>
void copy_changes(const List& list, List& Destination, TSearchTyp SearchTyp) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    auto* entry = list.Get(i);
    if (!entry->HasPropertyChanges(SearchTyp)) continue;
    auto* copy = Destination.CopyItem(entry);
    if (!copy) continue;
    copy->SetSourceProperty(entry);
    if (copy->GetPropServerInfo() != siOverWriteNewerVersion) copy->SetPropServerInfo(siNone);
  }
}

namespace graphic_links {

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
// are not new when OnlyNew (see replace_keeping_mark for the changed mark).
template <typename List, typename Select, typename Replace>
bool replace(List& list, bool SetStatus_Changed, bool OnlyNew, const Select& select,
             const Replace& replace_in) {
  bool replaced = false;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    TCustomPropertyObject* property = list.Get(i);
    GraphicLinkValue* link = graphic_link_of(property);
    if (!link || !select(*link) || (OnlyNew && !property->GetStatus_New())) continue;
    replaced |=
        replace_keeping_mark(*property, SetStatus_Changed, [&] { return replace_in(*link); });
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

}  // namespace graphic_links
}  // namespace objectlist
