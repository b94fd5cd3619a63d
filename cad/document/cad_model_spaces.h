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

#include "cad/geometry/cad_types.h"
#include "cad/render/scene_object.h"
#include "cad/tables/drawing_table.h"

namespace cad {

class TCAD_Document;

// The name and handle of the standard model space.
inline constexpr const char* kStandardModelSpaceName = "Modellbereich";

class TCAD_ModelSpace : public TObject {
 public:
  // Everything empty; the document is not kept.
  explicit TCAD_ModelSpace(TCAD_Document* ADocument);
  ~TCAD_ModelSpace() override;
  TCAD_ModelSpace(const TCAD_ModelSpace&) = delete;
  TCAD_ModelSpace& operator=(const TCAD_ModelSpace&) = delete;
  const char* ClassName() const override { return "TCAD_ModelSpace"; }

  // Copies name, handle, flag, external reference path, base point, description and layout
  // handle, then reports the change.
  void assign(const TCAD_ModelSpace& Source);
  void DoChange();

  // The setters report a change only when the value differs; LayoutObjHandle reports every
  // write, XRefPath none. Description differs only beyond letter case.
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);
  [[nodiscard]] const std::string& GetModelSpaceHandle() const { return FHandle; }
  void SetModelSpaceHandle(const std::string& Value);
  [[nodiscard]] uint8_t GetFlag() const { return FFlag; }
  void SetFlag(uint8_t Value);
  [[nodiscard]] const std::string& GetXRefPath() const { return FXRefPath; }
  void SetXRefPath(const std::string& Value) { FXRefPath = Value; }
  [[nodiscard]] const TPoint3D& GetBasePoint() const { return FBasePoint; }
  void SetBasePoint(const TPoint3D& Value);
  [[nodiscard]] const std::string& GetDescription() const { return FDescription; }
  void SetDescription(const std::string& Value);
  [[nodiscard]] const std::string& GetLayoutObjHandle() const { return FLayoutObjHandle; }
  void SetLayoutObjHandle(const std::string& Value);
  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 private:
  std::string FName;
  std::string FHandle;
  TNotifyEvent FOnChange;
  uint8_t FFlag = 0;
  std::string FXRefPath;
  TPoint3D FBasePoint;
  std::string FDescription;
  std::string FLayoutObjHandle;
};

class TCAD_ModelSpaceList : public TObject,
                            public DrawingTable<TCAD_ModelSpace, TCAD_Document, -8> {
 public:
  // Holds the standard model space from the start.
  explicit TCAD_ModelSpaceList(TCAD_Document* ADocument);
  const char* ClassName() const override { return "TCAD_ModelSpaceList"; }

  // Null outside 0 .. Count - 1.
  [[nodiscard]] TCAD_ModelSpace* Get(int32_t Index) const;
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
  // The first name equal regardless of letter case; -1 when none.
  [[nodiscard]] int32_t IndexOfName(const std::string& ModelSpaceName) const;
  // The first handle equal exactly; -1 when none.
  [[nodiscard]] int32_t IndexOfHandle(const std::string& ModelSpaceHandle) const;
  [[nodiscard]] TCAD_ModelSpace* GetModelSpace(const std::string& ModelSpaceName) const;
  [[nodiscard]] TCAD_ModelSpace* GetModelSpace_ByHandle(const std::string& ModelSpaceHandle) const;
  // Fires the table's change with that sender; every model space held reports through it.
  void DoChange(TObject* Sender);

  [[nodiscard]] bool GetStatus_Changed() const;
  void SetStatus_Changed(bool Value);
  [[nodiscard]] bool GetStatus_Deleted() const;
  void SetStatus_Deleted(bool Value);

  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 private:
  void wire(TCAD_ModelSpace& ModelSpace);
  // Moves the document from a model space about to be freed to Successor.
  void hand_over_current_space(const TCAD_ModelSpace* Freed, TCAD_ModelSpace* Successor) const;

  uint8_t FStatusDef = 0;
  TNotifyEvent FOnChange;
};

}  // namespace cad
