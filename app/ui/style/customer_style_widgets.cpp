#include "app/ui/style/customer_style_widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <initializer_list>
#include <optional>
#include <typeinfo>
#include <utility>

#include "app/session/customer_style.h"
#include "platform/font_map.h"

namespace app {
namespace {

QColor ToQColor(TStyleColor color) {
  return QColor(color.r, color.g, color.b);
}

struct RoleColor {
  QPalette::ColorRole role;
  TStyleColor color;
};

// In one palette change: each change is handed down to every widget inside.
void SetColors(QWidget* widget, std::initializer_list<RoleColor> colors) {
  QPalette palette = widget->palette();
  for (const RoleColor& c : colors) {
    palette.setColor(c.role, ToQColor(c.color));  // all groups: active, inactive and disabled
  }
  widget->setPalette(palette);
}

void SetColor(QWidget* widget, QPalette::ColorRole role, TStyleColor color) {
  SetColors(widget, {{role, color}});
}

// The widget's own background; item views and scroll areas paint Base.
void SetBackground(QWidget* widget, TStyleColor color) {
  SetColors(widget, {{QPalette::Window, color}, {QPalette::Base, color}});
  widget->setAutoFillBackground(true);
}

// The platform's default font for this kind of widget in the style family. Starting from the
// default, not from the parent's font, keeps a group box's bold caption font out of the
// controls inside it.
QFont StyleFont(const QWidget* widget) {
  QFont font = QApplication::font(widget);
  font.setFamily(QString::fromStdString(platform::MapFontFamily(kStyleFontName)));
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

// Rows of kTreeLook.default_node_height pixels for trees that still use Qt's stock delegate;
// a tree with a delegate of its own sizes its rows there.
class FixedRowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kTreeLook.default_node_height);
    return size;
  }
};

template <typename... Kinds>
bool IsOneOf(const QWidget* widget) {
  return ((qobject_cast<const Kinds*>(widget) != nullptr) || ...);
}

bool IsPanel(const QWidget* widget) {
  return widget->metaObject() == &QFrame::staticMetaObject;
}

// Read-only state of the edits that have one; nullopt for the other widgets.
std::optional<bool> EditReadOnly(const QWidget* widget) {
  if (auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->isReadOnly();
  if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) return memo->isReadOnly();
  if (auto* memo = qobject_cast<const QTextEdit*>(widget)) return memo->isReadOnly();
  if (auto* picker = qobject_cast<const QDateTimeEdit*>(widget)) return picker->isReadOnly();
  return std::nullopt;
}

void StyleContainer(QWidget* widget) {
  if (IsPanel(widget) || IsOneOf<QTreeView, QLabel, QGroupBox, QScrollArea>(widget))
    SetBackground(widget, ControlColorByTag(StyleTag(widget)));
}

// Fonts and colours are set in two passes (see ApplyCustomerStyle); each rule has a part for
// each.
void StyleEditFont(QWidget* widget) {
  if (EditReadOnly(widget) || qobject_cast<QSplitter*>(widget)) widget->setFont(StyleFont(widget));
}

void StyleEditColors(QWidget* widget) {
  const std::optional<bool> read_only = EditReadOnly(widget);
  if (!read_only) return;  // a splitter has nothing to colour
  const TEditColors colors = EditColorsFor(*read_only);
  SetColors(widget, {{QPalette::Base, colors.color}, {QPalette::Text, colors.font_color}});
}

bool IsText(const QWidget* widget) {
  return IsOneOf<QLabel, QCheckBox, QGroupBox, QTreeView, QRadioButton>(widget);
}

void StyleTextFont(QWidget* widget) {
  if (!IsText(widget)) return;
  const TStyleFont look = TextFontByTag(StyleTag(widget));
  QFont font = StyleFont(widget);
  font.setPointSize(look.size);
  font.setBold(look.bold);
  widget->setFont(font);
}

void StyleTextColors(QWidget* widget) {
  if (!IsText(widget)) return;
  const TStyleFont look = TextFontByTag(StyleTag(widget));
  // Text: the items of a tree.
  SetColors(widget, {{QPalette::WindowText, look.color}, {QPalette::Text, look.color}});
}

void StyleTreeHeaderFont(QWidget* widget) {
  auto* tree = qobject_cast<QTreeView*>(widget);
  if (!tree) return;
  QHeaderView* header = tree->header();
  QFont header_font = QApplication::font(header);
  header_font.setPointSize(kTreeLook.header_font_size);
  header_font.setResolveMask(QFont::AllPropertiesResolved);  // not the tree's bold or colour
  header->setFont(header_font);
}

void StyleTree(QWidget* widget) {
  auto* tree = qobject_cast<QTreeView*>(widget);
  if (!tree) return;
  tree->header()->setFixedHeight(kTreeLook.header_height);
  // Own delegates declare no meta-object of their own, so only the exact type tells Qt's stock
  // delegate from a tree's own painter and editors, which must stay.
  QAbstractItemDelegate* delegate = tree->itemDelegate();
  if (delegate != nullptr && typeid(*delegate) == typeid(QStyledItemDelegate))
    tree->setItemDelegate(new FixedRowHeightDelegate(tree));
  // Highlight in every group: the selection looks alike with and without the focus. Styles
  // draw the dotted branch lines in Dark and grid lines in Mid.
  SetColors(tree, {{QPalette::Highlight, kTreeLook.selection_color},
                   {QPalette::Dark, kTreeLook.line_color},
                   {QPalette::Mid, kTreeLook.line_color}});
}

void StyleToolBar(QWidget* widget) {
  auto* tool_bar = qobject_cast<QToolBar*>(widget);
  if (!tool_bar) return;
  tool_bar->setProperty(app_ui::kHotTrackColorProperty, ToQColor(kToolBarHotTrackColor));
}

// Styles Controls, each listed before the ones inside it, by kind and tag.
void StyleControls(QList<QWidget*> controls) {
  controls.removeIf([](const QWidget* control) {
    return control->objectName().startsWith(QLatin1String("qt_"));
  });
  for (QWidget* control : controls) {
    StyleContainer(control);
    StyleEditColors(control);
    StyleTextColors(control);
    StyleTree(control);
    StyleToolBar(control);
  }
  // Every font set here has all its properties of its own, so a widget that has its font stops
  // a font handed down from around it. Set from the inside out, each font reaches only the
  // widgets that take it, instead of every widget inside it once more.
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    StyleTreeHeaderFont(*control);
    StyleEditFont(*control);
    StyleTextFont(*control);
  }
}

}  // namespace

void SetStyleTag(QWidget* widget, int32_t tag) {
  widget->setProperty(kStyleTagProperty, tag);
}

int32_t StyleTag(const QWidget* widget) {
  const QVariant tag = widget->property(kStyleTagProperty);
  return tag.isValid() ? tag.toInt() : 0;
}

void ApplyCustomerStyle(QWidget* form) {
  SetColor(form, QPalette::Window, FormColorByTag(StyleTag(form)));
  form->setAutoFillBackground(true);
  StyleControls(form->findChildren<QWidget*>());  // each before the ones inside it
}

void ApplyCustomerStyleInside(QWidget* part) {
  QList<QWidget*> controls = part->findChildren<QWidget*>();
  controls.prepend(part);
  StyleControls(std::move(controls));
}

}  // namespace app
