/*
 * Finds or makes the places in the document's object tree that drawing goes into. A sub-drawing
 * calls ClearedGroup first, which reuses the named group or has NewGroup make it, and then
 * NewConstruction for each piece. Because the newest construction is the current one, it has to be
 * made before the entities that belong in it are drawn.
 */
#include "plate_drawing/drawing_groups.h"

#include "cad/document/cad_document.h"

namespace plate_drawing {

cad::TUniversalCADObject* FindNode(const cad::TCAD_Document& Document, const std::string& Name) {
  if (Document.Floors == nullptr) return nullptr;
  return Document.Floors->SearchObjectByName(Name, false, false);
}

cad::TUniversalCADObject& NewGroup(cad::TCAD_Document& Document, const std::string& Name) {
  cad::TUniversalCADObject* floor = Document.GetCurrentFloor();
  if (floor == nullptr) {
    floor = Document.Floors->NewFloor("Standard");
  }
  floor->PrepareChildList();
  return *floor->GetChildList()->NewGroup(Name);
}

cad::TUniversalCADObject& ClearedGroup(cad::TCAD_Document& Document, const std::string& Name) {
  cad::TUniversalCADObject* group = FindNode(Document, Name);
  if (group != nullptr) {
    // NewGroup leaves its group current by itself; a group that was found has to be made current
    // here.
    Document.SetCurrentGroup(group);
  } else {
    group = &NewGroup(Document, Name);
  }
  group->PrepareChildList();
  // A construction freed here stops being the document's current one (the node sees to it).
  group->GetChildList()->Clear();
  return *group;
}

cad::TUniversalCADObject& NewConstruction(cad::TUniversalCADObject& Group, const std::string& Name,
                                          int32_t SortOrder, bool ShellFang) {
  Group.PrepareChildList();
  cad::TUniversalCADObject& construction = *Group.GetChildList()->NewConstruction(Name);
  construction.SetSortOrder(SortOrder);
  construction.SetShellFang(ShellFang);
  return construction;
}

}  // namespace plate_drawing
