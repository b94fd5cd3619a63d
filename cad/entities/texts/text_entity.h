#pragma once
// The text entities: TText_ (kind 5), a single line of 3D outline glyphs at its insertion
// point, its block-attribute descendants TAttrib_ (kind 6) and TAttdef_ (kind 7), and the
// multi-line text with formatting codes TMText_ (kind 17). Their glyphs come from the
// document's font manager: a text holds a font entry from its first render until the manager
// takes it back (FontManagerMessage) or the text goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/entities/points/point_entity.h"
#include "cad/entities/style_users.h"
#include "cad/text/font_manager.h"
#include "cad/text/formatted_text.h"
#include "cad/text/space_text.h"

namespace cad {

namespace entity_kind {
inline constexpr uint8_t kText = 5;
inline constexpr uint8_t kAttrib = 6;
inline constexpr uint8_t kAttdef = 7;
inline constexpr uint8_t kMText = 17;
}  // namespace entity_kind

class TText_ : public TPoint_, public TFontManagerClient, public TextStyleUser {
 public:
  // Angle1_ in degrees; an alignment point shorter than 1e-10 becomes P1_.
  TText_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle1_,
         const TPoint3D& P1_, const TPoint3D& AlignmentPoint_, const std::string& TextString_,
         const std::string& TextStyleName_, double TextHeight_, double XScale_,
         double ObliqueAngle_, int32_t Flag71_, int32_t HorAlign_, int32_t Flag73_,
         int16_t ColIndex, int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
         uint8_t EntityKind_, const std::string& Entityhandle);
  // Gives the font entry back to the document's manager.
  ~TText_() override;
  const char* ClassName() const override { return "TText_"; }

  // The glyphs of the text, aligned and scaled to TextHeight, in the object coordinates.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  // Fetches a font entry with the text's glyphs when it has none, then draws.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // The insertion point alone, unchanged.
  void RebuildExtents() override;
  void Assign(TPersistent* Source) override;
  // The eight corners of the extents box lie strictly inside the window (a single-line
  // text's box is its insertion point, turned into the OCS of the extrusion).
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  // An edge of the outline (ExtentPoints, world coordinates) touches the window; false
  // without an outline.
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override { return 40; }
  void DestroyHandle() override;
  void DefaultHandler(TMessageRecord& Message) override;

  // Width (sum of cell increments), ascent (at least 0) and descent (at most 0) of Text in
  // glyph units; all 0 without a font entry.
  void GetTextMetrics(const std::string& Text, double& w, double& a, double& d) const;

  [[nodiscard]] const std::string& GetTextStr() const { return FTextStr; }
  virtual void SetTextStr(const std::string& Value);
  [[nodiscard]] const std::string& GetTextStyleName() const override { return FTextStyleName; }
  void SetTextStyleName(const std::string& v);
  [[nodiscard]] const TPoint3D& GetAlign_pt() const { return FAlign_pt; }
  void SetAlign_pt(const TPoint3D& v);
  [[nodiscard]] double GetTextHeight() const { return FTextHeight; }
  virtual void SetTextHeight(double Value);
  [[nodiscard]] double GetXScale() const { return FXScale; }
  void SetXScale(double v);
  [[nodiscard]] double GetObliqueAngle() const { return FObliqueAngle; }
  void SetObliqueAngle(double v);
  [[nodiscard]] uint8_t GetFlag71() const { return FFlag71; }
  void SetFlag71(uint8_t v);
  [[nodiscard]] uint8_t GetHor_Align() const { return FHor_Align; }
  void SetHor_Align(uint8_t v);
  [[nodiscard]] uint8_t GetFlag73() const { return FFlag73; }
  void SetFlag73(uint8_t v);
  [[nodiscard]] PFontEntry TextFontEntry() const { return FTextFontEntry; }
  // Outline corners in world coordinates (filled by the multi-line text).
  std::vector<TPoint3D> ExtentPoints;

 protected:
  // The insertion snap (OSMode bit 64) at P1 and at Align_pt, once the outline is touched.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;
  [[nodiscard]] TFontManager* font_manager() const;
  // Releases the entry and fetches one for the text when it has none or its handle is 0.
  void fetch_font_entry();
  // A changed value: stored, then NotifyChange only.
  template <typename T>
  void store(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    NotifyChange(this);
  }
  // A changed value: stored, NotifyChange, then NotifyEntityDataChange.
  template <typename T>
  void store_data(T& Field, const T& Value) {
    if (Field == Value) return;
    Field = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
  }

  std::string FTextStr;
  std::string FTextStyleName;
  TPoint3D FAlign_pt;
  double FTextHeight;
  double FXScale;
  double FObliqueAngle;
  uint8_t FFlag71 = 0;
  uint8_t FHor_Align;
  uint8_t FFlag73 = 0;
  TSpaceTextFont FFont;
  double FTextExtrusion = 0;
  PFontEntry FTextFontEntry = nullptr;
};

