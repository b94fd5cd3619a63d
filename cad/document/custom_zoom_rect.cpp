// The rubber band shared by the document's mouse interactions.

#include "cad/document/custom_zoom_rect.h"

#include <cmath>

#include "cad/document/cad_document.h"

namespace cad {

// Narrowing to float first can create a tie: 3.49999999 becomes 3.5 and rounds to 4, where the
// double would give 3.
int32_t TCustomZoomRect::round_pixel(double v) {
  return static_cast<int32_t>(std::nearbyint(static_cast<float>(v)));
}

// FP1 keeps the unrounded corner; only the rubber band works with whole pixels.
void TCustomZoomRect::start_window(const TPoint3D& P1) {
  FP1 = P1;
  FZoomRect->SetZoomStartPoint({round_pixel(P1.x), round_pixel(P1.y)});
}

void TCustomZoomRect::RenderZoomrect() {
  const TCAD_View* view = FDocument != nullptr ? FDocument->GetCurrentView() : nullptr;
  if (view == nullptr) return;
  FZoomRect->Render(view->GetViewerWidth(), view->GetViewerHeight());
}

// The band's end and drag state are set even without a view; only the repaint is then left out.
void TCustomZoomRect::PrepareZoomrect(const platform::TPoint& Point) {
  FZoomRect->SetZoomEndPoint(Point);
  FZoomRect->BeginDrag();
  TCAD_View* view = FDocument != nullptr ? FDocument->GetCurrentView() : nullptr;
  if (view != nullptr) view->InvalidateViewer();
}

}  // namespace cad
