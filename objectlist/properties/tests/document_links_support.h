#pragma once
// Shared by the tests of document links: an object whose links point to the documents (-2, 0)
// and (-2, 1) in every place a link can stand.

#include <cstdint>
#include <string>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/row_property_list.h"

namespace objectlist::test_support {

template <typename Link>
inline Link* make_link(Link* link, uint8_t typ, int32_t id, int32_t id2, const std::string& text) {
  link->SetLinkTyp(typ);
  link->SetDocumentID(id);
  link->SetDocumentID2(id2);
  link->SetValue_Link(text);
  link->ResetStatus(false, false);
  return link;
}

// An object with links to the documents (-2, 0) and (-2, 1): as definitions, as a table
// column, as values and as a table cell.
struct Links {
  TUniversalList list;
  TUniversalObject* object;
  TPr_Link *definition, *other_page, *column;
  TPr_Link_Short *value, *other_type, *cell;
  Links() {
    object = list.NewItem(1, 0, 1, "O");
    TPropertyList* props = object->PreparePropertyList();
    definition = make_link(static_cast<TPr_Link*>(props->NewItem(1, "d", pkLink)), 2, -2, 0, "Doc");
    other_page =
        make_link(static_cast<TPr_Link*>(props->NewItem(2, "p", pkLink)), 2, -2, 1, "Page");
    auto* table = static_cast<TPr_Table*>(props->NewItem(3, "T", pkTable));
    column = make_link(static_cast<TPr_Link*>(table->HeaderRow()->NewItem(1, "c", pkLink)), 2, -2,
                       0, "Col");
    TPropertyList_Short* values = object->PreparePropertyListShort();
    value = make_link(static_cast<TPr_Link_Short*>(values->NewItem(definition, pkLink)), 2, -2, 0,
                      "Val");
    other_type = make_link(static_cast<TPr_Link_Short*>(values->NewItem(definition, pkLink)), 3, -2,
                           0, "Typ3");
    auto* rows = static_cast<TPr_Table_Short*>(values->NewItem(table, pkTable));
    cell = make_link(static_cast<TPr_Link_Short*>(rows->NewRow(true, -1)->NewItem(column, pkLink)),
                     2, -2, 0, "Cell");
  }
};

}  // namespace objectlist::test_support
