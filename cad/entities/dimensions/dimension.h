#pragma once
// Dimensions (entity kind 27): the distance between two points shown as two extension lines, a
// dimension line with arrowheads or ticks at its ends and the measured value as text.
//
// A dimension owns a private block of the document's block table ("D1", "D2", ...) and fills
// it with ordinary entities (texts, lines, solids, points, inserts, a polyline) following its
// dimension style. Drawing, hit tests and extents work on that block under the dimension's
// OCS. The block is rebuilt before the next drawing whenever doDimensionDirty is set, which the
// constructor and every setter that changes the picture do.
//
// The build runs as a fixed sequence of steps (BuildDimension); the steps that differ between
// the aligned and the linear kind are virtual. No step is called from a constructor.

#include <cstdint>
#include <string>

#include "cad/entities/cad_entity.h"
#include "cad/entities/style_users.h"
#include "cad/geometry/point_list.h"
#include "cad/render/enum_set.h"

namespace cad {

class TCAD_Block;
class TCAD_DimStyle;
class TCAD_EntityList;
class TMText_;
class EntityListDocument;

namespace entity_kind {
inline constexpr uint8_t kDimension = 27;
}  // namespace entity_kind

enum TDimensionOption : uint8_t { doDimensionDirty };
using TDimensionOptions = EnumSet<TDimensionOption>;

// The room the arrowheads take along the dimension line; NoArrow: that end shows a tick or a
// tick-like block, which needs no room.
struct TArrowSpace {
  double Space = 0;
  bool NoArrow1 = false;
  bool NoArrow2 = false;
};

// What moves outside the extension lines when there is too little room between them.
struct TDimensionFit {
  bool ArrowsOutside = false;
  bool TextOutside = false;
  // The 16-bit form: low byte ArrowsOutside, high byte TextOutside.
  [[nodiscard]] uint16_t Value() const {
    return static_cast<uint16_t>((ArrowsOutside ? 1 : 0) | (TextOutside ? 0x100 : 0));
  }
};

struct TTextOffsets {
  double Along = 0;
  double Across = 0;
};

class TDimension_ : public TCAD_Entity, public DimStyleUser {
 public:
  // The entity with thickness 0, both points at the origin, a new private block in the
  // document's block table and doDimensionDirty set.
  TDimension_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
              int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
              uint8_t EntityKind_, const std::string& Entityhandle);
  // Takes the private block out of the block table and frees it.
  ~TDimension_() override;
  const char* ClassName() const override { return "TDimension_"; }

