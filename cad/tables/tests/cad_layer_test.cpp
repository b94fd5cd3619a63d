/*
 * Exercises the layer table through a test double of the document that owns it. Each LayerTest
 * case starts with layer "0" as the current layer, changes the table through its public calls, and
 * then compares names, ids, the current layer and the messages shown. Much of it turns on layers
 * that share a name or an id, where the last match is answered and the current layer must still
 * survive. The two tests at the end need no document and check the comparer and the copying of a
 * single layer.
 */
#include "cad/tables/cad_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/tables/tests/table_messages.h"
#include "cad/tables/tests/table_owner_double.h"
#include "platform/exception.h"

namespace cad {
namespace {

using test_support::TableMessages;
using test_support::TableOwnerDouble;

const std::string kCannotDeleteLayer = "Can not delete layer";

// Tables after a new document: layer "0" only, and current.
class LayerTest : public ::testing::Test {
 protected:
  LayerTest() { owner.New(true); }

  TCAD_LayerList& layers() { return *owner.Layers; }
  // A layer appended as it is, with the given id.
  TCAD_Layer* add_with_id(const std::string& name, int32_t id) {
    auto layer = std::make_unique<TCAD_Layer>(name, &layers());
    layer->SetID(id);
    // Read before the move empties layer. The table owns the object from then on, so the pointer
    // is good only while the layer stays in it.
    TCAD_Layer* raw = layer.get();
    layers().Add(std::move(layer));
    return raw;
  }
  // Names come in table order, so comparing them also checks positions.
  std::vector<std::string> names() {
    std::vector<std::string> result;
    for (int32_t i = 0; i < layers().Count(); ++i)
      result.push_back(layers().GetLayer(i)->GetName());
    return result;
  }
  std::vector<int32_t> ids() {
    std::vector<int32_t> result;
    for (int32_t i = 0; i < layers().Count(); ++i) result.push_back(layers().GetLayer(i)->GetID());
    return result;
  }

  // Declared before owner, so it is built first and destroyed last, and it exists for the whole
  // life of the tables.
  TableMessages messages;
  TableOwnerDouble owner;
};

TEST_F(LayerTest, NewLayerTakesTheSmallestFreeId) {
  struct Row {
    std::vector<int32_t> present;
    int32_t expected;
  };
  // Ids 0, 1 and 3 leave the gap 2, the order of the entries does not matter, and the negative id
  // in the last row is passed over, giving 1.
  const Row rows[] = {
      {{}, 0}, {{0}, 1}, {{0, 1, 3}, 2}, {{1, 2}, 0}, {{3, 0, 2, 1}, 4}, {{-1, 0}, 1},
  };
  for (const Row& row : rows) {
    // Clears without a standard layer, as "0" would otherwise occupy id 0 in every row.
    layers().Clear(false);
    for (int32_t id : row.present) add_with_id("x", id);
    EXPECT_EQ(layers().GetLocalFree_LayerID(), row.expected);
    EXPECT_EQ(layers().NewLayer("new")->GetID(), row.expected);
  }
}

TEST_F(LayerTest, DeletedIdIsHandedOutAgain) {
  layers().NewLayer("A");
  layers().NewLayer("B");
  ASSERT_TRUE(layers().Delete(1));
  // A had id 1 and B has id 2, so C fills the gap with id 1 although it is appended at index 2.
  // Ids therefore say nothing about positions.
  EXPECT_EQ(layers().NewLayer("C")->GetID(), 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "B", "C"}));
}

TEST_F(LayerTest, LookupsAnswerTheLastMatchAndCompareExactly) {
  TCAD_Layer* first_a = layers().NewLayer("A");
  TCAD_Layer* second_a = layers().NewLayer("A");
  first_a->SetHandle("1F");
  second_a->SetHandle("20");
  // The table now holds "0", A, A and dup with ids 0, 1, 2 and 2. Looking up id 2 must answer
  // index 3, not 2.
  add_with_id("dup", second_a->GetID());
  TCAD_Layer* dup = layers().GetLayer(3);

  struct Row {
    const char* what;
    int32_t index;
    int32_t expected;
  };
  const Row rows[] = {
      {"name", layers().IndexOfName("A"), 2},
      {"name in other case", layers().IndexOfName("a"), -1},
      {"handle", layers().IndexOfHandle("1F"), 1},
      {"handle in other case", layers().IndexOfHandle("1f"), -1},
      {"id shared by two", layers().IndexOfID(second_a->GetID()), 3},
      {"unknown id", layers().IndexOfID(42), -1},
  };
  for (const Row& row : rows) EXPECT_EQ(row.index, row.expected) << row.what;

  EXPECT_EQ(layers().GetLayer_ByName("A"), second_a);
  EXPECT_EQ(layers().GetLayer_ByName("a"), nullptr);
  EXPECT_EQ(layers().GetLayer_ByHandle("20"), second_a);
  EXPECT_EQ(layers().GetLayer_ByID(second_a->GetID()), dup);
  EXPECT_EQ(layers().GetLayer_ByID(42), nullptr);

  // Even the standard layer is gone now, so lookups must cope with an empty table and answer -1 or
  // null.
  layers().Clear(false);
  EXPECT_EQ(layers().IndexOfName("0"), -1);
  EXPECT_EQ(layers().GetLayer_ByID(0), nullptr);
}

