#pragma once
// TCAD_Globals: the document-wide drawing variables (line-type scales, point display, enabled
// snap kinds, default text size, a default dimension style) and the handle seed from which
// every table entry and entity gets its unique hexadecimal handle.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/tables/cad_styles.h"

namespace cad {

class TCAD_Document;

// Drops the cached line-type pieces of every entity in Document's object tree and blocks;
// they are rebuilt on the next drawing. Nothing for null.
void ClearLineTypeCaches(TCAD_Document* Document);

class TCAD_Globals {
 public:
  // Stores the document and makes the default dimension style "Standard"; the variables are
  // set by Initialize.
  explicit TCAD_Globals(TCAD_Document* doc);
  TCAD_Globals(const TCAD_Globals&) = delete;
  TCAD_Globals& operator=(const TCAD_Globals&) = delete;

  // The defaults; the handle seed restarts at "01", whose first handle goes to the default
  // dimension style, so that the next one handed out is "2". Variables without a default keep
  // their value.
  void Initialize();
  // The current seed; the stored seed advances by one (hexadecimal, upper case, no leading
  // zeros). A seed that is not hexadecimal stays as it is and is handed out again.
  std::string IncHandseed();

  [[nodiscard]] double GetLTScale() const { return FLTScale; }
  // 0 (within 1e-12) stands for 1. A different value drops every line-type cache.
  void SetLTScale(double x);
  [[nodiscard]] int16_t GetPSLTScale() const { return FPSLTScale; }
  // A different value drops every line-type cache.
  void SetPSLTScale(int16_t value);
  [[nodiscard]] const TCAD_DimStyle& GetDimstyle() const { return *FDimstyle; }
  [[nodiscard]] TCAD_DimStyle& GetDimstyle() { return *FDimstyle; }
  // Copies Value into the owned default style, which stays the same object.
  void SetDimstyle(const TCAD_DimStyle& Value) { FDimstyle->assign(Value); }

  [[nodiscard]] const std::string& GetAcadVer() const { return FAcadVer; }
  void SetAcadVer(const std::string& v) { FAcadVer = v; }
  [[nodiscard]] int16_t GetAttmode() const { return FAttmode; }
  void SetAttmode(int16_t v) { FAttmode = v; }
  // Enabled snap kinds, one bit per kind.
  [[nodiscard]] int16_t GetOSMode() const { return FOSMode; }
  void SetOSMode(int16_t v) { FOSMode = v; }
  [[nodiscard]] int16_t GetVisretain() const { return FVisretain; }
  void SetVisretain(int16_t v) { FVisretain = v; }
  // Point display figure and size.
  [[nodiscard]] int16_t GetPDMode() const { return FPDMode; }
  void SetPDMode(int16_t v) { FPDMode = v; }
  [[nodiscard]] double GetPDSize() const { return FPDSize; }
  void SetPDSize(double v) { FPDSize = v; }
  // Current layer name.
  [[nodiscard]] const std::string& GetCLayer() const { return FCLayer; }
  void SetCLayer(const std::string& v) { FCLayer = v; }
  [[nodiscard]] double GetTextSize() const { return FTextSize; }
  void SetTextSize(double v) { FTextSize = v; }
  [[nodiscard]] int16_t GetHandling() const { return FHandling; }
  void SetHandling(int16_t v) { FHandling = v; }
  [[nodiscard]] int16_t GetSPLFrame() const { return FSPLFrame; }
  void SetSPLFrame(int16_t v) { FSPLFrame = v; }
  [[nodiscard]] int16_t GetTilemode() const { return FTilemode; }
  void SetTilemode(int16_t v) { FTilemode = v; }
  [[nodiscard]] int16_t GetQtextMode() const { return FQtextMode; }
  void SetQtextMode(int16_t v) { FQtextMode = v; }
  [[nodiscard]] const std::string& GetHandseed() const { return FHandseed; }
  void SetHandseed(const std::string& v) { FHandseed = v; }
  [[nodiscard]] int16_t GetFillmode() const { return FFillmode; }
  void SetFillmode(int16_t v) { FFillmode = v; }

 private:
  TCAD_Document* FDocument;
  std::unique_ptr<TCAD_DimStyle> FDimstyle;
  double FLTScale = 0;
  int16_t FPSLTScale = 0;
  std::string FAcadVer;
  int16_t FAttmode = 0;
  int16_t FOSMode = 0;
  int16_t FVisretain = 0;
  int16_t FPDMode = 0;
  std::string FCLayer;
  double FTextSize = 0;
  int16_t FHandling = 0;
  int16_t FSPLFrame = 0;
  int16_t FTilemode = 0;
  int16_t FQtextMode = 0;
  std::string FHandseed;
  int16_t FFillmode = 0;
  double FPDSize = 0;
};

}  // namespace cad
