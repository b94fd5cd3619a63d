#pragma once
// TGLSpaceText: a scene object that draws lines of text as 3D glyphs from the process-wide
// font manager, aligned, scaled to a text height, stretched and slanted.

#include <string>
#include <vector>

#include "cad/render/scene_object.h"
#include "cad/text/font_manager.h"
#include "cad/text/text_adjust.h"

namespace cad {

enum TSpaceTextCharRange : uint8_t { stcrAlphaNum, stcrNumbers, stcrAll };

struct TSpaceTextFont {
  std::string Name = "Arial";
  TFontStyles Style;
  bool operator==(const TSpaceTextFont&) const = default;
};

class TGLSpaceText : public TGLQVZSceneObject, public TFontManagerClient {
 public:
  TGLSpaceText();
  // Releases its entry from the process-wide manager.
  ~TGLSpaceText() override;
  const char* ClassName() const override { return "TGLSpaceText"; }

  void Assign(TPersistent* Source) override;
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Fetches a new entry when the font changed or the entry's handle is 0, makes sure every
  // character has its glyph, then draws.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // The GL context is gone: the font is fetched again.
  void DestroyHandle() override;
  void DefaultHandler(TMessageRecord& Message) override;
  virtual void LinesChanged() { StructureChanged(); }

  // The one line, or all lines joined by line breaks; writing splits at line breaks.
  [[nodiscard]] std::string GetText() const;
  void SetText(const std::string& v);
  [[nodiscard]] const std::vector<std::string>& GetLines() const { return FLines; }
  void SetLines(const std::vector<std::string>& v);
  [[nodiscard]] const TSpaceTextFont& GetFont() const { return FFont; }
  void SetFont(const TSpaceTextFont& v);
  [[nodiscard]] float GetExtrusion() const { return FExtrusion; }
  // platform::EAssertionFailed "Extrusion must be >=0" for a negative value.
  void SetExtrusion(float v);
  [[nodiscard]] float GetAllowedDeviation() const { return FAllowedDeviation; }
  // Values at or below 0 are kept as 0.
  void SetAllowedDeviation(float v);
  [[nodiscard]] TSpaceTextCharRange GetCharacterRange() const { return FCharacterRange; }
  void SetCharacterRange(TSpaceTextCharRange v);
  [[nodiscard]] TGLTextAdjust& GetAdjust() { return FAdjust; }
  void SetAdjust(TGLTextAdjust& v) { FAdjust.Assign(&v); }
  [[nodiscard]] float GetAspectRatio() const { return FAspectRatio; }
  void SetAspectRatio(float v);
  [[nodiscard]] float GetOblique() const { return FOblique; }
  void SetOblique(float v);
  [[nodiscard]] float GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(float v);
  [[nodiscard]] PFontEntry TextFontEntry() const { return FTextFontEntry; }
  [[nodiscard]] bool FontChanged() const { return FFontChanged; }

  void FlagFontChanged();
  void NotifyFontChanged();
  void CheckText();
  // Sum of cell increments, tallest rise above and deepest drop below the baseline of str
  // (the own text when empty), over the characters the entry has; all 0 without an entry.
  void TextMetrics(const std::string& str, float& width, float& maxHeight, float& maxUnder) const;
  [[nodiscard]] float TextWidth(const std::string& str = {}) const;
  [[nodiscard]] float TextMaxHeight(const std::string& str = {}) const;
  [[nodiscard]] float TextMaxUnder(const std::string& str = {}) const;
  // The middle of the text in its own coordinates.
  [[nodiscard]] TAffineVector BarycenterPosition() const;
  // Half the extents (x, y, z, 0).
  [[nodiscard]] TVector4f AxisAlignedDimensionsUnscaled() const;

 private:
  TSpaceTextFont FFont;
  float FExtrusion = 0;
  float FAllowedDeviation = 0;
  TSpaceTextCharRange FCharacterRange = stcrAll;
  TGLTextAdjust FAdjust;
  float FAspectRatio = 0;
  float FOblique = 0;
  float FTextHeight = 0;
  std::vector<std::string> FLines;
  PFontEntry FTextFontEntry = nullptr;
  bool FFontChanged = true;
};

}  // namespace cad
