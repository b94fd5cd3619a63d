/*
 * Each setter corrects its value where a limit applies, returns if nothing differs, and otherwise
 * stores it before running OnChanged, so the callback reads the new state and can set the same
 * value again without recursing.
 */
#include "cad/document/cad_view_controls.h"

#include <algorithm>

namespace cad {

TCADSpeedButton::TCADSpeedButton(std::string Name, std::string GlyphResource, std::string Hint,
                                 int32_t GroupIndex)
    : FName(std::move(Name)),
      FGlyphResource(std::move(GlyphResource)),
      FHint(std::move(Hint)),
      FGroupIndex(GroupIndex) {}

void TCADSpeedButton::Click() {
  // Toggling comes first, so OnClick sees the new down state.
  if (FGroupIndex != 0) SetDown(!FDown);
  if (OnClick) OnClick(this);
}

void TCADSpeedButton::SetHint(const std::string& v) {
  if (FHint == v) return;
  FHint = v;
  changed();
}

void TCADSpeedButton::SetDown(bool v) {
  // Forced up before the comparison, so pushing an ungrouped button down reports nothing.
  if (FGroupIndex == 0) v = false;
  if (FDown == v) return;
  FDown = v;
  changed();
}

void TCADSpeedButton::SetVisible(bool v) {
  if (FVisible == v) return;
  FVisible = v;
  changed();
}

void TCADSpeedButton::SetLeft(int32_t v) {
  if (FLeft == v) return;
  FLeft = v;
  changed();
}

void TCADSpeedButton::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  changed();
}

void TCADScrollBar::SetPosition(int32_t v) {
  // With the range 0 to 1000, 1200 becomes 1000; a bar already there stays silent.
  v = std::clamp(v, FMin, FMax);
  if (FPosition == v) return;
  FPosition = v;
  changed();
}

void TCADScrollBar::SetVisible(bool v) {
  if (FVisible == v) return;
  FVisible = v;
  changed();
}

void TCADScrollBar::SetBounds(int32_t Left, int32_t Width, int32_t Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  // Compared and stored together, so a new placement gives one report, never half-updated bounds.
  if (FLeft == Left && FWidth == Width && FHeight == Height) return;
  FLeft = Left;
  FWidth = Width;
  FHeight = Height;
  changed();
}

void TCADViewStrip::SetVisible(bool v) {
  if (FVisible == v) return;
  FVisible = v;
  if (OnChanged) OnChanged();
}

void TCADViewStrip::SetSize(int32_t v) {
  v = std::max(v, 0);
  if (FSize == v) return;
  FSize = v;
  if (OnChanged) OnChanged();
}

}  // namespace cad
