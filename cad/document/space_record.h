#pragma once
// What a model space and a paper space both are: a named record with a handle, a flag, an
// external reference path, a base point, a description and the handle of its layout, that
// reports its changes.

#include <cstdint>
#include <string>
#include <utility>

#include "cad/geometry/cad_types.h"
#include "cad/render/scene_object.h"

namespace cad {

class TCAD_SpaceRecord : public TObject {
 public:
  TCAD_SpaceRecord(const TCAD_SpaceRecord&) = delete;
  TCAD_SpaceRecord& operator=(const TCAD_SpaceRecord&) = delete;

  void DoChange();

  // The setters report a change only when the value differs; LayoutObjHandle reports every
  // write, XRefPath none. Description differs only beyond letter case.
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& Value);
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

 protected:
  TCAD_SpaceRecord() = default;
  ~TCAD_SpaceRecord() override;

  // Copies name, handle, flag, external reference path, base point, description and layout
  // handle; reports nothing.
  void assign_record(const TCAD_SpaceRecord& Source);
  [[nodiscard]] const std::string& handle() const { return FHandle; }
  // Reports a change only when the value differs.
  void set_handle(const std::string& Value);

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

}  // namespace cad
