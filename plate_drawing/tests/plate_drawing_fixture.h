#pragma once
// The plate drawing over a CAD document with a view but without a window, built from a small
// project: a 250 x 250 plate 20 thick, layout 6 with its anchors at (-75, 75), (75, 75),
// (-75, -75), (75, -75), a member 200 thick without edges and an I profile 200 x 100 x 10 not
// turned. Texts come back as "text <id>".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/connection_profile_view.h"
#include "anchormodel/datenformat.h"
#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "cad/document/cad_host_state.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_materials.h"

namespace plate_drawing::test_support {

class PlateDrawingTest : public ::testing::Test {
 protected:
  PlateDrawingTest() {
    host_.ChangeToPlanvex(false, 0);
    anchormodel::TGeometrie& g = geometrie();
    g.SetTyp(6);
    g.SetAnkerplatteVorhanden(true);
    g.Setb(250);
    g.Setd(250);
    g.Seth(20);
    g.SetDicke(200);
    g.SetLanglochvalue(0);
    SetEdges(10000, 10000, 10000, 10000);
    SetAnchors({{-75, 75}, {75, 75}, {-75, -75}, {75, -75}});
    anchormodel::TAnschlussprofil& profile = *params_.GetAnschlussProfil();
    profile.SetTypAnschlussprofil(1);
    profile.Setbp(200);
    profile.Sethp(100);
    profile.Setdp(10);
    profile.SetEinbaurichtung(true);
    materials_ = MakeDrawingMaterials();
    drawing_ =
        std::make_unique<TGrafikanzeige>(&params_, host_.GetDocument(), materials_.get(),
                                         [](int32_t Id) { return "text " + std::to_string(Id); });
  }

  anchormodel::TGeometrie& geometrie() { return *params_.GetGeometrie(); }
  cad::TCAD_Document& document() { return *host_.GetDocument(); }
  cad::TCAD_View& view() { return *document().GetCurrentView(); }

  // Edge distances left, right, bottom, top; 10000 or more switches the edge off.
  void SetEdges(int32_t c1, int32_t c2, int32_t c3, int32_t c4) {
    anchormodel::TGeometrie& g = geometrie();
    g.SetisRandLinks(c1 < 10000);
    g.SetisRandRechts(c2 < 10000);
    g.SetisRandUnten(c3 < 10000);
    g.SetisRandOben(c4 < 10000);
    g.Setc1(c1);
    g.Setc2(c2);
    g.Setc3(c3);
    g.Setc4(c4);
  }
  void SetAnchors(const std::vector<anchormodel::TDuebelpoint2d>& Positions) {
    anchormodel::TDuebelList& anchors = *params_.GetDuebelList();
    anchors.NewChildList();
    for (const anchormodel::TDuebelpoint2d& p : Positions) anchors.NewItem(p);
  }

  // The node of that name, failing the test when there is none.
  cad::TUniversalCADObject& Node(const std::string& Name) {
    cad::TUniversalCADObject* node = FindNode(document(), Name);
    if (node == nullptr) ADD_FAILURE() << "no node " << Name;
    return *node;
  }
  cad::TCAD_EntityList& Entities(const std::string& Construction) {
    return *Node(Construction).GetEntities();
  }
  template <typename Kind>
  Kind& Entity(const std::string& Construction, int32_t Index) {
    auto* entity = dynamic_cast<Kind*>(Entities(Construction).GetItem(Index));
    if (entity == nullptr) ADD_FAILURE() << Construction << " has no such entity " << Index;
    return *entity;
  }

  cad::CadHostState host_{
      [] { return std::make_unique<cad::TCAD_View>(); }, {}, [](std::chrono::milliseconds) {}};
  anchormodel::TParameters params_;
  std::unique_ptr<cad::TGLMaterialLibrary> materials_;
  std::unique_ptr<TGrafikanzeige> drawing_;
};

}  // namespace plate_drawing::test_support
