/*
 * Exercises TDatenbank on small product files that the fixture writes into a temporary shared
 * folder. Initialize loads anchors, articles, documents and the two assignment maps; the queries
 * then lead from an anchor's assignment number through a map to copies of the matching records.
 * Other tests cover missing and damaged files, saving, the next free number, and handing the
 * anchor records to a caller. Because files are found through the current shared folder, creating
 * a second SharedFolder redirects later loads and saves.
 */
#include "anchormodel/product_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/article.h"
#include "anchormodel/tests/product_fixtures.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"

namespace anchormodel {
namespace {

using anchormodel_test::add_child;
using anchormodel_test::add_record;
using anchormodel_test::save_pairs;
using anchormodel_test::SharedFolder;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;
using objectlist::test_support::MessageLog;
using platform::DataFile;
using Names = std::vector<std::string>;

// Names in list order, so a comparison checks order and count as well as content.
Names names_of(const TUniversalList& list) {
  Names names;
  for (int32_t i = 0; i < list.GetCount(); ++i) names.push_back(list.Get(i)->GetName());
  return names;
}

std::vector<int32_t> type_ids(const TUniversalList& list) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < list.GetCount(); ++i) ids.push_back(list.Get(i)->GetTypID());
  return ids;
}

// Anchors 101 (European), 201 (TR 029) and 301 (own), each stored with a type id the database
// must replace; articles 501 (two accessories, one with a picture) and 502 (no picture);
// documents 901, 902 and 903 (without a name). Anchor 101 is assigned the articles 599 (no
// record) and 501, and the documents 902, 998 (no record) and 901; anchor 201 article 502.
class ProductDatabaseTest : public testing::Test {
 protected:
  void SetUp() override {
    TUniversalList anchors, anchors_tr029, custom;
    // Stored as 1015 in the European file, while the TR 029 record below is stored as 1002. The
    // two ids are swapped on purpose, so a load that kept the stored ids would be noticed.
    add_record(anchors, 1, 1015, "EU M8", 101);
    add_record(anchors, 2, 1002, "EU M10", 102);
    add_record(anchors_tr029, 1, 1002, "TR M12", 201);
    add_record(custom, 1, 0, "Eigener", 301);
    folder_.save(anchors, DataFile::kAnchors);
    folder_.save(anchors_tr029, DataFile::kTR029Anchors);
    folder_.save(custom, DataFile::kCustomAnchors);

    TUniversalList articles;
    TUniversalObject* a = add_record(articles, 1, 0, "Artikel", 501);
    // Text 256 is the article's picture and 250 its number; on an accessory 305 is the picture and
    // 300 the number. The records differ in which pictures they have, so the picture queries have
    // something to skip.
    a->SetShortPropValue_Text("rod.bmp", 256);
    a->SetShortPropValue_Text("S-EU-M8", 250);
    add_child(a, 11, "Zubehör", {{300, "ACC-1"}, {305, "cartridge.bmp"}});
    add_child(a, 12, "Zubehör", {{300, "ACC-2"}});
    TUniversalObject* b = add_record(articles, 2, 0, "Artikel", 502);
    b->SetShortPropValue_Text("S-TR-M12", 250);
    add_child(b, 21, "Zubehör", {{305, "brush.bmp"}});
    folder_.save(articles, DataFile::kArticles);

    TUniversalList documents;
    add_record(documents, 1, 0, "Dokument", 901)->SetShortPropValue_Text("eu.pdf", 200);
    add_record(documents, 2, 0, "Dokument", 902)->SetShortPropValue_Text("tr.pdf", 200);
    // Has no Text 200, the property holding the file name, so GetDokumente must leave it out.
    add_record(documents, 3, 0, "Dokument", 903);
    folder_.save(documents, DataFile::kDocuments);

    // The order of the pairs matters: the queries return records in this order, and the number
    // without a record comes before or between valid ones to show that it is skipped and does not
    // end the search.
    save_pairs(folder_, DataFile::kAnchorArticles, {{101, 599}, {101, 501}, {201, 502}});
    save_pairs(folder_, DataFile::kAnchorDocuments, {{101, 902}, {101, 998}, {101, 901}});
  }

