#pragma once
// Small pieces the main window's files build their controls with: named widgets, panels that
// fill their parents, texts of the language in use and the trees' column titles.

#include <QFrame>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "app/session/anchor_main_session.h"
#include "app/session/main_window_texts.h"

namespace app::main_form_parts {

// The header band's height on the start page and on the project pages.
inline constexpr int kHeaderHeightIntro = 42;
inline constexpr int kHeaderHeightProject = 152;

inline QString Q(const std::string& Text) {
  return QString::fromStdString(Text);
}

template <typename T>
T* Named(T* Widget, const char* Name) {
  Widget->setObjectName(Name);
  return Widget;
}

inline QFrame* Panel(const char* Name, QWidget* Parent) {
  return Named(new QFrame(Parent), Name);
}

// Lets Child fill Parent.
inline void Fill(QWidget* Parent, QWidget* Child) {
  auto* layout = new QVBoxLayout(Parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Child);
}

inline QString Text(int32_t Id) {
  return Q(TAnchorMainSession::Text(Id));
}

// Runs a rule of the window on every event of the objects it filters; the rule returns true
// when it has used the event up, false when the event goes on to the object.
class EventRule : public QObject {
 public:
  using TRule = std::function<bool(QObject* Watched, QEvent* Event)>;
  EventRule(QObject* Parent, TRule Rule) : QObject(Parent), rule_(std::move(Rule)) {}

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override { return rule_(Watched, Event); }

 private:
  TRule rule_;
};

template <typename Table>
QStringList ColumnCaptions(const Table& Columns) {
  QStringList captions;
  for (const TColumnText& column : Columns) {
    captions << Q(ColumnCaption(column, TAnchorMainSession::Text));
  }
  return captions;
}

template <typename Table>
QStringList ColumnHints(const Table& Columns) {
  QStringList hints;
  for (const TColumnText& column : Columns)
    hints << Q(ColumnHint(column, TAnchorMainSession::Text));
  return hints;
}

}  // namespace app::main_form_parts
