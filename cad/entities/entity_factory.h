#pragma once
// The entity factory: which entity kinds NewItem makes with default values, and how.
//
// Kinds made with defaults: 1 point, 2 line, 3 circle, 4 arc, 5 text, 6 attribute,
// 7 attribute definition, 8 ellipse, 9 insert, 12 lightweight polyline, 13 3D face, 14 solid,
// 15 polyface mesh, 16 polygon mesh, 17 multi-line text, 18 ray, 19 spline, 20 hatch,
// 21 polyline, 24 curved arrow, 25 arrow, 29 viewport, 31 leader, 34 plane, 35 shadow plane.
// Kinds 26 light, 27 dimension, 33 lens flare, 36 sphere, 37 construction line,
// 38 lightweight circle and 39 disc exist only through their Add operations; every other
// number names no kind. A kind joins the factory together with its class. Copies also start
// from default entities of the Add-only kinds that can take over another's data (26, 36-39).
//
// The defaults: line width 1, no handle, line type 0, layer 0, colour index 0, extrusion
// (0, 0, 1), visible, line-type scale 1, every point at the origin, every number 0, empty
// texts and lists; the insert has the scale (1, 1, 1).

#include <cstdint>
#include <memory>

#include "cad/entities/cad_entity.h"

namespace cad {

class TCAD_EntityList;

// Makes a default entity of one kind, constructed with List as its parent (not yet added).
using EntityMaker = std::unique_ptr<TCAD_Entity> (*)(TCAD_EntityList& List);

// The maker of that kind; null when the factory does not make it.
[[nodiscard]] EntityMaker maker_of_kind(uint8_t EntityKind_);
// The maker a copy of that kind starts from: the factory's, or a default entity of an Add-only
// kind that can take over another's data; null when the kind cannot be copied.
[[nodiscard]] EntityMaker copy_maker_of_kind(uint8_t EntityKind_);

}  // namespace cad
