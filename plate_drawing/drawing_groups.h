#pragma once
// How the sub-drawings of the plate drawing find their place in the document's object tree:
// each draws into a group of its own, into constructions made fresh on every rebuild.

#include <cstdint>
#include <string>

namespace cad {
class TCAD_Document;
class TUniversalCADObject;
}  // namespace cad

namespace plate_drawing {

// The group or construction of that name anywhere in the document's floors, or null.
cad::TUniversalCADObject* FindNode(const cad::TCAD_Document& Document, const std::string& Name);
// A new group under the current floor; it becomes current, with a construction "Standard".
cad::TUniversalCADObject& NewGroup(cad::TCAD_Document& Document, const std::string& Name);
// The group of that name made current, or a new one; either way emptied of its constructions.
cad::TUniversalCADObject& ClearedGroup(cad::TCAD_Document& Document, const std::string& Name);
// A new construction in Group that becomes the document's current one, so that the drawing
// operations draw into it.
cad::TUniversalCADObject& NewConstruction(cad::TUniversalCADObject& Group, const std::string& Name,
                                          int32_t SortOrder, bool ShellFang);

}  // namespace plate_drawing