  // Returns a pointer into the database's own list, or null if no list has the number. It is valid
  // only as long as the database keeps that list.
  TUniversalObject* anchor(TDatenbank& db, int32_t zuordnung) {
    for (TUniversalList* list :
         {db.GetDuebelList(), db.GetDuebelListTR029(), db.GetCustomDuebelList()}) {
      if (TUniversalObject* found = list->SearchObjectByZuordnungNr(zuordnung, true)) return found;
    }
    return nullptr;
  }

  SharedFolder folder_;
};

TEST_F(ProductDatabaseTest, InitializeLoadsTheFilesAndForcesTheTypeIds) {
  // Collects the messages shown during the load; an empty log proves that Initialize had nothing
  // to report.
  MessageLog log;
  TDatenbank db;
  db.Initialize();
  EXPECT_EQ(log.size(), 0u);
  EXPECT_EQ(names_of(*db.GetDuebelList()), (Names{"EU M8", "EU M10"}));
  EXPECT_EQ(type_ids(*db.GetDuebelList()), (std::vector<int32_t>{1002, 1002}));
  EXPECT_EQ(type_ids(*db.GetDuebelListTR029()), (std::vector<int32_t>{1015}));
  EXPECT_EQ(type_ids(*db.GetCustomDuebelList()), (std::vector<int32_t>{1003}));
  EXPECT_EQ(db.GetArtikelList()->GetCount(), 2);
  EXPECT_EQ(db.GetDokumenteList()->GetCount(), 3);
  EXPECT_EQ(db.GetZuordnungDuebelArtikel()->GetCount(), 3);
  EXPECT_EQ(db.GetZuordnungDuebelDokumente()->GetCount(), 3);
}

TEST_F(ProductDatabaseTest, MissingFilesLeaveEmptyListsSilently) {
  for (const auto& entry : std::filesystem::directory_iterator(folder_.data())) {
    std::filesystem::remove(entry.path());
  }
  MessageLog log;
  TDatenbank db;
  db.Initialize();
  EXPECT_EQ(log.size(), 0u);
  for (TUniversalList* list :
       {db.GetDuebelList(), db.GetDuebelListTR029(), db.GetCustomDuebelList(), db.GetArtikelList(),
        db.GetDokumenteList()}) {
    EXPECT_EQ(list->GetCount(), 0);
  }
  EXPECT_EQ(db.GetZuordnungDuebelArtikel()->GetCount(), 0);
  EXPECT_EQ(db.GetZuordnungDuebelDokumente()->GetCount(), 0);
  // With no records at all the first number is 100.
  EXPECT_EQ(db.GetNextFreeDuebelZuordNr(), 100);
}

TEST_F(ProductDatabaseTest, UnreadableFileIsTheLayersLoadErrorNamingTheFile) {
  for (DataFile file : {DataFile::kAnchors, DataFile::kAnchorArticles}) {
    const std::string name(platform::DataFileName(file));
    // The whole file is kept so that it can be restored after both rounds, before the next file is
    // damaged.
    const std::vector<uint8_t> whole = folder_.bytes(file);
    std::filesystem::resize_file(folder_.file(file), whole.size() / 2);
    for (bool show : {false, true}) {
      MessageLog log;
      // The switch decides how a load error leaves Initialize: as an exception when false, as a
      // shown message when true.
      objectlist::UniList_ShowLoadSaveErrors = show;
      TDatenbank db;
      if (!show) {
        // The program's setting: the failure passes out of Initialize.
        try {
          db.Initialize();
          // Reached only if Initialize returns normally, which would mean the damaged file went
          // unnoticed.
          ADD_FAILURE() << name << ": no exception";
        } catch (const objectlist::EUniListReadError& e) {
          EXPECT_NE(e.Message().find(folder_.file(file)), std::string::npos) << e.Message();
        }
        // The checks below concern loading with messages and do not apply after an exception.
        continue;
      }
      // With messages the failure is shown once and the other files load.
      db.Initialize();
      ASSERT_EQ(log.size(), 1u) << name;
      EXPECT_NE(log.last().find(folder_.file(file)), std::string::npos) << log.last();
      // Neither of these lists comes from a damaged file in either pass, so their counts show that
      // loading went on after the failure.
      EXPECT_EQ(db.GetDuebelListTR029()->GetCount(), 1);
      EXPECT_EQ(db.GetZuordnungDuebelDokumente()->GetCount(), 3);
    }
    // The temporary stream is closed at the end of this statement, so the file is complete again
    // when the next pass starts.
    std::ofstream(folder_.file(file), std::ios::binary)
        .write(reinterpret_cast<const char*>(whole.data()), whole.size());
  }
}