  // All drawing is the block's.
  void BuildList(TRenderContextInfo&, const TParentDrawStates&) override {}
  // Rebuilds a dirty block, then draws it under the dimension's OCS in the dimension's colour
  // (by block becomes 7) and its list's draw style.
  void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                const TParentDrawStates& ParentDrawStates) override;
  // Also tells every entity of the block that its structure changed.
  void NotifyChange(TObject* Sender) override;
  void EnableLightning(bool Value) override;
  // The block's box through the OCS; stays dirty while the block is missing or empty.
  void RebuildExtents() override;
  // A dimension is never inside a window that must contain it.
  bool IsInsideRect3D(const TFangContextInfo&, const TPoint&, const TPoint&) override {
    return false;
  }
  bool IsTouchRect3D(const TFangContextInfo& FangContext, const TPoint& RectP1,
                     const TPoint& RectP2) override;
  bool Is_Point_Inside_Object3D(const TPoint& aPoint, const TFangContextInfo& FangContext) override;
  int32_t SortOrder() override { return 90; }

  // The private block; a lost one is found again by its name.
  TCAD_Block* Block();
  [[nodiscard]] bool HasExtendedData() const { return false; }

  // Clears the block and fills it again from the points and the style; clears
  // doDimensionDirty and closes the block list's write bracket on every path.
  void BuildDimension();

  // The text shown for a measured value: rounded to DIMDEC, DIMPOST around it, the alternate
  // value after it, then the override text.
  virtual void FormatMeasurement(const TCAD_DimStyle& style, std::string& text, double value);
  // The style named by the style handle, else the document's global one; null without a
  // document.
  [[nodiscard]] TCAD_DimStyle* GetDimStyle() const;
  // False for the marker blocks that need no room on the dimension line ("_NONE",
  // "_OBLIQUE", ...); true for "00", a handle of no block and every other block.
  [[nodiscard]] bool IsArrowheadBlock(const std::string& Handle) const;
  // The drawn height and 1.25 times the width of the text's first line.
  [[nodiscard]] static double GetTextAscent(TMText_& Text);
  [[nodiscard]] static double GetTextWidth(TMText_& Text);

  // ---- properties: a changed value is stored and notified, and the picture rebuilt ----
  [[nodiscard]] int16_t GetDimensionType() const { return FDimensionType; }
  void SetDimensionType(int16_t v);
  [[nodiscard]] const TPoint3D& GetLineDefPoint() const { return Flinedefpt; }
  void SetLineDefPoint(const TPoint3D& v);
  [[nodiscard]] const std::string& GetText() const { return FText; }
  void SetText(const std::string& v);
  [[nodiscard]] double GetTextAngle() const { return FTextAngle; }
  void SetTextAngle(double v);
  [[nodiscard]] const TPoint3D& GetTextMidPoint() const { return Ftextmidpt; }
  void SetTextMidPoint(const TPoint3D& v);
  [[nodiscard]] const std::string& GetBlockhandle() const { return FBlockhandle; }
  [[nodiscard]] const std::string& GetStylehandle() const override { return FStylehandle; }
  void SetStylehandle(const std::string& v);
  [[nodiscard]] const TPoint3DList& GetTextFramePoints() const { return FTextFramePoints; }

  TDimensionOptions DimOptions{doDimensionDirty};

  // ---- the build steps that measure and place ----
  virtual double GetTextOffsetAlong(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit fit,
                                    double TextWidth) = 0;
  virtual double GetTextOffsetAcross(const TCAD_DimStyle& style, bool& TextInLine,
                                     TDimensionFit fit) = 0;
  virtual void GetTextOffsets(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit fit,
                              double TextWidth, TTextOffsets& offsets);
  [[nodiscard]] virtual double GetMeasurement() = 0;
  virtual void GetExtensionDirection(TPoint3D& direction) = 0;
  virtual void GetDimensionDirection(TPoint3D& direction) = 0;
  virtual void BuildTextFrame(const TCAD_DimStyle& style, double TextWidth);
  virtual void GetTextDirection(const TCAD_DimStyle& style, TPoint3D& direction) = 0;
  virtual TDimensionFit DecideFit(const TCAD_DimStyle& style, bool& TextInLine, double TextWidth,
                                  double ArrowSpace) = 0;
  virtual void GetArrowSpace(const TCAD_DimStyle& style, TArrowSpace& arrows);
  virtual void GetTextPosition(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                               TDimensionFit fit, TPoint3D& position) = 0;

 protected:
  // ---- the build steps that add pieces ----
  virtual void AddDefinitionPoints(const TCAD_DimStyle& style) = 0;
  virtual void AddExtensionLines(const TCAD_DimStyle& style) = 0;
  virtual void AddArrowheads(const TCAD_DimStyle& style, bool ArrowsOutside) = 0;
  virtual void AddTextFrame(const TCAD_DimStyle& style);
  virtual void AddDimensionLines(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                                 TDimensionFit fit, const TArrowSpace& arrows, bool TextInLine,
                                 double TextWidth) = 0;
  // The text steps of the build (BuildDimension's steps 3 to 7); the linear kind has its own.
  virtual void BuildText(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit& fit,
                         TTextOffsets& offsets, TArrowSpace& arrows, double& TextWidth);

  // The longest stretch the text frame covers along the dimension line.
  [[nodiscard]] double GetTextLengthAlongLine();
  // The end of the dimension line on the first extension line.
  [[nodiscard]] virtual TPoint3D FirstLineEnd() = 0;
  // The dimension line's angle against +X in radians, 0 .. 2 pi.
  [[nodiscard]] double DimensionLineAngleRad();

  // The block's entity list; null without a block.
  [[nodiscard]] TCAD_EntityList* block_entities();
  [[nodiscard]] EntityListDocument* owner_document() const;
  // A piece just added to the block: the dimension's layer and lighting, the given colour.
  void dress_piece(TCAD_Entity* piece, int16_t ColIndex);
  // The dimension text made by the block list's AddMText along the given direction.
  TMText_* add_text(const TCAD_DimStyle& style, const std::string& text, const TPoint3D& direction,
                    bool dressed = true);
  void add_line(const TPoint3D& a, const TPoint3D& b, int16_t ColIndex);
  // Marks the picture stale after a setter stored a change.
  void picture_changed();
  // A different value is stored, notified and marks the picture stale.
  template <typename T>
  void store_and_rebuild(T& field, const T& value);
  // Widens the extents by the corners of a box in block coordinates through the OCS.
  void grow_extents_by_box(const TPoint3D& bmax, const TPoint3D& bmin);

  TCAD_Block* FBlockPtr = nullptr;  // owned; also held by the block table
  TPoint3D Flinedefpt;
  TPoint3D Ftextmidpt;
  double FTextAngle = 0;
  std::string FText;
  std::string FBlockhandle;
  std::string FStylehandle;
  int16_t FDimensionType = 0;
  TPoint3DList FTextFramePoints;
  // The kept text of the current build; null outside a build.
  TMText_* FBuildText = nullptr;
};

