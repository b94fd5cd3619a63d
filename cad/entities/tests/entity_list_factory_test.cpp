#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

#include "cad/entities/entity_factory.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::RecordingEntity;

TEST(EntityFactory, MakesTheKindsWhoseClassesExist) {
  // Numbers that name no kind, and kinds made only by their Add operations, stay null for
  // good; the kinds made with defaults are null until their classes exist.
  const std::set<int> made{1,  2,  3,  4,  5,  6,  7,  8,  9,  12, 13, 14, 15,
                           16, 17, 18, 19, 20, 21, 24, 25, 29, 31, 34, 35};
  FakeDocument document;
  TCAD_EntityList list(&document, eltStandard);
  int changes = 0;
  list.SetOnChange([&](TObject*) { ++changes; });
  for (int kind = 0; kind <= 255; ++kind) {
    const auto k = static_cast<uint8_t>(kind);
    const bool makes = made.count(kind) != 0;
    EXPECT_EQ(maker_of_kind(k) != nullptr, makes) << kind;
    changes = 0;
    TCAD_Entity* entity = list.NewItem(k);
    EXPECT_EQ(entity != nullptr, makes) << kind;
    if (entity != nullptr) {
      EXPECT_EQ(entity->GetEntityKind(), k);
      EXPECT_EQ(list.GetItem(list.Count() - 1), entity);
    }
    // Once for NewItem itself; a made entity adds one for being appended and one for the
    // handle it gets.
    EXPECT_EQ(changes, makes ? 3 : 1) << kind;
  }
  EXPECT_EQ(list.Count(), static_cast<int32_t>(made.size()));
}

TEST(EntityFactory, CopiesStartFromTheFactoryOrTheAddOnlyKindsThatTakeOverData) {
  // A light, a sphere, a construction line, a lightweight circle and a disc can take over
  // another entity's data; a dimension and a lens flare cannot.
  for (int kind = 0; kind <= 255; ++kind) {
    const auto k = static_cast<uint8_t>(kind);
    const bool add_only = kind == 26 || (kind >= 36 && kind <= 39);
    EXPECT_EQ(copy_maker_of_kind(k) != nullptr, add_only || maker_of_kind(k) != nullptr) << kind;
  }
}

TEST(TCAD_EntityListCurrentValues, FromTheDocument) {
  struct Row {
    const char* name;
    std::optional<int32_t> current_layer;
    std::map<int32_t, bool> layers;
    std::optional<int32_t> current_ltype, first_ltype;
    int32_t layer, ltype;
    std::optional<int32_t> layer_after, ltype_after;  // the document's current ones afterwards
  };
  const Row rows[] = {
      {"current layer and line type", 7, {{0, true}, {7, true}}, 3, 0, 7, 3, 7, 3},
      {"first ones become current",
       std::nullopt,
       {{4, true}, {9, true}},
       std::nullopt,
       2,
       4,
       2,
       4,
       2},
      {"no layers, no line types",
       std::nullopt,
       {},
       std::nullopt,
       std::nullopt,
       0,
       0,
       std::nullopt,
       std::nullopt},
  };
  for (const Row& r : rows) {
    FakeDocument document;
    document.col_index = 5;
    document.preset_handle = "AB";
    document.current_layer = r.current_layer;
    document.layers = r.layers;
    document.current_ltype = r.current_ltype;
    document.first_ltype = r.first_ltype;
    TCAD_EntityList list(&document, eltStandard);
    int16_t col = -1;
    int32_t layer = -1, ltype = -1;
    std::string handle = "old";
    list.GetCurrentIndexValues(col, layer, ltype, handle);
    EXPECT_EQ(col, 5) << r.name;
    EXPECT_EQ(handle, "AB") << r.name;
    EXPECT_EQ(layer, r.layer) << r.name;
    EXPECT_EQ(ltype, r.ltype) << r.name;
    EXPECT_EQ(document.current_layer, r.layer_after) << r.name;
    EXPECT_EQ(document.current_ltype, r.ltype_after) << r.name;
  }
}

// The course every Add operation takes, with a recording entity standing in for a kind.
class AddOperationTest : public ::testing::Test {
 protected:
  AddOperationTest() {
    document.col_index = 3;
    document.current_layer = 1;
    document.current_ltype = 2;
    list.SetOnChange([this](TObject*) { ++changes; });
  }

  // Makes a recording entity as an Add operation would: the given visibility byte and the
  // current values.
  auto maker(uint8_t visibility) {
    return [this, visibility](const TCAD_EntityList::CurrentIndexValues& v) {
      auto e = std::make_unique<RecordingEntity>(
          list, "made", 2, v.LayerID, TCAD_EntityList::VisibleFromByte(visibility), v.Entityhandle);
      e->SetColIndex(v.ColIndex);
      e->SetLineTypeID(v.LinetypeID);
      return e;
    };
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
  int changes = 0;
};

TEST_F(AddOperationTest, MadeWithTheCurrentValuesAndAFreshHandle) {
  struct Row {
    uint8_t visibility;
    std::string preset_handle;
    bool visible;
    std::string handle;
  };
  const Row rows[] = {{0, "", true, "2A"}, {1, "", false, "2B"}, {255, "C0", false, "C0"}};
  for (const Row& r : rows) {
    document.preset_handle = r.preset_handle;
    RecordingEntity* e = list.AddMadeEntity(maker(r.visibility));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(list.GetItem(list.Count() - 1), e);
    EXPECT_EQ(e->GetVisibility(), r.visible) << int{r.visibility};
    EXPECT_EQ(e->GetEntityhandle(), r.handle) << int{r.visibility};
    EXPECT_EQ(e->GetColIndex(), 3);
    EXPECT_EQ(e->GetLayerID(), 1);
    EXPECT_EQ(e->GetLineTypeID(), 2);
    EXPECT_EQ(e->GetEntityGLColor(), document.colors->GetItem(3));
  }
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetAccessflag(), 0);
}

TEST_F(AddOperationTest, NothingMadeNothingAdded) {
  auto nothing = [](const TCAD_EntityList::CurrentIndexValues&) {
    return std::unique_ptr<RecordingEntity>();
  };
  EXPECT_EQ(list.AddMadeEntity(nothing), nullptr);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(AddOperationTest, AFailingConstruction) {
  auto failing =
      [](const TCAD_EntityList::CurrentIndexValues&) -> std::unique_ptr<RecordingEntity> {
    throw std::invalid_argument("arrow without length");
  };
  // The kinds that may fail give null and add nothing ...
  EXPECT_EQ(list.AddMadeEntityOrNull(failing), nullptr);
  // ... the others pass the failure on.
  EXPECT_THROW(list.AddMadeEntity(failing), std::invalid_argument);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list.GetAccessflag(), 0);
  EXPECT_NE(list.AddMadeEntityOrNull(maker(0)), nullptr);
}

}  // namespace
}  // namespace cad
