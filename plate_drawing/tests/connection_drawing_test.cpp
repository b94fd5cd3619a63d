// The plate drawing's document after a rebuild: the object tree every part of the program
// recognises the drawing by, the rebuild itself, the concrete box, the plate and the anchors,
// the lights and the axes, and the camera's projection switch.

#include "plate_drawing/connection_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/texts/text_entity.h"
#include "plate_drawing/axes_and_lights.h"
#include "plate_drawing/concrete_extents.h"
#include "plate_drawing/tests/plate_drawing_fixture.h"

namespace plate_drawing {
namespace {

using test_support::PlateDrawingTest;

// One line per node of the tree: depth, name, sort order, catch flag and entity count.
std::vector<std::string> Outline(const cad::TUniversalCADList& List, int Depth = 0) {
  std::vector<std::string> lines;
  for (int32_t i = 0; i < List.Count(); ++i) {
    const cad::TUniversalCADObject& node = *List.Get(i);
    // A node without an entity list counts as 0 entities, so it reads the same as one whose list
    // is empty.
    lines.push_back(std::string(static_cast<size_t>(Depth) * 2, ' ') + node.GetName() + " " +
                    std::to_string(node.GetSortOrder()) + (node.GetShellFang() ? " T" : " F") +
                    " " + std::to_string(node.GetEntities() ? node.GetEntities()->Count() : 0));
    if (node.GetChildList() != nullptr) {
      // Children follow directly after their parent, two spaces further in. Two outlines are
      // therefore equal only if nesting and order agree as well as names, numbers and flags.
      for (std::string& line : Outline(*node.GetChildList(), Depth + 1)) lines.push_back(line);
    }
  }
  return lines;
}

// The group a construction lies in.
std::string GroupOf(const cad::TUniversalCADObject& Construction) {
  // Climbs from the construction to the list that holds it and on to that list's owner. The
  // construction must already hang in a tree, as the pointers are not checked.
  return Construction.GetParentList()->GetParentObject()->GetName();
}

TEST_F(PlateDrawingTest, EveryConstructionCarriesItsGroupSortOrderAndCatchFlag) {
  drawing_->Init();
  struct Row {
    const char* group;
    std::string construction;
    int32_t sort_order;
    bool shell_fang;
  };
  // The anchors share one sort order and differ only by name, whereas the four concrete sides have
  // a number apiece. The rows with sort order 0 are also the ones with the catch flag off: lights,
  // axes and the concrete deck.
  const Row rows[] = {
      {"Licht", "Licht1", 0, false},          {"Duebel", "katDuebel 1", 10011, true},
      {"Duebel", "katDuebel 4", 10011, true}, {"Anschluss", "katAnschlussprofil", 10028, true},
      {"Koordinatensystem", "x", 0, false},   {"Koordinatensystem", "y", 0, false},
      {"Koordinatensystem", "z", 0, false},   {"Beton", "text 190001", 10007, true},
      {"Beton", "text 190003", 10008, true},  {"Beton", "text 190004", 10009, true},
      {"Beton", "text 190002", 10010, true},  {"Beton", "Beton_decke", 0, false},
      {"Ankerplatte", "AP", 10023, true},
  };
  for (const Row& r : rows) {
    const cad::TUniversalCADObject& node = Node(r.construction);
    EXPECT_EQ(GroupOf(node), r.group) << r.construction;
    EXPECT_EQ(node.GetSortOrder(), r.sort_order) << r.construction;
    EXPECT_EQ(node.GetShellFang(), r.shell_fang) << r.construction;
  }
  // The fixture starts with four anchors, so a fifth construction would mean that the loop over
  // the anchors ran too far.
  EXPECT_EQ(FindNode(document(), "katDuebel 5"), nullptr);
  // The groups in the order the rebuild draws them, after the standard one.
  const cad::TUniversalCADList& groups = *document().GetCurrentFloor()->GetChildList();
  std::vector<std::string> names;
  for (int32_t i = 0; i < groups.Count(); ++i) names.push_back(groups.Get(i)->GetName());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Standard", "Licht", "Duebel", "Anschluss", "Lasten",
                                      "Massketten", "Koordinatensystem", "Beton", "Ankerplatte"}));
}

