// Inserts drawn into an off-screen OpenGL context (OSMesa): OpenGL's feedback mode hands back
// where the dots of a block holding one point entity land, cell by cell.

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/blocks/insert.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/entities/tests/osmesa_test_context.h"
#include "cad/entities/texts/text_entity.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using Dot = std::pair<double, double>;

constexpr double kQuarter = std::numbers::pi / 2;

// One window pixel per unit from -32 to 32 in x and y.
class InsertRenderTest : public test_support::OSMesaOrthoTest<64, 32> {
 protected:
  // A block "P" with one dot at `at`, in block coordinates.
  void SetUp() override {
    test_support::OSMesaOrthoTest<64, 32>::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    TCAD_Block* block = document.blocks->NewItem();
    block->SetBlockName("P");
    block->GetEntityList()->AddPoint(1, 0, ZAxis3D, 0, 0, {1, 0, 0});
  }
  TInsert_* Insert(const std::string& name, double angle, uint8_t columns, uint8_t rows) {
    return list.AddInsert(1, 1, 0, ZAxis3D, 0, angle, name, ZeroPoint3D, {1, 1, 1}, 10, 5, 0,
                          columns, rows);
  }
  // The dots the insert draws, in drawing coordinates, sorted.
  std::vector<Dot> Dots(TInsert_& insert) {
    std::vector<GLfloat> buffer(1 << 12);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    TRenderContextInfo rci;
    insert.Render(rci, {});
    const GLint size = glRenderMode(GL_RENDER);
    EXPECT_GT(size, -1) << "feedback buffer overflow";
    std::vector<Dot> dots;
    for (GLint i = 0; i + 2 < size; i += 3) {
      EXPECT_EQ(static_cast<GLint>(buffer[i]), GL_POINT_TOKEN);
      dots.emplace_back(std::round(buffer[i + 1] - 32), std::round(buffer[i + 2] - 32));
    }
    std::sort(dots.begin(), dots.end());
    return dots;
  }

  FakeDocument document;
  TCAD_EntityList list{&document, eltStandard};
};

TEST_F(InsertRenderTest, CellsColumnsAndTurnsPlaceTheBlock) {
  struct Row {
    const char* name;
    const char* block;
    double angle;
    uint8_t columns, rows;
    std::vector<Dot> dots;
  };
  const Row rows[] = {
      {"3 x 2 cells", "P", 0, 3, 2, {{1, 0}, {1, 5}, {11, 0}, {11, 5}, {21, 0}, {21, 5}}},
      {"no columns draw nothing", "P", 0, 0, 2, {}},
      {"no rows draw nothing", "P", 0, 3, 0, {}},
      {"pi/2 turns the block a quarter", "P", kQuarter, 1, 1, {{0, 1}}},
      {"a missing block draws nothing", "Gone", 0, 1, 1, {}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(Dots(*Insert(r.block, r.angle, r.columns, r.rows)), r.dots) << r.name;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(InsertRenderTest, ABlockHoldingItselfDrawsOnce) {
  // "Self" holds a dot and an insert of itself; "Ping" and "Pong" hold a dot each and an
  // insert of the other, every insert 10 to the right.
  for (const char* name : {"Self", "Ping", "Pong"}) {
    TCAD_Block* block = document.blocks->NewItem();
    block->SetBlockName(name);
    block->GetEntityList()->AddPoint(1, 0, ZAxis3D, 0, 0, {1, 0, 0});
  }
  for (const auto& [outer, inner] :
       {std::pair{"Self", "Self"}, std::pair{"Ping", "Pong"}, std::pair{"Pong", "Ping"}}) {
    document.blocks->GetBlockByName(outer)->GetEntityList()->AddInsert(
        1, 1, 0, ZAxis3D, 0, 0, inner, {10, 0, 0}, {1, 1, 1}, 0, 0, 0, 1, 1);
  }
  EXPECT_EQ(Dots(*Insert("Self", 0, 1, 1)), (std::vector<Dot>{{1, 0}}));
  EXPECT_EQ(Dots(*Insert("Ping", 0, 1, 1)), (std::vector<Dot>{{1, 0}, {11, 0}}));
  // Drawn again the same: nothing of a walk is left marked.
  EXPECT_EQ(Dots(*Insert("Pong", 0, 1, 1)), (std::vector<Dot>{{1, 0}, {11, 0}}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(InsertRenderTest, AFreedBlockDrawsNothing) {
  TInsert_* insert = Insert("P", 0, 1, 1);
  ASSERT_EQ(Dots(*insert).size(), 1U);
  document.blocks->Clear();
  EXPECT_TRUE(Dots(*insert).empty());
  TCAD_Block* taken = document.blocks->NewItem();
  taken->SetBlockName("P");
  ASSERT_EQ(insert->Block(), taken);
  document.blocks->Remove(taken);
  delete taken;
  EXPECT_TRUE(Dots(*insert).empty());
}

TEST_F(InsertRenderTest, AttributesTakeTheInsertsRotation) {
  TInsert_* insert = Insert("P", kQuarter, 1, 1);
  insert->NeedAttribList().AddAttrib(1, 1, 0, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "v", "TAG",
                                     "", 1, 0, 0, 0, 0, 0, 0, 0);
  Dots(*insert);
  const auto* attribute = static_cast<TAttrib_*>(insert->GetAttribList()->GetItem(0));
  EXPECT_DOUBLE_EQ(attribute->GetInsertRotation(), kQuarter);
}

TEST_F(InsertRenderTest, TheBlockTakesTheInsertsColourOrItsLayers) {
  document.AddLayer(0, 3);
  TCAD_EntityList& block = *document.blocks->GetBlockByName("P")->GetEntityList();
  struct Row {
    const char* name;
    int16_t colour;
    int32_t layer;
    int32_t block_colour;
  };
  const Row rows[] = {
      {"own colour", 5, 0, 5},
      {"by layer", 256, 0, 3},
      // Drawn in the standard colour rather than stopping the frame.
      {"by layer on a layer the table lacks", 256, 9, 7},
  };
  for (const Row& r : rows) {
    TInsert_* insert = Insert("P", 0, 1, 1);
    insert->SetColIndex(r.colour);
    insert->SetLayerID(r.layer);
    EXPECT_EQ(Dots(*insert).size(), 1U) << r.name;
    EXPECT_EQ(block.GetBlockColInx(), r.block_colour) << r.name;
  }
}

}  // namespace
}  // namespace cad
