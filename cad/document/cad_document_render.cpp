// The document's drawing: the two render passes, the hooks around them and the drawing
// limits the view fits its picture to.

#include <cmath>

#include "cad/document/cad_document.h"

namespace cad {

// Draws the document through its floors and works out the box that the view fits the picture to.
// Render makes two passes over the same tree, RenderObjectTree one pass with states chosen by the
// caller. The hooks run around the drawing, and DoAfterRender lays the open selection windows and
// the snap marker over the picture. UpdateTLimit keeps its result in FDrawingLimits and hands it
// out as it is or transformed into the view.
void TCAD_Document::Render(TRenderContextInfo& rci, bool /*renderSelf*/, bool /*renderChildren*/) {
  // Blended surfaces are drawn after everything opaque, so that they show what lies behind.
  Floors->Render(rci, TParentDrawStates{false, rmSolidOnly});
  Floors->Render(rci, TParentDrawStates{false, rmTransparentOnly});
}

void TCAD_Document::RenderObjectTree(TRenderContextInfo& rci,
                                     const TParentDrawStates& ParentDrawStates) {
  Floors->Render(rci, ParentDrawStates);
}

TCAD_Entity* TCAD_Document::ObjectTreeEntityByHandle(const std::string& Handle) const {
  return Floors->GetEntityByHandle(Handle, false);
}

TCAD_Entity* TCAD_Document::PaperSpaceEntityByHandle(const std::string& Handle) const {
  return FPaperSpaces->GetEntityByHandle(Handle);
}

void TCAD_Document::DoBeforeRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (FOnBeforeRender) FOnBeforeRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::DoAfterRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren) {
  if (Zoom->GetZoomStatus() == zsWindow_TO) Zoom->RenderZoomrect();
  if (Choose->GetChooseStatus() == csWindow_TO) Choose->RenderZoomrect();
  if (Fang->GetFangstatus() == fsWindow_TO) Fang->RenderZoomrect();
  if (Fang->GetPunktGefangen()) Fang->RenderFangPoint();
  // The outside handler comes last, so what it draws lies over the document's own rectangles and
  // marker.
  if (FOnAfterRender) FOnAfterRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::Draw() {
  if (FCADView != nullptr) FCADView->Invalidate();
}

void TCAD_Document::DrawAndReNewOldZoom() {
  Draw();
  Zoom->Zoom_Alles();
}

void TCAD_Document::UpdateTLimit(bool ATransformed, TCAD_ViewDimensions*& ACADLimits) {
  if (FCADView == nullptr || FCurrentSpace == nullptr || FDrawingLimits == nullptr) return;

  // The box starts inside out, the maximum at the lowest coordinate and the minimum at the
  // highest, so the first real point replaces both.
  TPoint3D emax(CADMinCoord, CADMinCoord, CADMinCoord);
  TPoint3D emin(CADMaxCoord, CADMaxCoord, CADMaxCoord);
  Matrix transform;
  if (dynamic_cast<TCAD_ModelSpace*>(FCurrentSpace) != nullptr) {
    Floors->UpdateLimits(emax, emin, true);
    transform = FCADView->GetCurrentOCS();
  } else if (auto* paper = dynamic_cast<TCAD_PaperSpace*>(FCurrentSpace)) {
    // A paper space without extents leaves FDrawingLimits and the caller's object as they were.
    if (!paper->max_min_extents(emax, emin)) return;
    transform = paper->GetOCS();
  } else {
    return;
  }

  // A start value that is still there means that nothing widened the box; a cube from -200 to 200
  // then gives the view something to fit.
  if (emin.x == CADMaxCoord || emax.y == CADMinCoord) {
    FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
  } else {
    FDrawingLimits->Init(emax.x, emax.y, emax.z, emin.x, emin.y, emin.z);
  }

  if (ATransformed) {
    // A caller that supplies no limits object gets nothing written.
    if (ACADLimits == nullptr) return;
    TCubePoints corners;
    corners.Initialize(TPoint3D(static_cast<double>(FDrawingLimits->GetX().GetMin()),
                                static_cast<double>(FDrawingLimits->GetY().GetMin()),
                                static_cast<double>(FDrawingLimits->GetZ().GetMin())),
                       TPoint3D(static_cast<double>(FDrawingLimits->GetX().GetMax()),
                                static_cast<double>(FDrawingLimits->GetY().GetMax()),
                                static_cast<double>(FDrawingLimits->GetZ().GetMax())));
    // The transformed corners are boxed anew along the axes, so a rotation can enlarge the result:
    // -1 to 1 in x and y, turned 45 degrees about z, becomes about -1.41 to 1.41.
    corners.Transform(transform);
    ACADLimits->Init(corners.MaxX(), corners.MaxY(), corners.MaxZ(), corners.MinX(), corners.MinY(),
                     corners.MinZ());
  } else if (ACADLimits == nullptr) {
    // The caller gets the document's own object, not a copy: it must not delete it, and later
    // updates show through it.
    ACADLimits = FDrawingLimits.get();
  } else {
    ACADLimits->Assign(*FDrawingLimits);
  }
}

}  // namespace cad
