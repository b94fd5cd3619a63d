/*
 * Exercises the entity base class without an OpenGL context: setter notifications, the cached
 * matrix and extents, colour reference counts, hit tests, copying and the drawing passes. FakeList
 * plays the owner an entity asks for colours, materials and layer visibility, and its public
 * fields let a test steer the answers or count change calls. BoxEntity adds a box that can be
 * measured and counts its rebuilds and draws. A test typically builds a fresh list and entity,
 * changes one thing and reads the counters back. The list has to be declared before the entity,
 * because the entity still reaches its owner while being destroyed.
 */
#include "cad/entities/cad_entity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "platform/exception.h"

namespace cad {
namespace {

// A list standing in for the entity list and its document.
class FakeList : public EntityOwner {
 public:
  TQVZCADColors* ColorLibrary() const override { return colors.get(); }
  TGLMaterialLibrary* MaterialLibrary() const override { return materials.get(); }
  bool HasCurrentView() const override { return has_view; }
  int32_t Fillmode() const override { return fillmode; }
  bool IsLayerVisible(int32_t LayerID) const override {
    // Thrown before the map is read, so that a failing lookup can be told apart from a layer that
    // is simply absent: the entity treats the first as visible and the second as hidden.
    if (layer_lookup_fails) throw std::runtime_error("layer table gone");
    auto it = layers.find(LayerID);
    // An id missing from the map counts as hidden, the same answer as a layer stored with false.
    return it != layers.end() && it->second;
  }
  bool IsStandardList() const override { return true; }
  TGLLibMaterial* BlockLibMaterial() const override { return block_material; }
  uint8_t GetEntityLineWidth(const TCAD_Entity& e, const TParentDrawStates&) const override {
    return e.GetLineWidth();
  }
  TEntityListType GetListType() const override { return eltStandard; }
  TSelectDrawStyle GetDrawStyle() const override { return sdLayer; }
  int32_t GetBlockColInx() const override { return 0; }
  TColor GetBlendColor() const override { return kNoBlendColor; }
  uint8_t GetBlendIntensity() const override { return 0; }
  std::optional<int32_t> LayerColIndex(int32_t) const override { return std::nullopt; }
  SelectionDrawSettings GetSelectionDrawSettings() const override {
    return {.FangStyle = fsFangBold};
  }
  TNotifyEvent EntityChangeHandler() override {
    // The handler captures this list, so the list must outlive any entity holding it. It counts
    // calls whoever the sender is.
    return [this](TObject*) { ++changes; };
  }

  std::unique_ptr<TQVZCADColors> colors = std::make_unique<TQVZCADColors>();
  std::unique_ptr<TGLMaterialLibrary> materials = std::make_unique<TGLMaterialLibrary>();
  bool has_view = true;
  int32_t fillmode = 0;
  // Layer 0 is the visible one a BoxEntity starts on, layer 1 exists but is hidden, and other ids
  // are unknown.
  std::map<int32_t, bool> layers{{0, true}, {1, false}};
  bool layer_lookup_fails = false;
  // Borrowed, not owned. While it is null the entity's own material decides; once set, it is
  // returned ahead of that.
  TGLLibMaterial* block_material = nullptr;
  int changes = 0;
};

// A box of fixed OCS corners (0, 0, 0) .. (2, 1, 3), measured through the OCS matrix.
class BoxEntity : public TCAD_Entity {
 public:
  BoxEntity(FakeList& list, uint8_t kind = 3, int16_t col = 0, double lts = 1)
      : TCAD_Entity(1, lts, true, ZAxis3D, col, 0, 0, 0, &list, kind, "1A") {
    // Attached after the base constructor has run, so nothing that happens during construction is
    // counted in the list's changes.
    SetOnChange(list.EntityChangeHandler());
  }
  const char* ClassName() const override { return "BoxEntity"; }

