#include "objectlist/pr_graphic_link.h"

#include "objectlist/unilist_helpers.h"

namespace objectlist {

namespace {

std::string link_text(TCustomPropertyObject& Property) {
  std::string text = "Grafikverknüpfung";
  Property.DoGetValueAsString(text);
  return text;
}

}  // namespace

GraphicLinkValue::GraphicLinkValue(TCustomPropertyObject& Owner) : FOwner(Owner) {
  FConstructionIDList.OnChange = [this](TIntegerList*) { FOwner.SetStatus_Changed(true); };
}

int32_t GraphicLinkValue::GetConstructionID() const {
  return FConstructionIDList.GetCount() > 0 ? FConstructionIDList.Get(0) : 0;
}

void GraphicLinkValue::SetConstructionID(int32_t Value) {
  FConstructionIDList.Clear();
  FConstructionIDList.NewItem(Value);
}

void GraphicLinkValue::SetZeichnungsID(int32_t Value) {
  FZeichnungsID = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetLinkPropertyPageID(int32_t Value) {
  FLinkPropertyPageID = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetPriority(uint8_t Value) {
  FPriority = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetGraphicTyp(uint8_t Value) {
  FGraphicTyp = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetZeichnungsPriority(uint8_t Value) {
  FZeichnungsPriority = Value;
  FOwner.SetStatus_Changed(true);
}

void GraphicLinkValue::SetPrefValue1(int32_t Value) {
  FPrefValue1 = Value;
  FOwner.SetStatus_Changed(true);
}

bool GraphicLinkValue::GetGraphicStatusBit(uint8_t Index) const {
  return GetBitOfByte(FGraphicStatus, Index);
}

void GraphicLinkValue::SetGraphicStatusBit(uint8_t Index, bool NewValue) {
  SetBitOfByte(FGraphicStatus, Index, NewValue);
}

void GraphicLinkValue::assign_link(const GraphicLinkValue& Source) {
  FConstructionIDList.Assign(&Source.FConstructionIDList);
  FZeichnungsID = Source.FZeichnungsID;
  FLinkPropertyPageID = Source.FLinkPropertyPageID;
  FPriority = Source.FPriority;
  FGraphicTyp = Source.FGraphicTyp;
  FZeichnungsPriority = Source.FZeichnungsPriority;
  FPrefValue1 = Source.FPrefValue1;
  FGraphicStatus = Source.FGraphicStatus;
}

int32_t GraphicLinkValue::link_block_size() const {
  return 16 + FConstructionIDList.GetSaveSize();
}

TPr_GraphicLink::TPr_GraphicLink(int32_t ID_, TUniversalObject* ParentObject_)
    : TPropertyObject(ID_, "", ParentObject_, pkGraphicLink),
      GraphicLinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_GraphicLink::GetSaveSize() const {
  return TPropertyObject::GetSaveSize() + link_block_size();
}

std::string TPr_GraphicLink::GetValueAsString() {
  return link_text(*this);
}

void TPr_GraphicLink::Assign(const TPropertyObject& Source) {
  assign_link(assign_source_cast<TPr_GraphicLink>(Source));
  TPropertyObject::Assign(Source);
}

TPr_GraphicLink_Short::TPr_GraphicLink_Short(TPropertyObject* SourceProperty_,
                                             TUniversalObject* ParentObject_, TPropertyKind PK_)
    : TPropertyObject_Short(SourceProperty_, ParentObject_, PK_),
      GraphicLinkValue(static_cast<TCustomPropertyObject&>(*this)) {}

int32_t TPr_GraphicLink_Short::GetSaveSize() const {
  return TPropertyObject_Short::GetSaveSize() + link_block_size();
}

std::string TPr_GraphicLink_Short::GetValueAsString() {
  return link_text(*this);
}

void TPr_GraphicLink_Short::SetStandardValue() {
  if (!GetSourceProperty()) return;
  assign_link(assign_source_cast<TPr_GraphicLink>(*GetSourceProperty()));
}

void TPr_GraphicLink_Short::Assign(const TPropertyObject_Short& Source) {
  assign_link(assign_source_cast<TPr_GraphicLink_Short>(Source));
  TPropertyObject_Short::Assign(Source);
}

GraphicLinkValue* graphic_link_of(TCustomPropertyObject* Property) {
  if (auto* full = dynamic_cast<TPr_GraphicLink*>(Property)) return full;
  return dynamic_cast<TPr_GraphicLink_Short*>(Property);
}

}  // namespace objectlist
