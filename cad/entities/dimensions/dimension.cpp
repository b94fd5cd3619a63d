// The dimension base: its private block, the build sequence, the measurement text, the style
// and arrowhead lookups, the text metrics and the setters.

#include "cad/entities/dimensions/dimension.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/curves/line.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "cad/tables/cad_dim_styles.h"
#include "platform/number_text.h"
#include "platform/text_compare.h"

namespace cad {

namespace {

// Builds the picture of a dimension from text, lines and a frame inside a block registered in the
// document's block table. BuildDimension empties that block and runs its steps in a fixed order:
// the text comes first, because its width and the arrow space decide the fit and the offsets that
// the later steps read. The setters do not build; they store a changed value, mark the picture
// dirty and notify. Block table and styles are reached through the parent entity list, so a
// dimension created outside such a list starts without a block.
constexpr double kSamePoint = 1e-10;
// Stands for the value in DIMPOST, DIMAPOST and FText. The at + 2 in FormatMeasurement relies on
// its length of two characters.
constexpr char kMarker[] = "<>";
// Marker blocks drawn at a dimension line's end that need no room on it.
constexpr std::array<const char*, 6> kTickLikeBlocks = {"_NONE",     "_ARCHTICK", "_OBLIQUE",
                                                        "_INTEGRAL", "_DOTSMALL", "_SMALL"};

bool same_point(const TPoint3D& a, const TPoint3D& b) {
  return IsSamePoint3D(a, b, kSamePoint);
}

// The general number form with the settings' separator and at least ExponentDigits exponent
// digits (the number form takes 0 .. 4).
std::string general_text(double value, int32_t ExponentDigits) {
  // Fifteen significant digits drop the residue of the rounding: 3 * 0.1 is 0.30000000000000004 in
  // binary but prints as 0.3.
  return platform::FloatToStrF(value, platform::ffGeneral, 15, std::clamp(ExponentDigits, 0, 4),
                               platform::ProcessFormatSettings());
}

}  // namespace

TDimension_::TDimension_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, int16_t ColIndex,
                         int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                         uint8_t EntityKind_, const std::string& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, 0, ParentEntityList_,
                  EntityKind_, Entityhandle) {
  EntityListDocument* document = owner_document();
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
  if (blocks == nullptr) return;
  TCAD_Block* block = blocks->NewItem();
  if (block == nullptr) return;
  block->SetBlockName(blocks->GetUniqueName());
  // Has to come before the next line, which makes FBlockhandle hold the block's name; Block()
  // later looks the block up by that name.
  block->SetHandle(FBlockhandle);
  FBlockhandle = block->GetBlockName();
  FBlockPtr = block;
}

// The document's table also holds the block, so it is deleted here only after Remove has taken it
// out. Without a table it is left alone.
TDimension_::~TDimension_() {
  if (FBlockPtr == nullptr) return;
  EntityListDocument* document = owner_document();
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
  // A table that no longer holds the block has freed it already.
  if (blocks != nullptr && blocks->Remove(FBlockPtr)) delete FBlockPtr;
  FBlockPtr = nullptr;
}

EntityListDocument* TDimension_::owner_document() const {
  const auto* list = dynamic_cast<const TCAD_EntityList*>(FParentEntityList);
  return list != nullptr ? list->GetDocument() : nullptr;
}

TCAD_Block* TDimension_::Block() {
  if (FBlockPtr != nullptr) return FBlockPtr;
  EntityListDocument* document = owner_document();
  TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
  if (blocks == nullptr) return nullptr;
  // The block's own handle stays empty; its name is what the dimension keeps.
  FBlockPtr = blocks->GetBlockByName(FBlockhandle);
  // Extents and matrix may date from a time without the block, so both are marked for rebuilding.
  // This happens even when the lookup finds nothing, and again on each call until it succeeds.
  FEntityOptions.Include(eoExtentsDirty);
  FEntityOptions.Include(eoOCSWCSDirty);
  return FBlockPtr;
}

