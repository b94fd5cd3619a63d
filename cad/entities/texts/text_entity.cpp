// The single-line text, the attribute and the attribute definition: construction, setters,
// font entry, metrics, drawing and extents.

#include "cad/entities/texts/text_entity.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"

namespace cad {

namespace {

constexpr double kSamePoint = 1e-10;

// Compares axis by axis, not by distance, and a difference of exactly the tolerance still counts
// as the same.
bool same_point(const TPoint3D& a, const TPoint3D& b) {
  return std::fabs(a.x - b.x) <= kSamePoint && std::fabs(a.y - b.y) <= kSamePoint &&
         std::fabs(a.z - b.z) <= kSamePoint;
}

// Values above haFitIn fall back to left. Of those let through, BuildList shifts only for centre
// and right; the others start at the left as well.
TGLTextHorzAdjust horizontal_of(uint8_t HorAlign) {
  return HorAlign <= haFitIn ? static_cast<TGLTextHorzAdjust>(HorAlign) : haLeft;
}

// Counts from the bottom up, unlike the attachment points of the multi-line text, where 1 to 3 are
// the top row. Zero and unknown values mean the baseline.
TGLTextVertAdjust vertical_of(uint8_t Flag73) {
  switch (Flag73) {
    case 1:
      return vaBottom;
    case 2:
      return vaCenter;
    case 3:
      return vaTop;
    default:
      return vaBaseLine;
  }
}

// Restores the polygon state when the scope ends, also when drawing throws. It cannot be copied,
// because a copy would pop the attribute stack a second time.
class PushedPolygonAttributes {
 public:
  PushedPolygonAttributes() { glPushAttrib(GL_POLYGON_BIT); }
  ~PushedPolygonAttributes() { glPopAttrib(); }
  PushedPolygonAttributes(const PushedPolygonAttributes&) = delete;
  PushedPolygonAttributes& operator=(const PushedPolygonAttributes&) = delete;
};

}  // namespace

TText_::TText_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
               const std::string& TextString_, const std::string& TextStyleName_,
               double TextHeight_, double XScale_, double ObliqueAngle_, int32_t Flag71_,
               int32_t HorAlign_, int32_t Flag73_, int16_t ColIndex, int32_t LayerID,
               int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
               const std::string& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, ColIndex, LayerID, LinetypeID,
              ParentEntityList_, EntityKind_, Entityhandle),
      FTextStr(TextString_),
      FTextStyleName(TextStyleName_),
      FAlign_pt(AlignmentPoint_.VectorLength() < kSamePoint ? P1_ : AlignmentPoint_),
      FTextHeight(TextHeight_),
      FXScale(XScale_),
      FObliqueAngle(ObliqueAngle_),
      FHor_Align(static_cast<uint8_t>(HorAlign_)) {
  // Only the low eight bits are kept, so 257 becomes 1.
  FFlag71 = static_cast<uint8_t>(Flag71_);
  FFlag73 = static_cast<uint8_t>(Flag73_);
}

// The entry is handed back under this object's name, which needs the owner's document to be
// reachable still. Without a manager there is nobody to return it to.
TText_::~TText_() {
  ExtentPoints.clear();
  if (TFontManager* manager = font_manager()) manager->Release(FTextFontEntry, this);
}

// Null for a text whose owner has no document, so callers here test the result before using it.
TFontManager* TText_::font_manager() const {
  EntityListDocument* document = owner_document();
  return document != nullptr ? document->FontManager() : nullptr;
}

void TText_::SetTextStr(const std::string& Value) {
  store(FTextStr, Value);
}
void TText_::SetTextStyleName(const std::string& v) {
  store(FTextStyleName, v);
}
void TText_::SetAlign_pt(const TPoint3D& v) {
  // A change within the tolerance on all three axes is dropped without a notice, so many tiny
  // steps, each below it, never move the point.
  if (same_point(v, FAlign_pt)) return;
  FAlign_pt = v;
  NotifyChange(this);
}
void TText_::SetTextHeight(double Value) {
  store(FTextHeight, Value);
}
void TText_::SetXScale(double v) {
  store(FXScale, v);
}
void TText_::SetObliqueAngle(double v) {
  store(FObliqueAngle, v);
}
void TText_::SetFlag71(uint8_t v) {
  store(FFlag71, v);
}
void TText_::SetHor_Align(uint8_t v) {
  store(FHor_Align, v);
}
void TText_::SetFlag73(uint8_t v) {
  store(FFlag73, v);
}

void TText_::DefaultHandler(TMessageRecord& Message) {
  // The pointer is only forgotten here, not released. A later Release then receives null and not
  // an entry from before the message.
  if (Message.Msg == FontManagerMessage) FTextFontEntry = nullptr;
}

void TText_::DestroyHandle() {
  if (TFontManager* manager = font_manager()) manager->Release(FTextFontEntry, this);
  // Cleared after the release, so that the destructor does not give the same entry back twice.
  FTextFontEntry = nullptr;
  TPoint_::DestroyHandle();
}