// The result is the highest number in the three anchor lists plus 100, counted from at least 0:
// 1200 gives 1300 wherever it is stored, while -40 gives 100 like empty lists.
TEST_F(ProductDatabaseTest, NextFreeAnchorAssignmentNumber) {
  const struct {
    std::vector<int32_t> european, tr029, custom;
    int32_t next;
  } cases[] = {
      {{5}, {1200}, {17}, 1300}, {{5, 1200, 17}, {}, {}, 1300}, {{}, {}, {250}, 350},
      {{}, {}, {}, 100},         {{-40}, {}, {}, 100},
  };
  for (const auto& c : cases) {
    // Initialize is not called, so the fixture's records stay out; otherwise 301 would count and
    // the empty row would give 401.
    TDatenbank db;
    int32_t id = 1;
    for (int32_t nr : c.european) add_record(*db.GetDuebelList(), id++, 1002, "", nr);
    for (int32_t nr : c.tr029) add_record(*db.GetDuebelListTR029(), id++, 1015, "", nr);
    for (int32_t nr : c.custom) add_record(*db.GetCustomDuebelList(), id++, 1003, "", nr);
    EXPECT_EQ(db.GetNextFreeDuebelZuordNr(), c.next) << c.next;
  }
}

TEST_F(ProductDatabaseTest, ArticlesAndDocumentsOfAnAnchor) {
  TDatenbank db;
  db.Initialize();
  TUniversalObject* eu = anchor(db, 101);
  ASSERT_NE(eu, nullptr);

  // 599 has no record: one full copy of 501, with its accessories.
  std::unique_ptr<TUniversalList> articles = db.GetArtikelByDuebel(eu);
  ASSERT_EQ(articles->GetCount(), 1);
  TUniversalObject* copy = articles->Get(0);
  // The result holds a copy, not the database's own record, so callers may change it freely.
  EXPECT_NE(copy, db.GetArtikelList()->Get(0));
  EXPECT_EQ(copy->GetZuordnungNr(), 501);
  std::string number;
  copy->GetShortPropValue_Text(250, number);
  EXPECT_EQ(number, "S-EU-M8");
  ASSERT_NE(copy->GetChildList(), nullptr);
  EXPECT_EQ(names_of(*copy->GetChildList()), (Names{"Zubehör", "Zubehör"}));

  // Documents in the order of the map's values; 998 has no record.
  std::unique_ptr<TUniversalList> documents = db.GetDokumentObjekteByDuebel(eu);
  ASSERT_EQ(documents->GetCount(), 2);
  // 902 comes before 901 because the assignments say so; in the document file they are stored the
  // other way round.
  EXPECT_EQ(documents->Get(0)->GetZuordnungNr(), 902);
  EXPECT_EQ(documents->Get(1)->GetZuordnungNr(), 901);
  EXPECT_EQ(documents->Get(0)->GetName(), "Dokument");
  EXPECT_NE(documents->Get(0), db.GetDokumenteList()->Get(1));
  EXPECT_EQ(db.GetDokumentNamenByDuebel(eu), (Names{"tr.pdf", "eu.pdf"}));

  // Anchors without assignments, and no anchor at all.
  for (TUniversalObject* none :
       {anchor(db, 102), anchor(db, 301), static_cast<TUniversalObject*>(nullptr)}) {
    // Without assignments, and for a null anchor, the query still returns a list object, only an
    // empty one, so the result can be used without a null check.
    EXPECT_EQ(db.GetArtikelByDuebel(none)->GetCount(), 0);
    EXPECT_EQ(db.GetDokumentObjekteByDuebel(none)->GetCount(), 0);
    EXPECT_TRUE(db.GetDokumentNamenByDuebel(none).empty());
  }
  // The queries change nothing.
  EXPECT_EQ(db.GetArtikelList()->GetCount(), 2);
  EXPECT_EQ(db.GetDokumenteList()->GetCount(), 3);
}

