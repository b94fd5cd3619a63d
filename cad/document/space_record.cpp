// The record a model space and a paper space share.

#include "cad/document/space_record.h"

#include "platform/text_compare.h"

namespace cad {

TCAD_SpaceRecord::~TCAD_SpaceRecord() {
  // Dropped before the members are destroyed, so that nothing can report through the handler from
  // here on.
  FOnChange = nullptr;
}

// FOnChange is not copied: the target goes on reporting to its own listener.
void TCAD_SpaceRecord::assign_record(const TCAD_SpaceRecord& Source) {
  FName = Source.FName;
  FHandle = Source.FHandle;
  FFlag = Source.FFlag;
  FXRefPath = Source.FXRefPath;
  FBasePoint = Source.FBasePoint;
  FDescription = Source.FDescription;
  FLayoutObjHandle = Source.FLayoutObjHandle;
}

void TCAD_SpaceRecord::DoChange() {
  if (FOnChange) FOnChange(this);
}

// The comparison is exact, so unlike SetDescription a change from "plan" to "Plan" is reported.
void TCAD_SpaceRecord::SetName(const std::string& Value) {
  if (FName == Value) return;
  FName = Value;
  DoChange();
}

void TCAD_SpaceRecord::set_handle(const std::string& Value) {
  if (FHandle == Value) return;
  FHandle = Value;
  DoChange();
}

void TCAD_SpaceRecord::SetFlag(uint8_t Value) {
  if (FFlag == Value) return;
  FFlag = Value;
  DoChange();
}

void TCAD_SpaceRecord::SetBasePoint(const TPoint3D& Value) {
  // Compared before the assignment, as afterwards the two would no longer differ.
  const bool changed = !FBasePoint.Equals(Value, 0);
  FBasePoint = Value;
  if (changed) DoChange();
}

void TCAD_SpaceRecord::SetDescription(const std::string& Value) {
  // A change of letter case alone is kept, but is no change worth reporting.
  const bool changed = !platform::AnsiSameText(FDescription, Value);
  // Stored even when not reported: "Plan" becomes "PLAN" without a call to the handler.
  FDescription = Value;
  if (changed) DoChange();
}

void TCAD_SpaceRecord::SetLayoutObjHandle(const std::string& Value) {
  FLayoutObjHandle = Value;
  DoChange();
}

}  // namespace cad