// What both kinds share: the two measured points, the clone insertion point, the extension
// direction, the snap points and the extents before the first build.
class TwoPointDimension : public TDimension_ {
 public:
  // The dimension with both measured points and the clone insertion point at the origin.
  TwoPointDimension(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                    int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                    uint8_t EntityKind_, const std::string& Entityhandle);

  [[nodiscard]] const TPoint3D& GetCloneInsertionPoint() const { return Fcloneinspt; }
  void SetCloneInsertionPoint(const TPoint3D& v);
  [[nodiscard]] const TPoint3D& GetP2() const { return Fp2; }
  void SetP2(const TPoint3D& v);
  [[nodiscard]] const TPoint3D& GetP3() const { return Fp3; }
  void SetP3(const TPoint3D& v);

  // Towards the definition point from P3; without one, the dimension direction turned left.
  void GetExtensionDirection(TPoint3D& direction) override;
  // The text angle's direction when one is set, else along the extension lines for a text
  // over one of them, else along the dimension line.
  void GetTextDirection(const TCAD_DimStyle& style, TPoint3D& direction) override;

  // The factory's start: the points stored as they are, the text middle at the origin, with
  // no notification.
  void StoreDefinitionPoints(const TPoint3D& LineDefPoint_, const TPoint3D& P2_,
                             const TPoint3D& P3_);

 protected:
  // The definition points as insertion snaps (OSMode bit 64), once the block is touched.
  void OfferSnapPoints(const entity_pick::SnapSearch& Search) override;

  void AddDefinitionPoints(const TCAD_DimStyle& style) override;
  void AddExtensionLines(const TCAD_DimStyle& style) override;
  void AddArrowheads(const TCAD_DimStyle& style, bool ArrowsOutside) override;
  // The z scale of an arrowhead block's insert of size s.
  [[nodiscard]] virtual double ArrowInsertScaleZ(double s) const { return s; }
  void set_point(TPoint3D& field, const TPoint3D& v);
  // What moves outside the extension lines; linear: the linear kind's rules.
  TDimensionFit decide_fit(const TCAD_DimStyle& style, bool& TextInLine, double W, double R,
                           bool linear);
  // How the linear kind's dimension line differs from the aligned kind's.
  struct LinearLineRules {
    bool horizontal = false;
    bool reversed = false;
    bool decided_arrows_outside = false;
  };
  // The dimension line pieces of both kinds; rules only for the linear kind.
  void add_dimension_line_pieces(const TCAD_DimStyle& style, const TTextOffsets& offsets,
                                 TDimensionFit fit, const TArrowSpace& arrows, bool TextInLine,
                                 double TextWidth, const LinearLineRules* rules);
  // The box over the points (and a provisional text frame) while the block is still empty.
  void rebuild_extents_from_points(bool linear_frame);

