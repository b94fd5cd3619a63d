#pragma once
// The main window's small pictures as drawn in code: the icon list, the toolbar's list with the
// language flags, the action icons and the tool bars' extension button. The build renders them once
// into the pixel table of app/ui/session/icon_table.h, which the window shows: drawing them at
// every start cost as much as building the tool bar. This drawing stays their one source.

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace app {

// Count pictures, empty where the window uses none (see MainIcons in main_icons.h).
QList<QPixmap> DrawMainIcons(int32_t Count);
// The language button's pictures (see ToolbarIcons in main_icons.h).
QList<QPixmap> DrawToolbarIcons();
// The object names of the actions with an icon of their own, and that icon (24 × 24); a null
// picture for other names.
QStringList DrawnActionIconNames();
QPixmap DrawActionIcon(const QString& ActionName);
// The double chevron of a tool bar's extension button: pointing right for a horizontal bar,
// down for a vertical one.
QPixmap DrawToolbarExtensionIcon(Qt::Orientation Orientation);

}  // namespace app
