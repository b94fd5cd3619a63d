// The multi-line text: parsing, line metrics, layout, drawing and extents.

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cad/entities/entity_list.h"
#include "cad/entities/entity_list_document.h"
#include "cad/entities/texts/text_entity.h"
#include "cad/geometry/angle_utils.h"
#include "cad/render/gl_matrix.h"
#include "cad/render/gl_scopes.h"
#include "cad/text/formatted_text_bounds.h"
#include "cad/text/formatted_text_parser.h"

namespace cad {

namespace {

// Tolerance for each axis, below which the alignment point counts as equal to the insertion point.
constexpr double kSamePoint = 1e-10;
// Lines lie 5/3 of the first line's ascent apart (times flag_44 when drawn).
constexpr double kLinePitch = 5.0 / 3.0;
// The start value for minimum and maximum searches. Corners begin inverted, with the maximum at
// the negative value, so the first real point replaces both.
constexpr double kFarCoord = 2147483647;

// The block's alignment by its attachment point 1 .. 9; other values keep left and baseline.
void attachment_alignment(uint8_t Flag71, TGLTextHorzAdjust& horz, TGLTextVertAdjust& vert) {
  // Attachment points run row by row from the top left. For 6 the row is the middle one (vaCenter)
  // and (6 - 1) % 3 = 2 gives haRight. The cast depends on the order of the enumerators.
  horz = haLeft;
  vert = vaBaseLine;
  if (Flag71 < 1 || Flag71 > 9) return;
  vert = Flag71 <= 3 ? vaTop : Flag71 <= 6 ? vaCenter : vaBottom;
  horz = static_cast<TGLTextHorzAdjust>((Flag71 - 1) % 3);  // haLeft, haCenter, haRight
}

// Sum over the glyphs of a run of one metric; false for a glyph without metrics.
double advance_of(const TGLTextItem& item) {
  // The sum is for a text height of 1, so callers multiply it by the run's height. A glyph without
  // metrics, or a run without a font entry, adds nothing.
  double sum = 0;
  const PFontEntry e = item.GetTextFontEntry();
  for (const char16_t c : GlyphCodes(item.GetText())) {
    const TGlyphData* g = e != nullptr ? e->glyphMetricsDict->Find(c) : nullptr;
    if (g != nullptr) sum += g->GlyphMetricsFloat.gmfCellIncX;
  }
  return sum;
}

}  // namespace

TMText_::TMText_(uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                 const std::string& TextString_, const std::string& TextStyleName_,
                 double TextHeight_, double XScale_, double Flag42_, double Flag43_, double Flag44_,
                 double ObliqueAngle_, int32_t Flag71_, int32_t HorAlign_, int32_t Flag73_,
                 int16_t ColIndex, int32_t LayerID, int32_t LinetypeID,
                 EntityOwner* ParentEntityList_, uint8_t EntityKind_,
                 const std::string& Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, TextString_,
             TextStyleName_, TextHeight_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag73_,
             ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FFlag_42(Flag42_),
      FFlag_43(Flag43_),
      FFlag_44(Flag44_),
      FLineSpace(std::make_unique<TGLTextLineSpace>()) {
  // The lines must exist before SetTextStr below, since NotifyChange parses only when they do.
  FDecodedText = std::make_unique<TGLTextLines>(font_manager());
  FDecodedText->SetOnChange([this](TObject*) { TextLinesChanged(); });
  // The base constructor has already replaced a zero alignment point by P1_, so then the
  // difference is zero and Angle1_ stays. Otherwise FAlign_pt is read as a direction: its own
  // angle, not that of the difference, replaces Angle1_.
  const TPoint3D d = FAlign_pt.Subtract(Fp1);
  if (std::fabs(d.x) > kSamePoint || std::fabs(d.y) > kSamePoint || std::fabs(d.z) > kSamePoint)
    FAngle = VectorAngleXYDeg(FAlign_pt);
  // The base constructor has stored the text already. Without clearing it, SetTextStr would find
  // it unchanged and return before parsing.
  FTextStr.clear();
  FOptions.Include(mtoTextAttribsDirty);
  SetTextStr(TextString_);
}

TMText_::~TMText_() {
  // The runs give their entries back while the document's manager is known.
  FDecodedText.reset();
  FLineSpace.reset();
}

void TMText_::SetTextStr(const std::string& Value) {
  if (Value == FTextStr) return;
  FTextStr = Value;
  NotifyChange(this);
  NotifyEntityDataChange(this);
}

// Only marks the measurements as stale. Parsing again from here would rebuild the lines from
// inside their own change call.
void TMText_::TextLinesChanged() {
  FOptions.Include(mtoTextAttribsDirty);
  NotifyEntityDataChange(this);
}

// The lines are derived from FTextStr and FTextHeight and are rebuilt on each call, so anything
// put into them directly lasts only until the next one.
void TMText_::NotifyChange(TObject* Sender) {
  TText_::NotifyChange(Sender);
  // An empty text has no lines at all (not one empty line): it draws and measures nothing.
  if (FDecodedText) {
    FDecodedText->Clear();
    if (FTextStr.empty()) {
      FOptions.Include(mtoTextAttribsDirty);
      return;
    }
    // The parser is a local: freed also when parsing raises.
    TGLTextACTextParser parser(font_manager());
    parser.Parse(FTextStr, FTextHeight, FDecodedText.get());
  }
  FOptions.Include(mtoTextAttribsDirty);
}

// The base class writes FTextStr directly and so bypasses SetTextStr. The closing NotifyChange is
// what brings the lines in step with the copied text and height.
void TMText_::Assign(TPersistent* Source) {
  if (auto* s = dynamic_cast<TMText_*>(Source)) {
    FFlag_42 = s->FFlag_42;
    FFlag_43 = s->FFlag_43;
    FFlag_44 = s->FFlag_44;
  }
  TText_::Assign(Source);
  NotifyChange(this);
}

void TMText_::Move_(const TPoint3D& Relativ_dPoint) {
  // Fp1 is kept in object coordinates while the offset is in world coordinates, so the point is
  // converted, moved and converted back. FAlign_pt stays as it is, because the constructor reads
  // it as a direction.
  Fp1 = Fp1.FromOcsToWcs(FExtrusion).Add(Relativ_dPoint).FromWcsToOcs(FExtrusion);
  NotifyChange(this);
}

// Each run counts with its own height: an advance of 2 at height 5 and one of 1.5 at height 10
// give 10 + 15 = 25.
double TMText_::GetTextLineWidth(const TGLTextItemList& line) const {
  double width = 0;
  for (int32_t i = 0; i < line.Count(); ++i) {
    TGLTextItem& item = *line.GetItem(i);
    // Prepare comes before the font entry is read; a run that still has none is left out of the
    // width.
    item.Prepare();
    if (item.GetTextFontEntry() == nullptr) continue;
    width += advance_of(item) * item.GetTextDescription().GetTextHeight();
  }
  return width;
}

double TMText_::GetMaxGlyphAscent(const TGLTextItemList& line) const {
  // Starting at zero keeps the result from going negative; a line without measurable glyphs has
  // ascent 0.
  double ascent = 0;
  for (int32_t i = 0; i < line.Count(); ++i) {
    TGLTextItem& item = *line.GetItem(i);
    item.Prepare();
    const PFontEntry e = item.GetTextFontEntry();
    if (e == nullptr) continue;
    for (const char16_t c : GlyphCodes(item.GetText())) {
      if (const TGlyphData* g = e->glyphMetricsDict->Find(c)) {
        ascent = std::max(ascent, g->GlyphMetricsFloat.gmfptGlyphOrigin.y *
                                      item.GetTextDescription().GetTextHeight());
      }
    }
  }
  return ascent;
}

double TMText_::GetMinGlyphDescent(const TGLTextItemList& line) const {
  // The result is zero or negative. With the glyph's top at 0.5, a box height of 0.7 and text
  // height 10, the bottom lies at -2. Callers subtract the value to add the depth below the
  // baseline.
  double descent = 0;
  for (int32_t i = 0; i < line.Count(); ++i) {
    TGLTextItem& item = *line.GetItem(i);
    item.Prepare();
    const PFontEntry e = item.GetTextFontEntry();
    if (e == nullptr) continue;
    for (const char16_t c : GlyphCodes(item.GetText())) {
      if (const TGlyphData* g = e->glyphMetricsDict->Find(c)) {
        const TGlyphMetricsFloat& m = g->GlyphMetricsFloat;
        descent = std::min(descent, (m.gmfptGlyphOrigin.y - m.gmfBlackBoxY) *
                                        item.GetTextDescription().GetTextHeight());
      }
    }
  }
  return descent;
}

double TMText_::GetMaxItemExtrusion(const TGLTextItemList& line) const {
  double extrusion = 0;
  for (int32_t i = 0; i < line.Count(); ++i)
    extrusion = std::max(extrusion, static_cast<double>(line.GetItem(i)->GetExtrusion()));
  return extrusion;
}

void TMText_::CalcTextAttributes() {
  const int32_t n = FDecodedText->Count();
  // Without lines the previous black box is left in place; drawing returns before it would use it.
  if (n < 1) return;
  const double a0 = GetMaxGlyphAscent(*FDecodedText->GetItem(0));
  TGLTextBlackBox box;
  for (int32_t i = 0; i < n; ++i) {
    box.Width = std::max(box.Width, GetTextLineWidth(*FDecodedText->GetItem(i)));
    box.Depth = std::max(box.Depth, GetMaxItemExtrusion(*FDecodedText->GetItem(i)));
  }
  // First ascent, one pitch for each further line, and the part of the last line below its
  // baseline. With ascent 3, three lines and descent -1 that is 3 + 2 * 3 * 5/3 + 1 = 14.
  box.Height = a0 + (n - 1) * a0 * kLinePitch - GetMinGlyphDescent(*FDecodedText->GetItem(n - 1));
  FTextAttributes.BlackBox = box;
}

void TMText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                       const TParentDrawStates& ParentDrawStates) {
  // Measured only after a change, not on each frame, and before the base class goes on, because
  // BuildList aligns by the black box.
  if (FDecodedText->Count() > 0 && FOptions.Contains(mtoTextAttribsDirty)) {
    CalcTextAttributes();
    FOptions.Exclude(mtoTextAttribsDirty);
  }
  // The runs keep their entries from frame to frame; a changed text makes new runs.
  FDecodedText->PrepareAll();
  TText_::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

void TMText_::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  // The scope object restores the matrix on every way out, including the early return for a text
  // without lines and the exception for a missing glyph.
  PushedMatrix ocs_matrix;
  const TGLMatrixd ocs = MatrixToGLMatrixd(*GetOCS_WCS());
  glMultMatrixd(&ocs[0][0]);
  TGLTextHorzAdjust horz = haLeft;
  TGLTextVertAdjust vert = vaBaseLine;
  attachment_alignment(FFlag71, horz, vert);
  FLineSpace->SetSpaceStyle(lssAsDefinied);
  // Values other than 1 and 2 leave the spacing type as it was.
  if (FFlag73 == 1) FLineSpace->SetSpaceType(lstMinimum);
  if (FFlag73 == 2) FLineSpace->SetSpaceType(lstExact);
  FLineSpace->SetSpaceValue(FFlag_44);
  const int32_t n = FDecodedText->Count();
  if (n < 1) return;
  const TGLTextBlackBox& box = FTextAttributes.BlackBox;
  const double a0 = GetMaxGlyphAscent(*FDecodedText->GetItem(0));
  // Turned before the shifts are issued, so the alignment shifts run along the turned text and not
  // along the object axes.
  glRotated(FAngle, 0, 0, 1);
  if (horz == haCenter) glTranslated(-box.Width / 2, 0, 0);
  if (horz == haRight) glTranslated(-box.Width, 0, 0);
  // With a box height of 14 the text is raised by 14 for bottom, by 7 for centre and not at all
  // for top. The ascent is then taken off to reach the first baseline.
  if (vert == vaBottom) glTranslated(0, std::fabs(box.Height), 0);
  if (vert == vaCenter) glTranslated(0, box.Height / 2, 0);
  // The top of the first line lies on the attachment point.
  glTranslated(0, -a0, 0);
  for (int32_t l = 0; l < n; ++l) {
    const TGLTextItemList& line = *FDecodedText->GetItem(l);
    {
      // Undone at the end of the line, so the indent and the advances of its runs do not carry
      // into the next line. The step down is made outside this scope and adds up.
      PushedMatrix line_matrix;
      // The block has already been shifted by its full width, so a shorter line needs an indent:
      // in a box of 25 a line of 15 moves by 5 when centred and by 10 when right-aligned.
      double off = box.Width - GetTextLineWidth(line);
      if (horz == haCenter) off /= 2;
      if (horz != haCenter && horz != haRight) off = 0;
      if (off > 0) glTranslated(off, 0, 0);
      for (int32_t i = 0; i < line.Count(); ++i) {
        const TGLTextItem& item = *line.GetItem(i);
        const double h = item.GetTextDescription().GetTextHeight();
        double sum = 0;
        {
          // Limits the scale to the glyphs and undoes what drawing them did to the matrix. That is
          // why the advance is multiplied by the height by hand afterwards.
          PushedMatrix item_matrix;
          glScaled(h, h, 1);
          item.BuildList();
          const PFontEntry e = item.GetTextFontEntry();
          for (const char16_t c : GlyphCodes(item.GetText())) {
            const TGlyphData* g = e != nullptr ? e->glyphMetricsDict->Find(c) : nullptr;
            // Measuring skips a glyph without metrics, but drawing stops here, since the position
            // of the next run could not be worked out.
            if (g == nullptr) throw platform::EAssertionFailed("Texteintrag nicht gefunden");
            sum += g->GlyphMetricsFloat.gmfCellIncX;
          }
        }
        glTranslated(sum * h, 0, 0);
      }
    }
    // Every line advances by the pitch of line 0.
    glTranslated(0, -(a0 * kLinePitch * FFlag_44), 0);
  }
}

void TMText_::RebuildExtents() {
  // With no lines the extents stay as they are, and so does the dirty mark.
  if (FDecodedText->Count() < 1) return;
  qvztext::TGLTextAdjust adjust;
  TGLTextHorzAdjust horz = haLeft;
  TGLTextVertAdjust vert = vaBaseLine;
  attachment_alignment(FFlag71, horz, vert);
  adjust.SetHorz(horz);
  adjust.SetVert(vert);
  TAffineVector max_corner{static_cast<float>(-kFarCoord), static_cast<float>(-kFarCoord),
                           static_cast<float>(-kFarCoord)};
  TAffineVector min_corner{static_cast<float>(kFarCoord), static_cast<float>(kFarCoord),
                           static_cast<float>(kFarCoord)};
  const TGLTextLineSpaceType type = FFlag73 == 1 ? lstMinimum : lstExact;
  // The angle is passed in radians with its sign reversed: 90 degrees become about -1.5708.
  GetMTextBoundingBox(max_corner, min_corner, &adjust, font_manager(), FTextStr, FFlag_44, type,
                      lssAsDefinied, 1, -FAngle * std::numbers::pi / 180, FTextHeight);
  // The measured corners are relative to the insertion point, so it is added while both are still
  // in object coordinates.
  const TPoint3D mx = TPoint3D(max_corner[0], max_corner[1], max_corner[2]).Add(Fp1);
  const TPoint3D mn = TPoint3D(min_corner[0], min_corner[1], min_corner[2]).Add(Fp1);
  // Counter-clockwise from the upper left, all four at the upper z.
  ExtentPoints = {TPoint3D(mn.x, mx.y, mx.z), TPoint3D(mn.x, mn.y, mx.z),
                  TPoint3D(mx.x, mn.y, mx.z), TPoint3D(mx.x, mx.y, mx.z)};
  // Converted before comparing, because the extents are in world coordinates. This loop only
  // widens them and never shrinks them.
  for (TPoint3D& p : ExtentPoints) {
    p = p.FromOcsToWcs(FExtrusion);
    FMaxExtent = {std::max(FMaxExtent.x, p.x), std::max(FMaxExtent.y, p.y),
                  std::max(FMaxExtent.z, p.z)};
    FMinExtent = {std::min(FMinExtent.x, p.x), std::min(FMinExtent.y, p.y),
                  std::min(FMinExtent.z, p.z)};
  }
  FEntityOptions.Exclude(eoExtentsDirty);
}

void TMText_::ForceRebuildExtents() {
  // Rebuilding only widens the box, so a text that became smaller needs this inverted start. For a
  // text without lines the box stays inverted, and the dirty mark is still cleared below.
  FMaxExtent = {-kFarCoord, -kFarCoord, -kFarCoord};
  FMinExtent = {kFarCoord, kFarCoord, kFarCoord};
  RebuildExtents();
  FEntityOptions.Exclude(eoExtentsDirty);
}

}  // namespace cad
