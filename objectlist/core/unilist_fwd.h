#pragma once
// The classes of the object-list layer by name, and the callback types that pass them around,
// for headers that only hand pointers on.

#include <cstdint>
#include <functional>
#include <string>

#include "objectlist/core/unilist_types.h"

namespace objectlist {

// The events an enumeration of a list reports.
enum TUniDataDef : uint8_t {
  udd_UniList_Start,
  udd_UniList_End,
  udd_UniObject_Start,
  udd_UniObject_End,
  udd_RefList_Start,
  udd_RefList_End,
  udd_PropertyList_Start,
  udd_PropertyList_End,
  udd_ShortPropertyList_Start,
  udd_ShortPropertyList_End,
  udd_RowShortPropertyList_Start,
  udd_RowShortPropertyList_End,
  udd_PropertyObject_Start,
  udd_PropertyObject_End,
  udd_ShortPropertyObject_Start,
  udd_ShortPropertyObject_End,
};

class TUniversalObject;
class TUniversalList;
class TCustomPropertyObject;
class TPropertyObject;
class TPropertyObject_Short;
class TPropertyList;
class TPropertyList_Short;
class TRowPropertyList_Short;

// True when ListItem matches what ValueItem describes.
using TUOCompareProc = bool (*)(TUniversalObject* ListItem, TUniversalObject* ValueItem);

// True when Item1 must stand behind Item2.
using TUOCustomSortProc = bool (*)(TUniversalObject* Item1, TUniversalObject* Item2, int32_t Param);
using TUOCustomSortProcEx =
    std::function<bool(TUniversalObject* Item1, TUniversalObject* Item2, int32_t Param)>;
using TPropCustomSortProc = std::function<bool(TPropertyObject* Item1, TPropertyObject* Item2)>;
using TShortPropCustomSortProcEx =
    std::function<bool(TPropertyObject_Short* Item1, TPropertyObject_Short* Item2, int32_t Param)>;

// Called with every event of an enumeration; UniTxt is handed through unchanged.
using TUniEnumProc = std::function<void(
    TUniDataDef UniDataDef, TUniversalList* UOL, TUniversalObject* UO, TPropertyList* PL,
    TPropertyList_Short* PLS, TCustomPropertyObject* CPo, std::string* UniTxt)>;

// May replace the text a property shows.
using TGetValueAsStringEvent =
    std::function<void(TCustomPropertyObject* Sender, std::string& Value)>;

using TUniListNotifyEvent = std::function<void(TUniversalList* Sender)>;

}  // namespace objectlist