TEST_F(LayerTest, DeleteRefusesTheStandardAndTheCurrentLayer) {
  TCAD_Layer* a = layers().NewLayer("A");
  layers().NewLayer("B");
  layers().NewLayer("C");
  owner.SetCurrentLayer(a);

  struct Row {
    const char* what;
    int32_t index;
    bool expected;
    std::vector<std::string> left;
  };
  // The rows share one table and run in order. The first two must leave all four layers in place,
  // so that index 2 is still B in the third.
  const Row rows[] = {
      {"standard layer", 0, false, {"0", "A", "B", "C"}},
      {"current layer", 1, false, {"0", "A", "B", "C"}},
      {"another layer", 2, true, {"0", "A", "C"}},
  };
  for (const Row& row : rows) {
    // Drops the messages of the previous row, so each row sees only its own.
    TableMessages::shown().clear();
    EXPECT_EQ(layers().Delete(row.index), row.expected) << row.what;
    EXPECT_EQ(names(), row.left) << row.what;
    const std::vector<std::string> expected_messages =
        row.expected ? std::vector<std::string>{} : std::vector<std::string>{kCannotDeleteLayer};
    EXPECT_EQ(TableMessages::texts(), expected_messages) << row.what;
  }
  EXPECT_EQ(owner.GetCurrentLayer(), a);
  // A bad index throws instead of answering false, and the three remaining layers are untouched.
  EXPECT_THROW(layers().Delete(7), platform::EArgumentOutOfRangeException);
  EXPECT_EQ(layers().Count(), 3);
}

TEST_F(LayerTest, DeleteWarnsWithAnOkButton) {
  layers().Delete(0);
  // Must stop the test on failure, because the next lines read element 0.
  ASSERT_EQ(TableMessages::shown().size(), 1u);
  EXPECT_EQ(TableMessages::shown()[0].type, objectlist::mtWarning);
  EXPECT_EQ(TableMessages::shown()[0].buttons, objectlist::mbOK);
}

TEST_F(LayerTest, DeleteNeverFreesTheCurrentLayerSharingAnId) {
  // The current layer is looked up by id; a later layer with the same id hides it.
  TCAD_Layer* current = layers().NewLayer("A");
  // Both layers now have id 1. The current one sits at index 1, while a lookup of that id answers
  // index 2, so both positions have to be refused.
  add_with_id("B", current->GetID());
  owner.SetCurrentLayer(current);
  EXPECT_FALSE(layers().Delete(1));
  EXPECT_FALSE(layers().Delete(2));  // where the id lookup finds the current layer
  EXPECT_EQ(TableMessages::texts(),
            (std::vector<std::string>{kCannotDeleteLayer, kCannotDeleteLayer}));
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "A", "B"}));
  EXPECT_EQ(owner.GetCurrentLayer(), current);
}

TEST_F(LayerTest, RemoveByName) {
  layers().NewLayer("A");
  EXPECT_EQ(layers().Remove("missing"), -1);
  EXPECT_TRUE(TableMessages::shown().empty());
  // The answer is the index that was found, even when deletion is refused. Here it is 0 although
  // "0" stays, so the result alone does not prove removal.
  EXPECT_EQ(layers().Remove("0"), 0);
  EXPECT_EQ(TableMessages::texts(), std::vector<std::string>{kCannotDeleteLayer});
  EXPECT_EQ(layers().Remove("A"), 1);
  EXPECT_EQ(names(), std::vector<std::string>{"0"});
}

TEST_F(LayerTest, RemoveEmptyLayersTakesTheLayerAskedAbout) {
  // "A" shares the id of the standard layer: the standard layer must stay.
  add_with_id("A", 0);
  // With "0" current, a lookup of its id 0 would land on A at index 1, and Delete would refuse A
  // as the current layer.
  owner.SetCurrentLayer(nullptr);
  // One answer is enough, since the single expected message shows that only A is asked about.
  TableMessages::answers() = {objectlist::mrYes};
  layers().Remove_Empty_Layers();
  EXPECT_EQ(TableMessages::texts(),
            std::vector<std::string>{"Soll der Layer A wirklich gelöscht werden ?"});
  EXPECT_EQ(names(), std::vector<std::string>{"0"});
}

