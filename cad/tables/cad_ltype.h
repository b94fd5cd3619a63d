#pragma once
// The line-type table. A line type names a dash pattern: a cyclic list of entries, each a dash
// (positive length), a gap (negative length) or a dot (zero), with an optional element (a
// text) attached to each entry. Entities refer to their line type by id. The table starts
// with five standard line types, "Continuous" first; "Continuous" and the document's current
// line type can never be deleted. Lookups scan linearly and answer the LAST match.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/render/windows_color.h"
#include "cad/tables/drawing_table.h"
#include "objectlist/numbers/number_lists.h"

namespace cad {

class DrawingTableOwner;
class TCAD_Entity;
class TCAD_EntityList;
class TCAD_LTypeList;

// The element attached to one pattern entry; all numbers 0 and both texts empty when new.
class TComplexLineType {
 public:
  // Bits of Flag74.
  static constexpr uint8_t kAbsoluteRotation = 1;
  static constexpr uint8_t kIsText = 2;

  void Assign(const TComplexLineType& Source) { *this = Source; }
  void Clear() { *this = TComplexLineType(); }

  [[nodiscard]] uint8_t GetFlag74() const { return FFLag74; }
  void SetFlag74(uint8_t v) { FFLag74 = v; }
  // Scale of the text.
  [[nodiscard]] double GetFlag46() const { return FFLag46; }
  void SetFlag46(double v) { FFLag46 = v; }
  // Offset of the text across the line (y) and along it (x).
  [[nodiscard]] double GetFlag45() const { return FFlag45; }
  void SetFlag45(double v) { FFlag45 = v; }
  [[nodiscard]] double GetFlag44() const { return FFlag44; }
  void SetFlag44(double v) { FFlag44 = v; }
  // Rotation in degrees.
  [[nodiscard]] double GetFlag50() const { return FFlag50; }
  void SetFlag50(double v) { FFlag50 = v; }
  // Shape number; stored and copied only.
  [[nodiscard]] int32_t GetFlag75() const { return FFlag75; }
  void SetFlag75(int32_t v) { FFlag75 = v; }
  // Handle of the text style whose height the text takes.
  [[nodiscard]] const std::string& GetFlag340() const { return FFLag340; }
  void SetFlag340(const std::string& v) { FFLag340 = v; }
  // The text.
  [[nodiscard]] const std::string& GetFlag9() const { return FFlag9; }
  void SetFlag9(const std::string& v) { FFlag9 = v; }

 private:
  uint8_t FFLag74 = 0;
  double FFLag46 = 0;
  double FFlag45 = 0;
  double FFlag44 = 0;
  double FFlag50 = 0;
  int32_t FFlag75 = 0;
  std::string FFLag340;
  std::string FFlag9;
};

class TComplexLineTypeComparer {
 public:
  // -1, 0 or 1 by the lengths of the two offsets (Flag44, Flag45).
  [[nodiscard]] int32_t Compare(const TComplexLineType& Left, const TComplexLineType& Right) const;
};

// The owning list of pattern elements. IndexOf and Remove find the first element whose offset
// length equals that of the given one (TComplexLineTypeComparer), not only the element itself.
class TComplexLineTypeList {
 public:
  TComplexLineTypeList() = default;
  TComplexLineTypeList(const TComplexLineTypeList&) = delete;
  TComplexLineTypeList& operator=(const TComplexLineTypeList&) = delete;

  // Takes over ComplexLineType, appends it and answers its index; -1 for null.
  int32_t Add(std::unique_ptr<TComplexLineType> ComplexLineType);
  // A new empty element, appended.
  TComplexLineType* NewItem();
  void Clear() { FList.clear(); }
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1 for Delete, GetItem and
  // SetItem; nothing is changed then.
  void Delete(int32_t Index);
  // Frees the first element the comparer finds equal to Value; answers its index or -1.
  int32_t Remove(const TComplexLineType& Value);
  [[nodiscard]] int32_t IndexOf(const TComplexLineType& ComplexLineType) const;
  [[nodiscard]] TComplexLineType* GetItem(int32_t Index) const;
  // Frees the element it replaces; null is ignored.
  void SetItem(int32_t Index, std::unique_ptr<TComplexLineType> Value);
  // A copy of every element of Source, in order.
  void Assign(const TComplexLineTypeList& Source);

 private:
  std::vector<std::unique_ptr<TComplexLineType>> FList;
};

// The pattern of one line type. Every line type the table makes keeps one element per dash
// entry and Flag73 equal to the number of entries.
class TLinestyle {
 public:
  TLinestyle();
  TLinestyle(const TLinestyle&) = delete;
  TLinestyle& operator=(const TLinestyle&) = delete;

  void Assign(const TLinestyle& Source);

  [[nodiscard]] TComplexLineTypeList& Getcomplexelement() { return FComplexElement; }
  [[nodiscard]] const TComplexLineTypeList& Getcomplexelement() const { return FComplexElement; }
  // Copies Value into the owned list.
  void Setcomplexelement(const TComplexLineTypeList& Value) { FComplexElement.Assign(Value); }
  // The number of entries one pattern cycle walks through.
  [[nodiscard]] uint8_t GetFlag73() const { return FFlag73; }
  void SetFlag73(uint8_t v) { FFlag73 = v; }
  [[nodiscard]] double GetGlobalScale() const { return FGlobalScale; }
  void SetGlobalScale(double v) { FGlobalScale = v; }
  // The total length of one pattern cycle.
  [[nodiscard]] double GetPatternLength() const { return FPatternLength; }
  void SetPatternLength(double v) { FPatternLength = v; }
  [[nodiscard]] TColor GetColor() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  [[nodiscard]] objectlist::TDoubleList& Getdashlength() { return *FDashLength; }
  [[nodiscard]] const objectlist::TDoubleList& Getdashlength() const { return *FDashLength; }
  // Copies Value into the owned list.
  void Setdashlength(const objectlist::TDoubleList& Value) { FDashLength->Assign(&Value); }

