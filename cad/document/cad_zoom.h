#pragma once
// TCAD_Zoom: the document's zoom, pan and rotation interaction, as far as the document calls
// it: the operations behind the view's buttons, its status and the two options the snap
// option stack saves. The navigation itself builds on this class.

#include <cstdint>

#include "cad/document/custom_zoom_rect.h"

namespace cad {

enum TCADZoom_Status : uint8_t {
  zsNothing,
  zsWindow_FROM,
  zsWindow_TO,
  zsPan_From,
  zsPan_TO,
  zsRotate_FROM,
  zsRotate_TO,
  zsRotateNew,
  zsPanNew
};

class TCAD_Zoom : public TCustomZoomRect {
 public:
  using TCustomZoomRect::TCustomZoomRect;
  const char* ClassName() const override { return "TCAD_Zoom"; }

  virtual void Zoom_Alles() {}
  virtual void Zoom_Vorher() {}
  virtual void Zoom_Groesser() {}
  virtual void Zoom_Kleiner() {}
  virtual void Zoom_Cancel() {}
  virtual void ZoomFenster_Start() {}
  virtual void Pan_Start() {}
  virtual void Rotate_Start() {}
  virtual void Rotate_Stop() {}

  [[nodiscard]] TCADZoom_Status GetZoomStatus() const { return FZoom_Status; }
  [[nodiscard]] bool GetZoomDetailAvailable() const { return FZoomDetailAvailable; }
  void SetZoomDetailAvailable(bool v) { FZoomDetailAvailable = v; }
  [[nodiscard]] uint16_t GetBrennweite() const { return FBrennweite; }
  virtual void SetBrennweite(uint16_t v) { FBrennweite = v; }

 protected:
  TCADZoom_Status FZoom_Status = zsNothing;
  bool FZoomDetailAvailable = false;
  uint16_t FBrennweite = 100;
};

}  // namespace cad