  TPoint3D Fcloneinspt;
  TPoint3D Fp2;
  TPoint3D Fp3;
};

// The dimension line parallel to P2-P3; the value is their true distance.
class TDimensionAligned_ : public TwoPointDimension {
 public:
  TDimensionAligned_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                     int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                     uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TDimensionAligned_"; }

  void RebuildExtents() override;
  int32_t SortOrder() override { return 91; }

  [[nodiscard]] double GetMeasurement() override;
  void GetDimensionDirection(TPoint3D& direction) override;
  // Reversed where it would read from right to left or top to bottom.
  void GetTextDirection(const TCAD_DimStyle& style, TPoint3D& direction) override;
  TDimensionFit DecideFit(const TCAD_DimStyle& style, bool& TextInLine, double TextWidth,
                          double ArrowSpace) override;
  double GetTextOffsetAlong(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit fit,
                            double TextWidth) override;
  double GetTextOffsetAcross(const TCAD_DimStyle& style, bool& TextInLine,
                             TDimensionFit fit) override;
  void GetTextPosition(const TCAD_DimStyle& style, const TTextOffsets& offsets, TDimensionFit fit,
                       TPoint3D& position) override;
  // The dimension line's angle against +X in degrees, 0 .. 360.
  [[nodiscard]] double GetDimensionLineAngle();

 protected:
  void AddDimensionLines(const TCAD_DimStyle& style, const TTextOffsets& offsets, TDimensionFit fit,
                         const TArrowSpace& arrows, bool TextInLine, double TextWidth) override;
  [[nodiscard]] TPoint3D FirstLineEnd() override;
};

// The dimension line horizontal or vertical, chosen by where the definition point lies.
class TDimensionLinear_ : public TwoPointDimension {
 public:
  TDimensionLinear_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                    int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                    uint8_t EntityKind_, const std::string& Entityhandle);
  const char* ClassName() const override { return "TDimensionLinear_"; }

  void RebuildExtents() override;
  int32_t SortOrder() override { return 92; }

  // Stored only: the direction comes from the points.
  [[nodiscard]] double GetAngleLines() const { return FAngleLines; }

  // Horizontal when the definition point lies clearly above or below both points.
  [[nodiscard]] bool IsHorizontal() const;
  // P2 lies after P3 along the dimension direction.
  [[nodiscard]] bool IsReversed() const;

  [[nodiscard]] double GetMeasurement() override;
  void GetDimensionDirection(TPoint3D& direction) override;
  TDimensionFit DecideFit(const TCAD_DimStyle& style, bool& TextInLine, double TextWidth,
                          double ArrowSpace) override;
  double GetTextOffsetAlong(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit fit,
                            double TextWidth) override;
  double GetTextOffsetAcross(const TCAD_DimStyle& style, bool& TextInLine,
                             TDimensionFit fit) override;
  void GetTextPosition(const TCAD_DimStyle& style, const TTextOffsets& offsets, TDimensionFit fit,
                       TPoint3D& position) override;
  // The dimension line's angle against +X in radians.
  [[nodiscard]] double GetDimensionLineAngle();

 protected:
  [[nodiscard]] double ArrowInsertScaleZ(double) const override { return 0; }
  void AddDimensionLines(const TCAD_DimStyle& style, const TTextOffsets& offsets, TDimensionFit fit,
                         const TArrowSpace& arrows, bool TextInLine, double TextWidth) override;
  void BuildText(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit& fit,
                 TTextOffsets& offsets, TArrowSpace& arrows, double& TextWidth) override;
  [[nodiscard]] TPoint3D FirstLineEnd() override;

 private:
  // Makes the text (two texts around "\X" when split); the one kept is FBuildText.
  void make_text(const TCAD_DimStyle& style, const std::string& text, const TPoint3D& direction,
                 bool split);

  double FAngleLines = 0;
  // ArrowsOutside as DecideFit decided it, before the turn for a reversed layout.
  bool FDecidedArrowsOutside = false;
};

}  // namespace cad
