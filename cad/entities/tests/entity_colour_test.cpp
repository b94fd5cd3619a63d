// Which colour, material, line width and line type an entity draws with: by layer, by block,
// under each highlight style and draw style, with a list blend colour, and what the material
// step puts into the render context's state cache (no OpenGL context needed for that).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/entities/tests/entity_list_doubles.h"

namespace cad {
namespace {

using test_support::FakeDocument;
using test_support::RecordingEntity;

// GetRenderColorIndex returns this instead of a colour-table index when the entity draws with its
// own colour: a ColIndex of 5 yields kOwn here, not 5.
constexpr int32_t kOwn = TCAD_Entity::kOwnColor;

// Windows colours (0x00BBGGRR) of the palette entries used below.
constexpr TColor kRed = 0x0000FF;   // index 1
constexpr TColor kBlue = 0xFF0000;  // index 5

// Both lists hang on one document, so a highlight style or layer change made in doc reaches
// entities of either list, while draw style, block colour and blend colour are set per list. A
// test that changes the draw style must therefore do it on the list its entity lives in.
class EntityColourTest : public ::testing::Test {
 protected:
  EntityColourTest() {
    doc.AddLayer(0, 3);  // green
    // Layer 42 is entered here without an AddLayer call, so an entity can be moved to it although
    // no table entry supplies a colour.
    doc.layers[42] = true;
    // Gives a by-block entity (ColIndex 0) in the block list a colour to resolve to; the standard
    // list gets none.
    block.SetBlockColInx(5);
  }

  // An entity of ColIndex col on layer 0 in the list of that type.
  RecordingEntity& Make(TEntityListType type, int16_t col, int32_t layer = 0) {
    // Any type other than eltBlock ends up in the standard list.
    TCAD_EntityList& list = type == eltBlock ? block : standard;
    auto* e = new RecordingEntity(list, "e", 3, layer);
    list.AddEntity(e);
    e->SetColIndex(col);
    return *e;
  }
  // The library takes ownership; the returned reference lets a test go on changing the material
  // after entities refer to it by name through SetPrivateBrush.
  TGLLibMaterial& AddMaterial(const std::string& name) {
    return *doc.materials->Add(std::make_unique<TGLLibMaterial>(name));
  }
  // The front emission of a colour-table entry.
  TColor EntryColor(int32_t index) {
    // Table entries carry their visible colour as emission, which is why mixes are compared there.
    // The index must be a real table position, so kOwn may not be passed in.
    return doc.colors->GetItem(index)->GetFrontProperties().GetEmission().GetAsWinColor();
  }

