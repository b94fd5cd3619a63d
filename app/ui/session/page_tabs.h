#pragma once
// The main window's tabs, all of one fixed size.

#include <QSize>

class QTabWidget;

namespace app_ui {

// Every tab of Pages gets Size, whatever its caption. No style sheet is involved: a style
// sheet on the tab widget would style every widget of every page through the slow
// style-sheet style.
void SetFixedTabSize(QTabWidget& Pages, QSize Size);

}  // namespace app_ui
