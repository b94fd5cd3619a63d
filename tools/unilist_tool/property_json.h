#pragma once
// One property in the JSON form: {"id": 122, "kind": "pkDouble", "value": 12.5}; full
// properties add "name". The value's JSON type follows the kind (data/README.md).

#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "tools/unilist_tool/file_index.h"
#include "tools/unilist_tool/json_context.h"

namespace unilist_tool {

// Appends the property described at Prop.
void ShortPropertyFromJson(const JsonContext& Prop, objectlist::TPropertyList_Short& List);
void FullPropertyFromJson(const JsonContext& Prop, objectlist::TPropertyList& List);

// Files, when given, names picture and stream values by the file that holds their bytes.
Json ShortPropertyToJson(objectlist::TPropertyObject_Short& Prop, const FileIndex* Files);
Json FullPropertyToJson(objectlist::TPropertyObject& Prop, const FileIndex* Files);

}  // namespace unilist_tool
