#pragma once
// The main window's tabs: all of one fixed size, and the set of shown tabs switched at once.

#include <QSize>
#include <vector>

class QTabWidget;
class QWidget;

namespace app_ui {

// Every tab of Pages gets Size, whatever its caption. No style sheet is involved: a style
// sheet on the tab widget would style every widget of every page through the slow
// style-sheet style.
void SetFixedTabSize(QTabWidget& Pages, QSize Size);

// Shows the tabs of the pages in Shown and hides the others, with Current the page in front
// and the tab bar shown when BarShown. The bar is laid out once, not once per tab; no other
// page becomes current on the way (hiding the current tab makes its neighbour current, and
// lays that page out); the page in front is laid out at its final size before this returns.
// Current shows without a tab only when Shown is empty.
void SwitchTabSet(QTabWidget& Pages, const std::vector<QWidget*>& Shown, QWidget* Current,
                  bool BarShown);

}  // namespace app_ui
