#pragma once
// Model spaces and the document's table of them. A model space is a named record without
// entities: the model's entities live in the document's object tree. The table always holds
// exactly one model space, the standard one "Modellbereich", which the document makes its
// current space after New.
//
// When the table frees the model space that is the document's current space, the document's
// current space becomes the model space that takes its place, so that the document never refers
// to a freed space.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/document/space_record.h"
#include "cad/document/space_table.h"
#include "cad/geometry/cad_types.h"
#include "cad/render/scene_object.h"

namespace cad {

class TCAD_Document;

// The name and handle of the standard model space.
inline constexpr const char* kStandardModelSpaceName = "Modellbereich";

class TCAD_ModelSpace : public TCAD_SpaceRecord {
 public:
  // Everything empty; the document is not kept.
  explicit TCAD_ModelSpace(TCAD_Document* ADocument);
  TCAD_ModelSpace(const TCAD_ModelSpace&) = delete;
  TCAD_ModelSpace& operator=(const TCAD_ModelSpace&) = delete;
  const char* ClassName() const override { return "TCAD_ModelSpace"; }

  // Copies name, handle, flag, external reference path, base point, description and layout
  // handle, then reports the change.
  void assign(const TCAD_ModelSpace& Source);

  // Reports a change only when the value differs.
  [[nodiscard]] const std::string& GetModelSpaceHandle() const { return handle(); }
  void SetModelSpaceHandle(const std::string& Value) { set_handle(Value); }
};

class TCAD_ModelSpaceList : public TObject, public SpaceTable<TCAD_ModelSpace, -8> {
 public:
  // Holds the standard model space from the start.
  explicit TCAD_ModelSpaceList(TCAD_Document* ADocument);
  const char* ClassName() const override { return "TCAD_ModelSpaceList"; }

  // Frees the model space at Index and puts Value in its place, reporting through the table,
  // and fires the table's change. An invalid index or a null Value changes nothing.
  void Put(int32_t Index, std::unique_ptr<TCAD_ModelSpace> Value);
  // A table that holds a model space answers its last one unchanged; an empty one gets a new
  // model space of that name (null when it cannot be made). Fires the table's change in every
  // case.
  TCAD_ModelSpace* NewModelSpace(const std::string& Name);
  // NewModelSpace ("Modellbereich") with the handle "Modellbereich"; fires the table's change.
  void CreateStandardModelSpace();
  // Frees every model space, makes the standard one again and fires the table's change.
  void Clear();
  // Clear, then the one model space becomes a copy of Source's last one; takes over Source's
  // document, object id and status. Assigning the table itself changes nothing.
  void Assign(const TCAD_ModelSpaceList& Source);
  // The first handle equal exactly; -1 when none.
  [[nodiscard]] int32_t IndexOfHandle(const std::string& ModelSpaceHandle) const;
  [[nodiscard]] TCAD_ModelSpace* GetModelSpace(const std::string& ModelSpaceName) const;
  [[nodiscard]] TCAD_ModelSpace* GetModelSpace_ByHandle(const std::string& ModelSpaceHandle) const;

 private:
  // Moves the document from a model space about to be freed to Successor.
  void hand_over_current_space(const TCAD_ModelSpace* Freed, TCAD_ModelSpace* Successor) const;
};

}  // namespace cad