TEST_F(PlateDrawingTest, ARebuildDrawsTheSameTreeAndDropsTheSelection) {
  drawing_->Init();
  const std::vector<std::string> first = Outline(*document().Floors);
  // Something has to be selected first, otherwise the empty selection after the rebuild would
  // prove nothing.
  document().Fang->SelectedConstr->NewItem(Node("AP").GetID());
  drawing_->UpdateGrafik(10024);
  EXPECT_EQ(Outline(*document().Floors), first);
  EXPECT_EQ(document().Fang->SelectedConstr->GetCount(), 0);
  EXPECT_FALSE(view().IsPainting());
}

// The ids of a group's constructions: a construction drawn anew gets a new id.
std::vector<int32_t> ConstructionIds(cad::TUniversalCADObject& Group) {
  std::vector<int32_t> ids;
  if (Group.GetChildList() == nullptr) return ids;
  for (int32_t i = 0; i < Group.GetChildList()->Count(); ++i)
    ids.push_back(Group.GetChildList()->Get(i)->GetID());
  return ids;
}

// Compares ids, because a group drawn anew from the same values has the same outline as one that
// was kept. Three rebuilds follow: with nothing changed, with one load changed, and after the
// document was emptied.
TEST_F(PlateDrawingTest, ARebuildRedrawsOnlyWhatChangedAndAnEmptiedDocumentWhole) {
  anchormodel::TCustomBelastung& loads = *params_.GetBelastung();
  loads.SetBemessungswerte(true);
  loads.SetN(-25000);
  drawing_->Init();
  const std::vector<std::string> outline = Outline(*document().Floors);
  const char* const groups[] = {"Licht",  "Duebel",     "Anschluss",
                                "Lasten", "Massketten", "Koordinatensystem",
                                "Beton",  "Ankerplatte"};
  // Looks the groups up by name at each call, so the ids come from the tree as it stands after the
  // latest rebuild.
  auto ids = [&] {
    std::vector<std::vector<int32_t>> all;
    for (const char* group : groups) all.push_back(ConstructionIds(Node(group)));
    return all;
  };
  const std::vector<std::vector<int32_t>> drawn = ids();

  drawing_->UpdateGrafik(0);
  EXPECT_EQ(ids(), drawn) << "nothing changed, nothing is drawn anew";

  // Only the size of the normal force changes, not its sign or the number of loads. The tree keeps
  // its shape, and the new ids are what shows the redraw.
  loads.SetN(-13000);
  drawing_->UpdateGrafik(10034);
  const std::vector<std::vector<int32_t>> after_load = ids();
  for (size_t i = 0; i < std::size(groups); ++i) {
    if (std::string(groups[i]) == "Lasten") {
      EXPECT_NE(after_load[i], drawn[i]) << "the changed load is drawn anew";
    } else {
      EXPECT_EQ(after_load[i], drawn[i]) << groups[i] << " did not change and is kept";
    }
  }
  // The label gives the amount in kN without the sign: -13000 is shown as 13. The part before the
  // semicolon is the font code of multi-line text.
  EXPECT_EQ(Entity<cad::TMText_>("katBemessungslastenNd", 0).GetTextStr(),
            "\\fArial|b0|i0|c0|p34;Nd = 13 kN");
  EXPECT_EQ(Outline(*document().Floors), outline);

  // The report's picture empties the document: the next rebuild draws everything again.
  document().New(true);
  // The parameters are the same as at the last rebuild, so comparing inputs alone would leave the
  // document empty. The rebuild must also notice that its groups are gone.
  drawing_->UpdateGrafik(0);
  EXPECT_EQ(Outline(*document().Floors), outline);
}

TEST_F(PlateDrawingTest, AFailingRebuildStillReleasesThePaintLockAndTheSelection) {
  drawing_->Init();
  document().Fang->SelectedConstr->NewItem(Node("AP").GetID());
  // Installed after Init, so the first drawing succeeds and the exception comes from the later
  // rebuild. It has to reach the caller, with the lock and the selection released on the way out.
  drawing_->SetPanelSizeSource([]() -> platform::TPoint { throw std::runtime_error("no panel"); });
  EXPECT_THROW(drawing_->UpdateGrafik(0), std::runtime_error);
  EXPECT_FALSE(view().IsPainting());
  EXPECT_EQ(document().Fang->SelectedConstr->GetCount(), 0);
}