TCAD_EntityList* TDimension_::block_entities() {
  TCAD_Block* block = Block();
  return block != nullptr ? block->GetEntityList() : nullptr;
}

TCAD_DimStyle* TDimension_::GetDimStyle() const {
  EntityListDocument* document = owner_document();
  if (document == nullptr) return nullptr;
  if (TCAD_DimStyleList* styles = document->DimStyleList()) {
    if (TCAD_DimStyle* style = styles->GetDimStyle_ByHandle(FStylehandle)) return style;
  }
  // Reached when there is no style table or it does not know FStylehandle. The result can still be
  // null, which BuildDimension checks.
  return document->GlobalDimStyle();
}

// True unless the handle leads to one of the tick-like blocks, compared in upper case. For "00" or
// a handle that finds no block the name stays empty and matches none of them, so these count as
// arrowheads.
bool TDimension_::IsArrowheadBlock(const std::string& Handle) const {
  std::string name;
  if (Handle != "00") {
    EntityListDocument* document = owner_document();
    TCAD_BlockList* blocks = document != nullptr ? document->BlockList() : nullptr;
    TCAD_Block* block = blocks != nullptr ? blocks->GetBlockByHandle(Handle) : nullptr;
    if (block != nullptr) name = platform::AnsiUpperCase(block->GetBlockName());
  }
  return std::none_of(kTickLikeBlocks.begin(), kTickLikeBlocks.end(),
                      [&](const char* tick) { return name == tick; });
}

double TDimension_::GetTextAscent(TMText_& Text) {
  TGLTextLines& lines = Text.DecodedText();
  if (lines.Count() == 0) return 0;
  return Text.GetMaxGlyphAscent(*lines.GetItem(0));
}

// Measures the first line only and widens it by a quarter: a line of width 8 counts as 10.
double TDimension_::GetTextWidth(TMText_& Text) {
  TGLTextLines& lines = Text.DecodedText();
  if (lines.Count() == 0) return 0;
  return Text.GetTextLineWidth(*lines.GetItem(0)) * 1.25;
}

// The text grows in layers: the rounded value, DIMPOST around it, the alternate value behind it,
// and last FText around or instead of the whole.
void TDimension_::FormatMeasurement(const TCAD_DimStyle& style, std::string& text, double value) {
  const int32_t decimals = style.GetDIMDEC();
  // With 0 decimals the unit is 1: 2.5 becomes trunc(3.0) = 3 and -2.5 becomes trunc(-3.0) = -3.
  const double unit = std::pow(10.0, -decimals);
  // Half away from zero on the shown decimals.
  const double rounded =
      value >= 0 ? std::trunc(value / unit + 0.5) * unit : std::trunc(value / unit - 0.5) * unit;
  text = general_text(rounded, decimals);

  const std::string& post = style.GetDIMPOST();
  // Around a marker blanks are inserted, without one nothing is: for 12.5 the form "R<>mm" gives
  // "R 12.5 mm", and plain "mm" gives "12.5mm".
  if (!post.empty()) {
    const size_t at = post.find(kMarker);
    if (at != std::string::npos)
      text = post.substr(0, at) + " " + text + " " + post.substr(at + 2);
    else
      text += post;
  }

  const std::string& alt_post = style.GetDIMAPOST();
  // An empty DIMAPOST suppresses the alternate value even when DIMALT is set. The alternate starts
  // from the unrounded value: 1.04 shown with one decimal, a factor of 10 and "[<>]" give
  // "1[10.4]".
  if (style.GetDIMALT() != 0 && !alt_post.empty()) {
    const std::string alternate = general_text(value * style.GetDIMALTF(), style.GetDIMADEC());
    const size_t at = alt_post.find(kMarker);
    if (at != std::string::npos)
      text += alt_post.substr(0, at) + alternate + alt_post.substr(at + 2);
    else
      text += alternate + alt_post;
  }

  // The first marker in FText takes everything composed so far, alternate value included; an FText
  // without a marker replaces the measurement altogether.
  if (!FText.empty()) {
    const size_t at = FText.find(kMarker);
    text = at != std::string::npos ? FText.substr(0, at) + text + FText.substr(at + 2) : FText;
  }
}

