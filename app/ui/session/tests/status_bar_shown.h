#pragma once
// What the main window's status bar shows: the file name, the verdict's text and which verdict
// its icon is.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "anchormodel/anchor_utils.h"
#include "anchormodel/ui/anchor_utils_ui.h"
#include "app/ui/session/anchor_main_form.h"
#include "app/ui/session/main_icons.h"
#include "app/ui/session/status_panel.h"
#include "app/ui/session/tests/window_controls.h"

namespace app {

inline const app_ui::StatusPanel& ShownStatus(const QObject& Window) {
  return *Control<app_ui::StatusPanel>(Window, "StatusPanel");
}

inline std::string ShownFileName(const QObject& Window) {
  return ShownStatus(Window).leftText().toStdString();
}

inline std::string ShownVerdictText(const QObject& Window) {
  return ShownStatus(Window).rightText().toStdString();
}

// The verdict the icon stands for: the window's own pictures 10 (fit) and 12 (not fit), none
// without an icon.
inline anchormodel::TDuebelStatus ShownVerdictIcon(const QObject& Window) {
  const QImage shown = ShownStatus(Window).icon().toImage();
  if (shown.isNull()) return anchormodel::dsNone;
  anchormodel::ImageList icons = MainIcons(TFormCustomerAnchorMain::kIconCount);
  anchormodel::RemaskImageList(&icons);
  if (shown == icons[10].toImage()) return anchormodel::dsOk;
  if (shown == icons[12].toImage()) return anchormodel::dsNotOk;
  ADD_FAILURE() << "the status bar shows an icon that stands for no verdict";
  return anchormodel::dsNone;
}

}  // namespace app