// The fields are written directly and not through the setters, so no change notice is raised for
// each of them. The font entry is not copied, because entries are requested and released for one
// particular text object. A source of another class passes on only what the base class takes.
void TText_::Assign(TPersistent* Source) {
  TPoint_::Assign(Source);
  if (auto* s = dynamic_cast<TText_*>(Source)) {
    FTextHeight = s->FTextHeight;
    FTextStr = s->FTextStr;
    FTextStyleName = s->FTextStyleName;
    FAlign_pt = s->FAlign_pt;
    FHor_Align = s->FHor_Align;
    FFlag71 = s->FFlag71;
    FFlag73 = s->FFlag73;
    FXScale = s->FXScale;
    FObliqueAngle = s->FObliqueAngle;
  }
}

void TText_::Move_(const TPoint3D& Relativ_dPoint) {
  SetP1(Fp1.Add(Relativ_dPoint));
  SetAlign_pt(FAlign_pt.Add(Relativ_dPoint));
  // SetAlign_pt stays silent for an offset within its tolerance, so this call makes sure that a
  // move is reported at least once.
  NotifyChange(this);
}

// Leaves FTextFontEntry either usable for the present text or newly requested. Without a manager
// it stays as it was, and BuildList draws nothing if it is null.
void TText_::fetch_font_entry() {
  TFontManager* manager = font_manager();
  if (manager == nullptr) return;
  if (TFontManager::Usable(FTextFontEntry)) {
    // A changed text may need glyphs the entry has not made yet.
    if (FTextFontEntry->glyphMetricsDict->Context() == CurrentGLContext()) {
      // Adding glyphs creates display lists, which belong to a GL context, so this is done only
      // while the dictionary's own context is current. In another context the entry is kept as it
      // is.
      FTextFontEntry->glyphMetricsDict->UpdateText(
          GlyphCodes(FTextStr), FTextFontEntry->FVirtualHandle, manager->CurrentBase());
    }
    return;
  }
  manager->Release(FTextFontEntry, this);
  // Cleared before the request, so that if GetFontBase throws, no released entry is left for the
  // destructor to release again.
  FTextFontEntry = nullptr;
  FTextFontEntry = manager->GetFontBase(FFont.Name, FTextStr, FFont.Style,
                                        static_cast<float>(FTextExtrusion), 0, this);
}

void TText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                      const TParentDrawStates& ParentDrawStates) {
  const uint8_t kind = GetEntityKind();
  // The entry has to be there before the base class draws, as BuildList returns at once without
  // it. An empty text never asks for a font.
  if (!FTextStr.empty() && (kind == entity_kind::kText || kind == entity_kind::kAttrib ||
                            kind == entity_kind::kAttdef || kind == entity_kind::kMText)) {
    fetch_font_entry();
  }
  // Calls TCAD_Entity directly and so passes over the drawing of TPoint_.
  TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

// Results are in glyph units, before any scaling: w is the summed advance, a is zero or more, d is
// zero or less. A glyph top of 0.7 with a box height of 0.9 gives d = -0.2. Without a font entry
// all three are zero, and unknown glyphs are skipped.
void TText_::GetTextMetrics(const std::string& Text, double& w, double& a, double& d) const {
  w = a = d = 0;
  if (FTextFontEntry == nullptr) return;
  for (const char16_t c : GlyphCodes(Text)) {
    const TGlyphData* g = FTextFontEntry->glyphMetricsDict->Find(c);
    if (g == nullptr) continue;
    const TGlyphMetricsFloat& m = g->GlyphMetricsFloat;
    w += m.gmfCellIncX;
    a = std::max(a, static_cast<double>(m.gmfptGlyphOrigin.y));
    d = std::min(d, static_cast<double>(m.gmfptGlyphOrigin.y - m.gmfBlackBoxY));
  }
}

void TText_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  if (FTextFontEntry == nullptr || FTextStr.empty()) return;
  PushedMatrix ocs_matrix;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  // An attribute was made with its Flag74 in Flag73.
  const TGLTextHorzAdjust horz = horizontal_of(FHor_Align);
  const TGLTextVertAdjust vert = vertical_of(FFlag73);
  PushedMatrix text_matrix;
  // In GL order the glyphs are turned first, then stretched along the OCS x axis.
  if (FXScale != 0) glScalef(static_cast<float>(FXScale), 1, 1);
  if (FAngle != 0) glRotatef(static_cast<float>(FAngle), 0, 0, 1);
  // The metrics are needed only for scaling or shifting; a left-aligned baseline text of height 0
  // is drawn in glyph units as it is.
  if (horz != haLeft || vert != vaBaseLine || FTextHeight != 0) {
    double w = 0, a = 0, d = 0;
    GetTextMetrics(FTextStr, w, a, d);
    // A text of blanks has no ascent to scale to: it keeps the glyph units.
    if (FTextHeight != 0 && a != 0) glScaled(FTextHeight / a, FTextHeight / a, 1);
    // Issued after the scale, so the shifts are in glyph units. With height 5 and ascent 0.5 the
    // scale is 10, and a width of 4 shifts by -2 units, which is 20 in the drawing.
    if (horz == haCenter) glTranslated(-w / 2, 0, 0);
    if (horz == haRight) glTranslated(-w, 0, 0);
    if (vert == vaTop) glTranslated(0, -a, 0);
    // Puts the middle between top and bottom on the alignment point. For a = 0.7 and d = -0.2 the
    // shift is 0.1 - 0.35 = -0.25, so the glyphs reach from -0.45 to 0.45.
    if (vert == vaCenter) glTranslated(0, std::fabs(d) / 2 - a / 2, 0);
    // Raises the text until its lowest glyph bottom rests on the alignment point.
    if (vert == vaBottom) glTranslated(0, std::fabs(d), 0);
  }
  PushedPolygonAttributes attributes;
  glListBase(0);
  for (const char16_t c : GlyphCodes(FTextStr)) {
    const TGlyphData* g = FTextFontEntry->glyphMetricsDict->Find(c);
    // GL silently ignores a call to a list that does not exist, so without this check a letter
    // would simply be absent from the drawing. The scope objects above restore the GL state when
    // this throws.
    if (g == nullptr || glIsList(g->Base) == GL_FALSE) {
      throw platform::EAssertionFailed("Displaylist for \"" + CodeUnitText(c) + "\" in \"" +
                                       FTextStr + "\" not found");
    }
    // Nothing here moves the matrix between glyphs, so each list has to advance it to the next
    // position itself.
    glCallList(g->Base);
  }
}

