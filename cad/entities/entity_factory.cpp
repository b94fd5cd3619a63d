// The factory's table of kinds. Each kind made with default values adds its case here when
// its class is built.

#include "cad/entities/entity_factory.h"

#include "cad/entities/blocks/insert.h"
#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/arrow.h"
#include "cad/entities/curves/circle.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/curves/lwcircle.h"
#include "cad/entities/curves/spline.h"
#include "cad/entities/dimensions/leader.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/points/point_entity.h"
#include "cad/entities/points/quadric_point.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/polylines/polyline.h"
#include "cad/entities/scene/light.h"
#include "cad/entities/scene/viewport.h"
#include "cad/entities/surfaces/face3d.h"
#include "cad/entities/surfaces/hatch.h"
#include "cad/entities/surfaces/plane.h"
#include "cad/entities/surfaces/polyface_mesh.h"
#include "cad/entities/surfaces/polygon_mesh.h"
#include "cad/entities/surfaces/shadow_plane.h"
#include "cad/entities/texts/text_entity.h"

namespace cad {

namespace {

// The defaults of the factory table; the line-type scale 0 becomes 1 in the entity base.
std::unique_ptr<TCAD_Entity> make_lwpolyline(TCAD_EntityList& List) {
  // The zero after the line width is the line-type scale that the base turns into 1. Points and
  // bulges start as empty lists, so there is no vertex until the caller adds some.
  return std::make_unique<TLWPolyline_>(1, 0, true, ZAxis3D, 0, TPointList{}, TBulgeList{}, 0, 0, 0,
                                        0, 0, 0, &List, entity_kind::kLWPolyline, "");
}

// Both ends lie on the origin, so the line has no length until its points are set.
std::unique_ptr<TCAD_Entity> make_line(TCAD_EntityList& List) {
  return std::make_unique<TLine_>(1, 1, true, ZAxis3D, 0, ZeroPoint3D, ZeroPoint3D, 0, 0, 0, &List,
                                  entity_kind::kLine, "");
}

// The second point of a ray is its direction, and here it is the zero vector. A caller of NewItem
// has to supply a real direction.
std::unique_ptr<TCAD_Entity> make_ray(TCAD_EntityList& List) {
  return std::make_unique<TRay_>(1, 1, true, ZAxis3D, 0, ZeroPoint3D, ZeroPoint3D, 0, 0, 0, &List,
                                 entity_kind::kRay, "");
}

// This constructor takes the extrusion before the visibility flag, the reverse of the other makers
// here.
std::unique_ptr<TCAD_Entity> make_3dface(TCAD_EntityList& List) {
  return std::make_unique<T3DFace_>(1, 1, ZAxis3D, true, TPoint3D{}, TPoint3D{}, TPoint3D{},
                                    TPoint3D{}, 0, 0, 0, 0, &List, entity_kind::k3DFace, "");
}

// The four corners come before the extrusion here, unlike the makers that pass ZAxis3D directly
// after the visibility flag.
std::unique_ptr<TCAD_Entity> make_solid(TCAD_EntityList& List) {
  return std::make_unique<TSolid_>(1, 1, true, TPoint3D{}, TPoint3D{}, TPoint3D{}, TPoint3D{},
                                   ZAxis3D, 0, 0, 0, 0, &List, entity_kind::kSolid, "");
}

std::unique_ptr<TCAD_Entity> make_point(TCAD_EntityList& List) {
  return std::make_unique<TPoint_>(1, 0, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, &List,
                                   entity_kind::kPoint, "");
}

std::unique_ptr<TCAD_Entity> make_circle(TCAD_EntityList& List) {
  return std::make_unique<TCircle_>(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, 0, &List,
                                    entity_kind::kCircle, "");
}

// Start angle, end angle and radius are all 0, so the default arc spans nothing.
std::unique_ptr<TCAD_Entity> make_arc(TCAD_EntityList& List) {
  return std::make_unique<TArc_>(1, 1, true, ZAxis3D, 0, 0, 0, ZeroPoint3D, 0, 0, 0, 0, &List,
                                 entity_kind::kArc, "");
}

// The second point is the major semi-axis vector and the zero after it the axis ratio, so both
// axes have no length yet.
std::unique_ptr<TCAD_Entity> make_ellipse(TCAD_EntityList& List) {
  return std::make_unique<TEllipse_>(1, 1, true, ZAxis3D, 0, 0, 0, ZeroPoint3D, ZeroPoint3D, 0, 0,
                                     0, 0, &List, entity_kind::kEllipse, "");
}

// The seven zeros before the centre follow the order of AddRoundArrow: segments, start angle, end
// angle, radius, shaft radius, tip radius and tip length.
std::unique_ptr<TCAD_Entity> make_round_arrow(TCAD_EntityList& List) {
  return std::make_unique<TRoundArrow_>(1, 1, true, ZAxis3D, 0, 0, 0, 0, 0, 0, 0, ZeroPoint3D, 0, 0,
                                        0, &List, entity_kind::kRoundArrow, "");
}

// The five zeros before the position are the segments, shaft radius, tip radius, tip length and
// shaft length, with the shaft length last as in AddArrow.
std::unique_ptr<TCAD_Entity> make_arrow(TCAD_EntityList& List) {
  return std::make_unique<TArrow_>(1, 1, true, ZAxis3D, 0, 0, 0, 0, 0, ZeroPoint3D, 0, 0, 0, &List,
                                   entity_kind::kArrow, "");
}

// ---- the kinds made only by their Add operations, as a copy starts from them ----

std::unique_ptr<TCAD_Entity> make_light(TCAD_EntityList& List) {
  return std::make_unique<TLight_>(1, 1, true, ZAxis3D, ZeroPoint3D, false, 0, 0, 0, 0, 0, 0, 0, 0,
                                   lsOmni, ZeroPoint3D, 0, 0, 0, &List, entity_kind::kLight, "");
}

std::unique_ptr<TCAD_Entity> make_sphere(TCAD_EntityList& List) {
  return std::make_unique<TSphere_>(1, 1, true, ZAxis3D, ZeroPoint3D, 0, 0, 0, 0, &List,
                                    entity_kind::kSphere, "");
}

std::unique_ptr<TCAD_Entity> make_xline(TCAD_EntityList& List) {
  return std::make_unique<TXLine_>(1, 1, true, ZAxis3D, 0, ZeroPoint3D, ZeroPoint3D, 0, 0, 0, &List,
                                   entity_kind::kXLine, "");
}

std::unique_ptr<TCAD_Entity> make_lwcircle(TCAD_EntityList& List) {
  return std::make_unique<TLWCircle_>(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, 0, &List,
                                      entity_kind::kLWCircle, "");
}

// Takes one zero more than the lightweight circle: the inner radius, directly after the outer one.
std::unique_ptr<TCAD_Entity> make_disc(TCAD_EntityList& List) {
  return std::make_unique<TDisc_>(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, 0, 0, &List,
                                  entity_kind::kDisc, "");
}

std::unique_ptr<TCAD_Entity> make_text(TCAD_EntityList& List) {
  return std::make_unique<TText_>(1, 0, true, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "", "", 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, &List, entity_kind::kText, "");
}

// Carries three empty strings where a text has two; the additional one is the tag.
std::unique_ptr<TCAD_Entity> make_attrib(TCAD_EntityList& List) {
  return std::make_unique<TAttrib_>(1, 0, true, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "", "", "",
                                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &List, entity_kind::kAttrib,
                                    "");
}

// Carries four empty strings, one more than an attribute, for the prompt that only a definition
// has.
std::unique_ptr<TCAD_Entity> make_attdef(TCAD_EntityList& List) {
  return std::make_unique<TAttdef_>(1, 0, true, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "", "", "",
                                    "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &List,
                                    entity_kind::kAttdef, "");
}

std::unique_ptr<TCAD_Entity> make_mtext(TCAD_EntityList& List) {
  return std::make_unique<TMText_>(1, 0, true, ZAxis3D, 0, 0, ZeroPoint3D, ZeroPoint3D, "", "", 0,
                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, &List, entity_kind::kMText, "");
}

// The scale is the one default that is not zero: with (0, 0, 0) the block's content would collapse
// into a point. The block name is empty, so the insert refers to no named block until one is set.
std::unique_ptr<TCAD_Entity> make_insert(TCAD_EntityList& List) {
  return std::make_unique<TInsert_>(1, 1, true, ZAxis3D, 0, ZeroPoint3D, TPoint3D{1, 1, 1}, 0, 0, 0,
                                    0, 0, 0, "", 0, 0, 0, &List, entity_kind::kInsert, "");
}

// A null vertex list stands for no vertices to copy; the vertices have to be added afterwards.
std::unique_ptr<TCAD_Entity> make_polyline(TCAD_EntityList& List) {
  return std::make_unique<TPolyline_>(1, 1, true, ZAxis3D, ZeroPoint3D, 0, nullptr, 0, 0, 0, 0, 0,
                                      0, &List, entity_kind::kPolyline, "");
}

// Point count and face count are both 0, in agreement with the null vertex list.
std::unique_ptr<TCAD_Entity> make_polyface_mesh(TCAD_EntityList& List) {
  return std::make_unique<TPolyface_mesh_>(1, 1, true, ZAxis3D, nullptr, 0, 0, 0, 0, 0, 0, 0, 0,
                                           &List, entity_kind::kPolyfaceMesh, "");
}

std::unique_ptr<TCAD_Entity> make_polygon_mesh(TCAD_EntityList& List) {
  return std::make_unique<TPolygon_mesh_>(1, 1, true, ZAxis3D, ZeroPoint3D, nullptr, 0, 0, 0, 0, 0,
                                          0, 0, 0, 0, &List, entity_kind::kPolygonMesh, "");
}

std::unique_ptr<TCAD_Entity> make_spline(TCAD_EntityList& List) {
  return std::make_unique<TSpline_>(1, 1, true, ZAxis3D, ZeroPoint3D, ZeroPoint3D, 0, 0, 0, 0, 0,
                                    &List, entity_kind::kSpline, "");
}

// The argument order is peculiar to the hatch: the list comes before the pattern name, and the
// kind byte closes the call with no handle string after it.
std::unique_ptr<TCAD_Entity> make_hatch(TCAD_EntityList& List) {
  return std::make_unique<THatch_>(1, 1, true, ZAxis3D, 0, 0, 0, &List, "", 0, ZeroPoint3D, 0,
                                   entity_kind::kHatch, "");
}

std::unique_ptr<TCAD_Entity> make_plane(TCAD_EntityList& List) {
  return std::make_unique<TPlane_>(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, &List,
                                   entity_kind::kPlane, "");
}

std::unique_ptr<TCAD_Entity> make_leader(TCAD_EntityList& List) {
  return std::make_unique<TLeader_>(1, 1, true, ZAxis3D, 0, 0, 0, &List, entity_kind::kLeader, "");
}

std::unique_ptr<TCAD_Entity> make_shadow_plane(TCAD_EntityList& List) {
  return std::make_unique<TShadowPlane_>(1, 1, true, ZAxis3D, 0, 0, ZeroPoint3D, 0, 0, 0, &List,
                                         entity_kind::kShadowPlane, "");
}

std::unique_ptr<TCAD_Entity> make_viewport(TCAD_EntityList& List) {
  return std::make_unique<TViewport_>(1, 1, true, ZAxis3D, 0, 0, 0, "", &List,
                                      entity_kind::kViewport, "");
}

}  // namespace

// Answers with a function rather than an entity, so a caller can find out whether a kind is
// supported without constructing anything. The Add-only kinds end in the default case and give
// null, which callers have to test before calling.
EntityMaker maker_of_kind(uint8_t EntityKind_) {
  switch (EntityKind_) {
    case entity_kind::kLWPolyline:
      return &make_lwpolyline;
    case entity_kind::kPoint:
      return &make_point;
    case entity_kind::kLine:
      return &make_line;
    case entity_kind::kRay:
      return &make_ray;
    case entity_kind::k3DFace:
      return &make_3dface;
    case entity_kind::kSolid:
      return &make_solid;
    case entity_kind::kCircle:
      return &make_circle;
    case entity_kind::kArc:
      return &make_arc;
    case entity_kind::kEllipse:
      return &make_ellipse;
    case entity_kind::kRoundArrow:
      return &make_round_arrow;
    case entity_kind::kArrow:
      return &make_arrow;
    case entity_kind::kText:
      return &make_text;
    case entity_kind::kAttrib:
      return &make_attrib;
    case entity_kind::kAttdef:
      return &make_attdef;
    case entity_kind::kMText:
      return &make_mtext;
    case entity_kind::kPolyline:
      return &make_polyline;
    case entity_kind::kPolyfaceMesh:
      return &make_polyface_mesh;
    case entity_kind::kPolygonMesh:
      return &make_polygon_mesh;
    case entity_kind::kSpline:
      return &make_spline;
    case entity_kind::kHatch:
      return &make_hatch;
    case entity_kind::kInsert:
      return &make_insert;
    case entity_kind::kPlane:
      return &make_plane;
    case entity_kind::kLeader:
      return &make_leader;
    case entity_kind::kShadowPlane:
      return &make_shadow_plane;
    case entity_kind::kViewport:
      return &make_viewport;
    default:
      return nullptr;
  }
}

// Covers a superset of maker_of_kind. A sphere (36) gets a maker here though NewItem refuses it,
// while a dimension (27) falls through both switches and gives null.
EntityMaker copy_maker_of_kind(uint8_t EntityKind_) {
  switch (EntityKind_) {
    case entity_kind::kLight:
      return &make_light;
    case entity_kind::kSphere:
      return &make_sphere;
    case entity_kind::kXLine:
      return &make_xline;
    case entity_kind::kLWCircle:
      return &make_lwcircle;
    case entity_kind::kDisc:
      return &make_disc;
    default:
      // Delegating here makes a kind added to maker_of_kind copyable as well, with no second entry
      // to maintain.
      return maker_of_kind(EntityKind_);
  }
}

// The new entity keeps the maker's defaults, such as layer 0 and colour index 0; unlike the Add
// operations, this does not ask GetCurrentIndexValues.
TCAD_Entity* TCAD_EntityList::NewItem(uint8_t EntityKind_) {
  WriteBracket bracket(*this);
  TCAD_Entity* entity = nullptr;
  if (EntityMaker make = maker_of_kind(EntityKind_)) {
    // The list stores plain pointers and frees them itself, so ownership leaves the unique_ptr
    // here.
    entity = make(*this).release();
    AddEntity(entity);
  }
  // For an unknown kind this is the only notification. After a successful add it comes on top of
  // the OnChange that AddEntity has already fired.
  DoChange(this);
  return entity;
}

// Fills all four outputs and may also change the document: where no layer or line type is current,
// the first one is made current. The Add operations call this before they construct their entity.
void TCAD_EntityList::GetCurrentIndexValues(int16_t& ColIndex, int32_t& LayerID,
                                            int32_t& LinetypeID, std::string& Entityhandle) {
  // Without a document, or without layers or line types, the ids are 0 rather than whatever
  // the caller's variables held.
  ColIndex = 0;
  LayerID = 0;
  LinetypeID = 0;
  Entityhandle.clear();
  // The outputs were reset above, so returning here leaves usable defaults.
  if (FDocument == nullptr) return;
  ColIndex = FDocument->CurrentColIndex();
  // When this is empty, the entity built from it has no handle and AddEntity draws the next one
  // from the document's seed.
  Entityhandle = FDocument->CurrentEntityhandle();
  // Tests whether an id is present, not its value, so a current layer with id 0 is accepted. With
  // none current and 7 as the first layer's id, 7 becomes current and is returned, and the next
  // call takes this branch.
  if (auto current = FDocument->CurrentLayerID()) {
    LayerID = *current;
  } else if (auto first = FDocument->FirstLayerID()) {
    FDocument->SetCurrentLayerID(*first);
    LayerID = *first;
  }
  // Settled independently of the layer: one may be current while the other still has to be chosen.
  if (auto current = FDocument->CurrentLTypeID()) {
    LinetypeID = *current;
  } else if (auto first = FDocument->FirstLTypeID()) {
    FDocument->SetCurrentLTypeID(*first);
    LinetypeID = *first;
  }
}

}  // namespace cad