TEST_F(ProductDatabaseTest, PictureAndDocumentListsHoldOnlyRecordsWithTheProperty) {
  TDatenbank db;
  db.Initialize();
  // Article 502 has no Text 256 and adds no empty name. The next two queries likewise skip
  // accessory ACC-2 and document 903.
  EXPECT_EQ(db.GetArtikelBilder(), (Names{"rod.bmp"}));
  EXPECT_EQ(db.GetZubehoerBilder(), (Names{"cartridge.bmp", "brush.bmp"}));
  EXPECT_EQ(db.GetDokumente(), (Names{"eu.pdf", "tr.pdf"}));
}

// Belonging is decided by the assignment pairs alone: 599 and 998 count although they have no
// record. Articles and documents use separate maps, so 501 belongs to anchor 101 as an article but
// not as a document.
TEST_F(ProductDatabaseTest, BelongingOfArticlesAndDocuments) {
  TDatenbank db;
  db.Initialize();
  const struct {
    int32_t anchor, article_or_document;
    bool article_belongs, document_belongs;
  } cases[] = {
      {101, 501, true, false},  {101, 599, true, false},  {101, 502, false, false},
      {201, 502, true, false},  {101, 901, false, true},  {101, 902, false, true},
      {101, 998, false, true},  {201, 901, false, false}, {102, 501, false, false},
      {301, 903, false, false},
  };
  for (const auto& c : cases) {
    TUniversalObject* duebel = anchor(db, c.anchor);
    ASSERT_NE(duebel, nullptr);
    TArtikel article;
    article.SetZuordnungsNr(c.article_or_document);
    // Made here and in none of the database's lists; the number set next is what links it to the
    // anchor.
    TUniversalObject document(1, 0, 0, 0, 0, "Dokument", nullptr);
    document.SetZuordnungNr(c.article_or_document);
    EXPECT_EQ(db.BelongArtikelToDuebel(duebel, &article), c.article_belongs)
        << c.anchor << " " << c.article_or_document;
    EXPECT_EQ(db.BelongDokumentToDuebel(duebel, &document), c.document_belongs)
        << c.anchor << " " << c.article_or_document;
  }
}

TEST_F(ProductDatabaseTest, SavedFilesLoadAgain) {
  TDatenbank db;
  db.Initialize();
  // This pair exists only in memory, so finding it after the reload shows that Save writes the
  // current map and not the file as it was loaded.
  db.GetZuordnungDuebelArtikel()->Add(102, 502);

  SharedFolder other;  // points the shared folder elsewhere from here on
  ASSERT_TRUE(db.Save());
  TDatenbank again;
  again.Initialize();
  EXPECT_EQ(names_of(*again.GetDuebelList()), (Names{"EU M8", "EU M10"}));
  EXPECT_EQ(type_ids(*again.GetDuebelList()), (std::vector<int32_t>{1002, 1002}));
  EXPECT_EQ(again.GetCustomDuebelList()->GetCount(), 1);
  EXPECT_EQ(again.GetDuebelListTR029()->GetCount(), 1);
  EXPECT_EQ(again.GetZubehoerBilder(), db.GetZubehoerBilder());
  EXPECT_EQ(again.GetDokumente(), db.GetDokumente());
  EXPECT_EQ(again.GetZuordnungDuebelArtikel()->GetPairs(),
            db.GetZuordnungDuebelArtikel()->GetPairs());
  EXPECT_EQ(again.GetZuordnungDuebelDokumente()->GetPairs(),
            db.GetZuordnungDuebelDokumente()->GetPairs());
  int32_t version = 0;
  TUniversalList stored;
  // version starts at 0, so the 17 compared below must have been read from the saved file.
  ASSERT_TRUE(stored.LoadFrom_FileEx(other.file(DataFile::kAnchors), "", version, false));
  EXPECT_EQ(version, 17);
}