TEST_F(PlateDrawingTest, APictureThatFailsStillLeavesTheViewUnlockedOnTheButtonFace) {
  drawing_->Init();
  // The texts fail once the drawing names the concrete's sides.
  TGrafikanzeige failing(&params_, host_.GetDocument(), materials_.get(), [](int32_t Id) {
    // The left side of the concrete is named from this text, so the failure comes in the middle of
    // drawing rather than before it starts.
    if (Id == 190001) throw std::runtime_error("no texts");
    return std::string("text");
  });
  failing.SetButtonFaceColor(0x00D4D0C8);
  cad::CadPicture picture(40, 30);
  EXPECT_THROW(failing.DrawToMetafile(picture), std::runtime_error);
  EXPECT_FALSE(view().IsPainting());
  // The colour must be the button face even though the picture was never finished; a reset placed
  // after the drawing calls would be skipped by the exception.
  EXPECT_EQ(view().GetClientAreaColor(), 0x00D4D0C8u);
}

// ---- concrete ----

TEST_F(PlateDrawingTest, ConcreteBoxEndsAtANearEdgeElse300BeyondThePlate) {
  struct Case {
    const char* name;
    int32_t c1, c2, c3, c4;
    double first_x;  // the first anchor's x
    int32_t left, right, bottom, top;
  };
  // The plate is 250 wide, so a side without a near edge ends at 125 + 300 = 425. A near edge
  // counts from an anchor: -75 - 150 = -225 on the left, 75 + 100 = 175 on the right. An edge of
  // 2000 would end at 2075 and is cut back to 425. The last two rows need each other: -112.5 gives
  // -112 and -113.5 gives -114, which neither rounding away from zero nor rounding towards it
  // would produce.
  const Case cases[] = {
      {"no edges", 10000, 10000, 10000, 10000, -75, -425, 425, -425, 425},
      {"near left edge", 150, 10000, 10000, 10000, -75, -225, 425, -425, 425},
      {"far right edge", 10000, 2000, 10000, 10000, -75, -425, 425, -425, 425},
      {"near right, bottom, top", 10000, 100, 80, 60, -75, -425, 175, -155, 135},
      {"a half to even", 100, 10000, 10000, 10000, -12.5, -112, 425, -425, 425},
      {"another half to even", 100, 10000, 10000, 10000, -13.5, -114, 425, -425, 425},
  };
  for (const Case& c : cases) {
    SetEdges(c.c1, c.c2, c.c3, c.c4);
    // The left side is measured from the first anchor in the list, not from the leftmost. In the
    // rounding rows the third anchor still stands at -75, which would give -175 instead of -112.
    SetAnchors({{c.first_x, 75}, {75, 75}, {-75, -75}, {75, -75}});
    EXPECT_EQ(ConcreteLeftX(params_), c.left) << c.name;
    EXPECT_EQ(ConcreteRightX(params_), c.right) << c.name;
    EXPECT_EQ(ConcreteBottomY(params_), c.bottom) << c.name;
    EXPECT_EQ(ConcreteTopY(params_), c.top) << c.name;
  }
}

TEST_F(PlateDrawingTest, WithoutAnchorsTheBoxIsMeasuredFromThePlateCentre) {
  // Three sides have near edges and the bottom has none, so both rules are covered: a near edge
  // gives its own distance from 0, a missing one the usual 425.
  SetEdges(150, 100, 10000, 50);
  SetAnchors({});
  EXPECT_EQ(ConcreteLeftX(params_), -150);
  EXPECT_EQ(ConcreteRightX(params_), 100);
  EXPECT_EQ(ConcreteBottomY(params_), -425);
  EXPECT_EQ(ConcreteTopY(params_), 50);
  drawing_->Init();
  // The group itself remains, with an empty child list, so code that looks it up by name still
  // finds it.
  EXPECT_EQ(Node("Duebel").GetChildList()->Count(), 0);
  EXPECT_DOUBLE_EQ(Entity<cad::TLine_>("text 190001", 2).GetP1().x, -150);
}

