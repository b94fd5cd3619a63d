/*
 * Checks that links naming a saved document by its local id -2 follow it to the id 70 from the
 * server's answer, while links of another type or page stay.
 */
#include <gtest/gtest.h>

#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/properties/tests/document_links_support.h"
#include "objectlist/server/server_save.h"

namespace objectlist {
namespace {

using test_support::Links;

TEST(DocumentLinks, SavedDocumentsRenumberTheLinksToThem) {
  TUniversalList local;
  local.NewItem(-2, 0, 1, "document");
  TUniversalSaveList save;
  // Without this switch the update keeps no record of -2 becoming 70.
  save.SetSaveNewValues(true);
  local.GetList_With_Changes(&save, stAllChanging, 0);
  TUniversalList answer;
  answer.Assign(&save, false, true, 0, false);
  // This verdict lets the answer's id reach the local document.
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