  // The document is declared before the lists because they hold its address: it is constructed
  // first and destroyed last.
  FakeDocument doc;
  TCAD_EntityList standard{&doc, eltStandard};
  TCAD_EntityList block{&doc, eltBlock};
};

// Each row sets the document's style and selection flag, then the list's draw style, and asks one
// new entity for its colour. ColIndex 256 means by layer and gives the fixture's 3; 0 means by
// block and gives 5, but only in the block list. For example, an entity of colour 5 drawn as
// selected under fsRedAndGrey ignores its own colour, yields 1 and is unlit, whereas
// fsRed_and_Bold also yields 1 but stays lit.
TEST_F(EntityColourTest, ResolutionByStyleDrawStyleAndColourIndex) {
  struct Row {
    const char* name;
    TCADFang_Style style;
    TSelectDrawStyle draw;
    TEntityListType list;
    int16_t col;
    bool any_selected;
    int32_t index;
    bool lit;
  };
  const Row rows[] = {
      {"own colour", fsFangBold, sdLayer, eltStandard, 5, false, kOwn, true},
      {"by layer", fsFangBold, sdLayer, eltStandard, 256, false, 3, true},
      {"by block in a block", fsFangBold, sdLayer, eltBlock, 0, false, 5, true},
      {"by block elsewhere", fsFangBold, sdLayer, eltStandard, 0, false, kOwn, true},
      {"bold keeps the normal colour", fsFangBold, sdSelected, eltStandard, 256, false, 3, true},
      {"grey: by block elsewhere", fsRedAndGrey, sdLayer, eltStandard, 0, false, 7, true},
      {"grey: by layer", fsRedAndGrey, sdLayer, eltStandard, 256, false, 3, true},
      {"grey: by block in a block", fsRedAndGrey, sdLayer, eltBlock, 0, false, 5, true},
      {"grey: own", fsRedAndGrey, sdLayer, eltStandard, 5, false, kOwn, true},
      {"grey: others while any is selected", fsRedAndGrey, sdLayer, eltStandard, 5, true, 9, false},
      {"grey: selected", fsRedAndGrey, sdSelected, eltStandard, 5, true, 1, false},
      {"grey: highlighted", fsRedAndGrey, sdHighlighted, eltStandard, 5, false, 11, false},
      {"blinking: selected", fsBlinking, sdSelected, eltStandard, 256, true, kOwn, true},
      {"blinking: layer", fsBlinking, sdLayer, eltBlock, 0, false, kOwn, true},
      {"red: layer", fsRed_and_Bold, sdLayer, eltStandard, 256, true, 3, true},
      {"red: selected", fsRed_and_Bold, sdSelected, eltStandard, 256, false, 1, true},
      {"red: highlighted", fsRed_and_Bold, sdHighlighted, eltBlock, 0, false, 11, true},
      {"blended: layer", fsBlendedAndBold, sdLayer, eltBlock, 0, false, 5, true},
      {"texture blend without texture", fsBlendedAndBold_OnlyBlendTextures, sdSelected, eltStandard,
       5, false, 1, true},
  };
  for (const Row& r : rows) {
    doc.selection.FangStyle = r.style;
    doc.selection.ConstructionsSelected = r.any_selected;
    RecordingEntity& e = Make(r.list, r.col);
    (r.list == eltBlock ? block : standard).SetDrawStyle(r.draw);
    // The call reports lighting through this reference. It starts as true for each row, so a false
    // can only have been written by this call and not be left over from an unlit row before it.
    bool lit = true;
    EXPECT_EQ(e.GetRenderColorIndex(lit), r.index) << r.name;
    EXPECT_EQ(lit, r.lit) << r.name;
  }
}

// Lighting switched off on the entity wins even in a style that leaves entities lit, and it does
// not affect the colour, which is still the layer's 3.
TEST_F(EntityColourTest, AnUnlitEntityStaysUnlit) {
  doc.selection.FangStyle = fsFangBold;
  RecordingEntity& e = Make(eltStandard, 256);
  e.EnableLightning(false);
  bool lit = true;
  EXPECT_EQ(e.GetRenderColorIndex(lit), 3);
  EXPECT_FALSE(lit);
}

// Both entities exist before the colours change, so 4 and 6 instead of the fixture's 3 and 5 show
// that an entity keeps no resolved colour of its own.
TEST_F(EntityColourTest, LayerAndBlockColoursAreReadAtEveryDrawing) {
  doc.selection.FangStyle = fsFangBold;
  RecordingEntity& by_layer = Make(eltStandard, 256);
  RecordingEntity& by_block = Make(eltBlock, 0);
  bool lit = true;
  doc.layer_table[0]->SetColIndex(4);
  block.SetBlockColInx(6);
  EXPECT_EQ(by_layer.GetRenderColorIndex(lit), 4);
  EXPECT_EQ(by_block.GetRenderColorIndex(lit), 6);
  // The entity moves to another layer; a layer the table lacks gives a new layer's colour.
  doc.AddLayer(8, 30);
  by_layer.SetLayerID(8);
  EXPECT_EQ(by_layer.GetRenderColorIndex(lit), 30);
  // This layer has no entry in the table, so the result is 7 rather than the 30 of the layer just
  // left.
  by_layer.SetLayerID(42);
  EXPECT_EQ(by_layer.GetRenderColorIndex(lit), 7);
}

TEST_F(EntityColourTest, BlendedSelectionMixesTheOwnColourIntoTheTable) {
  doc.selection.FangStyle = fsBlendedAndBold;
  standard.SetDrawStyle(sdSelected);
  RecordingEntity& e = Make(eltStandard, 5);  // blue, towards red at 128 of 255
  // A mix that the table lacks is appended, so the size before the call is the index the new entry
  // must get.
  const int32_t before = doc.colors->Count();
  bool lit = true;
  const int32_t index = e.GetRenderColorIndex(lit);
  EXPECT_EQ(index, before);
  EXPECT_EQ(EntryColor(index), TQVZCADColors::BlendColors(kBlue, kRed, 128));
  // In 0x00BBGGRR order, blue falls from 255 to 255 * 127 / 255 = 127 (0x7F) and red rises from 0
  // to 128 (0x80), which gives 0x7F0080.
  EXPECT_EQ(EntryColor(index), 0x7F0080u);
  // The next drawing finds the mix; the table does not grow.
  EXPECT_EQ(e.GetRenderColorIndex(lit), index);
  EXPECT_EQ(doc.colors->Count(), before + 1);

  // Highlight, and the texture-only style with a textured material.
  standard.SetDrawStyle(sdHighlighted);
  EXPECT_EQ(EntryColor(e.GetRenderColorIndex(lit)),
            TQVZCADColors::BlendColors(kBlue, 0x8080FF, 128));
  doc.selection.FangStyle = fsBlendedAndBold_OnlyBlendTextures;
  // Without a textured material this style does not mix: it returns the plain highlight entry 11,
  // as it returned 1 for a selection in the table of styles above.
  EXPECT_EQ(e.GetRenderColorIndex(lit), 11);
  AddMaterial("Brick").SetTextureEnabled(true);
  e.SetPrivateBrush("Brick");
  doc.fill_mode = 0;  // the own colour stays the palette colour outside fill mode
  EXPECT_EQ(EntryColor(e.GetRenderColorIndex(lit)),
            TQVZCADColors::BlendColors(kBlue, 0x8080FF, 128));
}

// The list's blend colour is applied after the entity's colour has been resolved, so it affects
// own and by-layer colours alike. It needs both a real colour and an intensity above 0; the end of
// the test removes each of the two in turn.
TEST_F(EntityColourTest, ListBlendColour) {
  doc.selection.FangStyle = fsFangBold;
  RecordingEntity& own = Make(eltStandard, 5);
  RecordingEntity& by_layer = Make(eltStandard, 256);
  bool lit = true;
  // Full intensity towards red: every entity draws with palette entry 1.
  standard.SetBlendColor(kRed);
  // At 255 nothing of the original colour is left, and the result equals a colour the table
  // already holds. The existing entry 1 is returned instead of a new one.
  standard.SetBlendIntensity(255);
  EXPECT_EQ(own.GetRenderColorIndex(lit), 1);
  EXPECT_EQ(by_layer.GetRenderColorIndex(lit), 1);
  // Halfway from the layer's green towards red: a new table entry.
  standard.SetBlendIntensity(128);
  EXPECT_EQ(EntryColor(by_layer.GetRenderColorIndex(lit)),
            TQVZCADColors::BlendColors(0x00FF00, kRed, 128));
  // Intensity 0 or the "no blend" colour leave the colours alone.
  standard.SetBlendIntensity(0);
  EXPECT_EQ(by_layer.GetRenderColorIndex(lit), 3);
  standard.SetBlendIntensity(255);
  standard.SetBlendColor(kNoBlendColor);
  // The intensity is still 255 here, so the kNoBlendColor value alone is enough to switch the
  // blending off.
  EXPECT_EQ(own.GetRenderColorIndex(lit), kOwn);
}

// Two additions are made independently. Being chosen adds one, and a selected or highlighted draw
// style adds one more unless the style is fsRedAndGrey or fsBlinking. A chosen, selected entity of
// width 1 thus gets 1 + 1 + 1 = 3 under fsRed_and_Bold but 2 under fsRedAndGrey. The width is a
// uint8_t, so 255 + 1 wraps to 0.
TEST(EntityLineWidth, WiderWhenChosenSelectedOrHighlighted) {
  struct Row {
    const char* name;
    TEntityListType list;
    TSelectDrawStyle draw;
    TCADFang_Style style;
    bool chosen;
    // Passed in with the draw states rather than set on the entity. It counts for block and line
    // type lists only, and together with the entity's own flag it still adds just one.
    bool parent_chosen;
    uint8_t width;
    uint8_t expected;
  };
  const Row rows[] = {
      {"plain", eltStandard, sdLayer, fsFangBold, false, false, 1, 1},
      {"chosen", eltStandard, sdLayer, fsFangBold, true, false, 1, 2},
      {"chosen, selected, red and bold", eltStandard, sdSelected, fsRed_and_Bold, true, false, 1,
       3},
      {"chosen, selected, red and grey", eltStandard, sdSelected, fsRedAndGrey, true, false, 1, 2},
      {"highlighted, blinking", eltStandard, sdHighlighted, fsBlinking, false, false, 1, 1},
      {"selected, bold", eltStandard, sdSelected, fsFangBold, false, false, 1, 2},
      {"highlighted, blended", eltStandard, sdHighlighted, fsBlendedAndBold, false, false, 2, 3},
      {"layer style, texture blend", eltStandard, sdLayer, fsBlendedAndBold_OnlyBlendTextures,
       false, false, 1, 1},
      {"block drawn chosen", eltBlock, sdLayer, fsFangBold, false, true, 1, 2},
      {"block drawn chosen, entity chosen too", eltBlock, sdLayer, fsFangBold, true, true, 1, 2},
      {"standard list ignores the parent", eltStandard, sdLayer, fsFangBold, false, true, 1, 1},
      {"dash pieces drawn chosen", eltLinetype, sdSelected, fsFangBold, false, true, 1, 3},
      {"wraps above 255", eltStandard, sdLayer, fsFangBold, true, false, 255, 0},
  };
  for (const Row& r : rows) {
    // A new document and list per row keep the style, draw style and chosen flag of one row out of
    // the next.
    FakeDocument doc;
    doc.selection.FangStyle = r.style;
    TCAD_EntityList list(&doc, r.list);
    list.SetDrawStyle(r.draw);
    auto* e = new RecordingEntity(list, "e");
    list.AddEntity(e);
    e->SetLineWidth(r.width);
    e->SetChoosed(r.chosen);
    EXPECT_EQ(list.GetEntityLineWidth(*e, {r.parent_chosen, rmAll}), r.expected) << r.name;
  }
}

// An entity's line type is found in steps: its own id, then the layer's entry if that id is
// "ByLayer", then the document's current line type if the result is "ByBlock" and the list is a
// block. A step that leads nowhere ends at the first table entry, "Continuous".
TEST(EntityLineType, EffectiveLineType) {
  FakeDocument doc;
  for (const char* name : {"Continuous", "Dashed", "ByLayer", "ByBlock", "Dotted"}) {
    // The id is the table size before the insertion, so ids equal positions: Continuous 0, Dashed
    // 1, ByLayer 2, ByBlock 3, Dotted 4. The rows and layers below rely on these numbers, so a new
    // name may only go at the end.
    doc.AddLType(static_cast<int32_t>(doc.ltype_table.size()), name);
  }
  doc.current_ltype_entry = doc.ltype_table[1].get();  // Dashed
  // The third argument is the position of the layer's line type in the table.
  doc.AddLayer(0, 7, 4);                               // Dotted
  doc.AddLayer(5, 7, 3);                               // ByBlock
  doc.AddLayer(6, 7, 17);                              // no such position
  struct Row {
    const char* name;
    TEntityListType list;
    int32_t ltype_id;
    int32_t layer;
    const char* expected;
  };
  // The longest chain is id 2 on layer 5 in a block: ByLayer leads to the layer's entry 3,
  // ByBlock, which leads to the current line type, Dashed.
  const Row rows[] = {
      {"own", eltStandard, 1, 0, "Dashed"},
      {"unknown id", eltStandard, 99, 0, "Continuous"},
      {"by layer", eltStandard, 2, 0, "Dotted"},
      {"by layer, layer missing", eltStandard, 2, 9, "Continuous"},
      {"by layer, layer names no line type", eltStandard, 2, 6, "Continuous"},
      {"by block in a block", eltBlock, 3, 0, "Dashed"},
      {"by block elsewhere", eltStandard, 3, 0, "Continuous"},
      {"by layer, the layer by block, in a block", eltBlock, 2, 5, "Dashed"},
      {"by layer, the layer by block, elsewhere", eltStandard, 2, 5, "Continuous"},
  };
  for (const Row& r : rows) {
    TCAD_EntityList list(&doc, r.list);
    auto* e = new RecordingEntity(list, "e", 3, r.layer);
    list.AddEntity(e);
    e->SetLineTypeID(r.ltype_id);
    TCAD_LType* lt = list.GetEffectiveLType(*e);
    ASSERT_NE(lt, nullptr) << r.name;
    EXPECT_EQ(lt->GetName(), r.expected) << r.name;
  }
  // Without a current line type "ByBlock" falls back to the first one; without a document
  // there is none.
  doc.current_ltype_entry = nullptr;
  TCAD_EntityList in_block(&doc, eltBlock);
  auto* e = new RecordingEntity(in_block, "e");
  in_block.AddEntity(e);
  e->SetLineTypeID(3);
  EXPECT_EQ(in_block.GetEffectiveLType(*e)->GetName(), "Continuous");
  TCAD_EntityList plain(nullptr, eltStandard);
  // Lives on the stack and is not added to the list; the lookup goes through the list it is called
  // on and needs no membership.
  RecordingEntity loose(plain, "loose");
  EXPECT_EQ(plain.GetEffectiveLType(loose), nullptr);
}

// ---- the material step, seen in the render context's state cache ----

TEST_F(EntityColourTest, MaterialChoice) {
  doc.selection.FangStyle = fsFangBold;
  TGLLibMaterial& wood = AddMaterial("Wood");
  // The two materials have different emissions, so the colour found in the state cache tells which
  // of them was applied.
  wood.GetFrontProperties().GetEmission().SetColor({0.5f, 0.25f, 0, 1});
  TGLLibMaterial block_material("Block");
  block_material.GetFrontProperties().GetEmission().SetColor({0, 0, 0.75f, 1});

  RecordingEntity& own = Make(eltStandard, 5);
  RecordingEntity& in_block = Make(eltBlock, 5);
  own.SetPrivateBrush("Wood");
  in_block.SetPrivateBrush("Wood");
  // Within a block list this material takes precedence over the entity's own brush: in_block also
  // names "Wood" but draws with block_material. The standard list is unaffected.
  block.SetBlockMaterialInfo({doc.materials.get(), &block_material});
  EXPECT_EQ(own.GetLibMaterial(), &wood);
  EXPECT_EQ(in_block.GetLibMaterial(), &block_material);

  TRenderContextInfo rci;
  own.ApplyMaterial(rci);
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Emission, (TVector4f{0.5f, 0.25f, 0, 1}));
  in_block.ApplyMaterial(rci);
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Emission, (TVector4f{0, 0, 0.75f, 1}));

