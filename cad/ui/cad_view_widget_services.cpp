// What the view's window gives the document's snap and pick: the cursor position, a timer,
// window messages and the beep.

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include "cad/ui/cad_view_widget.h"
#include "cad/ui/window_messages.h"
#include "platform/ui/guarded_call.h"

namespace cad::ui {

QtViewTimer::QtViewTimer(std::function<void()> OnTimeout) : FTimer(std::make_unique<QTimer>()) {
  FTimer->setSingleShot(true);
  QObject::connect(FTimer.get(), &QTimer::timeout, [OnTimeout = std::move(OnTimeout)] {
    platform::ui::RunGuarded([&] {
      if (OnTimeout) OnTimeout();
    });
  });
}

QtViewTimer::~QtViewTimer() = default;

void QtViewTimer::Start(int32_t IntervalMs) {
  FTimer->start(IntervalMs);
}

void QtViewTimer::Stop() {
  FTimer->stop();
}

std::optional<platform::TPoint> CadViewWidget::ViewerCursorPos() const {
  // The viewer lies at the panel's origin, so the panel maps alike before the viewer is made.
  const QWidget& origin = FViewer != nullptr ? *FViewer : static_cast<const QWidget&>(*this);
  const QPoint p = origin.mapFromGlobal(QCursor::pos());
  return platform::TPoint{p.x(), p.y()};
}

std::unique_ptr<TViewTimer> CadViewWidget::MakeSingleShotTimer(std::function<void()> OnTimeout) {
  return std::make_unique<QtViewTimer>(std::move(OnTimeout));
}

bool CadViewWidget::SendWindowMessage(TWindowHandle Handle, uint32_t Msg, uintptr_t WParam,
                                      intptr_t LParam) {
  return cad::ui::SendWindowMessage(Handle, Msg, WParam, LParam);
}

void CadViewWidget::Beep() {
  QApplication::beep();
}

}  // namespace cad::ui