// ---- the build ----

void TDimension_::BuildDimension() {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  // Whatever a step raises, the picture counts as built and the bracket is closed.
  struct BuildScope {
    TDimension_& dimension;
    TCAD_EntityList& list;
    ~BuildScope() {
      dimension.FBuildText = nullptr;
      dimension.DimOptions.Exclude(doDimensionDirty);
      list.EndWrite();
    }
  };
  list->BeginWrite();
  // Created after BeginWrite, because its destructor calls the matching EndWrite on every way out,
  // the early return below included.
  BuildScope scope{*this, *list};
  // The old picture goes before the style is checked, so without a style the block ends up empty
  // and still counts as built.
  list->Clear();
  TCAD_DimStyle* style = GetDimStyle();
  if (style == nullptr) return;
  FTextFramePoints.Clear();
  bool TextInLine = false;
  TDimensionFit fit;
  TTextOffsets offsets;
  TArrowSpace arrows;
  double TextWidth = 0;
  // Fills fit, offsets, arrows and TextWidth for the steps below, so it has to run first. If no
  // text can be added they keep their initial values and the other steps still run.
  BuildText(*style, TextInLine, fit, offsets, arrows, TextWidth);
  AddDefinitionPoints(*style);
  AddExtensionLines(*style);
  AddArrowheads(*style, fit.ArrowsOutside);
  AddDimensionLines(*style, offsets, fit, arrows, TextInLine, TextWidth);
  AddTextFrame(*style);
}

// The text entity is created before its place is known, because its width is measured on the
// entity itself. Then each result feeds the next: arrow space, fit, offsets, position.
void TDimension_::BuildText(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit& fit,
                            TTextOffsets& offsets, TArrowSpace& arrows, double& TextWidth) {
  TPoint3D direction;
  GetTextDirection(style, direction);
  std::string text;
  FormatMeasurement(style, text, GetMeasurement());
  TMText_* mtext = add_text(style, text, direction);
  if (mtext == nullptr) return;
  // Set only while a build runs; BuildScope resets it to null.
  FBuildText = mtext;

  TextWidth = GetTextWidth(*mtext);
  // Needed before the next step, since GetTextLengthAlongLine projects these corners. They lie
  // around the origin until the loop at the end moves them.
  BuildTextFrame(style, TextWidth);
  const double S = style.GetDIMSCALE();
  // The projected frame includes the gap on both sides, so two gaps come off: a length of 12 with
  // a scaled gap of 1 leaves 10.
  if (FTextAngle != 0) TextWidth = GetTextLengthAlongLine() - 2 * std::fabs(style.GetDIMGAP() * S);

  GetArrowSpace(style, arrows);
  fit = DecideFit(style, TextInLine, TextWidth, arrows.Space);
  GetTextOffsets(style, TextInLine, fit, TextWidth, offsets);
  TPoint3D position;
  GetTextPosition(style, offsets, fit, position);

  // Written directly, since SetTextMidPoint would mark the picture dirty and notify in the middle
  // of the build. The member holds world coordinates, while the text and its frame take the
  // untransformed position.
  Ftextmidpt = position.FromOcsToWcs(FExtrusion);
  mtext->SetP1(position);
  mtext->ForceRebuildExtents();
  for (int32_t i = 0; i < FTextFramePoints.Count(); ++i)
    FTextFramePoints.SetItem(i, FTextFramePoints.GetItem(i).Add(position));
}

