#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/property_list_short.h"
#include "objectlist/properties/row_property_list.h"
#include "objectlist/server/server_save.h"

namespace objectlist {
namespace {

template <typename Link>
Link* make_link(Link* link, uint8_t typ, int32_t id, int32_t id2, const std::string& text) {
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

TEST(DocumentLinks, RenumberedInDefinitionsColumnsValuesAndCells) {
  struct Case {
    int32_t new_id;
    bool only_new;
    bool replaced;
    std::vector<std::string> texts;  // definition, column, value, cell afterwards
  };
  const std::vector<Case> cases = {
      {50, false, true, {"Doc", "Col", "Val", "Cell"}},
      {0, false, true, {"", "", "", ""}},                // no document: no caption
      {50, true, false, {"Doc", "Col", "Val", "Cell"}},  // none of them is new
  };
  for (const Case& c : cases) {
    Links l;
    EXPECT_EQ(l.list.FindAndReplace_DocumentID(2, -2, c.new_id, 0, 4, false, c.only_new),
              c.replaced);
    const int32_t expected_id = c.replaced ? c.new_id : -2;
    for (LinkValue* link :
         {static_cast<LinkValue*>(l.definition), static_cast<LinkValue*>(l.column),
          static_cast<LinkValue*>(l.value), static_cast<LinkValue*>(l.cell)}) {
      EXPECT_EQ(link->GetDocumentID(), expected_id);
      EXPECT_EQ(link->GetDocumentID2(), c.replaced ? 4 : 0);
    }
    EXPECT_EQ((std::vector<std::string>{l.definition->GetValue_Link(), l.column->GetValue_Link(),
                                        l.value->GetValue_Link(), l.cell->GetValue_Link()}),
              c.texts);
    EXPECT_EQ(l.other_page->GetDocumentID(), -2);  // another page
    EXPECT_EQ(l.other_type->GetDocumentID(), -2);  // another link type
    // Definitions keep their mark; a value's caption goes through its setter, which marks it.
    EXPECT_FALSE(l.definition->GetStatus_Changed() || l.column->GetStatus_Changed());
    EXPECT_EQ(l.value->GetStatus_Changed(), c.new_id == 0 && c.replaced);
  }
}

TEST(DocumentLinks, TextLinksKeepTheirTextAndNewOnesCanBeChosen) {
  Links l;
  l.definition->SetLinkTyp(1);
  l.definition->SetStatus_New(true);
  EXPECT_TRUE(l.object->GetProps()->FindAndReplace_DocumentID(1, -2, 0, 0, 0, true, true));
  EXPECT_EQ(l.definition->GetDocumentID(), 0);
  EXPECT_EQ(l.definition->GetValue_Link(), "Doc");
  EXPECT_TRUE(l.definition->GetStatus_Changed());
}

TEST(DocumentLinks, SavedDocumentsRenumberTheLinksToThem) {
  TUniversalList local;
  local.NewItem(-2, 0, 1, "document");
  TUniversalSaveList save;
  save.SetSaveNewValues(true);
  local.GetList_With_Changes(&save, stAllChanging, 0);
  TUniversalList answer;
  answer.Assign(&save, false, true, 0, false);
  answer.Get(0)->SetServerInfo(siPrivateNew);
  answer.Get(0)->SetID(70);
  save.Update_SavedListFromServer(&answer, false, false, false);
  Links l;
  save.Update_SavedLinkDocumentIDDefinition(&l.list, 2);
  EXPECT_EQ(l.definition->GetDocumentID(), 70);
  EXPECT_EQ(l.cell->GetDocumentID(), 70);
  EXPECT_EQ(l.other_type->GetDocumentID(), -2);
  EXPECT_EQ(l.other_page->GetDocumentID(), -2);
}

}  // namespace
}  // namespace objectlist
