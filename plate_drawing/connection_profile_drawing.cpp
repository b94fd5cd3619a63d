// The steel profile connected to the plate: its cross-section extruded upwards as a solid
// steel body at the profile's eccentricity.

#include "anchormodel/connection_profile_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/input_value_ids.h"
#include "anchormodel/project_container.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "plate_drawing/connection_drawing.h"
#include "plate_drawing/connection_profile_outline.h"
#include "plate_drawing/drawing_groups.h"
#include "plate_drawing/drawing_vocabulary.h"

namespace plate_drawing {
namespace {

// OCFlag of the extruded outline: top face, bottom face and side walls filled.
constexpr int32_t kFilledBody = 7;
// OCFlag of the tube: filled, as a ring of inner radius Angle.
constexpr int32_t kFilledRing = 3;

}  // namespace

ProfileSection TGrafikanzeige::profile_section() const {
  const anchormodel::TCustomAnschlussProfil& profile = *FParams->GetAnschlussProfil();
  const anchormodel::TCustomGeometrie& g = *FParams->GetGeometrie();
  ProfileSection section;
  section.Family = FParams->TypAnschlussprofil();
  section.bp = profile.Getbp();
  section.hp = profile.Gethp();
  section.dp = profile.Getdp();
  section.Einbaurichtung = profile.GetEinbaurichtung();
  section.h = g.Geth();
  section.ey = g.Getey();
  section.ez = g.Getez();
  return section;
}

DrawingInputs TGrafikanzeige::profile_inputs() const {
  const ProfileSection s = profile_section();
  DrawingInputs inputs;
  inputs.Add(s.Family).Add(s.bp).Add(s.hp).Add(s.dp).Add(s.Einbaurichtung).Add(s.h).Add(s.ey);
  inputs.Add(s.ez);
  return inputs;
}

void TGrafikanzeige::DrawConnectionProfile() {
  cad::TUniversalCADObject* group = FindNode(*FDocument, kGroupAnschluss);
  if (group == nullptr) group = &NewGroup(*FDocument, kGroupAnschluss);
  cad::TUniversalCADObject* construction = nullptr;
  if (group->GetChildList() != nullptr) {
    construction =
        group->GetChildList()->SearchObjectByName(kConstructionAnschlussprofil, false, false);
  }
  if (construction == nullptr) {
    construction = &NewConstruction(*group, kConstructionAnschlussprofil,
                                    anchormodel::input_row::Anschlussprofil, true);
  }
  construction->SetSortOrder(anchormodel::input_row::Anschlussprofil);
  construction->SetShellFang(true);
  construction->GetEntities()->Clear();
  FDocument->SetCurrentConstruction(construction);

  const ProfileSection section = profile_section();
  const ProfileOutlines outlines = ConnectionProfileOutlines(section);
  const double height = ProfileHeight(section.h);

  if (section.Family == kRohr) {
    const double B = section.bp / 2;
    cad::TCircle_* tube = DrawCircle(kColourBlack, outlines.First.front(), B, height);
    tube->SetOCFlag(kFilledRing);
    tube->SetAngle(B - section.dp);
    tube->SetPrivateBrush(kMaterialStahl);
    return;
  }
  // Also without a profile: an outline without vertices, which shows nothing.
  for (const cad::TPointList* outline : {&outlines.First, &outlines.Second}) {
    if (outline == &outlines.Second && section.Family != kDoppelflachstahl) break;
    cad::TLWPolyline_* body = DrawClosedPolyline(kColourBlack, *outline, {}, height);
    body->SetOCFlag(kFilledBody);
    body->SetPrivateBrush(kMaterialStahl);
  }
}

}  // namespace plate_drawing
