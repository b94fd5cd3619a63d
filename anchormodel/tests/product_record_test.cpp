/*
 * Checks the readers that take product values from a record's numbered properties, the material
 * class worked out from flag properties, and the product-range entries kept as child objects. The
 * readers come from the macro list ANCHORMODEL_PRODUCT_VALUES, expanded into kReaders, so a value
 * added there is tested without new code here. Variants carry texts, reals, integers and flags
 * through the same helpers, which switch on the variant index and so depend on the order of the
 * alternatives. All records are built in memory.
 */
#include "anchormodel/product_record.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "anchormodel/product_material.h"
#include "anchormodel/product_range_entries.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace anchormodel {
namespace {

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Has no properties and no children, so a test starts from the defaults and adds just what it is
// about.
std::unique_ptr<TUniversalObject> new_record() {
  return std::make_unique<TUniversalObject>(1, 0, 1002, 0, 0, "Anker", nullptr);
}

// --- The readers. ---

using AnyReader =
    std::variant<std::string (*)(const TUniversalObject*), double (*)(const TUniversalObject*),
                 int32_t (*)(const TUniversalObject*), bool (*)(const TUniversalObject*)>;
using AnyValue = std::variant<std::string, double, int32_t, bool>;

using AnyTableReader =
    std::variant<std::string (*)(const ProductValueTable&), double (*)(const ProductValueTable&),
                 int32_t (*)(const ProductValueTable&), bool (*)(const ProductValueTable&)>;

// Both pointers belong to overloads of one function, one reading the record itself and one a
// ProductValueTable built from it. They have to agree, and default_value is the answer of both
// when no value of the right kind is stored.
struct ReaderRow {
  const char* name;
  int32_t id;
  AnyReader reader;
  AnyValue default_value;
  AnyTableReader table_reader;
};

// The casts choose between the two overloads, which the bare name cannot do when a variant is
// filled. The default is turned into the type of its kind first, so that it lands in the matching
// alternative of AnyValue.
#define ANCHORMODEL_TEST_ROW(Name, Id, Kind, Default)                                     \
  {#Name, Id, static_cast<product_value::Kind::Type (*)(const TUniversalObject*)>(&Name), \
   AnyValue(product_value::Kind::Type(Default)),                                          \
   static_cast<product_value::Kind::Type (*)(const ProductValueTable&)>(&Name)},
const ReaderRow kReaders[] = {ANCHORMODEL_PRODUCT_VALUES(ANCHORMODEL_TEST_ROW)};
#undef ANCHORMODEL_TEST_ROW

// A value of the reader's kind that differs from every default.
AnyValue stored_value(const AnyReader& reader) {
  // Follows the order of AnyReader: text, real, integer, flag. The text holds a character beyond
  // ASCII, and 12.25 is exact in binary, so it can be compared without tolerance. For a flag only
  // true is left, which tells something only while flag defaults are false.
  switch (reader.index()) {
    case 0:
      return std::string("Wert \xC3\xA4");
    case 1:
      return 12.25;
    case 2:
      return int32_t{-7};
    default:
      return true;
  }
}

void store(TUniversalObject& record, int32_t id, const AnyValue& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Each instantiation keeps the one call that fits its type; with a plain if all four would
        // have to compile for a string too. T must be the decayed type, as a const reference would
        // match none of them and nothing would be stored.
        if constexpr (std::is_same_v<T, std::string>) record.SetShortPropValue_Text(v, id);
        if constexpr (std::is_same_v<T, double>) record.SetShortPropValue_Double(v, id);
        if constexpr (std::is_same_v<T, int32_t>) record.SetShortPropValue_LongInt(v, id);
        if constexpr (std::is_same_v<T, bool>) record.SetShortPropValue_Boolean(v, id);
      },
      value);
}

// The same id with a kind a careless reader could still convert: a number for a text, an
// integer for a real (hef stored as an integer), a real for an integer, an integer 1 for a flag.
void store_other_kind(TUniversalObject& record, int32_t id, const AnyReader& reader) {
  // A reader that converted would answer "5", 40.0, 3 or true for these; the right answer is its
  // default.
  switch (reader.index()) {
    case 0:
      record.SetShortPropValue_LongInt(5, id);
      break;
    case 1:
      record.SetShortPropValue_LongInt(40, id);
      break;
    case 2:
      record.SetShortPropValue_Double(3.0, id);
      break;
    default:
      record.SetShortPropValue_LongInt(1, id);
      break;
  }
}

