// The scene text: its font entry, its metrics and its drawing.

#include "cad/text/space_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "cad/render/gl_scopes.h"
#include "platform/exception.h"

namespace cad {

// Draws lines of text from glyph display lists that belong to an entry of the global font manager.
// Setters that affect the glyphs themselves set FFontChanged, while those that only affect
// placement report a changed structure. DoRender fetches a new entry when needed and lets
// CheckText bring its glyphs up to date before the base class renders; BuildList then places the
// lines and calls the glyph lists. Measurements come from the same entry and are zero while there
// is none. The object is registered with the manager under its own address, so it releases the
// entry on destruction and drops it on the manager's message.
TGLSpaceText::TGLSpaceText() {
  FAdjust.SetOnChange([this](TObject*) { FlagFontChanged(); });
}

TGLSpaceText::~TGLSpaceText() {
  GlobalFontManager().Release(FTextFontEntry, this);
}

// Joins the lines with "\n" and no break at the end; without lines the result is empty.
std::string TGLSpaceText::GetText() const {
  if (FLines.size() == 1) return FLines.front();
  std::string text;
  for (size_t i = 0; i < FLines.size(); ++i) text += (i > 0 ? "\n" : "") + FLines[i];
  return text;
}

// Splits at "\n" and drops a "\r" before it, so "a\r\nb" gives "a" and "b". A break at the end
// counts: "a\n" gives "a" and an empty line.
void TGLSpaceText::SetText(const std::string& v) {
  if (v == GetText()) return;
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = v.find('\n', start);
    std::string line = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The loop yields one empty line for an empty text; no lines at all are stored instead.
  if (v.empty()) lines.clear();
  FLines = lines;
  LinesChanged();
}

void TGLSpaceText::SetLines(const std::vector<std::string>& v) {
  FLines = v;
  LinesChanged();
}

// There is no comparison with the old font, so each call makes the next rendering fetch the entry
// again.
void TGLSpaceText::SetFont(const TSpaceTextFont& v) {
  FFont = v;
  FlagFontChanged();
}

void TGLSpaceText::SetExtrusion(float v) {
  // Raised before anything is stored, so the old extrusion stays in force.
  if (v < 0) throw platform::EAssertionFailed("Extrusion must be >=0");
  if (v == FExtrusion) return;
  FExtrusion = v;
  FlagFontChanged();
}

void TGLSpaceText::SetAllowedDeviation(float v) {
  if (v == FAllowedDeviation) return;
  // Negative values are stored as 0, which the outliner replaces by its fine default deviation.
  FAllowedDeviation = v > 0 ? v : 0;
  FlagFontChanged();
}

void TGLSpaceText::SetCharacterRange(TSpaceTextCharRange v) {
  if (v == FCharacterRange) return;
  FCharacterRange = v;
  FlagFontChanged();
}

// Aspect ratio, oblique angle and text height enter only through the matrices in BuildList, so the
// glyph lists stay valid and the font is not flagged.
void TGLSpaceText::SetAspectRatio(float v) {
  if (v == FAspectRatio) return;
  FAspectRatio = v;
  StructureChanged();
}
void TGLSpaceText::SetOblique(float v) {
  if (v == FOblique) return;
  FOblique = v;
  StructureChanged();
}
void TGLSpaceText::SetTextHeight(float v) {
  if (v == FTextHeight) return;
  FTextHeight = v;
  StructureChanged();
}

void TGLSpaceText::FlagFontChanged() {
  FFontChanged = true;
  StructureChanged();
}

// Forgets the entry without releasing it, so nothing here uses the pointer after the manager's
// message. The flag makes the next DoRender with a text fetch a new one.
void TGLSpaceText::NotifyFontChanged() {
  FTextFontEntry = nullptr;
  FFontChanged = true;
}

void TGLSpaceText::DefaultHandler(TMessageRecord& Message) {
  if (Message.Msg == FontManagerMessage) NotifyFontChanged();
}

void TGLSpaceText::DestroyHandle() {
  // Makes the next rendering request its glyph lists anew as well.
  FFontChanged = true;
  TGLQVZSceneObject::DestroyHandle();
}

void TGLSpaceText::Assign(TPersistent* Source) {
  TGLQVZSceneObject::Assign(Source);
  auto* s = dynamic_cast<TGLSpaceText*>(Source);
  // A source of another class passes on only what the base class took over.
  if (s == nullptr) return;
  FAdjust.Assign(&s->FAdjust);
  SetFont(s->FFont);
  SetAllowedDeviation(s->FAllowedDeviation);
  SetAspectRatio(s->FAspectRatio);
  SetCharacterRange(s->FCharacterRange);
  SetExtrusion(s->FExtrusion);
  SetOblique(s->FOblique);
  SetLines(s->FLines);
  SetTextHeight(s->FTextHeight);
  StructureChanged();
}

void TGLSpaceText::CheckText() {
  if (FTextFontEntry == nullptr) return;
  for (const std::string& line : FLines) {
    FTextFontEntry->glyphMetricsDict->UpdateText(GlyphCodes(line), FTextFontEntry->FVirtualHandle,
                                                 GlobalFontManager().CurrentBase());
  }
}

// Adds up the advances and finds the highest and lowest reach of the glyphs, in glyph units before
// any scaling. An empty str stands for the whole text, and characters without a glyph entry count
// for nothing.
void TGLSpaceText::TextMetrics(const std::string& str, float& width, float& maxHeight,
                               float& maxUnder) const {
  width = maxHeight = maxUnder = 0;
  if (FTextFontEntry == nullptr) return;
  const std::string text = str.empty() ? GetText() : str;
  for (const char16_t c : GlyphCodes(text)) {
    const TGlyphData* g = FTextFontEntry->glyphMetricsDict->Find(c);
    if (g == nullptr) continue;
    const TGlyphMetricsFloat& m = g->GlyphMetricsFloat;
    width += m.gmfCellIncX;
    maxHeight = std::max(maxHeight, m.gmfptGlyphOrigin.y);
    // Bottom edge of the glyph, negative below the baseline: a top of 0.5 and a box height of 0.7
    // give -0.2. Starting from 0, maxUnder is never positive.
    maxUnder = std::min(maxUnder, m.gmfptGlyphOrigin.y - m.gmfBlackBoxY);
  }
}

float TGLSpaceText::TextWidth(const std::string& str) const {
  float w = 0, h = 0, u = 0;
  TextMetrics(str, w, h, u);
  return w;
}
float TGLSpaceText::TextMaxHeight(const std::string& str) const {
  float w = 0, h = 0, u = 0;
  TextMetrics(str, w, h, u);
  return h;
}
float TGLSpaceText::TextMaxUnder(const std::string& str) const {
  float w = 0, h = 0, u = 0;
  TextMetrics(str, w, h, u);
  return u;
}

void TGLSpaceText::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                            const TParentDrawStates& ParentDrawStates) {
  // While the text is empty nothing is fetched and the flag stays set, so the entry is requested
  // once there is something to draw. A virtual handle of 0 forces a new request as well.
  if (!GetText().empty() &&
      (FFontChanged || (FTextFontEntry != nullptr && FTextFontEntry->FVirtualHandle == 0))) {
    GlobalFontManager().Release(FTextFontEntry, this);
    FTextFontEntry = GlobalFontManager().GetFontBase(FFont.Name, GetText(), FFont.Style, FExtrusion,
                                                     FAllowedDeviation, this);
    // Cleared so that the entry is not released and fetched again at every rendering.
    FFontChanged = false;
  }
  if (renderSelf) CheckText();
  TGLQVZSceneObject::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

void TGLSpaceText::BuildList(TRenderContextInfo&, const TParentDrawStates&) {
  const std::string text = GetText();
  if (text.empty() || FTextFontEntry == nullptr) return;
  // Every push is popped again also when a glyph is missing and the drawing raises.
  const PushedMatrix text_matrix;
  if (FAspectRatio != 0) glScalef(FAspectRatio, 1, 1);
  // Turns the whole text about the z axis by FOblique degrees; it does not slant the single
  // glyphs.
  if (FOblique != 0) glRotatef(FOblique, 0, 0, 1);
  glPushAttrib(GL_POLYGON_BIT);
  const OnScopeExit pop_attributes([] { glPopAttrib(); });
  for (size_t i = 0; i < FLines.size(); ++i) {
    const PushedMatrix line_matrix;
    float width = 0, maxHeight = 0, maxUnder = 0;
    // An empty line is measured as the whole text here. This has no visible effect, since it draws
    // no glyph and its matrix is popped.
    TextMetrics(FLines[i], width, maxHeight, maxUnder);
    if (FAdjust.GetHorz() != haLeft || FAdjust.GetVert() != vaBaseLine || FTextHeight != 0) {
      // A line of blanks has no height to scale to: it keeps the glyph units.
      if (FTextHeight != 0 && maxHeight != 0)
        glScalef(FTextHeight / maxHeight, FTextHeight / maxHeight, 1);
      // These moves follow the scaling and are scaled with it, so they use the unscaled
      // measurements. At a factor of 4 a width of 3 moves by -1.5 glyph units, which is 6 units
      // outside.
      if (FAdjust.GetHorz() == haCenter) glTranslatef(-width / 2, 0, 0);
      if (FAdjust.GetHorz() == haRight) glTranslatef(-width, 0, 0);
      if (FAdjust.GetVert() == vaTop) glTranslatef(0, -maxHeight, 0);
      if (FAdjust.GetVert() == vaCenter)
        glTranslatef(0, std::fabs(maxUnder) / 2 - maxHeight / 2, 0);
      // Lifts the line by its depth below the baseline, so that its lowest point rests at 0.
      if (FAdjust.GetVert() == vaBottom) glTranslatef(0, std::fabs(maxUnder), 0);
    }
    glTranslatef(0, -static_cast<float>(i) * (maxHeight + FAspectRatio), 0);
    for (const char16_t c : GlyphCodes(FLines[i])) {
      const TGlyphData* g = FTextFontEntry->glyphMetricsDict->Find(c);
      if (g == nullptr) {
        throw platform::Exception("Displaylist for \"" + CodeUnitText(c) + "\" in \"" + text +
                                  "\" not found (TGLSpaceText.BuildList)");
      }
      // Each glyph list ends with a move by the glyph's advance, so the next glyph lands beside it
      // without a move here.
      glCallList(g->Base);
    }
  }
}

// The middle of the text box relative to the origin, in glyph units without the text height. On
// the baseline, a height of 0.7 and a depth of 0.2 give y = 0.25. The extrusion runs from 0 to
// -FExtrusion, hence the negative half in z.
TAffineVector TGLSpaceText::BarycenterPosition() const {
  float width = 0, maxHeight = 0, maxUnder = 0;
  TextMetrics({}, width, maxHeight, maxUnder);
  const float under = std::fabs(maxUnder);
  float x = 0, y = 0;
  if (FAdjust.GetHorz() == haLeft) x = width / 2;
  if (FAdjust.GetHorz() == haRight) x = -width / 2;
  switch (FAdjust.GetVert()) {
    case vaTop:
      y = -(under / 2 + maxHeight / 2);
      break;
    case vaCenter:
      y = 0;
      break;
    case vaBottom:
      y = under / 2 + maxHeight / 2;
      break;
    case vaBaseLine:
      y = -(under / 2 - maxHeight / 2);
      break;
  }
  return {x, y, -FExtrusion / 2};
}

// Half sizes, scaled like the glyphs in BuildList. Width 3, height 0.7, depth 0.2 and a text
// height of 1.4 give a factor of 2 and half sizes of 3 and 0.9. The extrusion is not multiplied,
// because the text height leaves z alone.
TVector4f TGLSpaceText::AxisAlignedDimensionsUnscaled() const {
  float width = 0, maxHeight = 0, maxUnder = 0;
  TextMetrics({}, width, maxHeight, maxUnder);
  const float s = FTextHeight != 0 && maxHeight != 0 ? FTextHeight / maxHeight : 1;
  return {width / 2 * s, s * (std::fabs(maxUnder) + maxHeight) / 2, FExtrusion / 2, 0};
}

}  // namespace cad