// The visibility of a side's concrete face, cut-edge face and two lines.
std::vector<bool> SideShows(cad::TCAD_EntityList& Side) {
  // Hidden entities stay in the side's list at their fixed places. Tests can therefore address
  // them by index and must ask for visibility, not for the count.
  std::vector<bool> shown;
  for (int32_t i = 0; i < Side.Count(); ++i) shown.push_back(Side.GetItem(i)->GetVisibility());
  return shown;
}

TEST_F(PlateDrawingTest, ASideWithAnEdgeShowsConcreteAndLinesOneWithoutShowsTheCut) {
  // 9999 and 10000 sit on either side of the limit: 9999 still counts as an edge for the side's
  // own face, 10000 means there is none.
  SetEdges(150, 10000, 9999, 10000);
  SetAnchors({{-75, 75}, {75, 75}, {-75, -75}, {75, -75}});
  drawing_->Init();
  const std::vector<bool> edge{true, false, true, true};
  const std::vector<bool> cut{false, true, false, false};
  EXPECT_EQ(SideShows(Entities("text 190001")), edge);  // left, c1 150
  EXPECT_EQ(SideShows(Entities("text 190003")), cut);   // right
  EXPECT_EQ(SideShows(Entities("text 190004")), edge);  // bottom, c3 9999
  EXPECT_EQ(SideShows(Entities("text 190002")), cut);   // top

  // The left side lies at x = -225: its face turned into the side's own plane, its lines.
  auto& face = Entity<cad::TSolid_>("text 190001", 0);
  EXPECT_EQ(face.GetPrivateBrush(), "Beton");
  EXPECT_EQ(face.GetColIndex(), 9);
  // The normal points to negative x, out of the concrete, as the face belongs to the left side.
  EXPECT_EQ(face.GetExtrusion(), (cad::TPoint3D{-1, 0, 0}));
  EXPECT_EQ(Entity<cad::TSolid_>("text 190001", 1).GetPrivateBrush(), "Kante");
  const auto& top_line = Entity<cad::TLine_>("text 190001", 2);
  EXPECT_EQ(top_line.GetP1(), (cad::TPoint3D{-225, -425, 0}));
  EXPECT_EQ(top_line.GetP2(), (cad::TPoint3D{-225, 425, 0}));
  EXPECT_EQ(Entity<cad::TLine_>("text 190001", 3).GetP1(), (cad::TPoint3D{-225, -425, -200}));

  // Corner edges only where both sides have an edge below 9999: left bottom has c3 = 9999.
  cad::TCAD_EntityList& deck = Entities("Beton_decke");
  // Four corner edges come first, then the bottom face at index 4 and the top face at index 5.
  ASSERT_EQ(deck.Count(), 6);
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(deck.GetItem(i)->GetVisibility()) << i;
  EXPECT_TRUE(deck.GetItem(4)->GetVisibility());
  EXPECT_TRUE(deck.GetItem(5)->GetVisibility());
  const auto& bottom_face = Entity<cad::TSolid_>("Beton_decke", 4);
  // The bottom face starts at y = 425 and the top face at y = -425, so the two list their corners
  // from opposite ends.
  EXPECT_EQ(bottom_face.GetP1(), (cad::TPoint3D{-225, 425, -200}));
  const auto& top_face = Entity<cad::TSolid_>("Beton_decke", 5);
  EXPECT_EQ(top_face.GetP1(), (cad::TPoint3D{-225, -425, 0}));
  EXPECT_EQ(top_face.GetP4(), (cad::TPoint3D{-225, 425, 0}));

  // With edges all round the corner edges show.
  SetEdges(150, 150, 150, 150);
  drawing_->UpdateGrafik(0);
  // Fetched again instead of through deck, because the changed edges make the rebuild draw the
  // concrete anew and the old reference may no longer be valid.
  for (int32_t i = 0; i < 4; ++i) EXPECT_TRUE(Entities("Beton_decke").GetItem(i)->GetVisibility());
}

TEST_F(PlateDrawingTest, WithoutEdgesEverySideShowsTheCutAndNoLine) {
  drawing_->Init();
  for (const char* side : {"text 190001", "text 190003", "text 190004", "text 190002"}) {
    EXPECT_EQ(SideShows(Entities(side)), (std::vector<bool>{false, true, false, false})) << side;
  }
  for (int32_t i = 0; i < 4; ++i) EXPECT_FALSE(Entities("Beton_decke").GetItem(i)->GetVisibility());
}

