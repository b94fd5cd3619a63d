#pragma once
// TCAD_Globals: the document-wide drawing variables and the handle seed from which entities
// and table entries get their hexadecimal handles. The default dimension style and the
// line-type scale setters that reset the pattern caches build on this class.

#include <cstdint>
#include <string>

namespace cad {

class TCAD_Document;

class TCAD_Globals {
 public:
  // Stores the document; the variables are set by Initialize.
  explicit TCAD_Globals(TCAD_Document* doc) : FDocument(doc) {}

  // The defaults; the handle seed restarts at "01", whose first handle goes to the default
  // dimension style, so that the next one handed out is "2".
  void Initialize();
  // The current seed; the stored seed advances by one (hexadecimal, upper case, no leading
  // zeros). A seed that is not hexadecimal stays as it is and is handed out again.
  std::string IncHandseed();

  [[nodiscard]] int16_t GetFillmode() const { return FFillmode; }
  void SetFillmode(int16_t v) { FFillmode = v; }
  [[nodiscard]] int16_t GetOSMode() const { return FOSMode; }
  void SetOSMode(int16_t v) { FOSMode = v; }
  [[nodiscard]] int16_t GetHandling() const { return FHandling; }
  [[nodiscard]] const std::string& GetHandseed() const { return FHandseed; }
  void SetHandseed(const std::string& v) { FHandseed = v; }
  [[nodiscard]] double GetLTScale() const { return FLTScale; }
  [[nodiscard]] int16_t GetPSLTScale() const { return FPSLTScale; }
  [[nodiscard]] double GetTextSize() const { return FTextSize; }
  [[nodiscard]] const std::string& GetAcadVer() const { return FAcadVer; }

 private:
  TCAD_Document* FDocument;
  double FLTScale = 0;
  int16_t FPSLTScale = 0;
  std::string FAcadVer;
  int16_t FOSMode = 0;
  double FTextSize = 0;
  int16_t FHandling = 0;
  std::string FHandseed;
  int16_t FFillmode = 0;
};

}  // namespace cad