class TAttrib_ : public TText_ {
 public:
  // Rotation_ in radians (kept in degrees); Flag74_ is the vertical alignment drawn.
  TAttrib_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
           double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
           const std::string& TextString_, const std::string& TagStr_,
           const std::string& TextStyle_, double TextHeight_, double XScale_, double ObliqueAngle_,
           int32_t Flag70_, int32_t Flag71_, int32_t HorAlign_, int32_t Flag73_, int32_t Flag74_,
           int16_t ColIndex, int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
           uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TAttrib_"; }
  // Grows by its outline points; without any it sets bit 8 of OCFlag and stays dirty.
  void RebuildExtents() override;
  void Assign(TPersistent* Source) override;
  bool Is_Point_Inside_Object3D(const TPoint&, const TFangContextInfo&) override { return false; }
  int32_t SortOrder() override { return 3; }

  [[nodiscard]] const std::string& GetTagStr() const { return FTagStr; }
  void SetTagStr(const std::string& v) { store_data(FTagStr, v); }
  [[nodiscard]] uint8_t GetAttribFlag() const { return FAttribFlag; }
  void SetAttribFlag(uint8_t v) { store_data(FAttribFlag, v); }
  [[nodiscard]] uint8_t GetFlag74() const { return FFlag74; }
  void SetFlag74(uint8_t v) { store_data(FFlag74, v); }
  [[nodiscard]] double GetInsertRotation() const { return FInsertRotation; }
  void SetInsertRotation(double v) { store_data(FInsertRotation, v); }

 protected:
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

  std::string FTagStr;
  uint8_t FAttribFlag = 0;
  uint8_t FFlag74 = 0;
  double FInsertRotation = 0;
};

class TAttdef_ : public TAttrib_ {
 public:
  TAttdef_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
           double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
           const std::string& TextString_, const std::string& TagStr_,
           const std::string& Promptstr_, const std::string& TextStyle_, double TextHeight_,
           double XScale_, double ObliqueAngle_, int32_t Flag70_, int32_t Flag71_,
           int32_t HorAlign_, int32_t Flag73_, int32_t Flag74_, int16_t ColIndex, int32_t LayerID,
           int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
           const std::string& Entityhandle);
  const char* ClassName() const override { return "TAttdef_"; }
  void Assign(TPersistent* Source) override;
  int32_t SortOrder() override { return 2; }

  [[nodiscard]] const std::string& GetPromptstr() const { return FPromptStr; }
  void SetPromptstr(const std::string& v) { store_data(FPromptStr, v); }

 protected:
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  std::string FPromptStr;
};

enum TMTextOption : uint8_t { mtoTextAttribsDirty };
using TMTextOptions = EnumSet<TMTextOption>;

class TMText_ : public TText_ {
 public:
  TMText_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
          double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
          const std::string& TextString_, const std::string& TextStyleName_, double TextHeight_,
          double XScale_, double Flag42_, double Flag43_, double Flag44_, double ObliqueAngle_,
          int32_t Flag71_, int32_t HorAlign_, int32_t Flag73_, int16_t ColIndex, int32_t LayerID,
          int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
          const std::string& Entityhandle);
  ~TMText_() override;
  const char* ClassName() const override { return "TMText_"; }

  // The parsed lines laid out by the attachment point Flag71, lines flag_44 x 5/3 of the
  // first line's ascent apart.
  void BuildList(TRenderContextInfo& rci, const TParentDrawStates& ParentDrawStates) override;
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // Parses the text again (the parser is freed on every path).
  void NotifyChange(TObject* Sender) override;
  // The laid-out box, turned and moved to P1; nothing while the text has no lines.
  void RebuildExtents() override;
  void Assign(TPersistent* Source) override;
  // Every outline point lies strictly inside the window.
  bool IsInsideRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                      const TPoint& RectP2) override;
  void Move_(const TPoint3D& Relativ_dPoint) override;
  int32_t SortOrder() override { return 41; }
  void SetTextStr(const std::string& Value) override;
  // Resets the extents and rebuilds them at once, the dirty mark cleared even without lines.
  void ForceRebuildExtents();

  [[nodiscard]] double GetTextLineWidth(const TGLTextItemList& line) const;
  [[nodiscard]] double GetMaxGlyphAscent(const TGLTextItemList& line) const;
  [[nodiscard]] double GetMinGlyphDescent(const TGLTextItemList& line) const;
  [[nodiscard]] double GetMaxItemExtrusion(const TGLTextItemList& line) const;
  void CalcTextAttributes();
  [[nodiscard]] const TGLTextAttributes& TextAttributes() const { return FTextAttributes; }
  [[nodiscard]] TGLTextLines& DecodedText() const { return *FDecodedText; }

  [[nodiscard]] double Getflag_42() const { return FFlag_42; }
  void Setflag_42(double v) { store_data(FFlag_42, v); }
  [[nodiscard]] double Getflag_43() const { return FFlag_43; }
  void Setflag_43(double v) { store_data(FFlag_43, v); }
  [[nodiscard]] double Getflag_44() const { return FFlag_44; }
  void Setflag_44(double v) { store_data(FFlag_44, v); }

 protected:
  void WriteKindXML(xmlNode* aEntityNode) const override;
  XMLStore ReadKindXML(XMLFields& Fields) override;

 private:
  void TextLinesChanged();

  double FFlag_42;
  double FFlag_43;
  double FFlag_44;
  std::unique_ptr<TGLTextLines> FDecodedText;
  TGLTextAttributes FTextAttributes;
  std::unique_ptr<TGLTextLineSpace> FLineSpace;
  TMTextOptions FOptions;
};

}  // namespace cad
