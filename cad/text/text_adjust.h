#pragma once
// How a text block sits on its insertion point. Two alignment objects share the enumerations:
// the scene text's (left and baseline when new) and the formatted text's in namespace
// qvztext (left and top when new).

#include <cstdint>

#include "cad/render/scene_object.h"

namespace cad {

enum TGLTextHorzAdjust : uint8_t { haLeft, haCenter, haRight, haAligned, haCentrically, haFitIn };
enum TGLTextVertAdjust : uint8_t { vaTop, vaCenter, vaBottom, vaBaseLine };

// Setters fire OnChange when the value changes; Assign copies both and fires it.
class TextAdjustBase : public TPersistent {
 public:
  [[nodiscard]] TGLTextHorzAdjust GetHorz() const { return FHorz; }
  [[nodiscard]] TGLTextVertAdjust GetVert() const { return FVert; }
  void SetHorz(TGLTextHorzAdjust v) {
    if (v == FHorz) return;
    FHorz = v;
    changed();
  }
  void SetVert(TGLTextVertAdjust v) {
    if (v == FVert) return;
    FVert = v;
    changed();
  }
  [[nodiscard]] const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 protected:
  TextAdjustBase(TGLTextHorzAdjust Horz, TGLTextVertAdjust Vert) : FHorz(Horz), FVert(Vert) {}
  void assign_from(const TextAdjustBase& Source) {
    FHorz = Source.FHorz;
    FVert = Source.FVert;
    changed();
  }
  void changed() {
    if (FOnChange) FOnChange(this);
  }

  TGLTextHorzAdjust FHorz;
  TGLTextVertAdjust FVert;
  TNotifyEvent FOnChange;
};

// The scene text's alignment: left and baseline when new.
class TGLTextAdjust : public TextAdjustBase {
 public:
  TGLTextAdjust() : TextAdjustBase(haLeft, vaBaseLine) {}
  const char* ClassName() const override { return "TGLTextAdjust"; }
  void Assign(TPersistent* Source) override {
    if (auto* a = dynamic_cast<TGLTextAdjust*>(Source)) {
      assign_from(*a);
    } else {
      TPersistent::Assign(Source);
    }
  }
};

namespace qvztext {

// The formatted text's alignment: left and top when new.
class TGLTextAdjust : public TextAdjustBase {
 public:
  TGLTextAdjust() : TextAdjustBase(haLeft, vaTop) {}
  const char* ClassName() const override { return "TGLTextAdjust"; }
  void Assign(TPersistent* Source) override {
    if (auto* a = dynamic_cast<TGLTextAdjust*>(Source)) {
      assign_from(*a);
    } else {
      TPersistent::Assign(Source);
    }
  }
};

}  // namespace qvztext
}  // namespace cad