TEST_F(PlateDrawingTest, AThinMemberIsDrawn50Deep) {
  geometrie().SetDicke(30);
  drawing_->Init();
  // The corner edge is hidden here, as the fixture has no concrete edges, but its coordinates are
  // set all the same and give the drawn depth. The member is 30 thick and is drawn down to -50.
  EXPECT_DOUBLE_EQ(Entity<cad::TLine_>("Beton_decke", 0).GetP1().z, -50);
}

// ---- plate and anchors ----

TEST_F(PlateDrawingTest, ThePlateIsItsOutlineExtrudedInSteel) {
  drawing_->Init();
  ASSERT_EQ(Entities("AP").Count(), 1);
  auto& plate = Entity<cad::TLWPolyline_>("AP", 0);
  EXPECT_EQ(plate.GetColIndex(), 7);
  EXPECT_EQ(plate.GetOCFlag(), 7);
  EXPECT_EQ(plate.GetFlag70(), 1);
  EXPECT_DOUBLE_EQ(plate.GetThickness(), 20);
  EXPECT_EQ(plate.GetPrivateBrush(), "Stahl");
  ASSERT_EQ(plate.GetVertexList().Count(), 4);
  EXPECT_EQ(drawing_->GetAPPoints().Count(), 4);
  // The stored outline is centred on the origin, so a plate of 250 reaches from -125 to 125.
  EXPECT_DOUBLE_EQ(drawing_->GetAPPoints().MinX(), -125);
  EXPECT_DOUBLE_EQ(drawing_->GetAPPoints().MaxY(), 125);
}