// Places the text at the current Ftextmidpt, which BuildText later corrects with SetP1. With
// dressed false the piece keeps the colour, layer and lighting it was created with.
TMText_* TDimension_::add_text(const TCAD_DimStyle& style, const std::string& text,
                               const TPoint3D& direction, bool dressed) {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return nullptr;
  TMText_* mtext =
      list->AddMText(1, 1.0, 0, ZAxis3D, 0, 0, Ftextmidpt, direction, text, "",
                     style.GetDIMTXT() * style.GetDIMSCALE(), 0, 0, 0, 1.0, 0, 5, 0, 1);
  if (dressed && mtext != nullptr) dress_piece(mtext, style.GetDIMCLRT());
  return mtext;
}

// Accepts null, so the result of an Add call can be passed straight in. The notification comes
// last, when colour, layer and lighting are all set.
void TDimension_::dress_piece(TCAD_Entity* piece, int16_t ColIndex) {
  if (piece == nullptr) return;
  piece->EnableLightning(!FEntityOptions.Contains(eoNoLightning));
  piece->SetColIndex(ColIndex);
  piece->SetLayerID(FLayerID);
  piece->NotifyChange(piece);
}

void TDimension_::add_line(const TPoint3D& a, const TPoint3D& b, int16_t ColIndex) {
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  dress_piece(list->AddLine(1, 1.0, 0, ZAxis3D, 0, a, b), ColIndex);
}

void TDimension_::GetTextOffsets(const TCAD_DimStyle& style, bool& TextInLine, TDimensionFit fit,
                                 double TextWidth, TTextOffsets& offsets) {
  offsets.Along = GetTextOffsetAlong(style, TextInLine, fit, TextWidth);
  offsets.Across = GetTextOffsetAcross(style, TextInLine, fit);
}

void TDimension_::BuildTextFrame(const TCAD_DimStyle& style, double TextWidth) {
  FTextFramePoints.Clear();
  const double S = style.GetDIMSCALE();
  // The sign of DIMGAP only tells AddTextFrame whether to draw the frame; the distance is its
  // absolute value.
  const double g = std::fabs(style.GetDIMGAP() * S);
  const double h = style.GetDIMTXT() * S / 2;
  const double w = TextWidth / 2;
  TPoint3D direction;
  GetTextDirection(style, direction);
  const double angle = VectorAngleXYDeg(direction);
  // Counter-clockwise from the upper left, before rotation. A width of 10, a scaled text height of
  // 2 and a gap of 0.5 give corners at x = -5.5 and 5.5, y = -1.5 and 1.5.
  for (const TPoint3D& corner : {TPoint3D{-w - g, h + g, 0}, TPoint3D{-w - g, -h - g, 0},
                                 TPoint3D{w + g, -h - g, 0}, TPoint3D{w + g, h + g, 0}}) {
    FTextFramePoints.Add(RotatePointXY(ZeroPoint3D, corner, angle));
  }
}

// Drops each frame corner onto the line through the origin along the dimension direction; the
// largest distance between those feet is the length. A 10 by 3 frame standing at right angles to
// the line yields 3.
double TDimension_::GetTextLengthAlongLine() {
  TPoint3D d;
  GetDimensionDirection(d);
  TPoint3DList projected;
  for (const TPoint3D& p : FTextFramePoints) projected.Add(p.PerpendicularToLine(ZeroPoint3D, d));
  return projected.Count() == 0 ? 0 : projected.MaxDistance();
}

double TDimension_::DimensionLineAngleRad() {
  TPoint3D d;
  GetDimensionDirection(d);
  return VectorAngleXYDeg(d) * std::numbers::pi / 180;
}

