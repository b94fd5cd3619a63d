#pragma once
// Window handles and window messages between the CAD library and its host windows. A handle
// names a live widget; a message posted or sent to it arrives as a WindowMessageEvent, which
// the widget answers in its event handler. Handles of widgets that are gone reach nobody.

#include <QEvent>
#include <QWidget>
#include <cstdint>

#include "cad/document/cad_document.h"

namespace cad::ui {

class WindowMessageEvent : public QEvent {
 public:
  WindowMessageEvent(uint32_t Msg, uintptr_t WParam, intptr_t LParam)
      : QEvent(EventType()), FMsg(Msg), FWParam(WParam), FLParam(LParam) {}
  static QEvent::Type EventType();

  [[nodiscard]] uint32_t Msg() const { return FMsg; }
  [[nodiscard]] uintptr_t WParam() const { return FWParam; }
  [[nodiscard]] intptr_t LParam() const { return FLParam; }

 private:
  uint32_t FMsg;
  uintptr_t FWParam;
  intptr_t FLParam;
};

// The widget's handle, the same for its whole life; never 0.
TWindowHandle WindowHandleOf(QWidget* Widget);
// The live widget of a handle, or null.
QWidget* WidgetOfHandle(TWindowHandle Handle);
// Queues the message for the window; false when the handle names no live window.
bool PostWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam, intptr_t LParam);
// Delivers the message at once; true when the window handled it.
bool SendWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam, intptr_t LParam);

}  // namespace cad::ui
