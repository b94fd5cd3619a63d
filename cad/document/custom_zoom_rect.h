#pragma once
// TCustomZoomRect: what the document's three mouse interactions (snap, window selection, zoom)
// share: the document, the catch width, their mouse handlers and the rubber band they draw
// over the picture after each render. The handlers here take nothing; each interaction
// answers the events it knows.

#include <cstdint>

#include "cad/document/view_events.h"
#include "cad/entities/scene_object.h"

namespace cad {

class TCAD_Document;

class TCustomZoomRect : public TObject {
 public:
  explicit TCustomZoomRect(TCAD_Document* Document) : FDocument(Document) {}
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
  // Draws the rubber band while a window is being dragged open.
  virtual void RenderZoomrect() {}

  [[nodiscard]] TCAD_Document* GetDocument() const { return FDocument; }
  [[nodiscard]] uint8_t GetFangRectWidth() const { return FFangRectWidth; }
  void SetFangRectWidth(uint8_t v) { FFangRectWidth = v; }

 protected:
  TCAD_Document* FDocument;
  uint8_t FFangRectWidth = 10;
};

}  // namespace cad
