#pragma once
// Text styles: named font setups (fixed height, width factor, oblique angle, font files). The
// document keeps one table of them, starting with "Standard", and one current style; line
// types take the height of their text elements from the style they name by handle. The
// dimension-style table lives in its own header.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/tables/cad_dim_styles.h"
#include "cad/tables/drawing_table.h"

namespace cad {

class DrawingTableOwner;
class TCAD_StyleList;

class TCAD_Style {
 public:
  // A style of that name with the table's smallest free id; every other value 0 or empty.
  TCAD_Style(const std::string& StyleName, TCAD_StyleList* Stylelist_);

  // Copies every value but the owning table.
  void assign(const TCAD_Style& source);
  // True when an entity of the drawing or of a block names this style (by name).
  [[nodiscard]] bool IsStyleUsed() const;

  [[nodiscard]] const std::string& GetName() const { return FName; }
  void SetName(const std::string& v) { FName = v; }
  [[nodiscard]] const std::string& GetHandle() const { return FHandle; }
  void SetHandle(const std::string& v) { FHandle = v; }
  [[nodiscard]] int32_t GetID() const { return FID; }
  void SetID(int32_t v) { FID = v; }
  [[nodiscard]] int16_t GetStyleflag() const { return FStyleflag; }
  void SetStyleflag(int16_t v) { FStyleflag = v; }
  // 0 or less: the text has no fixed height.
  [[nodiscard]] double GetHeight() const { return FHeight; }
  void SetHeight(double v) { FHeight = v; }
  [[nodiscard]] double GetWidthFactor() const { return FWidthFactor; }
  void SetWidthFactor(double v) { FWidthFactor = v; }
  [[nodiscard]] double GetObliqueAngle() const { return FObliqueAngle; }
  void SetObliqueAngle(double v) { FObliqueAngle = v; }
  [[nodiscard]] int16_t GetTextGenerationFlag() const { return FTextGenerationFlag; }
  void SetTextGenerationFlag(int16_t v) { FTextGenerationFlag = v; }
  [[nodiscard]] double GetLastHeight() const { return FLastHeight; }
  void SetLastHeight(double v) { FLastHeight = v; }
  [[nodiscard]] const std::string& GetPrimaryFontFileName() const { return FPrimaryFontFileName; }
  void SetPrimaryFontFileName(const std::string& v) { FPrimaryFontFileName = v; }
  [[nodiscard]] const std::string& GetBigFontFileName() const { return FBigFontFileName; }
  void SetBigFontFileName(const std::string& v) { FBigFontFileName = v; }

 private:
  std::string FName;
  std::string FHandle;
  int32_t FID;
  int16_t FStyleflag = 0;
  double FHeight = 0;
  double FWidthFactor = 0;
  double FObliqueAngle = 0;
  int16_t FTextGenerationFlag = 0;
  double FLastHeight = 0;
  std::string FPrimaryFontFileName;
  std::string FBigFontFileName;
  TCAD_StyleList* FParentStyleList;
};

// Orders text styles by id.
class TCAD_StyleComparer {
 public:
  [[nodiscard]] int32_t Compare(const TCAD_Style& Left, const TCAD_Style& Right) const;
};

class TCAD_StyleList : public DrawingTable<TCAD_Style, DrawingTableOwner, -5> {
 public:
  explicit TCAD_StyleList(DrawingTableOwner* Document) : DrawingTable(Document) {}

  // Frees every style; with True makes "Standard" and the document's current style, else
  // leaves the document without one.
  void Clear(bool CreateStandardStyle);
  // Appends Style as it is (no new id) and answers its index.
  int32_t Add(std::unique_ptr<TCAD_Style> Style);
  // A new style of that name with the smallest free id, appended; names may repeat.
  TCAD_Style* NewStyle(const std::string& Style_Name);
  // Warns "Can not delete style" and answers False, nothing changed, for "Standard" and for
  // the document's current style; also answers False for an invalid index.
  bool Delete(int32_t Index);

  // Lookups compare exactly, answer the last match and never fail.
  [[nodiscard]] int32_t IndexOfName(const std::string& StyleName) const;
  [[nodiscard]] int32_t IndexOfHandle(const std::string& Style_Handle) const;
  [[nodiscard]] int32_t IndexOfID(int32_t StyleID) const;
  [[nodiscard]] TCAD_Style* GetStyle_ByHandle(const std::string& Style_Handle) const;
  // The smallest non-negative id no style has.
  [[nodiscard]] int32_t GetLocalFree_StyleID() const;

  // platform::EArgumentOutOfRangeException outside 0 .. Count - 1.
  [[nodiscard]] TCAD_Style* Get(int32_t Index) const;
  // Replaces (and frees) the style at Index; platform::EArgumentOutOfRangeException outside
  // 0 .. Count - 1, nothing changed.
  void Put(int32_t Index, std::unique_ptr<TCAD_Style> Item);

  [[nodiscard]] int16_t GetStylelistflag() const { return FStylelistflag; }
  void SetStylelistflag(int16_t v) { FStylelistflag = v; }

 private:
  int16_t FStylelistflag = 0;
};

}  // namespace cad