  // Maps two opposite corners to world coordinates and widens the stored extents around them. It
  // only widens, so it relies on starting from an emptied box. Two corners are enough while the
  // matrix maps axes onto axes, as the extrusions used with this box do; a tilted one would need
  // all eight.
  void RebuildExtents() override {
    ++rebuilds;
    // Leaving the dirty flag set plays an entity that cannot be measured, for which
    // Max_Min_Extents returns false.
    if (keep_dirty) return;
    const Matrix m = *GetOCS_WCS();
    for (const TPoint3D& c : {TPoint3D{0, 0, 0}, TPoint3D{2, 1, 3}}) {
      const TPoint3D w = TransformPoint3D(c, m);
      FMaxExtent = {std::max(FMaxExtent.x, w.x), std::max(FMaxExtent.y, w.y),
                    std::max(FMaxExtent.z, w.z)};
      FMinExtent = {std::min(FMinExtent.x, w.x), std::min(FMinExtent.y, w.y),
                    std::min(FMinExtent.z, w.z)};
    }
    // Cleared last, when both corners are in. While this flag is set, Max_Min_Extents reports no
    // result and a later call measures again.
    FEntityOptions.Exclude(eoExtentsDirty);
  }
  int32_t SortOrder() override { return 7; }
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override { ++builds; }