// Records handed over keep their numbers taken: a new anchor must not get the number of a
// record the pre-selection holds, and the files are not read again to tell it.
TEST_F(ProductDatabaseTest, NextFreeAnchorAssignmentNumberCountsHandedOverRecords) {
  TDatenbank db;
  db.Initialize();
  // 301 is the highest number in the fixture, so this is 401.
  const int32_t next = db.GetNextFreeDuebelZuordNr();
  for (int32_t typ : {kTypIdDuebel, kTypIdDuebelTR029, kTypIdCustomDuebel})
    ASSERT_NE(db.TakeDuebelRecords(typ), nullptr);
  // With the files gone, the same result below can only come from numbers remembered when the
  // records were handed over.
  for (DataFile name : {DataFile::kAnchors, DataFile::kTR029Anchors, DataFile::kCustomAnchors})
    std::filesystem::remove(folder_.file(name));
  EXPECT_EQ(db.GetNextFreeDuebelZuordNr(), next);
  // A list asked for is read again (here: found missing); its own numbers count from then on,
  // the other files' records still with theirs.
  EXPECT_EQ(db.GetCustomDuebelList()->GetCount(), 0);
  // Custom number 301 no longer counts, because that list was read again and found empty. The
  // highest remaining number is 201, which gives 301, between the two bounds.
  const int32_t without_custom = db.GetNextFreeDuebelZuordNr();
  EXPECT_GT(without_custom, 100);
  EXPECT_LT(without_custom, next);
  EXPECT_EQ(db.GetDuebelList()->GetCount(), 0);
  EXPECT_EQ(db.GetDuebelListTR029()->GetCount(), 0);
  EXPECT_EQ(db.GetNextFreeDuebelZuordNr(), 100);
}

// The pre-selection takes the anchor records over: each caller gets them as Initialize read
// them, with the forced type ids, and the database's own list is read again when next asked
// for, also after the records taken were changed; a list set in between is not replaced.
TEST_F(ProductDatabaseTest, HandedOverAnchorRecordsAreReadAgainWhenAskedFor) {
  TDatenbank db;
  db.Initialize();
  // 0 is none of the three anchor type ids, so there is nothing to hand over.
  EXPECT_EQ(db.TakeDuebelRecords(0), nullptr);

  std::unique_ptr<TUniversalList> taken = db.TakeDuebelRecords(kTypIdDuebel);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(names_of(*taken), (Names{"EU M8", "EU M10"}));
  EXPECT_EQ(type_ids(*taken), (std::vector<int32_t>{1002, 1002}));
  // If the database still shared this object, the new name would show up in the list it returns
  // next.
  taken->Get(0)->SetName("changed by the taker");
  EXPECT_EQ(names_of(*db.GetDuebelList()), (Names{"EU M8", "EU M10"}));
  EXPECT_EQ(type_ids(*db.GetDuebelList()), (std::vector<int32_t>{1002, 1002}));
  EXPECT_EQ(names_of(*db.TakeDuebelRecords(kTypIdDuebel)), (Names{"EU M8", "EU M10"}));
  // The European records are handed over at this point, yet the result is still 301 + 100.
  EXPECT_EQ(db.GetNextFreeDuebelZuordNr(), 401);

  std::unique_ptr<TUniversalList> tr029 = db.TakeDuebelRecords(kTypIdDuebelTR029);
  EXPECT_EQ(type_ids(*tr029), (std::vector<int32_t>{1015}));
  // Setting a list, even a null one, ends the wait for a re-read: the next request finds an empty
  // list although the TR 029 file still has a record. Save then stores it empty.
  db.SetDuebelListTR029(nullptr);
  EXPECT_EQ(db.GetDuebelListTR029()->GetCount(), 0);

  // Records taken are saved as read again from the file they came from, not lost.
  ASSERT_NE(db.TakeDuebelRecords(kTypIdCustomDuebel), nullptr);
  // Created after the custom records were taken and before Save. Save must therefore fetch them
  // from the first folder, where they were loaded, and write them to this one.
  SharedFolder other;  // points the shared folder elsewhere from here on
  ASSERT_TRUE(db.Save());
  TDatenbank again;
  again.Initialize();
  EXPECT_EQ(names_of(*again.GetCustomDuebelList()), (Names{"Eigener"}));
  // The European records were also taken last and not asked for again, so they too must survive by
  // being read once more.
  EXPECT_EQ(names_of(*again.GetDuebelList()), (Names{"EU M8", "EU M10"}));
  EXPECT_EQ(again.GetDuebelListTR029()->GetCount(), 0);
}

}  // namespace
}  // namespace anchormodel
