#pragma once
// Paper spaces: named sheets with an entity list and a coordinate system of their own, and the
// document's table of them. The table finds an entity by handle across all its sheets; a
// layout names the paper space it uses by handle.
//
// The tables own their paper spaces. When a table frees the paper space that is the document's
// current space, the document's current space becomes its standard model space, so that the
// document never refers to a freed space.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/document/space_record.h"
#include "cad/document/space_table.h"
#include "cad/entities/entity_list.h"
#include "cad/geometry/matrix4.h"
#include "objectlist/core/unilist_types.h"
#include "platform/date_time.h"

namespace cad {

class TCAD_Document;

class TCAD_PaperSpace : public TCAD_SpaceRecord {
 public:
  // An empty standard entity list on the document; the coordinate system is a half turn about
  // the x axis (y and z change sign). Name and handles are empty.
  explicit TCAD_PaperSpace(TCAD_Document* ADocument);
  ~TCAD_PaperSpace() override;
  TCAD_PaperSpace(const TCAD_PaperSpace&) = delete;
  TCAD_PaperSpace& operator=(const TCAD_PaperSpace&) = delete;
  const char* ClassName() const override { return "TCAD_PaperSpace"; }

  // Copies name, handle, flag, external reference path, base point, description and layout
  // handle and makes the own entity list a copy of Source's, then reports the change.
  // EEntityCopyError, the paper space unchanged, when an entity of Source cannot be copied.
  void assign(const TCAD_PaperSpace& Source);
  // The first entity of the own list with exactly that handle; null when none.
  [[nodiscard]] TCAD_Entity* GetEntityByHandle(const std::string& Handle) const;
  // The entity list's extents; false when no entity contributed.
  bool max_min_extents(TPoint3D& emax, TPoint3D& emin);

  // Reports a change only when the value differs.
  [[nodiscard]] const std::string& GetPaperSpaceHandle() const { return handle(); }
  void SetPaperSpaceHandle(const std::string& Value) { set_handle(Value); }
  [[nodiscard]] TCAD_EntityList& GetEntityList() const { return *FEntityList; }
  // Copies Value's entities into the own list (which stays the same object); null is ignored.
  void SetEntityList(const TCAD_EntityList* Value);
  [[nodiscard]] const Matrix& GetOCS() const { return *FMatrix; }

  // Kept for the caller; nothing here fires them.
  TNotifyEvent OnAfterSaveToStream;
  TNotifyEvent OnAfterLoadFromStream;
  TNotifyEvent OnBeforeSaveToStream;
  TNotifyEvent OnBeforeLoadFromStream;

 private:
  std::unique_ptr<TCAD_EntityList> FEntityList;
  std::unique_ptr<Matrix> FMatrix;
};

class TCAD_PaperSpaceList : public TObject, public SpaceTable<TCAD_PaperSpace, -6> {
 public:
  explicit TCAD_PaperSpaceList(TCAD_Document* ADocument);
  ~TCAD_PaperSpaceList() override;
  const char* ClassName() const override { return "TCAD_PaperSpaceList"; }

  // Frees the paper space at Index and puts Value in its place, reporting through the table.
  // An invalid index or a null Value changes nothing.
  void Put(int32_t Index, std::unique_ptr<TCAD_PaperSpace> Value);
  // Appends PaperSpace, reporting through the table, and fires the table's change; its index,
  // -1 for null.
  int32_t Add(std::unique_ptr<TCAD_PaperSpace> PaperSpace);
  // A new paper space of that name on the document, appended without firing the table's
  // change; null when it cannot be made.
  TCAD_PaperSpace* NewPaperSpace(const std::string& PaperSpaceName);
  // The index of the paper space of that name, made and added when there is none.
  int32_t Create_Or_Find_PaperSpace(const std::string& PaperSpaceName);
  // The first handle equal exactly; -1 when none.
  [[nodiscard]] int32_t IndexOfHandle(const std::string& PaperSpaceHandle) const;
  [[nodiscard]] TCAD_PaperSpace* GetPaperSpace(const std::string& PaperSpaceName) const;
  [[nodiscard]] TCAD_PaperSpace* GetPaperSpace_ByHandle(const std::string& PaperSpaceHandle) const;
  // The first entity with that handle, asking the paper spaces in order; null when none has it.
  [[nodiscard]] TCAD_Entity* GetEntityByHandle(const std::string& Handle) const;
  // Frees and removes the paper space at a valid index. Always false.
  bool Delete(int32_t Index);
  // Deletes the paper space of that name; its former index, -1 when there was none.
  int32_t Remove(const std::string& PaperSpaceName);
  // Frees every paper space and fires the table's change.
  void Clear();
  // Becomes a copy of Source: its paper spaces (made on Source's document), document and
  // bookkeeping values. Fires the change of the emptied table, then one per copy with the copy
  // as sender. Assigning the table itself changes nothing.
  // EEntityCopyError, the table unchanged, when an entity of Source cannot be copied.
  void Assign(const TCAD_PaperSpaceList& Source);

  [[nodiscard]] int32_t GetSecurityValue() const { return FSecurityValue; }
  void SetSecurityValue(int32_t v) { FSecurityValue = v; }
  [[nodiscard]] int32_t GetSortOrder() const { return FSortorder; }
  void SetSortOrder(int32_t v) { FSortorder = v; }
  [[nodiscard]] int16_t GetUpdateNr() const { return FUpdateNr; }
  void SetUpdateNr(int16_t v) { FUpdateNr = v; }
  [[nodiscard]] platform::TDateTime GetLastUpdate() const { return FLastUpdate; }
  void SetLastUpdate(platform::TDateTime v) { FLastUpdate = v; }
  [[nodiscard]] objectlist::TServerInfo GetServerinfo() const { return FServerinfo; }
  void SetServerinfo(objectlist::TServerInfo v) { FServerinfo = v; }
  // Kept for the caller; nothing here fires them.
  TNotifyEvent OnAfterSaveToStream;
  TNotifyEvent OnAfterLoadFromStream;
  TNotifyEvent OnBeforeSaveToStream;
  TNotifyEvent OnBeforeLoadFromStream;

 private:
  // Moves the document off a paper space about to be freed.
  void release_current_space(const TCAD_PaperSpace* PaperSpace) const;

  int32_t FSecurityValue = 2147483647;
  int32_t FSortorder = 0;
  int16_t FUpdateNr = 0;
  platform::TDateTime FLastUpdate = 0;
  objectlist::TServerInfo FServerinfo = objectlist::siNone;
};

}  // namespace cad
