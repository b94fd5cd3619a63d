#pragma once
// The main window's controls as a user finds them: by the name each control carries.
//   Control<QAction>(window, "actCalcProject")->trigger();
// A control the window builds on first use is there once what builds it has happened (the
// page that shows it was shown, the project was opened).

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace app {

// The object named Name of type T in Window, or nullptr when the window has none (yet).
template <typename T>
T* FindControl(const QObject& Window, const char* Name) {
  for (QObject* object :
       Window.findChildren<QObject*>(QString::fromLatin1(Name), Qt::FindChildrenRecursively)) {
    if (auto* control = dynamic_cast<T*>(object)) return control;
  }
  return nullptr;
}

// How many objects named Name Window holds: a control made on first use is made once.
inline qsizetype ControlCount(const QObject& Window, const char* Name) {
  return Window.findChildren<QObject*>(QString::fromLatin1(Name), Qt::FindChildrenRecursively)
      .size();
}

// The object named Name of type T in Window; a missing one fails the test with its name.
template <typename T>
T* Control(const QObject& Window, const char* Name) {
  T* control = FindControl<T>(Window, Name);
  if (control == nullptr) {
    throw std::logic_error(std::string("the window has no control named ") + Name +
                           " of the type asked for");
  }
  return control;
}

}  // namespace app
