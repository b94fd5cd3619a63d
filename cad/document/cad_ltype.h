#pragma once
// The line-type table as far as the document uses it: line types by id and the table's
// object id. The standard line types with their dash patterns build on these classes; until
// then Clear(True) leaves the table empty.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class TCAD_Document;

class TCAD_LType {
 public:
  TCAD_LType(const std::string& Name, int32_t ID) : FName(Name), FID(ID) {}
  [[nodiscard]] const std::string& GetName() const { return FName; }
  [[nodiscard]] int32_t GetID() const { return FID; }

 private:
  std::string FName;
  int32_t FID;
};

class TCAD_LTypeList {
 public:
  explicit TCAD_LTypeList(TCAD_Document* Document) : FDocument(Document) {}

  // Frees every line type; the document keeps no current line type.
  void Clear(bool CreateStandard);
  // Appends a line type (the table owns it); the result is its index.
  int32_t Add(std::unique_ptr<TCAD_LType> LType);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FLTypes.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_LType* GetItem(int32_t Index) const;
  // The last line type with that id, -1 when none.
  [[nodiscard]] int32_t IndexOfID(int32_t LTypeID) const;

  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }
  void SetUniObjectID(int32_t v) { FUniObjectID = v; }

 private:
  std::vector<std::unique_ptr<TCAD_LType>> FLTypes;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -3;
};

}  // namespace cad
