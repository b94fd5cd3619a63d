#pragma once
// The text-style and dimension-style tables as far as the document uses them: each starts
// with its style "Standard", which becomes the document's current one. The style values and
// the table operations build on these classes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cad {

class TCAD_Document;

class TCAD_Style {
 public:
  TCAD_Style(const std::string& Name, int32_t ID) : FName(Name), FID(ID) {}
  [[nodiscard]] const std::string& GetName() const { return FName; }
  [[nodiscard]] int32_t GetID() const { return FID; }

 private:
  std::string FName;
  int32_t FID;
};

class TCAD_StyleList {
 public:
  explicit TCAD_StyleList(TCAD_Document* Document) : FDocument(Document) {}
  // Frees every style; with True makes "Standard" and the document's current style, else
  // leaves the document without one.
  void Clear(bool CreateStandardStyle);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FStyles.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Style* Get(int32_t Index) const;
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }

 private:
  std::vector<std::unique_ptr<TCAD_Style>> FStyles;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -5;
};

class TCAD_DimStyle {
 public:
  explicit TCAD_DimStyle(const std::string& Name) : FDimStyle_Name(Name) {}
  // Copies the style's values (the owning table stays).
  void assign(const TCAD_DimStyle& Source) {
    FDimStyle_Name = Source.FDimStyle_Name;
    FDimStyle_Handle = Source.FDimStyle_Handle;
  }
  [[nodiscard]] const std::string& GetDimStyle_Name() const { return FDimStyle_Name; }
  void SetDimStyle_Name(const std::string& v) { FDimStyle_Name = v; }
  [[nodiscard]] const std::string& GetDimStyle_Handle() const { return FDimStyle_Handle; }
  void SetDimStyle_Handle(const std::string& v) { FDimStyle_Handle = v; }

 private:
  std::string FDimStyle_Name;
  std::string FDimStyle_Handle;
};

class TCAD_DimStyleList {
 public:
  explicit TCAD_DimStyleList(TCAD_Document* Document) : FDocument(Document) {}
  // Frees every style; with True makes "Standard" the document's current dimension style,
  // else leaves the document without one.
  void Clear(bool CreateStandardStyle);
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FDimStyles.size()); }
  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_DimStyle* Get(int32_t Index) const;
  [[nodiscard]] int32_t GetUniObjectID() const { return FUniObjectID; }

 private:
  std::vector<std::unique_ptr<TCAD_DimStyle>> FDimStyles;
  TCAD_Document* FDocument;
  int32_t FUniObjectID = -10;
};

}  // namespace cad
