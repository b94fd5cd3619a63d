#pragma once
// Gives an anchor of the product database a second article after its first: the first made
// FirstTfix mm long, the second a copy of it SecondTfix mm long. The sample assigns one article
// to each anchor; the choice of the article to clamp a plate needs two.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "anchormodel/article.h"
#include "anchormodel/product_database.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace app_test {

inline void AddSecondArticle(anchormodel::TDatenbank& Database,
                             const objectlist::TUniversalObject& Duebel, int32_t FirstTfix,
                             int32_t SecondTfix) {
  constexpr int32_t kSecondArticleNr = 987654;
  const std::vector<int32_t> assigned =
      Database.GetZuordnungDuebelArtikel()->GetValues(Duebel.GetZuordnungNr());
  ASSERT_FALSE(assigned.empty());
  objectlist::TUniversalObject* first =
      Database.GetArtikelList()->SearchObjectByZuordnungNr(assigned[0], true);
  ASSERT_NE(first, nullptr);
  objectlist::TUniversalObject* second = Database.GetArtikelList()->CopyItem(first, true, true, 0);
  second->SetZuordnungNr(kSecondArticleNr);
  Database.GetZuordnungDuebelArtikel()->Add(Duebel.GetZuordnungNr(), kSecondArticleNr);
  for (auto [record, tfix] : {std::pair{first, FirstTfix}, std::pair{second, SecondTfix}}) {
    anchormodel::TArtikel artikel;
    artikel.Initialize(record);
    artikel.SetTfix(tfix);
  }
}

}  // namespace app_test
