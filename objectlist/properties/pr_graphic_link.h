#pragma once
// The graphic-link kind (pkGraphicLink) in both forms: ties an object to constructions of a
// drawing (the callers call them CAD constructions). The values are opaque to the object list;
// it stores, copies and searches them.

#include <cstdint>
#include <string>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

// The fields both forms share. Every change the id list reports, and every write of a setter
// below except the status byte, marks the owning property changed.
class GraphicLinkValue {
 public:
  GraphicLinkValue(const GraphicLinkValue&) = delete;
  GraphicLinkValue& operator=(const GraphicLinkValue&) = delete;

  // The first construction id, 0 for an empty list; writing makes it the only entry.
  int32_t GetConstructionID() const;
  void SetConstructionID(int32_t Value);
  // The owned id list itself; callers add, remove and search ids on it directly.
  TIntegerList* GetConstructionIDList() { return &FConstructionIDList; }
  const TIntegerList* GetConstructionIDList() const { return &FConstructionIDList; }
  int32_t GetZeichnungsID() const { return FZeichnungsID; }
  void SetZeichnungsID(int32_t Value);
  int32_t GetLinkPropertyPageID() const { return FLinkPropertyPageID; }
  void SetLinkPropertyPageID(int32_t Value);
  uint8_t GetPriority() const { return FPriority; }
  void SetPriority(uint8_t Value);
  uint8_t GetGraphicTyp() const { return FGraphicTyp; }
  void SetGraphicTyp(uint8_t Value);
  uint8_t GetZeichnungsPriority() const { return FZeichnungsPriority; }
  void SetZeichnungsPriority(uint8_t Value);
  int32_t GetPrefValue1() const { return FPrefValue1; }
  void SetPrefValue1(int32_t Value);
  // The status byte and its bits are stored without marking changed.
  uint8_t GetGraphicStatus_AsByte() const { return FGraphicStatus; }
  void SetGraphicStatus_AsByte(uint8_t Value) { FGraphicStatus = Value; }
  bool GetGraphicStatusBit(uint8_t Index) const;
  void SetGraphicStatusBit(uint8_t Index, bool NewValue);

 protected:
  explicit GraphicLinkValue(TCustomPropertyObject& Owner);
  // Takes the ids (a whole-list copy, which reports no change) and the seven other fields.
  void assign_link(const GraphicLinkValue& Source);
  // The size of the value block: 16 plus the id-list block.
  int32_t link_block_size() const;
  // The value block both forms write: the fields, then the id-list block.
  void write_link_block(platform::TStream& mStream) const;
  // Before version 11 a block holds one construction id in front of the drawing id and ends
  // after the graphic type.
  void read_link_block(platform::TStream& mStream, int32_t Version);

 private:
  TCustomPropertyObject& FOwner;
  TIntegerList FConstructionIDList;
  int32_t FZeichnungsID = 0;
  int32_t FLinkPropertyPageID = 0;
  uint8_t FPriority = 0;
  uint8_t FGraphicTyp = 0;
  uint8_t FZeichnungsPriority = 0;
  int32_t FPrefValue1 = 0;
  uint8_t FGraphicStatus = 0;
};

class TPr_GraphicLink : public TPropertyObject, public GraphicLinkValue {
 public:
  // The name is always empty.
  TPr_GraphicLink(int32_t ID_, TUniversalObject* ParentObject_);

  int32_t GetSaveSize() const override;
  // "Grafikverknüpfung".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

class TPr_GraphicLink_Short : public TPropertyObject_Short, public GraphicLinkValue {
 public:
  TPr_GraphicLink_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                        TPropertyKind PK_);

  int32_t GetSaveSize() const override;
  std::string GetValueAsString() override;
  // The definition's ids and fields, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;
};

// The graphic-link fields of a property of either form; nullptr for every other property.
GraphicLinkValue* graphic_link_of(TCustomPropertyObject* Property);

}  // namespace objectlist