TEST_F(LayerTest, AssignCopiesAfterANewStandardLayer) {
  TableOwnerDouble other_document;
  other_document.New(true);
  TCAD_LayerList& source = *other_document.Layers;
  // Differs from the 7 expected of a new standard layer, so the checks below can tell the copied
  // "0" from the new one.
  source.GetLayer(0)->SetColIndex(3);
  TCAD_Layer* a = source.NewLayer("A");
  a->SetID(5);
  a->SetVisible(false);
  a->SetColIndex(1);
  a->SetLinetypeIndex(2);
  a->SetLay_Eigenschaften(4);
  a->SetHandle("1F");

  layers().NewLayer("gone");
  layers().Assign(&source);
  // The old content, "gone" included, is dropped and a new "0" is made. The source's layers follow
  // with their own ids, so "0" and id 0 both appear twice.
  EXPECT_EQ(names(), (std::vector<std::string>{"0", "0", "A"}));
  EXPECT_EQ(ids(), (std::vector<int32_t>{0, 0, 5}));
  EXPECT_EQ(owner.GetCurrentLayer(), layers().GetLayer(0));
  EXPECT_EQ(layers().GetLayer(0)->GetColIndex(), 7);
  EXPECT_EQ(layers().GetLayer(1)->GetColIndex(), 3);
  const TCAD_Layer* copy = layers().GetLayer(2);
  EXPECT_FALSE(copy->GetVisible());
  EXPECT_EQ(copy->GetColIndex(), 1);
  EXPECT_EQ(copy->GetLinetypeIndex(), 2);
  EXPECT_EQ(copy->GetLay_Eigenschaften(), 4);
  // The handle "1F" stays behind with the source layer.
  EXPECT_EQ(copy->GetHandle(), "");
  EXPECT_EQ(copy->GetParentLayerList(), &layers());

  // Assigning a table to itself must leave it alone, as clearing it first would destroy the layers
  // to be copied.
  layers().Assign(&layers());
  EXPECT_EQ(layers().Count(), 3);

  // A null source empties the table without making a standard layer, so no layer is current
  // afterwards.
  layers().Assign(nullptr);
  EXPECT_EQ(layers().Count(), 0);
  EXPECT_EQ(owner.GetCurrentLayer(), nullptr);
}

TEST_F(LayerTest, ElementAccessChecksTheIndex) {
  EXPECT_THROW((void)layers().GetLayer(1), platform::EArgumentOutOfRangeException);
  EXPECT_THROW((void)layers().GetLayer(-1), platform::EArgumentOutOfRangeException);
  // The index is checked before anything is replaced, so "0" is still there afterwards.
  EXPECT_THROW(layers().SetLayer(1, std::make_unique<TCAD_Layer>("x", nullptr)),
               platform::EArgumentOutOfRangeException);
  EXPECT_EQ(names(), std::vector<std::string>{"0"});
}

TEST_F(LayerTest, SetLayerReplacingTheCurrentLayerKeepsACurrentLayer) {
  // The replacement is built without a table. SetLayer has to link it to this one and make it
  // current, because the layer it frees was the current one.
  layers().SetLayer(0, std::make_unique<TCAD_Layer>("replacement", nullptr));
  EXPECT_EQ(names(), std::vector<std::string>{"replacement"});
  EXPECT_EQ(owner.GetCurrentLayer(), layers().GetLayer(0));
  EXPECT_EQ(layers().GetLayer(0)->GetParentLayerList(), &layers());
}

TEST(TCAD_LayerComparer, OrdersById) {
  // The names run opposite to the ids, so an ordering by name would fail here.
  TCAD_Layer low("b", nullptr);
  TCAD_Layer high("a", nullptr);
  high.SetID(3);
  const TCAD_LayerComparer comparer;
  EXPECT_EQ(comparer.Compare(low, high), -1);
  EXPECT_EQ(comparer.Compare(high, low), 1);
  EXPECT_EQ(comparer.Compare(low, TCAD_Layer("c", nullptr)), 0);
}

TEST(TCAD_LayerAssign, CopiesAllButHandleAndTable) {
  TCAD_LayerList table(nullptr);
  TCAD_Layer source("src", nullptr);
  source.SetID(9);
  source.SetVisible(false);
  source.SetColIndex(2);
  source.SetLinetypeIndex(3);
  source.SetLay_Eigenschaften(64);
  source.SetHandle("AB");
  TCAD_Layer target("dst", &table);
  // Both layers have a handle of their own, which shows that the target keeps "CD" instead of
  // taking "AB" or losing it.
  target.SetHandle("CD");
  target.assign(source);
  EXPECT_EQ(target.GetName(), "src");
  EXPECT_EQ(target.GetID(), 9);
  EXPECT_FALSE(target.GetVisible());
  EXPECT_EQ(target.GetColIndex(), 2);
  EXPECT_EQ(target.GetLinetypeIndex(), 3);
  EXPECT_EQ(target.GetLay_Eigenschaften(), 64);
  EXPECT_EQ(target.GetHandle(), "CD");
  EXPECT_EQ(target.GetParentLayerList(), &table);
}

}  // namespace
}  // namespace cad
