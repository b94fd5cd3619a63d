#include "plate_drawing/concrete_extents.h"

#include <algorithm>
#include <cmath>

#include "anchormodel/anchor_list_view.h"
#include "anchormodel/geometry_view.h"
#include "anchormodel/project_container.h"

namespace plate_drawing {
namespace {

// The position of the first (last) anchor; the plate centre when there is none, so that an
// empty layout never reads past the anchor list.
anchormodel::TDuebelpoint2d anchor_at(const anchormodel::TParameters& Params, bool Last) {
  const anchormodel::TCustomDuebelList* anchors = Params.GetDuebelList();
  const int32_t count = anchors != nullptr ? anchors->GetCount() : 0;
  if (count <= 0) return {};
  const anchormodel::TCustomPrivateDuebel* anchor =
      anchors->GeTCustomPrivateDuebel(Last ? count - 1 : 0);
  return anchor != nullptr ? anchor->GetDPoint() : anchormodel::TDuebelpoint2d{};
}

int32_t round_half_even(double v) {
  return static_cast<int32_t>(std::nearbyint(v));
}

double half_width(const anchormodel::TParameters& Params) {
  return Params.GetGeometrie()->Getb() / 2.0 + kConcreteMargin;
}

double half_length(const anchormodel::TParameters& Params) {
  return Params.GetGeometrie()->Getd() / 2.0 + kConcreteMargin;
}

}  // namespace

anchormodel::TDuebelpoint2d FirstAnchorPoint(const anchormodel::TParameters& Params) {
  return anchor_at(Params, false);
}

anchormodel::TDuebelpoint2d LastAnchorPoint(const anchormodel::TParameters& Params) {
  return anchor_at(Params, true);
}

int32_t ConcreteLeftX(const anchormodel::TParameters& Params) {
  const double edge = Params.GetGeometrie()->Getc1() - anchor_at(Params, false).x;
  return -round_half_even(std::min(edge, half_width(Params)));
}

int32_t ConcreteRightX(const anchormodel::TParameters& Params) {
  const double edge = Params.GetGeometrie()->Getc2() + anchor_at(Params, true).x;
  return round_half_even(std::min(edge, half_width(Params)));
}

int32_t ConcreteBottomY(const anchormodel::TParameters& Params) {
  const double edge = Params.GetGeometrie()->Getc3() - anchor_at(Params, true).y;
  return -round_half_even(std::min(edge, half_length(Params)));
}

int32_t ConcreteTopY(const anchormodel::TParameters& Params) {
  const double edge = Params.GetGeometrie()->Getc4() + anchor_at(Params, false).y;
  return round_half_even(std::min(edge, half_length(Params)));
}

int32_t ConcreteDepth(const anchormodel::TParameters& Params) {
  return std::max(Params.GetGeometrie()->GetDicke(), kMinConcreteDepth);
}

}  // namespace plate_drawing