void TText_::RebuildExtents() {
  // Only the insertion point enters; the size of the drawn text does not. The extents are widened
  // to hold it and never shrunk.
  for (const TPoint3D& p : {Fp1}) {
    FMaxExtent = {std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                  std::max(FMaxExtent.z, p.z)};
    FMinExtent = {std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                  std::min(FMinExtent.z, p.z)};
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

// ---- TAttrib_ ----

TAttrib_::TAttrib_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                   const std::string& TextString_, const std::string& TagStr_,
                   const std::string& TextStyle_, double TextHeight_, double XScale_,
                   double ObliqueAngle_, int32_t Flag70_, int32_t Flag71_, int32_t HorAlign_,
                   int32_t /*Flag73_*/, int32_t Flag74_, int16_t ColIndex, int32_t LayerID,
                   int32_t LinetypeID, EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                   const std::string& Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_,
             TextStyle_, TextHeight_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag74_, ColIndex,
             LayerID, LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FTagStr(TagStr_),
      FAttribFlag(static_cast<uint8_t>(Flag70_)),
      FFlag74(static_cast<uint8_t>(Flag74_)) {
  // An attribute's rotation comes in radians.
  FAngle = Angle1_ * 180 / std::numbers::pi;
}

void TAttrib_::RebuildExtents() {
  if (ExtentPoints.empty()) {
    // Without corner points nothing can be measured: bit 8 (value 256) is set and the dirty mark
    // stays, so the extents still count as not rebuilt.
    FOCFlag |= 1 << 8;
    return;
  }
  for (const TPoint3D& p : ExtentPoints) {
    FMaxExtent = {std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                  std::max(FMaxExtent.z, p.z)};
    FMinExtent = {std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                  std::min(FMinExtent.z, p.z)};
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

// The alignment is held twice: the constructor passes Flag74_ to the base class as its FFlag73 and
// also keeps it in FFlag74. The base copies the first and this method the second, so both must be
// copied to stay equal.
void TAttrib_::Assign(TPersistent* Source) {
  TText_::Assign(Source);
  if (auto* s = dynamic_cast<TAttrib_*>(Source)) {
    FTagStr = s->FTagStr;
    FAttribFlag = s->FAttribFlag;
    FFlag74 = s->FFlag74;
    FInsertRotation = s->FInsertRotation;
  }
}

// ---- TAttdef_ ----

TAttdef_::TAttdef_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                   double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                   const std::string& TextString_, const std::string& TagStr_,
                   const std::string& Promptstr_, const std::string& TextStyle_, double TextHeight_,
                   double XScale_, double ObliqueAngle_, int32_t Flag70_, int32_t Flag71_,
                   int32_t HorAlign_, int32_t Flag73_, int32_t Flag74_, int16_t ColIndex,
                   int32_t LayerID, int32_t LinetypeID, EntityOwner* ParentEntityList_,
                   uint8_t EntityKind_, const std::string& Entityhandle)
    : TAttrib_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_, TagStr_,
               TextStyle_, TextHeight_, XScale_, ObliqueAngle_, Flag70_, Flag71_, HorAlign_,
               Flag73_, Flag74_, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
               Entityhandle),
      FPromptStr(Promptstr_) {}

void TAttdef_::Assign(TPersistent* Source) {
  TAttrib_::Assign(Source);
  // A source that is a plain attribute or text still passes on the shared fields, and the prompt
  // then keeps its old value.
  if (auto* s = dynamic_cast<TAttdef_*>(Source)) SetPromptstr(s->FPromptStr);
}

}  // namespace cad
