/*
 * Gives widgets numeric handles and turns messages sent to a handle into Qt events. WindowHandleOf
 * enters a widget into one shared map and stores the number on the widget itself; posting and
 * sending look it up there, and the QPointer entries become null when their widget dies.
 */
#include "cad/ui/window_messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariant>
#include <map>

namespace cad::ui {

namespace {

constexpr const char* kHandleProperty = "cadWindowHandle";

std::map<TWindowHandle, QPointer<QWidget>>& handles() {
  static std::map<TWindowHandle, QPointer<QWidget>> map;
  return map;
}

}  // namespace

QEvent::Type WindowMessageEvent::EventType() {
  // Registered once, because each call of registerEventType hands out another number.
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

TWindowHandle WindowHandleOf(QWidget* Widget) {
  if (Widget == nullptr) return 0;
  const QVariant known = Widget->property(kHandleProperty);
  if (known.isValid()) return known.value<quint64>();
  static TWindowHandle next = 0;
  auto& map = handles();
  // Handles of windows that are gone are dropped as new ones are handed out.
  for (auto it = map.begin(); it != map.end();) it = it->second.isNull() ? map.erase(it) : ++it;
  // Counts up from 1 and never reuses a number, so an old handle cannot name a newer widget.
  const TWindowHandle handle = ++next;
  map.emplace(handle, QPointer<QWidget>(Widget));
  Widget->setProperty(kHandleProperty, QVariant::fromValue<quint64>(handle));
  return handle;
}

QWidget* WidgetOfHandle(TWindowHandle Handle) {
  auto& map = handles();
  auto it = map.find(Handle);
  return it == map.end() ? nullptr : it->second.data();
}

bool PostWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  QWidget* widget = WidgetOfHandle(Handle);
  if (widget == nullptr) return false;
  // The event queue takes ownership and deletes the event, so it is made on the heap.
  QCoreApplication::postEvent(widget, new WindowMessageEvent(Msg, WParam, LParam));
  return true;
}

bool SendWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam, intptr_t LParam) {
  QWidget* widget = WidgetOfHandle(Handle);
  if (widget == nullptr) return false;
  WindowMessageEvent event(Msg, WParam, LParam);
  return QCoreApplication::sendEvent(widget, &event);
}

}  // namespace cad::ui