// What the reader answers for the record, checked against its reader over the record's table.
AnyValue read(const ReaderRow& row, const TUniversalObject* record) {
  // Wrapping the answer in AnyValue keeps its kind in the comparison: an integer 1 and a true flag
  // are different alternatives and so never equal.
  const AnyValue value = std::visit([&](auto* f) { return AnyValue(f(record)); }, row.reader);
  // Built for a null record as well, which has to read as one without values.
  const ProductValueTable table(record);
  EXPECT_EQ(std::visit([&](auto* f) { return AnyValue(f(table)); }, row.table_reader), value)
      << "from the table";
  return value;
}

TEST(ProductRecordTest, EveryReaderGivesTheStoredValueOfItsKindAndElseItsDefault) {
  for (const ReaderRow& row : kReaders) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(read(row, nullptr), row.default_value) << "no record";

    auto absent = new_record();
    // The record has a property, but under another id, so this is a lookup that misses and not
    // just an empty record.
    absent->SetShortPropValue_Text("anderes", row.id + 1000);
    EXPECT_EQ(read(row, absent.get()), row.default_value) << "absent";

    auto stored = new_record();
    store(*stored, row.id, stored_value(row.reader));
    EXPECT_EQ(read(row, stored.get()), stored_value(row.reader)) << "stored";

    auto other_kind = new_record();
    store_other_kind(*other_kind, row.id, row.reader);
    EXPECT_EQ(read(row, other_kind.get()), row.default_value) << "other kind";
  }
}

TEST(ProductRecordTest, TextDefaultsAreEmptyExceptTheSecondNameAndTheApproval) {
  for (const ReaderRow& row : kReaders) {
    if (row.reader.index() != 0) continue;
    const std::string name = row.name;
    // These two answer a single blank when nothing is stored, so a caller looking for a missing
    // value cannot test them for empty text.
    const bool blank = name == "GetDuebelBezeichnung2" || name == "GetDuebelZulassung";
    EXPECT_EQ(std::get<std::string>(row.default_value), blank ? " " : "") << name;
  }
  // A stored empty text is a value, not a missing one.
  auto record = new_record();
  // Id 4 belongs to GetDuebelZulassung, whose default is a blank, so the empty answer can only be
  // the stored text.
  record->SetShortPropValue_Text("", 4);
  EXPECT_EQ(GetDuebelZulassung(record.get()), "");
}

TEST(ProductRecordTest, ReadersAndIdsAreOneToOne) {
  std::set<int32_t> ids;
  std::set<std::string> names;
  int nrkp = 0, tau = 0;
  for (const ReaderRow& row : kReaders) {
    // insert answers false for something already in the set, so the second of two equal ids or
    // names is the one reported.
    EXPECT_TRUE(ids.insert(row.id).second) << "id " << row.id << " twice";
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
    const std::string name = row.name;
    // rfind from position 0 can match only at the very start, which makes it a prefix test; the
    // bool counts as 0 or 1.
    nrkp += name.rfind("GetDuebelNRkp", 0) == 0;
    tau += name.rfind("GetDuebelTauRk", 0) == 0;
  }
  // The totals catch a reader dropped from the list, which a loop over that same list would not
  // notice.
  EXPECT_EQ(nrkp, 18);
  EXPECT_EQ(tau, 20);
}

