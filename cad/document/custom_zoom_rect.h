#pragma once
// TCustomZoomRect: what the document's three mouse interactions (snap, window selection, zoom)
// share: the document, the catch width, their mouse handlers, the first corner of a window and
// the rubber band they draw over the picture after each render. The handlers here take
// nothing; each interaction answers the events it knows.

#include <cstdint>
#include <memory>

#include "cad/document/view_events.h"
#include "cad/document/zoom_rect.h"
#include "cad/geometry/cad_types.h"
#include "cad/render/scene_object.h"

namespace cad {

class TCAD_Document;

class TCustomZoomRect : public TObject {
 public:
  explicit TCustomZoomRect(TCAD_Document* Document)
      : FDocument(Document), FZoomRect(std::make_unique<TZoomrect>()) {}
  ~TCustomZoomRect() override = default;
  TCustomZoomRect(const TCustomZoomRect&) = delete;
  TCustomZoomRect& operator=(const TCustomZoomRect&) = delete;
  const char* ClassName() const override { return "TCustomZoomRect"; }

  // Handled set to true stops the document's routing of this event.
  virtual void HandleMouseDown(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                               int32_t /*X*/, int32_t /*Y*/, bool& /*Handled*/) {}
  virtual void HandleMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int32_t /*x*/,
                               int32_t /*y*/, bool& /*Handled*/) {}
  virtual void HandleMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/,
                             int32_t /*X*/, int32_t /*Y*/) {}
  // Draws the rubber band (while it is dragged) over the view's viewer.
  virtual void RenderZoomrect();
  // The rubber band ends at Point and is dragged; the viewer repaints.
  virtual void PrepareZoomrect(const platform::TPoint& Point);

  [[nodiscard]] TCAD_Document* GetDocument() const { return FDocument; }
  [[nodiscard]] uint8_t GetFangRectWidth() const { return FFangRectWidth; }
  void SetFangRectWidth(uint8_t v) { FFangRectWidth = v; }
  [[nodiscard]] TZoomrect& GetZoomRect() const { return *FZoomRect; }
  [[nodiscard]] const TPoint3D& GetP1() const { return FP1; }

 protected:
  // Round of a window coordinate in single precision, ties to even.
  static int32_t round_pixel(double v);
  // The first corner: FP1 := P1, the rubber band starts at its rounded pixel.
  void start_window(const TPoint3D& P1);

  TCAD_Document* FDocument;
  std::unique_ptr<TZoomrect> FZoomRect;
  // First corner of a window in window pixels; z is 0.
  TPoint3D FP1;
  uint8_t FFangRectWidth = 10;
};

}  // namespace cad
