#pragma once
// The model-space and paper-space tables as far as the document uses them. The model's
// entities live in the document's object tree; the one model space "Modellbereich" only names
// it and is the document's current space after New. A paper space is a sheet with entities
// of its own and its own coordinate system. Handles, layouts and change events build on these
// classes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/entity_list.h"
#include "cad/geometry/matrix4.h"

namespace cad {

class TCAD_Document;

class TCAD_ModelSpace : public TObject {
 public:
  const char* ClassName() const override { return "TCAD_ModelSpace"; }
  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }

 private:
  std::string FName;
};

class TCAD_ModelSpaceList {
 public:
  // Holds the standard model space from the start.
  explicit TCAD_ModelSpaceList(TCAD_Document* Document);
  void Clear() { FList.clear(); }
  // Makes "Modellbereich" unless the table already has a model space.
  void CreateStandardModelSpace();
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // Null outside 0 .. Count - 1.
  [[nodiscard]] TCAD_ModelSpace* Get(int32_t Index) const;
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }

 private:
  std::vector<std::unique_ptr<TCAD_ModelSpace>> FList;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -8;
};

class TCAD_PaperSpace : public TObject {
 public:
  // An empty standard entity list on the document; the coordinate system is a half turn
  // about the x axis.
  explicit TCAD_PaperSpace(TCAD_Document* ADocument);
  const char* ClassName() const override { return "TCAD_PaperSpace"; }

  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  [[nodiscard]] TCAD_EntityList& GetEntityList() const { return *FEntityList; }
  [[nodiscard]] const Matrix& GetOCS() const { return FMatrix; }
  // The entity list's extents; false when no entity contributed.
  bool max_min_extents(TPoint3D& emax, TPoint3D& emin) {
    return FEntityList->max_min_extents(emax, emin);
  }

 private:
  std::string FName;
  std::unique_ptr<TCAD_EntityList> FEntityList;
  Matrix FMatrix;
};

class TCAD_PaperSpaceList {
 public:
  explicit TCAD_PaperSpaceList(TCAD_Document* ADocument) : FDocument(ADocument) {}
  void Clear() { FList.clear(); }
  // A new, named paper space on the document, appended; the result is its index.
  int32_t NewPaperSpace(const std::string& PaperSpaceName);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FList.size()); }
  // Null outside 0 .. Count - 1.
  [[nodiscard]] TCAD_PaperSpace* Get(int32_t Index) const;
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }

 private:
  std::vector<std::unique_ptr<TCAD_PaperSpace>> FList;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -6;
};

// The layout table; layouts themselves are not held yet.
class TCAD_LayoutList {
 public:
  explicit TCAD_LayoutList(TCAD_Document* ADocument) : FDocument(ADocument) {}
  void Clear() {}
  [[nodiscard]] int32_t Count() const { return 0; }
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }

 private:
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -7;
};

}  // namespace cad