// Ids that do not follow the order of their tables, checked one by one.
TEST(ProductRecordTest, IdsOfTheTablesInPlaces) {
  // An id cannot be worked out from its neighbours: GetDuebelTauRkUngerissen40, 60, 72, 80 and 120
  // have 159, 170, 171, 160 and 202.
  const std::map<std::string, int32_t> expected = {
      {"GetDuebelNRkpGerissen40", 185},
      {"GetDuebelNRkpUngerissen40", 186},
      {"GetDuebelNRkpGerissen80", 45},
      {"GetDuebelNRkpUngerissen120", 48},
      {"GetDuebelNRkpMax80", 50},
      {"GetDuebelNRkpDuennGerissen80", 53},
      {"GetDuebelNRkpDuennMax120", 59},
      {"GetDuebelNRkpR90", 119},
      {"GetDuebelTauRkUngerissen40", 159},
      {"GetDuebelTauRkUngerissen60", 170},
      {"GetDuebelTauRkUngerissen72", 171},
      {"GetDuebelTauRkUngerissen80", 160},
      {"GetDuebelTauRkUngerissen120", 202},
      {"GetDuebelTauRkUngerissenNass80", 162},
      {"GetDuebelTauRkGerissen120", 204},
      {"GetDuebelTauRkGerissenNass72", 180},
      {"GetDuebelTauRkGerissenNass120", 205},
      {"GetDuebelCzuSminUngerissen", 30},
      {"GetDuebelSzuCminGerissen", 28},
      {"GetDuebelGammaMpTR029Gerissen", 182},
      {"GetDuebelGammaMspTR029", 165},
      {"GetDuebelPsiC50", 92},
      {"IsDuebelVerzinkt46", 201},
      {"IsDuebelVerzinkt48", 198},
      {"GetDuebelHmin", 24},
      {"GetArtikelBild", 256},
  };
  std::map<std::string, int32_t> table;
  for (const ReaderRow& row : kReaders) table[row.name] = row.id;
  // A name missing from kReaders reads as 0 here and fails, since every expected id is above 0.
  for (const auto& [name, id] : expected) EXPECT_EQ(table[name], id) << name;
}

// --- Material class. ---

TEST(ProductMaterialTest, TheFirstFlagDecidesTheClass) {
  // Of 10, 11, 12 and 13 the lower flag wins and gives 0 to 3. Below them 17 splits the rest: with
  // it 14, 15 and anything else give 4, 5 and 6, without it 7, 8 and 9. So {14, 15, 17} is 4 and
  // {14, 15} is 7, while 16 changes nothing.
  struct Case {
    std::set<int32_t> flags;
    uint8_t klasse;
  } cases[] = {
      {{}, 9},
      {{194}, 10},
      {{10, 194}, 10},  // rebar first
      {{206, 201, 198, 10}, 13},
      {{201, 198}, 12},
      {{198, 10}, 11},
      {{10, 11}, 0},
      {{11, 12}, 1},
      {{12, 13}, 2},
      {{13, 14}, 3},
      {{14, 17}, 4},
      {{14, 15, 17}, 4},
      {{15, 17}, 5},
      {{16, 17}, 6},
      {{17}, 6},
      {{14, 15}, 7},
      {{15, 16}, 8},
      {{16}, 9},
  };
  for (const Case& c : cases) {
    auto record = new_record();
    for (int32_t id : c.flags) record->SetShortPropValue_Boolean(true, id);
    // A flag stored as false counts as not set.
    record->SetShortPropValue_Boolean(false, c.flags.count(194) ? 206 : 194);
    // The false flag is 194, or 206 in the rows that set 194 themselves, so it never overwrites a
    // true one.
    EXPECT_EQ(GetDuebelMaterialKlasse(record.get()), c.klasse) << c.flags.size();
  }
  EXPECT_EQ(GetDuebelMaterialKlasse(nullptr), 9);
}

TEST(ProductMaterialTest, RanksOfTheClasses) {
  // Indexed by class. Classes 4 and 5 share rank 10, 7 and 8 share rank 7, and 10 to 13 run
  // against their numbers: 13, 2, 1, 0.
  const int32_t ranks[] = {3, 4, 5, 6, 10, 10, 12, 7, 7, 9, 13, 2, 1, 0};
  // Goes two classes past each end; outside 0 to 13 the rank is -1, below every real one.
  for (int32_t klasse = -2; klasse <= 15; ++klasse) {
    const int32_t expected = klasse >= 0 && klasse <= 13 ? ranks[klasse] : -1;
    EXPECT_EQ(material_class_rank(klasse), expected) << klasse;
  }
  auto record = new_record();
  // This 9 is a rank: no flags give class 9, whose rank happens to be 9 too. Flag 201 gives class
  // 12 and so rank 1.
  EXPECT_EQ(GetDuebelMaterialSortierung(record.get()), 9);
  record->SetShortPropValue_Boolean(true, 201);
  EXPECT_EQ(GetDuebelMaterialSortierung(record.get()), 1);
}

