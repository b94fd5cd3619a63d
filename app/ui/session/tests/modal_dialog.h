#pragma once
// A modal dialog the window opens, driven as the user does: the test waits inside the dialog's
// own event loop until the dialog is the active modal widget and shown, then acts on it.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

namespace app::test_support {

// Runs Open, which opens a modal dialog, and Act on the first shown modal widget of type T
// while the dialog's loop runs; Act ends the dialog. Answers whether such a dialog showed.
template <typename T>
bool WithModalDialog(const std::function<void()>& Open, const std::function<void(T&)>& Act) {
  bool shown = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll.stop();
    shown = true;
    Act(*dialog);
  });
  poll.start();
  Open();
  return shown;
}

}  // namespace app::test_support
