#pragma once
// The shared look of the program's own windows. Every own form sets its controls' style tags
// and its texts, then calls ApplyCustomerStyle once while it is built.
//
// A control's style tag is the dynamic property "Tag" (an int; a control without it counts as
// tag 0), so the tag travels with the control and the routine needs nothing but the form.

#include <QWidget>
#include <cstdint>

namespace app_ui {

// The property of a QToolBar holding the QColor its buttons show under the mouse: the customer
// style sets it, the program style (program_style.h) lights the buttons in it.
inline constexpr char kHotTrackColorProperty[] = "HotTrackColor";

}  // namespace app_ui

namespace app {

inline constexpr char kStyleTagProperty[] = "Tag";

void SetStyleTag(QWidget* widget, int32_t tag);
int32_t StyleTag(const QWidget* widget);

// Colours the form by its own tag, then styles each control below it (children first come
// first, in creation order) by its kind and tag: panels (plain QFrame), trees (QTreeView),
// labels, group boxes and scroll areas take the control colour; one-line edits, memos and
// date-time edits the Verdana font and the read-only or editable colours (splitters only the
// font); labels, check boxes, group boxes, trees and radio buttons the text font of their tag;
// trees also the tree look; tool bars the hot-track colour of their buttons. Qt's own inner
// widgets (object names beginning with "qt_") are left alone.
void ApplyCustomerStyle(QWidget* form);
// The same styles for a part built into a form after ApplyCustomerStyle ran on it: Part and
// the controls below it, each as ApplyCustomerStyle would have styled it.
void ApplyCustomerStyleInside(QWidget* part);

}  // namespace app
