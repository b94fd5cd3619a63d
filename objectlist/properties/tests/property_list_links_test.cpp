/*
 * Replaces document ids in link properties at four places: a definition, a table column, a value
 * and a table cell. A link is touched only if its link type, old document id and page all match,
 * and links that differ in one of these serve as the counter-check. Setting the id to 0 also
 * empties the caption, except for links of type 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/pr_link.h"
#include "objectlist/properties/property_list.h"
#include "objectlist/properties/tests/document_links_support.h"

namespace objectlist {
namespace {

using test_support::Links;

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
    // Built anew for each case, since a replacement changes the links for good.
    Links l;
    EXPECT_EQ(l.list.FindAndReplace_DocumentID(2, -2, c.new_id, 0, 4, false, c.only_new),
              c.replaced);
    // Where the restriction to new links stops the call, the links keep document -2 and their
    // second id 0; otherwise they get the new id together with the second id 4.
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
    // Marking is switched off in the call, yet emptying the caption marks the value. With 50 the
    // caption stays, and so does the unset mark.
    EXPECT_EQ(l.value->GetStatus_Changed(), c.new_id == 0 && c.replaced);
  }
}

TEST(DocumentLinks, TextLinksKeepTheirTextAndNewOnesCanBeChosen) {
  Links l;
  // Type 1 makes this a text link, which keeps "Doc" even though its document becomes 0.
  l.definition->SetLinkTyp(1);
  // Lets the definition pass the restriction to new links, which stopped the third case of the
  // test above.
  l.definition->SetStatus_New(true);
  EXPECT_TRUE(l.object->GetProps()->FindAndReplace_DocumentID(1, -2, 0, 0, 0, true, true));
  EXPECT_EQ(l.definition->GetDocumentID(), 0);
  EXPECT_EQ(l.definition->GetValue_Link(), "Doc");
  EXPECT_TRUE(l.definition->GetStatus_Changed());
}

}  // namespace
}  // namespace objectlist