 private:
  TComplexLineTypeList FComplexElement;
  uint8_t FFlag73 = 0;
  double FGlobalScale = 0;
  double FPatternLength = 0;
  TColor FColor = 0;
  std::unique_ptr<objectlist::TDoubleList> FDashLength;
};

class TCAD_LType {
 public:
  // Id 0, no handle, no description, an empty pattern.
  TCAD_LType(const std::string& LTypeName, TCAD_LTypeList* Parent_);

  // Copies name, id, flags, description, handle and pattern; not the table.
  void Assign(const TCAD_LType& source);
  // A line type without handle and with an id below 5 always counts as used; any other only
  // when an entity of the document's object tree refers to its id. Blocks are not asked.
  [[nodiscard]] bool IsLTypeUsed() const;
  // Fills Entitylist with the dash pieces of Entity drawn in this line type; nothing for a
  // null list. The document's current colour index becomes the entity's; its current line
  // type and layer are given back, also when the entity's layer is missing
  // (platform::EArgumentOutOfRangeException) or the pattern names more entries than it has.
  // A pattern whose entries add up to no length draws each segment solid.
  void GetLTypePoints(TCAD_Entity* Entity, TCAD_EntityList* Entitylist);

  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  [[nodiscard]] int32_t GetID() const { return FID; }
  void SetID(int32_t v) { FID = v; }
  [[nodiscard]] uint8_t GetFlag70() const { return FFlag70; }
  void SetFlag70(uint8_t v) { FFlag70 = v; }
  [[nodiscard]] uint8_t GetFlag72() const { return FFlag72; }
  void SetFlag72(uint8_t v) { FFlag72 = v; }
  [[nodiscard]] const std::string& GetDescription() const { return FDescription; }
  void SetDescription(const std::string& v) { FDescription = v; }
  [[nodiscard]] TLinestyle& GetLinestyle() { return *FLinestyle; }
  [[nodiscard]] const TLinestyle& GetLinestyle() const { return *FLinestyle; }
  [[nodiscard]] const std::string& GetHandle() const { return FHandle; }
  void SetHandle(const std::string& v) { FHandle = v; }
  [[nodiscard]] TCAD_LTypeList* GetParentList() const { return FParentlist; }

 private:
  friend class TCAD_LTypeList;
  // The walks that cut an entity's outlines into pieces (beside the entities).
  class PieceBuilder;

  TCAD_LTypeList* FParentlist;
  std::string FName;
  int32_t FID = 0;
  uint8_t FFlag70 = 0;
  uint8_t FFlag72 = 0;
  std::string FDescription;
  std::unique_ptr<TLinestyle> FLinestyle;
  std::string FHandle;
  // The running pattern index while pieces are built for an entity.
  int32_t FCurDashIndex = 0;
};

class TCAD_LTypeComparer {
 public:
  // -1, 0 or 1 as Left's id is smaller than, equal to or greater than Right's.
  [[nodiscard]] int32_t Compare(const TCAD_LType& Left, const TCAD_LType& Right) const;
};

class TCAD_LTypeList : public DrawingTable<TCAD_LType, DrawingTableOwner, -3> {
 public:
  // An empty table; Clear(true) makes the standard line types.
  explicit TCAD_LTypeList(DrawingTableOwner* Document) : DrawingTable(Document) {}

  // Frees every line type; with CreateStandard appends the standard line types (each with
  // the document's next handle) and makes "Continuous" the document's current line type,
  // else leaves the document without one.
  void Clear(bool CreateStandard);
  // Takes over LType and appends it as it is (no id is given); answers its index, -1 for null.
  int32_t Add(std::unique_ptr<TCAD_LType> LType);
  // A line type of that name with the smallest free id, appended. Names may repeat.
  TCAD_LType* NewLType(const std::string& LType_Name);
  // Refuses (message "Can not delete LType", false) the index of "Continuous" and that of
  // the current line type; otherwise frees the line type.
  // platform::EArgumentOutOfRangeException for another index outside 0 .. Count - 1.
  bool Delete(int32_t Index);

  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_LType* GetItem(int32_t Index) const;
  // Puts Value (taken over) at Index and frees the line type that was there; when that one
  // was the current line type, Value becomes current. platform::EArgumentOutOfRangeException,
  // nothing changed, outside 0 .. Count - 1; null is ignored.
  void SetItem(int32_t Index, std::unique_ptr<TCAD_LType> Value);
  // The last line type with that name (exact), handle (exact) or id; -1 / null when none.
  [[nodiscard]] int32_t IndexOfName(const std::string& LTypeName) const;
  [[nodiscard]] int32_t IndexOfHandle(const std::string& LTypeHandle) const;
  [[nodiscard]] int32_t IndexOfID(int32_t LTypeID) const;
  [[nodiscard]] TCAD_LType* GetLType_ByHandle(const std::string& LType_Handle_) const;
  [[nodiscard]] TCAD_LType* GetLType_ByID(int32_t LType_ID_) const;
  // The smallest non-negative id no line type has.
  [[nodiscard]] int32_t GetLocalFree_LTypeID() const;

 private:
  void CreateStandardLTypes();
  [[nodiscard]] bool is_current(const TCAD_LType* LType) const;
};

}  // namespace cad