  // Materials ignored: nothing is applied.
  TRenderContextInfo ignoring;
  ignoring.ignoreMaterials = true;
  own.ApplyMaterial(ignoring);
  EXPECT_EQ(ignoring.GLStates.FaceMaterial(cmFront).Emission, (TVector4f{0, 0, 0, 1}));
}

TEST_F(EntityColourTest, OwnColourLitAndSelectionColourUnlit) {
  RecordingEntity& e = Make(eltStandard, 5);
  TRenderContextInfo rci;
  doc.selection.FangStyle = fsFangBold;
  e.ApplyMaterial(rci);
  const TGLFaceMaterial& front = rci.GLStates.FaceMaterial(cmFront);
  EXPECT_EQ(front.Emission, (TVector4f{0, 0, 1, 1}));
  // These are OpenGL's default ambient and diffuse values, so the entity's colour comes from
  // emission while lights can still shade it.
  EXPECT_EQ(front.Ambient, (TVector4f{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_EQ(front.Diffuse, (TVector4f{0.8f, 0.8f, 0.8f, 1}));

  doc.selection.FangStyle = fsRedAndGrey;
  standard.SetDrawStyle(sdSelected);
  // The same context is used again, so the unlit state has to overwrite the lit one. With ambient,
  // diffuse and specular black, lights add nothing and the pure emission colour remains, on front
  // and back faces alike.
  e.ApplyMaterial(rci);
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Emission, (TVector4f{1, 0, 0, 1}));
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Ambient, (TVector4f{0, 0, 0, 1}));
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Diffuse, (TVector4f{0, 0, 0, 1}));
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmBack).Emission, (TVector4f{1, 0, 0, 1}));
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmBack).Specular, (TVector4f{0, 0, 0, 1}));
}