void TDimension_::GetArrowSpace(const TCAD_DimStyle& style, TArrowSpace& arrows) {
  const double size = style.GetDIMASZ() * style.GetDIMSCALE();
  // Stands only when DIMTSZ is not 0: the early return keeps two arrow lengths although both
  // NoArrow flags are set. Otherwise the sum starts again from 0.
  arrows.Space = 2 * size;
  if (style.GetDIMTSZ() != 0) {
    arrows.NoArrow1 = arrows.NoArrow2 = true;
    return;
  }
  arrows.Space = 0;
  // With DIMSAH 1 each end has its own block: at an arrow size of 2.5, one tick-like block and one
  // arrowhead need 2.5. Otherwise DIMBLK decides for both ends, giving 5 or 0.
  if (style.GetDIMSAH() == 1) {
    arrows.NoArrow1 = !IsArrowheadBlock(style.GetDIMBLK1());
    arrows.NoArrow2 = !IsArrowheadBlock(style.GetDIMBLK2());
    if (!arrows.NoArrow1) arrows.Space += size;
    if (!arrows.NoArrow2) arrows.Space += size;
  } else {
    arrows.NoArrow1 = arrows.NoArrow2 = !IsArrowheadBlock(style.GetDIMBLK());
    if (!arrows.NoArrow1) arrows.Space += 2 * size;
  }
}

void TDimension_::AddTextFrame(const TCAD_DimStyle& style) {
  if (style.GetDIMGAP() >= 0) return;
  TCAD_EntityList* list = block_entities();
  if (list == nullptr) return;
  // BuildText has already moved the corners to the text position, so this step has to follow it.
  const TPointList corners(FTextFramePoints.begin(), FTextFramePoints.end());
  dress_piece(list->AddLWPolyLine(1, 1.0, 0, ZAxis3D, 0, corners, {}, 1, 0, 0), style.GetDIMCLRE());
}

// ---- notifications and setters ----

void TDimension_::NotifyChange(TObject* Sender) {
  TCAD_Entity::NotifyChange(Sender);
  // Reads FBlockPtr instead of calling Block(), so a notification does not start a lookup by name.
  TCAD_EntityList* list = FBlockPtr != nullptr ? FBlockPtr->GetEntityList() : nullptr;
  if (list == nullptr) return;
  for (int32_t i = 0; i < list->Count(); ++i) list->GetItem(i)->StructureChanged();
}

void TDimension_::EnableLightning(bool Value) {
  TCAD_Entity::EnableLightning(Value);
  TCAD_EntityList* list = FBlockPtr != nullptr ? FBlockPtr->GetEntityList() : nullptr;
  if (list == nullptr) return;
  // Reaches the pieces that exist now; those of a later build take the setting from dress_piece.
  for (int32_t i = 0; i < list->Count(); ++i) list->GetItem(i)->EnableLightning(Value);
}

void TDimension_::picture_changed() {
  // Without this the block would keep the picture of its first build.
  DimOptions.Include(doDimensionDirty);
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// An equal value returns without any notification. The comparison is the type's own, which is why
// the point setters test their tolerance first.
template <typename T>
void TDimension_::store_and_rebuild(T& field, const T& value) {
  if (field == value) return;
  field = value;
  picture_changed();
}

void TDimension_::SetDimensionType(int16_t v) {
  store_and_rebuild(FDimensionType, v);
}
void TDimension_::SetText(const std::string& v) {
  store_and_rebuild(FText, v);
}
void TDimension_::SetTextAngle(double v) {
  store_and_rebuild(FTextAngle, v);
}
void TDimension_::SetStylehandle(const std::string& v) {
  store_and_rebuild(FStylehandle, v);
}

// Points count as unchanged within 1e-10 in every coordinate.
void TDimension_::SetLineDefPoint(const TPoint3D& v) {
  if (!same_point(v, Flinedefpt)) store_and_rebuild(Flinedefpt, v);
}
// The value is a starting point for the next build, in which BuildText overwrites it with the
// position it works out.
void TDimension_::SetTextMidPoint(const TPoint3D& v) {
  if (!same_point(v, Ftextmidpt)) store_and_rebuild(Ftextmidpt, v);
}

}  // namespace cad
