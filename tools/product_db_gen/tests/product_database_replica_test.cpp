// The replicated database as the program reads it: the pre-selection offers every anchor
// written, each under an id and a name of its own, with the articles of the anchor it copies.

#include "tools/product_db_gen/product_database_replica.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/product_record.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/tests/test_support.h"

namespace product_db_gen {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// The sample's offered anchors by type id, and the article count of each by name.
struct Offer {
  std::map<int32_t, int32_t> ByTypID;
  std::map<std::string, size_t> Articles;
};

Offer offer_of(anchormodel::TExNav& PreSelection) {
  Offer offer;
  TUniversalList& global = *PreSelection.GetGlobalDuebelList();
  for (int32_t i = 0; i < global.GetCount(); ++i) {
    TUniversalObject* anchor = global.Get(i);
    ++offer.ByTypID[anchor->GetTypID()];
    offer.Articles[anchor->GetName()] =
        static_cast<size_t>(PreSelection.GetDatenbank()->GetArtikelByDuebel(anchor)->GetCount());
  }
  return offer;
}

TEST(ProductDatabaseReplica, ThePreSelectionOffersEveryAnchorUnderItsOwnIdAndName) {
  Offer sample;
  {
    const platform_test::ScopedEnv shared("BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR);
    anchormodel::TExNav pre_selection;
    sample = offer_of(pre_selection);
  }
  int32_t sample_count = 0;
  for (const auto& [typ_id, count] : sample.ByTypID) sample_count += count;

  for (const int32_t anchors : {sample_count, 3 * sample_count + 5}) {
    SCOPED_TRACE(anchors);
    platform_test::TempFolder folder;
    MakeReplicatedSharedFolder(BRIMLOW_SAMPLE_SHARED_DIR, folder.path() / "shared", anchors);
    const platform_test::ScopedEnv shared("BRIMLOW_SHARED_DIR",
                                          (folder.path() / "shared").string());
    anchormodel::TExNav pre_selection;
    TUniversalList& global = *pre_selection.GetGlobalDuebelList();
    ASSERT_EQ(global.GetCount(), anchors);

    std::set<std::pair<int32_t, uint8_t>> ids;
    std::set<std::string> names;
    std::map<int32_t, int32_t> by_typ_id;
    for (int32_t i = 0; i < global.GetCount(); ++i) {
      TUniversalObject* anchor = global.Get(i);
      EXPECT_TRUE(ids.insert({anchor->GetID(), anchor->GetID2()}).second) << anchor->GetID();
      EXPECT_TRUE(names.insert(anchor->GetName()).second) << anchor->GetName();
      EXPECT_EQ(anchormodel::GetDuebelName(anchor), anchor->GetName());
      EXPECT_EQ(global.SearchObjectByID(anchor->GetID(), anchor->GetID2(), true), anchor);
      ++by_typ_id[anchor->GetTypID()];
      // A copy has the articles of the sample anchor it copies.
      const std::string kind = anchor->GetName().substr(0, anchor->GetName().find(" #"));
      ASSERT_EQ(sample.Articles.count(kind), 1u) << kind;
      EXPECT_EQ(pre_selection.GetDatenbank()->GetArtikelByDuebel(anchor)->GetCount(),
                static_cast<int32_t>(sample.Articles[kind]))
          << anchor->GetName();
    }
    if (anchors == sample_count) {
      EXPECT_EQ(by_typ_id, sample.ByTypID);
    }
  }
}

}  // namespace
}  // namespace product_db_gen