TEST_F(PlateDrawingTest, AThickPlateIsDrawn100HighAndTheAnchorsStandAboveIt) {
  geometrie().Seth(150);
  // The value is 1 + 64 + 128 = 193. Bits 0 and 6 belong to anchor 1, bit 7 to anchor 2, whose
  // slot therefore runs along drawing y.
  geometrie().SetLanglochvalue(1 << 0 | 1 << 6 | 1 << 7);  // anchor 1 both ways, anchor 2 along y
  drawing_->Init();
  EXPECT_DOUBLE_EQ(Entity<cad::TLWPolyline_>("AP", 0).GetThickness(), 100);

  // Anchor 1 at (-75, 75): slot along drawing x, rod, nut, number.
  cad::TCAD_EntityList& first = Entities("katDuebel 1");
  // Four entities although both slot bits are set: one slot is drawn, not two. A second one would
  // also shift the rod, nut and number to other indices.
  ASSERT_EQ(first.Count(), 4);
  auto& slot = Entity<cad::TLWPolyline_>("katDuebel 1", 0);
  EXPECT_EQ(slot.GetColIndex(), 251);
  EXPECT_EQ(slot.GetOCFlag(), 7);
  EXPECT_DOUBLE_EQ(slot.GetThickness(), 100.1);
  EXPECT_EQ(slot.GetLineWidth(), 4);
  // The centre (-75, 75) plus and minus 15 in x and 5 in y; the round ends come from the bulges
  // and reach 5 further on both sides.
  const cad::TPoint3D slot_points[] = {{-90, 80, 0}, {-60, 80, 0}, {-60, 70, 0}, {-90, 70, 0}};
  const double bulges[] = {0, -1, 0, -1};
  ASSERT_EQ(slot.GetVertexList().Count(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(slot.GetVertexList().GetItem(i)->GetP(), slot_points[i]) << i;
    EXPECT_EQ(slot.GetVertexList().GetItem(i)->GetBulge(), bulges[i]) << i;
  }
  auto& rod = Entity<cad::TCircle_>("katDuebel 1", 1);
  EXPECT_EQ(rod.GetColIndex(), 25);
  EXPECT_EQ(rod.GetP1(), (cad::TPoint3D{-75, 75, 0}));
  EXPECT_DOUBLE_EQ(rod.GetRadius(), 5);
  // Measured from the capped plate: 100 + 10 for the rod and 100 + 5 for the nut below. The real
  // thickness of 150 would give 160 and 155.
  EXPECT_DOUBLE_EQ(rod.GetThickness(), 110);
  EXPECT_EQ(rod.GetOCFlag(), 1);
  auto& nut = Entity<cad::TLWPolyline_>("katDuebel 1", 2);
  EXPECT_EQ(nut.GetColIndex(), 251);
  EXPECT_DOUBLE_EQ(nut.GetThickness(), 105);
  EXPECT_EQ(nut.GetOCFlag(), 7);
  ASSERT_EQ(nut.GetVertexList().Count(), 6);
  EXPECT_EQ(nut.GetVertexList().GetItem(0)->GetP(), (cad::TPoint3D{-65, 75, 0}));
  EXPECT_NEAR(nut.GetVertexList().GetItem(1)->GetY(), 75 + 10 * std::sqrt(3.0) / 2, 1e-12);
  // The number stands beside the rod's top, above the drawn plate.
  auto& number = Entity<cad::TMText_>("katDuebel 1", 3);
  EXPECT_EQ(number.GetTextStr(), "\\fArial|b0|i0|c0|p34;1");
  // The anchor plus the label offset: -75 + 20, 75 - 20 and 100 + 5.
  EXPECT_EQ(number.GetP1(), (cad::TPoint3D{-55, 55, 105}));
  EXPECT_EQ(number.GetColIndex(), 7);
  EXPECT_TRUE(number.GetEntityOptions().Contains(cad::eoNoLightning));

  // Anchor 2 at (75, 75): the slot turned to run along drawing y.
  auto& turned = Entity<cad::TLWPolyline_>("katDuebel 2", 0);
  // Corner (-15, 5) turns to (5, 15) and lands at (80, 90); the opposite corner (15, -5) lands at
  // (70, 60). A tolerance is needed because the turn goes through sine and cosine.
  EXPECT_NEAR(turned.GetVertexList().GetItem(0)->GetX(), 80, 1e-9);
  EXPECT_NEAR(turned.GetVertexList().GetItem(0)->GetY(), 90, 1e-9);
  EXPECT_NEAR(turned.GetVertexList().GetItem(2)->GetX(), 70, 1e-9);
  EXPECT_NEAR(turned.GetVertexList().GetItem(2)->GetY(), 60, 1e-9);
  // Anchors 3 and 4 sit in round holes.
  EXPECT_EQ(Entities("katDuebel 3").Count(), 3);
  EXPECT_EQ(Entities("katDuebel 4").Count(), 3);
}

TEST_F(PlateDrawingTest, WithoutAPlateTheGroupStaysEmptyAndTheLastOutlineIsKept) {
  drawing_->Init();
  geometrie().SetTyp(1);
  geometrie().SetAnkerplatteVorhanden(false);
  SetAnchors({{0, 0}});
  // The first rebuild stored the outline of a 250 plate. This one clears the group but returns
  // before it touches the points, so the checks below still find the old corners.
  drawing_->UpdateGrafik(0);
  EXPECT_EQ(Node("Ankerplatte").GetChildList()->Count(), 0);
  EXPECT_EQ(drawing_->GetAPPoints().Count(), 4);
  EXPECT_DOUBLE_EQ(drawing_->GetAPPoints().MaxX(), 125);
  // The anchor is drawn without a plate too: rod, nut and number, and no slot because no slot bit
  // is set.
  EXPECT_EQ(Entities("katDuebel 1").Count(), 3);
}

// ---- lights and axes ----

TEST_F(PlateDrawingTest, TwoSpotLightsShineFromAboveThePlate) {
  drawing_->Init();
  cad::TCAD_EntityList& lights = Entities("Licht1");
  ASSERT_EQ(lights.Count(), 2);
  // Position, direction and cut-off angle. The first light leans: from a height of 600 its axis
  // meets the plane z = 0 at (80, -160). The second shines straight down.
  const std::tuple<cad::TPoint3D, cad::TPoint3D, float> expected[] = {
      {{200, -400, 600}, {-0.2, 0.4, -1}, 60.0f}, {{250, -250, 800}, {0, 0, -1}, 15.0f}};
  for (int32_t i = 0; i < 2; ++i) {
    auto& light = Entity<cad::TLight_>("Licht1", i);
    EXPECT_EQ(light.GetP1(), std::get<0>(expected[i])) << i;
    EXPECT_EQ(light.GetSpotDirection(), std::get<1>(expected[i])) << i;
    EXPECT_EQ(light.GetSpotCutOff(), std::get<2>(expected[i])) << i;
    EXPECT_EQ(light.GetLightStyle(), cad::lsSpot);
    EXPECT_TRUE(light.GetShining());
    // Constant 1 with linear and quadratic 0 makes the attenuation factor 1 at any distance, so
    // the lights' height does not dim them.
    EXPECT_EQ(light.GetConstAttenuation(), 1.0f);
    EXPECT_EQ(light.GetLinearAttenuation(), 0.0f);
    EXPECT_EQ(light.GetQuadraticAttenuation(), 0.0f);
    EXPECT_EQ(light.GetSpotExponent(), 0.0f);
    EXPECT_EQ(light.GetSpecular(), 0xC0C0C0u);
    EXPECT_EQ(light.GetDiffuse(), 0xC0C0C0u);
    EXPECT_EQ(light.GetAmbient(), 0u);
  }
}

TEST_F(PlateDrawingTest, TheAxesStandBesideThePlateOnce) {
  const std::array<AxisMark, 3> axes = AxisMarks(250, 250);
  // The three arrows share the point (-375, -375, 50), and each base lies 33.33 before it along
  // the arrow's own direction, hence the z of 16.67 here. -375 is half the plate, 125, plus 250
  // beyond its middle line.
  EXPECT_EQ(axes[0].Base, (cad::TPoint3D{-375, -375, 16.666666666666668}));
  EXPECT_EQ(axes[1].Base, (cad::TPoint3D{-375 - 33.333333333333336, -375, 50}));
  EXPECT_EQ(axes[2].Base, (cad::TPoint3D{-375, -375 - 33.333333333333336, 50}));
  EXPECT_EQ(axes[0].Direction, (cad::TPoint3D{0, 0, 1}));
  EXPECT_EQ(axes[1].Direction, (cad::TPoint3D{1, 0, 0}));
  EXPECT_EQ(axes[2].Direction, (cad::TPoint3D{0, 1, 0}));
  EXPECT_EQ(axes[0].ArrowColour, 1);
  EXPECT_EQ(axes[1].ArrowColour, 90);
  EXPECT_EQ(axes[2].ArrowColour, 170);
  EXPECT_EQ(axes[2].Attachment, 6);
  // Half millimetres go to the even neighbour.
  EXPECT_EQ(AxisMarks(251, 253)[0].Base.x, -376);
  EXPECT_EQ(AxisMarks(251, 253)[0].Base.y, -376);
  EXPECT_EQ(AxisMarks(249, 249)[0].Base.x, -374);

  drawing_->Init();
  // Each axis: its arrow, then its name.
  for (const AxisMark& axis : axes) {
    ASSERT_EQ(Entities(axis.Name).Count(), 2) << axis.Name;
    auto& name = Entity<cad::TMText_>(axis.Name, 1);
    EXPECT_EQ(name.GetTextStr(), std::string("\\fArial|b0|i0|c0|p34;") + axis.Name);
    EXPECT_EQ(name.GetP1(), axis.Base.Add(axis.LabelOffset)) << axis.Name;
    EXPECT_EQ(name.GetFlag71(), axis.Attachment) << axis.Name;
  }
  const size_t nodes = Outline(*document().Floors).size();
  // Called directly, outside a rebuild, for groups that are already filled. The number of nodes
  // stays the same only if the old constructions are removed first.
  drawing_->DrawAxes();
  drawing_->DrawLight();
  EXPECT_EQ(Outline(*document().Floors).size(), nodes);
}

// ---- projection ----

TEST_F(PlateDrawingTest, SwitchingToOrthogonalZoomsToEverythingAndOneStepIn) {
  drawing_->Init();
  view().Resize(400, 300);
  cad::TCADCamera& camera = view().GetCamera();
  // At the start the camera is in perspective while the drawing's own setting says false. Setting
  // false at this point is therefore no change and leaves the camera as it is.
  EXPECT_EQ(camera.GetCameraStyle(), cad::csPerspective);
  EXPECT_FALSE(drawing_->GetPerspectiveView());

  // Its own value changes nothing.
  camera.SetSceneScale(7);
  drawing_->SetPerspectiveView(false);
  EXPECT_EQ(camera.GetSceneScale(), 7);
  EXPECT_EQ(camera.GetCameraStyle(), cad::csPerspective);

  drawing_->SetPerspectiveView(true);
  EXPECT_EQ(camera.GetCameraStyle(), cad::csPerspective);
  drawing_->SetPerspectiveView(false);
  EXPECT_EQ(camera.GetCameraStyle(), cad::csOrthogonal);
  // Read before the next call, because Zoom_Alles sets the scale anew. The result is then compared
  // with that plain zoom times one zoom step.
  const float stepped = camera.GetSceneScale();
  view().Zoom_Alles(document().GetCurrentSpace());
  EXPECT_FLOAT_EQ(stepped,
                  camera.GetSceneScale() * static_cast<float>(view().GetZoomSchrittweite()));
}

TEST_F(PlateDrawingTest, TheViewStartsTurnedWhiteAndWithTheButtonsHints) {
  EXPECT_EQ(drawing_->GetBackgroundColor(), 0xFFFFFF);
  EXPECT_EQ(view().GetCameraFocallength(), 100);
  EXPECT_EQ(view().ZoomAllesSBtn.GetHint(), "text 90040");
  EXPECT_EQ(view().SpecialSBtn.GetHint(), "text 90047");
  EXPECT_EQ(document().Fang->GetSearchType(), cad::ftObject);
  EXPECT_EQ(document().Fang->GetFangStyle(), cad::fsFangBold);
  ASSERT_EQ(document().Fang->SelectionPrioryList->GetCount(), 1);
  EXPECT_EQ(document().Fang->SelectionPrioryList->Get(0), 0);
  // A right drag turns the connection about X and Z within its limits.
  const cad::TMouseInteraction& mouse = document().Zoom->GetMouseInteraction();
  EXPECT_TRUE(mouse.GetBindActions().Contains(cad::baRotate));
  EXPECT_EQ(mouse.GetRotationMouseButton(), cad::mbRight);
  EXPECT_EQ(mouse.GetRotationMode(), cad::rmLimited);
  EXPECT_EQ(document().Zoom->GetRotateNewMaxAngle1(), 60);
  EXPECT_EQ(document().Zoom->GetRotateNewAxis2().z, 1);
  EXPECT_NE(document().MaterialLibrary()->LibMaterialByName("Kante"), nullptr);
  // Turned about X by 30 degrees, then about Z: the view's z axis no longer points at us.
  const cad::Matrix ocs = view().GetCurrentOCS();
  // The sine of 30 degrees is 0.5, whereas an unturned view has 0 here. The absolute value keeps
  // the check independent of the direction of the turn.
  EXPECT_GT(std::abs(ocs.val[2][1]), 0.4);
  drawing_->SetBackgroundColor(0x123456);
  EXPECT_EQ(view().GetClientAreaColor(), 0x123456u);
}

TEST_F(PlateDrawingTest, TheViewerTakesThePanelsSizeOnARebuild) {
  // Counts the questions as well as checking the size: Init asks for the panel size exactly once.
  int asked = 0;
  drawing_->SetPanelSizeSource([&] {
    ++asked;
    return platform::TPoint{321, 123};
  });
  drawing_->Init();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(view().GetViewerWidth(), 321);
  EXPECT_EQ(view().GetViewerHeight(), 123);
}

TEST_F(PlateDrawingTest, AForgottenDocumentIsNeverDrawnInto) {
  drawing_->Init();
  // Must come before the host destroys the document, so that the drawing lets go of its pointer
  // while it is still valid. The calls that follow have to do nothing, and the background colour
  // reads as 0.
  drawing_->ForgetDocument();
  host_.FormDestroy();
  drawing_->UpdateGrafik(0);
  drawing_->SetPerspectiveView(true);
  EXPECT_EQ(drawing_->GetBackgroundColor(), 0);
  // Destroyed here on purpose, with the document already gone, so that the destructor is part of
  // what the test covers.
  drawing_.reset();
}

}  // namespace
}  // namespace plate_drawing