  int rebuilds = 0;
  int builds = 0;
  bool keep_dirty = false;
};

// Overrides nothing abstract.
class BareEntity : public TCAD_Entity {
 public:
  // The base class can be instantiated as it is: its unimplemented operations are ordinary virtual
  // methods that throw when called. No change handler is attached here.
  explicit BareEntity(FakeList& list)
      : TCAD_Entity(1, 1, true, ZAxis3D, 0, 0, 0, 0, &list, 3, "") {}
};

TEST(TCAD_Entity, CreateStoresItsArguments) {
  FakeList list;
  BoxEntity e(list, 3, 0, 0);
  EXPECT_EQ(e.GetLineTypeScale(), 1);  // 0 becomes 1
  EXPECT_EQ(e.GetEntityKind(), 3);
  EXPECT_EQ(e.GetEntityhandle(), "1A");
  EXPECT_EQ(e.GetStacks(), 1);
  EXPECT_EQ(e.GetEntityGLColor(), nullptr);  // colour index 0: no entry
  // Both caches start dirty, so the first read of the extents or the matrix has to compute them.
  EXPECT_TRUE(e.GetEntityOptions().Contains(eoExtentsDirty));
  EXPECT_TRUE(e.GetEntityOptions().Contains(eoOCSWCSDirty));
  // Direct drawing is the starting style, which is why the display list test further down has to
  // clear it first.
  EXPECT_TRUE(e.GetObjectStyle().Contains(osDirectDraw));
  EXPECT_EQ(list.changes, 0);

  // The extrusion is stored as given.
  TCAD_Entity raw(1, 2, true, {0, 0, 5}, 3, 0, 0, 0, &list, 3, "");
  // SetExtrusion would have shortened this vector to length 1; the constructor keeps the 5.
  EXPECT_EQ(raw.GetExtrusion().z, 5);
  EXPECT_EQ(raw.GetEntityGLColor(), list.colors->GetItem(3));
  // Constructing with index 3 takes one reference on that entry, whereas index 0 above left the
  // entity with no entry at all.
  EXPECT_EQ(list.colors->GetItem(3)->RefCount(), 1);
}

TEST(TCAD_Entity, ColourEntryFollowsTheColourIndex) {
  FakeList list;
  auto e = std::make_unique<BoxEntity>(list);
  e->SetColIndex(5);
  EXPECT_EQ(e->GetEntityGLColor(), list.colors->GetItem(5));
  EXPECT_EQ(list.colors->GetItem(5)->RefCount(), 1);
  e->SetColIndex(0);
  EXPECT_EQ(list.colors->GetItem(5)->RefCount(), 0);
  // Setting index 0 later does take entry 0, unlike constructing with it. The old entry 5 was
  // given back in the same call, so its count went from 1 to 0.
  EXPECT_EQ(list.colors->GetItem(0)->RefCount(), 1);
  e.reset();  // given back while the document has a view
  EXPECT_EQ(list.colors->GetItem(0)->RefCount(), 0);

  // Switched off before the entity is made, yet the constructor still takes its reference on entry
  // 4. Only the release in the destructor depends on the view.
  list.has_view = false;
  e = std::make_unique<BoxEntity>(list, 3, 4);
  e.reset();
  EXPECT_EQ(list.colors->GetItem(4)->RefCount(), 1);  // kept without a view
}

TEST(TCAD_Entity, WhichSettersFireOnChange) {
  // on_change counts calls that reach the list's handler, on_data_change those that reach the
  // entity's own. Some setters fire both, some only the data event, and Move_ and EnableLightning
  // only the first. Several setters stay silent when the value is the same, but SetChoosed fires
  // even then.
  struct Row {
    const char* name;
    void (*set)(BoxEntity&);
    int on_change;
    int on_data_change;
  };
  const Row rows[] = {
      {"Choosed, unchanged", [](BoxEntity& e) { e.SetChoosed(false); }, 1, 1},
      {"Choosed", [](BoxEntity& e) { e.SetChoosed(true); }, 1, 1},
      {"LineWidth", [](BoxEntity& e) { e.SetLineWidth(4); }, 0, 1},
      {"ColIndex", [](BoxEntity& e) { e.SetColIndex(9); }, 0, 1},
      {"PrivateBrush", [](BoxEntity& e) { e.SetPrivateBrush("Steel"); }, 0, 1},
      {"LayerID", [](BoxEntity& e) { e.SetLayerID(7); }, 1, 1},
      {"LayerID, unchanged", [](BoxEntity& e) { e.SetLayerID(0); }, 0, 0},
      {"LineTypeID", [](BoxEntity& e) { e.SetLineTypeID(3); }, 1, 1},
      {"OCFlag", [](BoxEntity& e) { e.SetOCFlag(8); }, 1, 1},
      {"Visibility", [](BoxEntity& e) { e.SetVisibility(false); }, 1, 1},
      {"Entityhandle, unchanged", [](BoxEntity& e) { e.SetEntityhandle("1A"); }, 0, 0},
      {"Entityhandle", [](BoxEntity& e) { e.SetEntityhandle("1a"); }, 1, 1},
      {"Thickness", [](BoxEntity& e) { e.SetThickness(2); }, 1, 1},
      {"Thickness NaN twice",
       [](BoxEntity& e) {
         // NaN compares unequal to itself, so the second call is not recognised as unchanged and
         // notifies again: 2 and 2.
         e.SetThickness(std::nan(""));
         e.SetThickness(std::nan(""));
       },
       2, 2},
      {"LineTypeScale, unchanged", [](BoxEntity& e) { e.SetLineTypeScale(1); }, 0, 0},
      {"Stacks 0 is 1, unchanged", [](BoxEntity& e) { e.SetStacks(0); }, 0, 0},
      {"Stacks", [](BoxEntity& e) { e.SetStacks(3); }, 1, 1},
      {"Move_",
       [](BoxEntity& e) {
         // A move reaches the list but is not reported as a data change.
         e.Move_({1, 0, 0});
       },
       1, 0},
      {"EnableLightning", [](BoxEntity& e) { e.EnableLightning(false); }, 1, 0},
  };
  for (const Row& r : rows) {
    // A new list and box for each row keep the counters at zero and stop one row's changes from
    // hiding another's.
    FakeList list;
    BoxEntity e(list);
    int data_changes = 0;
    e.SetOnDataChange([&](TObject* sender) {
      EXPECT_EQ(sender, &e);
      ++data_changes;
    });
    r.set(e);
    EXPECT_EQ(list.changes, r.on_change) << r.name;
    EXPECT_EQ(data_changes, r.on_data_change) << r.name;
  }
}

TEST(TCAD_Entity, ChoosedIsBit9OfOCFlag) {
  FakeList list;
  BoxEntity e(list);
  e.SetOCFlag(1);
  e.SetChoosed(true);
  // 1 plus bit 9 (0x200) gives 0x201: choosing the entity must leave the other flag bits as they
  // were, and unchoosing brings back the plain 1.
  EXPECT_EQ(e.GetOCFlag(), 0x201);
  EXPECT_TRUE(e.GetChoosed());
  e.SetChoosed(false);
  EXPECT_EQ(e.GetOCFlag(), 1);
}

TEST(TCAD_Entity, NotifyChangeMarksCachesDirty) {
  FakeList list;
  BoxEntity e(list);
  // The maximum starts at the lowest point and the minimum at the highest, an inverted box,
  // because the call only raises the one and lowers the other.
  TPoint3D hi = MinPoint3D, lo = MaxPoint3D;
  // Measuring first cleans both caches. Without it the flags would still be set from construction
  // and the checks after NotifyChange would prove nothing.
  ASSERT_TRUE(e.Max_Min_Extents(hi, lo));
  EXPECT_FALSE(e.GetEntityOptions().Contains(eoExtentsDirty));
  EXPECT_FALSE(e.GetEntityOptions().Contains(eoOCSWCSDirty));
  // A material sender does not fire OnChange but still marks the caches dirty.
  TGLLibMaterial material("m");
  e.NotifyChange(&material);
  EXPECT_EQ(list.changes, 0);
  EXPECT_TRUE(e.GetEntityOptions().Contains(eoExtentsDirty));
  EXPECT_TRUE(e.GetEntityOptions().Contains(eoOCSWCSDirty));
}

TEST(TCAD_Entity, ExtrusionSetter) {
  FakeList list;
  BoxEntity e(list);
  e.SetExtrusion({0, 0, 2});
  // The setter stores a unit vector: (0, 0, 2) becomes (0, 0, 1).
  EXPECT_EQ(e.GetExtrusion().z, 1);
  // Counted as a change although the stored result equals the starting direction, so the
  // comparison uses the vector as it was passed in, before it is shortened.
  EXPECT_EQ(list.changes, 1);
  const Matrix m = *e.GetOCS_WCS();
  for (int i = 0; i < 4; ++i) {
    // Compared without a tolerance: an extrusion along world z has to give the exact identity, not
    // a nearly equal matrix.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(m.val[i][j], IdentityMatrix.val[i][j]);
  }
  e.SetExtrusion({0, 0, 1 + 1e-11});  // within 1e-10: nothing
  EXPECT_EQ(list.changes, 1);
  EXPECT_EQ(e.GetExtrusion().z, 1);
}

TEST(TCAD_Entity, OcsMatrixMapsObjectToWorld) {
  struct Row {
    uint8_t kind;
    TPoint3D extrusion, ocs_point, world;
  };
  const Row rows[] = {
      // Ax = (-1, 0, 0), Ay = (0, 1, 0): (1, 2, 3) -> -1 Ax... = (-1, 2, -3)
      {3, {0, 0, -1}, {1, 2, 3}, {-1, 2, -3}},
      // N = +X: Ax = (0, 1, 0), Ay = (0, 0, 1): (a, b, c) -> (c, a, b)
      {3, {1, 0, 0}, {1, 2, 3}, {3, 1, 2}},
      // a line keeps the identity whatever its extrusion
      {entity_kind::kLine, {1, 0, 0}, {1, 2, 3}, {1, 2, 3}},
      // a point rebuilds its matrix about world z
      {entity_kind::kPoint, {1, 0, 0}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Row& r : rows) {
    FakeList list;
    BoxEntity e(list, r.kind);
    e.SetExtrusion(r.extrusion);
    e.NotifyChange(&e);  // the next read rebuilds the matrix
    const TPoint3D w = TransformPoint3D(r.ocs_point, *e.GetOCS_WCS());
    EXPECT_NEAR(w.x, r.world.x, 1e-12) << int{r.kind};
    EXPECT_NEAR(w.y, r.world.y, 1e-12) << int{r.kind};
    EXPECT_NEAR(w.z, r.world.z, 1e-12) << int{r.kind};
  }
}

TEST(TCAD_Entity, ReadingTheMatrixMarksTheExtentsDirty) {
  FakeList list;
  BoxEntity e(list);
  TPoint3D hi = MinPoint3D, lo = MaxPoint3D;
  ASSERT_TRUE(e.Max_Min_Extents(hi, lo));
  // The ordinary path first: after a change, measuring leaves both flags clean, which gives the
  // second half a known start.
  e.NotifyChange(&e);
  e.Max_Min_Extents(hi, lo);
  ASSERT_FALSE(e.GetEntityOptions().Contains(eoExtentsDirty));
  ASSERT_FALSE(e.GetEntityOptions().Contains(eoOCSWCSDirty));
  // Both flags are set again, but now only the matrix is read. That clears the matrix flag and
  // leaves the extents flag set, so the box is still measured anew at the next request.
  e.NotifyChange(&e);
  (void)e.GetOCS_WCS();
  EXPECT_FALSE(e.GetEntityOptions().Contains(eoOCSWCSDirty));
  EXPECT_TRUE(e.GetEntityOptions().Contains(eoExtentsDirty));
}

TEST(TCAD_Entity, MaxMinExtents) {
  FakeList list;
  BoxEntity e(list);
  e.SetExtrusion({0, 0, -1});  // box (0, 0, 0) .. (2, 1, 3) becomes (-2, 0, -3) .. (0, 1, 0)
  // The start values mix both cases. 0.5 already lies above the box's largest x of 0 and stays,
  // while y = -1 is raised to 1. For the minimum, x = -1 is lowered to -2, while z = -10 is
  // already below -3 and stays.
  TPoint3D hi{0.5, -1, -1}, lo{-1, 0.5, -10};
  ASSERT_TRUE(e.Max_Min_Extents(hi, lo));
  EXPECT_EQ(hi.x, 0.5);  // only raised
  EXPECT_EQ(hi.y, 1);
  EXPECT_EQ(hi.z, 0);
  EXPECT_EQ(lo.x, -2);  // only lowered
  EXPECT_EQ(lo.y, 0);
  EXPECT_EQ(lo.z, -10);
  // Remembered so that the next call can be shown to answer from the stored extents without
  // another RebuildExtents.
  const int rebuilds = e.rebuilds;
  ASSERT_TRUE(e.Max_Min_Extents(hi, lo));
  EXPECT_EQ(e.rebuilds, rebuilds);  // cached
}

TEST(TCAD_Entity, MaxMinExtentsOfHiddenOrUnmeasuredEntities) {
  struct Row {
    const char* name;
    void (*prepare)(FakeList&, BoxEntity&);
    bool result;
  };
  // Layer 1 is in the map as hidden and 99 is not in it; both give false. The exception from a
  // failing lookup must not reach the caller, and the entity is then measured as usual.
  const Row rows[] = {
      {"invisible entity", [](FakeList&, BoxEntity& e) { e.SetVisibility(false); }, false},
      {"invisible layer", [](FakeList&, BoxEntity& e) { e.SetLayerID(1); }, false},
      {"unknown layer", [](FakeList&, BoxEntity& e) { e.SetLayerID(99); }, false},
      {"failing layer lookup counts as visible",
       [](FakeList& l, BoxEntity&) { l.layer_lookup_fails = true; }, true},
      {"extents that stay dirty", [](FakeList&, BoxEntity& e) { e.keep_dirty = true; }, false},
  };
  for (const Row& r : rows) {
    FakeList list;
    BoxEntity e(list);
    r.prepare(list, e);
    // The minimum of 8 lies above the whole box, so measuring would pull it down to 0. On a false
    // result both points must come back as they were.
    TPoint3D hi{7, 7, 7}, lo{8, 8, 8};
    EXPECT_EQ(e.Max_Min_Extents(hi, lo), r.result) << r.name;
    if (!r.result) {
      EXPECT_EQ(hi.x, 7) << r.name;
      EXPECT_EQ(lo.z, 8) << r.name;
    }
  }
}

TEST(TCAD_Entity, CheckClosestVertex) {
  // best is the squared distance of the hit found so far; distance is what the result must hold
  // afterwards.
  struct Row {
    platform::TPoint own, search;
    double best;
    bool taken;
    double distance;
  };
  // The squared pixel distance must be strictly smaller than the best to be taken. For (10, 10)
  // and (7, 14) the differences are -3 and 4, so 9 + 16 = 25 beats 100. In the last row 5e9 does
  // not beat 1e9 and the old value stays.
  const Row rows[] = {
      {{0, 0}, {3, 4}, 25, false, 25},  // equal distance: the earlier hit stays
      {{0, 0}, {3, 4}, 26, true, 25},   // 9 + 16
      {{10, 10}, {7, 14}, 100, true, 25},
      // 50000^2 + 50000^2 = 5e9 does not fit 32 bits
      {{0, 0}, {50000, 50000}, 1e10, true, 5e9},
      {{0, 0}, {50000, 50000}, 1e9, false, 1e9},
  };
  for (const Row& r : rows) {
    TFangResult result;
    result.SquareDistance = r.best;
    EXPECT_EQ(TCAD_Entity::Check_closest_vertex(r.own, r.search, result, 4, {1, 2, 3}), r.taken);
    EXPECT_EQ(result.SquareDistance, r.distance);
    // The flag is written only together with a hit; otherwise it keeps its initial 0.
    EXPECT_EQ(result.OsModeFlag, r.taken ? 4 : 0);
  }
}

TEST(TCAD_Entity, NormalizeAngle) {
  // One turn is added to a negative angle: -pi/2 + 2 pi = 3 pi/2.
  EXPECT_NEAR(TCAD_Entity::NormalizeAngle(-std::numbers::pi / 2), 3 * std::numbers::pi / 2, 1e-15);
  // The range includes 0 but not a full turn, so exactly 2 pi wraps to 0.
  EXPECT_EQ(TCAD_Entity::NormalizeAngle(2 * std::numbers::pi), 0);
  // Several turns are removed in one call: 5 pi - 4 pi = pi.
  EXPECT_NEAR(TCAD_Entity::NormalizeAngle(5 * std::numbers::pi), std::numbers::pi, 1e-14);
  // At this size subtracting 2 pi leaves a double unchanged, so repeated subtraction would never
  // finish. Only the range is checked, because neighbouring doubles here are far more than one
  // turn apart.
  const double far = TCAD_Entity::NormalizeAngle(1e300);  // ends, inside one turn
  EXPECT_GE(far, 0);
  EXPECT_LT(far, 2 * std::numbers::pi);
}

TEST(TCAD_Entity, PointInsideProjectedExtents) {
  FakeList list;
  BoxEntity e(list);  // extents (0, 0, 0) .. (2, 1, 3)
  TPoint3D hi = MinPoint3D, lo = MaxPoint3D;
  ASSERT_TRUE(e.Max_Min_Extents(hi, lo));
  TFangContextInfo fci;
  // Pixels are world x and y times 10; z is dropped.
  fci.map_fn = [](const TPoint3D& p, pMatrix) {
    // The box from (0, 0) to (2, 1) therefore covers pixels 0 to 20 across and 0 to 10 down the
    // other axis.
    return platform::TPoint{static_cast<int32_t>(p.x * 10), static_cast<int32_t>(p.y * 10)};
  };
  struct Row {
    platform::TPoint pixel;
    bool inside;
  };
  // The border counts as inside: (20, 10) is the projected maximum corner and (0, 7) lies on the
  // left edge. (21, 5) and (5, -1) miss by a single pixel.
  const Row rows[] = {
      {{10, 5}, true}, {{20, 10}, true}, {{0, 7}, true}, {{21, 5}, false}, {{5, -1}, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(e.Is_Point_Inside_Object3D(r.pixel, fci), r.inside) << r.pixel.X << "," << r.pixel.Y;
  }
}

TEST(TCAD_Entity, AbstractOperationsRaise) {
  FakeList list;
  BareEntity e(list);
  TFangContextInfo fci;
  TFangResult result;
  EXPECT_THROW((void)e.SortOrder(), EAbstractError);
  EXPECT_THROW(e.RebuildExtents(), EAbstractError);
  EXPECT_THROW(e.ClosestVertex({}, fci, result), EAbstractError);
  EXPECT_THROW(e.IsTouchRect3D(fci, {}, {}), EAbstractError);
  EXPECT_THROW(e.IsInsideRect3D(fci, {}, {}), EAbstractError);
  // This operation has a base answer, false, so a class without its own version can still be
  // asked.
  EXPECT_FALSE(e.IsIntersection({}, 0, fci, result));
}

TEST(TCAD_Entity, AssignCopiesTheSharedData) {
  FakeList list;
  list.materials->Add(std::make_unique<TGLLibMaterial>("Steel"));
  BoxEntity source(list, 3, 5, 2.5);
  source.SetLayerID(7);
  source.SetLineTypeID(4);
  source.SetThickness(1.5);
  source.SetPrivateBrush("Steel");
  source.SetLineWidth(3);
  source.SetEntityhandle("FF");
  source.SetChoosed(true);
  BoxEntity target(list, 4);
  // Source and target share one list, so the setters above were counted too. After the reset only
  // Assign's own notification remains, a single one however many fields it copies.
  list.changes = 0;
  target.Assign(&source);
  EXPECT_EQ(target.GetLineTypeScale(), 2.5);
  EXPECT_EQ(target.GetColIndex(), 5);
  // One reference belongs to the source and one to the target. Copying the pointer without
  // counting would leave 1 here, and the two destructors would then release more than was taken.
  EXPECT_EQ(list.colors->GetItem(5)->RefCount(), 2);  // through the setter
  EXPECT_EQ(target.GetLayerID(), 7);
  EXPECT_EQ(target.GetLineTypeID(), 4);
  EXPECT_EQ(target.GetThickness(), 1.5);
  EXPECT_EQ(target.GetMaterialInfo().LibMaterial, list.materials->LibMaterialByName("Steel"));
  EXPECT_TRUE(target.GetChoosed());
  // Not copied:
  EXPECT_EQ(target.GetEntityKind(), 4);
  EXPECT_EQ(target.GetLineWidth(), 1);
  EXPECT_EQ(target.GetEntityhandle(), "1A");
  EXPECT_EQ(list.changes, 1);
  // From an unrelated class: the assignment fails.
  TGLQVZColor color(nullptr);
  EXPECT_THROW(target.Assign(&color), platform::EConvertError);
}

TEST(TCAD_Entity, ParentEntityListTakesTheNewListsHandler) {
  FakeList first, second;
  BoxEntity e(first);
  e.SetParentEntityList(&second);
  EXPECT_EQ(second.changes, 1);  // the change itself already reaches the new list
  e.SetLayerID(5);
  EXPECT_EQ(second.changes, 2);
  // The old list hears neither the switch itself nor the later layer change.
  EXPECT_EQ(first.changes, 0);
}

TEST(TCAD_Entity, BlendedMaterial) {
  struct Row {
    TBlendingMode mode;
    float alpha;
    bool blended;
  };
  // With bmTransparency an alpha of 0.5 blends and a full 1 does not, while bmOpaque stays
  // unblended even at 0.5.
  const Row rows[] = {{bmTransparency, 0.5f, true},
                      {bmTransparency, 1, false},
                      {bmOpaque, 0.5f, false},
                      {bmAdditive, 0.25f, true}};
  for (const Row& r : rows) {
    FakeList list;
    // The library takes ownership and returns a plain pointer, which the test may use only as long
    // as the list lives.
    TGLLibMaterial* m = list.materials->Add(std::make_unique<TGLLibMaterial>("Glass"));
    m->SetBlendingMode(r.mode);
    m->GetFrontProperties().GetDiffuse().SetAlpha(r.alpha);
    BoxEntity e(list);
    EXPECT_FALSE(e.IsBlended());  // no material yet
    // Links the entity by name to the library material added above.
    e.SetPrivateBrush("Glass");
    EXPECT_EQ(e.IsBlended(), r.blended);
  }
  // A block list's material comes first.
  FakeList list;
  TGLLibMaterial block("Block");
  block.SetBlendingMode(bmTransparency);
  block.GetFrontProperties().GetDiffuse().SetAlpha(0.1f);
  list.block_material = &block;
  BoxEntity e(list);
  EXPECT_EQ(e.GetLibMaterial(), &block);
  EXPECT_TRUE(e.IsBlended());
}

// Without a current OpenGL context every GL call does nothing and no list name is given out;
// the drawing logic runs all the same.
class TwoPassMaterial : public TGLLibMaterial {
 public:
  TwoPassMaterial() : TGLLibMaterial("TwoPass") {}
  // True asks for another pass. The first call compares 1 < 2 and asks for one, the second
  // compares 2 < 2 and ends the drawing.
  bool UnApply(TRenderContextInfo&) override { return ++unapplies < 2; }
  int unapplies = 0;
};

TEST(TCAD_Entity, MaterialAskingForAnotherPassDrawsTwice) {
  FakeList list;
  TwoPassMaterial* m =
      static_cast<TwoPassMaterial*>(list.materials->Add(std::make_unique<TwoPassMaterial>()));
  BoxEntity e(list);
  e.SetPrivateBrush("TwoPass");
  TRenderContextInfo rci;
  e.Render(rci, {});
  // BuildList runs once per pass, each followed by UnApply: build, true, build, false.
  EXPECT_EQ(e.builds, 2);
  EXPECT_EQ(m->unapplies, 2);
  // The drawing must not leave blending or the alpha test switched on for whatever is drawn next.
  EXPECT_FALSE(rci.GLStates.IsEnabled(stBlend));
  EXPECT_FALSE(rci.GLStates.IsEnabled(stAlphaTest));
}

// A drawing that fails takes its material back before the failure goes on.
TEST(TCAD_Entity, AFailingDrawingTakesItsMaterialBack) {
  struct FailingBox : BoxEntity {
    using BoxEntity::BoxEntity;
    void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {
      throw std::runtime_error("broken");
    }
  };
  FakeList list;
  auto* m = static_cast<TwoPassMaterial*>(list.materials->Add(std::make_unique<TwoPassMaterial>()));
  FailingBox e(list);
  e.SetPrivateBrush("TwoPass");
  TRenderContextInfo rci;
  EXPECT_THROW(e.Render(rci, {}), std::runtime_error);
  // The first UnApply answers true, but after a failure that request is ignored: no second pass
  // starts and the count stays at 1.
  EXPECT_EQ(m->unapplies, 1);
}

TEST(TGLQVZSceneObject, DisplayListPathNeedsAListName) {
  FakeList list;
  BoxEntity e(list);
  // An empty style drops osDirectDraw, so the object goes through a display list, which needs a
  // name from OpenGL.
  e.SetObjectStyle({});
  TRenderContextInfo rci;
  try {
    (void)e.GetHandle(rci);
    FAIL() << "no context, no list name";
  } catch (const platform::EAssertionFailed& error) {
    // rfind with start position 0 can match only at the very beginning, so this tests the opening
    // of the message and ignores what follows.
    EXPECT_EQ(std::string(error.what()).rfind("Handle=0 for BoxEntity", 0), 0u) << error.what();
  }
  // The missing name is noticed before any drawing code runs.
  EXPECT_EQ(e.builds, 0);
}

TEST(TGLQVZSceneObject, AssignAndStructureChanged) {
  FakeList list;
  BoxEntity a(list), b(list);
  // The qualified name switches off virtual dispatch, so only the scene object's part of Assign
  // runs.
  b.TGLQVZSceneObject::Assign(&a);
  EXPECT_EQ(b.GetChanges(), TObjectChanges{ocStructure});
  // Direct-drawn objects keep ocStructure set, so StructureChanged notifies no one.
  b.StructureChanged();
  EXPECT_EQ(list.changes, 0);
}

TEST(TGLQVZBaseRootClass, RenderHandsOverAndAssignCopiesLightsReversed) {
  TGLQVZBaseRootClass source;
  int renders = 0;
  // Adding 1 for the object itself and 10 otherwise lets one total tell the calls apart: one of
  // each gives 11.
  source.SetOnRender([&](TRenderContextInfo&, bool self, bool) { renders += self ? 1 : 10; });
  TGLLightSource first;
  first.SpotExponent = 1;
  TGLLightSource second;
  second.SpotExponent = 2;
  source.AddLight(first);
  source.AddLight(second);
  Matrix m = TMatrixUtils::TranslateMatrix({1, 2, 3});
  // An entry outside the translation row, so that ResetMatrix has something to clear later.
  m.val[0][1] = 0.5;
  source.SetMatrix(m);

  TGLQVZBaseRootClass copy;
  copy.Assign(&source);
  ASSERT_EQ(copy.LightCount(), 2);
  // The exponents serve as marks for the two lights: added as 1, 2 and found in the copy as 2, 1.
  EXPECT_EQ(copy.GetLight(0).SpotExponent, 2);
  EXPECT_EQ(copy.GetLight(1).SpotExponent, 1);
  // The translation sits in the last row, so val[3][2] is the z offset of 3.
  EXPECT_EQ(copy.GetMatrix().val[3][2], 3);

  TRenderContextInfo rci;
  // The copy never had a handler set directly; these calls arrive at the lambda given to the
  // source.
  copy.DoRender(rci, true, true);
  copy.DoRender(rci, false, true);
  EXPECT_EQ(renders, 11);

  copy.ResetMatrix();  // rotation gone, position kept
  EXPECT_EQ(copy.GetMatrix().val[0][1], 0);
  EXPECT_EQ(copy.GetMatrix().val[3][1], 2);
}

}  // namespace
}  // namespace cad
