#pragma once
// Layouts: the sheets of a drawing by name, tab order, limits, extents, elevation and user
// coordinate system, with the handles that tie each to its paper-space block, viewport and
// coordinate-system objects; and the document's table of them. A paper space whose
// LayoutObjHandle equals a layout's handle uses that layout.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/document/space_table.h"
#include "cad/geometry/cad_types.h"
#include "cad/render/scene_object.h"

namespace cad {

class TCAD_Document;

class TCAD_Layout : public TObject {
 public:
  // Every field empty or zero; the document is kept, not owned.
  explicit TCAD_Layout(TCAD_Document* ADocument) : FDocument(ADocument) {}
  TCAD_Layout(const TCAD_Layout&) = delete;
  TCAD_Layout& operator=(const TCAD_Layout&) = delete;
  const char* ClassName() const override { return "TCAD_Layout"; }

  // Copies every value and handle (not the document and not OnChange), then reports the
  // change.
  void assign(const TCAD_Layout& Source);
  // The bytes of the numeric fields plus the characters (UTF-16 code units) of the name and
  // the five handles.
  [[nodiscard]] int32_t GetSaveSize() const;
  // Some paper space of the document names this layout's handle, regardless of letter case.
  // Never for a layout without a document or without a handle.
  [[nodiscard]] bool IsLayoutUsed() const;
  void DoChange();

  // Every setter stores and reports the change, also when the value is the same.
  [[nodiscard]] double GetElev() const { return FElev; }
  void SetElev(double Value);
  [[nodiscard]] int16_t GetFlag() const { return FFlag; }
  void SetFlag(int16_t Value);
  [[nodiscard]] int16_t GetUCSOrthoViewType() const { return FUCSOrthoViewType; }
  void SetUCSOrthoViewType(int16_t Value);
  [[nodiscard]] int16_t GetTabOrder() const { return FTabOrder; }
  void SetTabOrder(int16_t Value);
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);
  [[nodiscard]] const TPoint2D& GetLimMin() const { return FLimMin; }
  void SetLimMin(const TPoint2D& Value);
  [[nodiscard]] const TPoint2D& GetLimMax() const { return FLimMax; }
  void SetLimMax(const TPoint2D& Value);
  [[nodiscard]] const TPoint3D& GetExtMin() const { return FExtMin; }
  void SetExtMin(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetInsPt() const { return FInsPt; }
  void SetInsPt(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetExtMax() const { return FExtMax; }
  void SetExtMax(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetUCSOrg() const { return FUCSOrg; }
  void SetUCSOrg(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetUCSXDir() const { return FUCSXDir; }
  void SetUCSXDir(const TPoint3D& Value);
  [[nodiscard]] const TPoint3D& GetUCSYDir() const { return FUCSYDir; }
  void SetUCSYDir(const TPoint3D& Value);
  [[nodiscard]] const std::string& GetUCSObjHandle() const { return FUCSObjHandle; }
  void SetUCSObjHandle(const std::string& Value);
  [[nodiscard]] const std::string& GetPaperSpaceBlockHandle() const {
    return FPaperSpaceBlockHandle;
  }
  void SetPaperSpaceBlockHandle(const std::string& Value);
  [[nodiscard]] const std::string& GetBaseUCSObjHandle() const { return FBaseUCSObjHandle; }
  void SetBaseUCSObjHandle(const std::string& Value);
  [[nodiscard]] const std::string& GetLastActiveVPort() const { return FLastActiveVPort; }
  void SetLastActiveVPort(const std::string& Value);
  [[nodiscard]] const std::string& GetLayoutHandle() const { return FHandle; }
  void SetLayoutHandle(const std::string& Value);
  [[nodiscard]] TCAD_Document* GetDocument() const { return FDocument; }
  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 private:
  // Stores Value into Field and reports the change.
  template <typename T>
  void store(T& Field, const T& Value) {
    Field = Value;
    DoChange();
  }

  TNotifyEvent FOnChange;
  double FElev = 0;
  int16_t FFlag = 0;
  int16_t FUCSOrthoViewType = 0;
  int16_t FTabOrder = 0;
  std::string FName;
  TPoint2D FLimMin;
  TPoint2D FLimMax;
  TPoint3D FExtMin;
  TPoint3D FInsPt;
  TPoint3D FExtMax;
  TPoint3D FUCSOrg;
  TPoint3D FUCSXDir;
  TPoint3D FUCSYDir;
  std::string FUCSObjHandle;
  std::string FPaperSpaceBlockHandle;
  std::string FBaseUCSObjHandle;
  std::string FLastActiveVPort;
  std::string FHandle;
  TCAD_Document* FDocument;
};

class TCAD_LayoutList : public TObject, public SpaceTable<TCAD_Layout, -7> {
 public:
  explicit TCAD_LayoutList(TCAD_Document* ADocument) : SpaceTable(ADocument) {}
  const char* ClassName() const override { return "TCAD_LayoutList"; }

  // Frees the layout at Index and puts Value in its place, reporting through the list, and
  // fires the list's change. An invalid index or a null Value changes nothing.
  void Put(int32_t Index, std::unique_ptr<TCAD_Layout> Value);
  // Appends Layout, reporting through the list, without firing the list's change; its index,
  // -1 for null.
  int32_t Add(std::unique_ptr<TCAD_Layout> Layout);
  // A new layout of that name on the list's document, appended; null when it cannot be made.
  TCAD_Layout* NewItem(const std::string& LayoutName);
  // The index of the layout of that name, made and added when there is none.
  int32_t Create_Or_Find_Layout(const std::string& LayoutName);
  // The first handle equal exactly; -1 when none.
  [[nodiscard]] int32_t IndexOfHandle(const std::string& LayoutHandle) const;
  [[nodiscard]] TCAD_Layout* GetLayout(const std::string& LayoutName) const;
  [[nodiscard]] TCAD_Layout* GetLayout_ByHandle(const std::string& LayoutHandle) const;
  // Frees and removes the layout at a valid index. Always false.
  bool Delete(int32_t Index);
  // Deletes the layout of that name; its former index, -1 when there was none.
  int32_t Remove(const std::string& LayoutName);
  // Frees every layout and fires the list's change.
  void Clear();
  // Becomes a copy of Source: its layouts (made on Source's document), document, object id and
  // status. Fires the change of the emptied list, then one per copy with the copy as sender.
  // Assigning the list itself changes nothing.
  void Assign(const TCAD_LayoutList& Source);
};

}  // namespace cad
