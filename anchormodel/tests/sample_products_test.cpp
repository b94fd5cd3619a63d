// The sample installation's product files as the build writes them into the shared folder,
// read through the product database and the product ranges.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "anchormodel/product_database.h"
#include "anchormodel/product_range_entries.h"
#include "anchormodel/product_ranges.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/tests/test_support.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using platform::DataFile;

class SampleProductsTest : public testing::Test {
 protected:
  // The shared folder is the one above data/.
  platform_test::ScopedEnv shared_{
      "BRIMLOW_SHARED_DIR",
      std::filesystem::path(BRIMLOW_SAMPLE_SHARED_DATA_DIR).parent_path().string()};
  objectlist::test_support::MessageLog log_;
};

TEST_F(SampleProductsTest, AnchorsGetTheirTypeIdsAndNameOnlyExistingRanges) {
  objectlist::UniList_ShowLoadSaveErrors = false;  // as in the program: a failure raises
  TDatenbank db;
  db.Initialize();
  TProduktpalettenInfoList ranges;
  ranges.InitializeList();
  ASSERT_GT(ranges.GetCount(), 0);

  const struct {
    DataFile file;
    TUniversalList* list;
    int32_t typ_id;
  } files[] = {
      {DataFile::kAnchors, db.GetDuebelList(), kTypIdDuebel},
      {DataFile::kTR029Anchors, db.GetDuebelListTR029(), kTypIdDuebelTR029},
      {DataFile::kCustomAnchors, db.GetCustomDuebelList(), kTypIdCustomDuebel},
  };
  for (const auto& f : files) {
    ASSERT_GT(f.list->GetCount(), 0) << platform::DataFileName(f.file);
    for (int32_t i = 0; i < f.list->GetCount(); ++i) {
      TUniversalObject* anchor = f.list->Get(i);
      EXPECT_EQ(anchor->GetTypID(), f.typ_id)
          << platform::DataFileName(f.file) << " " << anchor->GetName();
      // Every entry of the anchor's range list names a range of ProductRanges.db.
      TUniversalObject* entries = GetDuebelProduktpalettenListe(anchor);
      ASSERT_NE(entries, nullptr) << anchor->GetName();
      ASSERT_NE(entries->GetChildList(), nullptr) << anchor->GetName();
      for (int32_t e = 0; e < entries->GetChildList()->GetCount(); ++e) {
        const int32_t range = entries->GetChildList()->Get(e)->GetZuordnungNr();
        EXPECT_NE(ranges.GetRegionInfoByZuordnungsnummer(range), nullptr)
            << anchor->GetName() << " names the missing range " << range;
        EXPECT_TRUE(IsDuebelInProduktpalette(anchor, range)) << anchor->GetName() << " " << range;
      }
      // Every assigned article and document has its record.
      const TZuordnung& articles = *db.GetZuordnungDuebelArtikel();
      EXPECT_EQ(db.GetArtikelByDuebel(anchor)->GetCount(),
                static_cast<int32_t>(articles.GetValues(anchor->GetZuordnungNr()).size()))
          << anchor->GetName();
      const TZuordnung& documents = *db.GetZuordnungDuebelDokumente();
      EXPECT_EQ(db.GetDokumentNamenByDuebel(anchor).size(),
                documents.GetValues(anchor->GetZuordnungNr()).size())
          << anchor->GetName();
    }
  }
  EXPECT_EQ(log_.size(), 0u);
}

}  // namespace
}  // namespace anchormodel