TEST(ProductMaterialTest, LabelsOfTheClasses) {
  // Answers with the id in brackets, so a label shows which text was asked for and what was added
  // to it, whatever the real wording is.
  const program_base::TGetRes fake = [](int32_t id) { return "<" + std::to_string(id) + ">"; };
  const char* labels[] = {
      "<230017> 5.8", "<230017> 6.8", "<230017> 8.8", "<230017> 10.9", "<90055>",
      "<90056>",      "<90057>",      "<60048>",      "<60049>",       "<60050>",
      "<30056>",      "<230017> 4.8", "<230017> 4.6", "<230017>",
  };
  for (int32_t klasse = 0; klasse <= 13; ++klasse)
    EXPECT_EQ(material_class_text(klasse, fake), labels[klasse]) << klasse;
  EXPECT_EQ(material_class_text(-1, fake), "");
  EXPECT_EQ(material_class_text(14, fake), "");
  // Without a text source the label is empty altogether; not even the fixed " 8.8" of class 2 is
  // left.
  EXPECT_EQ(material_class_text(2, program_base::TGetRes()), "");
}

// --- Product ranges. ---

TEST(ProductRangeEntriesTest, TheListIsADirectChildOfType1000) {
  EXPECT_EQ(GetDuebelProduktpalettenListe(nullptr), nullptr);
  EXPECT_EQ(GetDuebelProduktpalettenEintrag(nullptr, 5), nullptr);
  EXPECT_FALSE(IsDuebelInProduktpalette(nullptr, 5));

  auto record = new_record();
  EXPECT_EQ(GetDuebelProduktpalettenListe(record.get()), nullptr);

  // A type-1000 object one level down does not count.
  TUniversalObject* other = record->PrepareChildList()->NewItem(1, 0, 999, "anderes");
  other->PrepareChildList()->NewItem(2, 0, 1000, "tiefer");
  EXPECT_EQ(GetDuebelProduktpalettenListe(record.get()), nullptr);

  TUniversalObject* liste = record->GetChildList()->NewItem(3, 0, 1000, "Produktpaletten");
  record->GetChildList()->NewItem(4, 0, 1000, "zweite");
  // Of two children of type 1000 the first one is taken.
  EXPECT_EQ(GetDuebelProduktpalettenListe(record.get()), liste);
  EXPECT_EQ(GetDuebelProduktpalettenEintrag(record.get(), 5), nullptr);  // list without entries
}

TEST(ProductRangeEntriesTest, AnEntryCountsOnlyWithChildrenOfAnyAccess) {
  auto record = new_record();
  TUniversalObject* liste = record->PrepareChildList()->NewItem(1, 0, 1000, "Produktpaletten");
  TUniversalObject* leer = liste->PrepareChildList()->NewItem(2, 0, 0, "leer");
  leer->SetZuordnungNr(7);
  TUniversalObject* voll = liste->GetChildList()->NewItem(3, 0, 0, "voll");
  voll->SetZuordnungNr(8);
  // No access rights at all: the child counts all the same.
  voll->PrepareChildList()->NewItem(4, 0, 0, "Eintrag")->SetSecurityValue(0);
  // An entry with the number one level deeper is not found.
  voll->GetChildList()->Get(0)->SetZuordnungNr(9);
  // Gives the child numbered 9 a child of its own, so it would pass for a filled entry if the
  // search went below the entries.
  voll->GetChildList()->Get(0)->PrepareChildList()->NewItem(5, 0, 0, "tief");

  // Finding an entry and being in the range are two answers: 7 is found but has no children, so
  // the product is not in that range, while 8 has one. Number 9 sits a level too deep and 6 is not
  // used.
  struct Case {
    int32_t zuordnung;
    TUniversalObject* entry;
    bool in_range;
  } cases[] = {{7, leer, false}, {8, voll, true}, {9, nullptr, false}, {6, nullptr, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(GetDuebelProduktpalettenEintrag(record.get(), c.zuordnung), c.entry) << c.zuordnung;
    EXPECT_EQ(IsDuebelInProduktpalette(record.get(), c.zuordnung), c.in_range) << c.zuordnung;
  }
}

}  // namespace
}  // namespace anchormodel
