#pragma once
// The choice kind (pkChoose) in both forms. The definition names a choice object by id; the
// first short property of that object is a table value whose rows are the options. A value
// holds the row ids of the chosen rows (normally one), the definition those chosen by default.
// Every change an id list reports marks the owning property changed; copying a whole list and
// reading a block report none.

#include <cstdint>
#include <string>

#include "objectlist/numbers/number_lists.h"
#include "objectlist/properties/pr_table.h"
#include "objectlist/properties/property_object.h"

namespace objectlist {

class TPr_Choose : public TPropertyObject {
 public:
  TPr_Choose(int32_t ID_, const std::string& Name_, TUniversalObject* ParentObject_);

  int32_t GetChooseObjectID() const { return FChooseObjectID; }
  void SetChooseObjectID(int32_t Value);  // marks changed
  // The choice object once found; not owned, never streamed.
  TUniversalObject* GetChooseObjectRef() const { return FChooseObjectRef; }
  void SetChooseObjectRef(TUniversalObject* Value) { FChooseObjectRef = Value; }
  TIntegerList* GetDefaultValueIDList() { return &FDefaultValueIDList; }
  const TIntegerList* GetDefaultValueIDList() const { return &FDefaultValueIDList; }
  // The first default row id, 0 for none; writing makes Value the only entry.
  int32_t GetDefaultValueID() const;
  void SetDefaultValueID(int32_t Value);

  // ChooseObjectRef := the object with id ChooseObjectID (second id 0) anywhere in the list.
  void UpdateObjectRef(TUniversalList* ChooseObjectUniList);
  // Fills Items (emptied first) with the display strings of the choice object's options and
  // answers the index of the option with the row id ChoosedID_, else -1. Nothing happens without
  // Items or ChooseObjectUniList; ChooseObjectID 0 leaves Items empty. A choice object that is
  // missing or holds no option table is warned about while value messages are on.
  int32_t UpdateComboItems(ComboItems* Items, TUniversalList* ChooseObjectUniList,
                           int32_t ChoosedID_,
                           const TShortPropertyValue_To_FormatedStringProc& ShortPropValueToString);
  // Always the empty text.
  std::string GetChoosedText(TUniversalList* ChooseObjectUniList) const;

  int32_t GetSaveSize() const override;
  // Takes the id list of a choice of either form.
  bool AssignValue(TCustomPropertyObject* Source) override;
  // "Auswahleigenschaft".
  std::string GetValueAsString() override;
  void Assign(const TPropertyObject& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  int32_t FChooseObjectID = 0;
  TUniversalObject* FChooseObjectRef = nullptr;  // not owned
  TIntegerList FDefaultValueIDList;
};

class TPr_Choose_Short : public TPropertyObject_Short {
 public:
  TPr_Choose_Short(TPropertyObject* SourceProperty_, TUniversalObject* ParentObject_,
                   TPropertyKind PK_);

  TIntegerList* GetValueIDList() { return &FValueIDList; }
  const TIntegerList* GetValueIDList() const { return &FValueIDList; }
  // The first chosen row id, 0 for none; writing makes Value the only entry.
  int32_t GetValueID() const;
  void SetValueID(int32_t Value);
  // Another short property the application ties to this one; not owned, never streamed.
  TPropertyObject_Short* GetSourceValueRef() const { return FSourceValueRef; }
  void SetSourceValueRef(TPropertyObject_Short* Value) { FSourceValueRef = Value; }
  // The choice object id of the definition; 0 without one.
  int32_t GetChooseObjectID() const;

  int32_t GetSaveSize() const override;
  // 0 for a choice value with the same ids in the same order, else -1; -2 for other classes.
  int32_t CompareValue(TCustomPropertyObject* ValueToCompare) override;
  bool AssignValue(TCustomPropertyObject* Source) override;
  std::string GetValueAsString() override;
  // The definition's default ids, without marking changed.
  void SetStandardValue() override;
  void Assign(const TPropertyObject_Short& Source) override;
  void write_value_block(platform::TStream& mStream, int32_t Version) const override;
  void read_value_block(platform::TStream& mStream, int32_t Version) override;

 private:
  TIntegerList FValueIDList;
  TPropertyObject_Short* FSourceValueRef = nullptr;  // not owned
};

}  // namespace objectlist