// A by-layer entity takes its colour from table entry 3 but its transparency from the brush: the
// blending mode comes from the material and the alpha from the material's diffuse colour.
TEST_F(EntityColourTest, TableColourTakesTheMaterialsBlendingAndAlpha) {
  doc.selection.FangStyle = fsFangBold;
  TGLLibMaterial& glass = AddMaterial("Glass");
  glass.SetBlendingMode(bmTransparency);
  glass.GetFrontProperties().GetDiffuse().SetAlpha(0.5f);
  RecordingEntity& e = Make(eltStandard, 256);  // layer colour 3
  e.SetPrivateBrush("Glass");

  TRenderContextInfo rci;
  e.ApplyMaterial(rci);
  EXPECT_TRUE(rci.GLStates.IsEnabled(stBlend));
  EXPECT_TRUE(rci.GLStates.IsEnabled(stAlphaTest));
  // The shared entry keeps the alpha; the colour stays the layer's green.
  EXPECT_FLOAT_EQ(doc.colors->GetItem(3)->GetFrontProperties().GetDiffuse().GetAlpha(), 0.5f);
  EXPECT_EQ(rci.GLStates.FaceMaterial(cmFront).Emission, (TVector4f{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(rci.GLStates.FaceMaterial(cmFront).Diffuse[3], 0.5f);

  // Blending requests ignored; an opaque material switches blending off.
  TRenderContextInfo no_blending;
  no_blending.ignoreBlendingRequests = true;
  e.ApplyMaterial(no_blending);
  EXPECT_FALSE(no_blending.GLStates.IsEnabled(stBlend));
  // Blending is still enabled in rci from the first call, so the false below shows that an opaque
  // material actively turns it off.
  glass.SetBlendingMode(bmOpaque);
  e.ApplyMaterial(rci);
  EXPECT_FALSE(rci.GLStates.IsEnabled(stBlend));
  EXPECT_FALSE(rci.GLStates.IsEnabled(stAlphaTest));
}

// A material that asks for one more drawing pass every time.
class MultiPassMaterial : public TGLLibMaterial {
 public:
  MultiPassMaterial() : TGLLibMaterial("MultiPass") {}
  // As this is the only source of true in the test, the result of UnApplyMaterial shows directly
  // whether the material was asked.
  bool UnApply(TRenderContextInfo&) override { return true; }
};

TEST_F(EntityColourTest, UnApplyAsksTheMaterialOnlyWhereItWasApplied) {
  doc.materials->Add(std::make_unique<MultiPassMaterial>());
  RecordingEntity& own = Make(eltStandard, 5);
  RecordingEntity& by_layer = Make(eltStandard, 256);
  RecordingEntity& plain = Make(eltStandard, 5);
  own.SetPrivateBrush("MultiPass");
  by_layer.SetPrivateBrush("MultiPass");
  TRenderContextInfo rci;
  doc.selection.FangStyle = fsFangBold;
  EXPECT_TRUE(own.UnApplyMaterial(rci));
  EXPECT_FALSE(by_layer.UnApplyMaterial(rci));  // a table colour in a plain style
  EXPECT_FALSE(plain.UnApplyMaterial(rci));     // no material
  doc.selection.FangStyle = fsBlendedAndBold;
  // The same by-layer entity is asked now, because a blended style applies the material along with
  // the table colour. That holds in fill mode only, as the next step shows.
  EXPECT_TRUE(by_layer.UnApplyMaterial(rci));
  doc.fill_mode = 0;
  EXPECT_FALSE(by_layer.UnApplyMaterial(rci));
  rci.ignoreMaterials = true;
  EXPECT_FALSE(own.UnApplyMaterial(rci));
}

// ---- dashed drawing ----

// A dash piece that notes whether it was drawn as chosen and its lighting switch.
class PieceEntity : public RecordingEntity {
 public:
  using RecordingEntity::RecordingEntity;
  // Records the chosen state and draws nothing, so it needs no OpenGL context.
  void BuildList(TRenderContextInfo&, const TParentDrawStates& states) override {
    drawn_chosen.push_back(states.ParentChoosed);
  }
  std::vector<bool> drawn_chosen;
};

TEST_F(EntityColourTest, DashPiecesAreCachedUntilTheEntityChanges) {
  TCAD_LType& dashed = doc.AddLType(1, "Dashed");
  RecordingEntity& e = Make(eltStandard, 256);
  TRenderContextInfo rci;
  e.RenderLineTypeEntityList(nullptr, rci, {});
  EXPECT_EQ(e.GetLineTypeEntityList(), nullptr);  // no line type: nothing built

  e.RenderLineTypeEntityList(&dashed, rci, {});
  TCAD_EntityList* pieces = e.GetLineTypeEntityList();
  ASSERT_NE(pieces, nullptr);
  EXPECT_EQ(pieces->GetListType(), eltLinetype);
  EXPECT_EQ(pieces->GetDocument(), &doc);

  // The cached pieces draw on, as chosen when the caller or the entity says so.
  auto* piece = new PieceEntity(*pieces, "dash");
  // The piece is put into the cached list by hand. If a later drawing rebuilt the list, the piece
  // would not be drawn and its record would stay short.
  pieces->AddEntity(piece);
  e.RenderLineTypeEntityList(&dashed, rci, {});
  e.RenderLineTypeEntityList(&dashed, rci, {true, rmAll});
  EXPECT_EQ(e.GetLineTypeEntityList(), pieces);
  EXPECT_EQ(piece->drawn_chosen, (std::vector<bool>{false, true}));
  // The dash pieces are one pixel wider while drawn as chosen.
  EXPECT_EQ(pieces->GetEntityLineWidth(*piece, {true, rmAll}), 2);

  // The pointers pieces and piece belong to the dropped cache and must not be used from here on,
  // which is why a new piece is added to the rebuilt list.
  e.SetChoosed(true);  // a change drops the cache
  EXPECT_EQ(e.GetLineTypeEntityList(), nullptr);
  e.RenderLineTypeEntityList(&dashed, rci, {});
  auto* again = new PieceEntity(*e.GetLineTypeEntityList(), "dash");
  e.GetLineTypeEntityList()->AddEntity(again);
  e.RenderLineTypeEntityList(&dashed, rci, {});
  // The states passed in were the defaults, so this true comes from the entity's own chosen flag.
  EXPECT_EQ(again->drawn_chosen, (std::vector<bool>{true}));
  e.SetLineWidth(3);
  EXPECT_EQ(e.GetLineTypeEntityList(), nullptr);
}

}  // namespace
}  // namespace cad
