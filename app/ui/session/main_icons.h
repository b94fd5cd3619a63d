#pragma once
// The main window's own small pictures: the icon list its trees, menus, status bar and
// project-information page show by index, and the toolbar's list with the language flags.

#include <cstdint>

#include "anchormodel/ui/anchor_utils_ui.h"

namespace app {

// Count pictures, empty where the window uses none; drawn where it does: 10 suitable, 11 select
// all, 12 not suitable, 13 not applicable, 14 date, 15 column width, 17 address, 18 e-mail,
// 19 name, 21 document, 28 fax, 30 telephone, 39 approval.
anchormodel::ImageList MainIcons(int32_t Count);
// The language button's pictures by LanguageButtonImage: 9 English, 10 German, 11 Spanish,
// 12 French, 13 Russian.
anchormodel::ImageList ToolbarIcons();
// The picture of a tool bar's extension button for a bar of that orientation.
QPixmap ToolbarExtensionIcon(Qt::Orientation Orientation);

}  // namespace app
