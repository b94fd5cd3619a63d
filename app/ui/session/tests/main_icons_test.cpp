// The pictures the window shows come from the build's table pixel for pixel as the drawing
// makes them, in the lists and at the places the drawing gives them.

#include "app/ui/session/main_icons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <string>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/ui/icon_drawing/drawn_icons.h"
#include "app/ui/session/app_pictures.h"

namespace app {
namespace {

using StoredIconsTest = anchormodel_test::ApplicationTest;

void ExpectSamePictures(const QList<QPixmap>& Shown, const QList<QPixmap>& Drawn) {
  ASSERT_EQ(Shown.size(), Drawn.size());
  for (int i = 0; i < Drawn.size(); ++i) {
    EXPECT_EQ(Shown[i].isNull(), Drawn[i].isNull()) << i;
    if (Drawn[i].isNull()) continue;
    const QImage shown = Shown[i].toImage();
    const QImage drawn = Drawn[i].toImage();
    EXPECT_EQ(shown.format(), drawn.format()) << i;
    EXPECT_EQ(shown, drawn) << i;
  }
}

TEST_F(StoredIconsTest, TheIconListsAreTheDrawnOnes) {
  for (const int32_t count : {0, 12, 40, 64}) {
    SCOPED_TRACE(count);
    ExpectSamePictures(MainIcons(count), DrawMainIcons(count));
  }
  ExpectSamePictures(ToolbarIcons(), DrawToolbarIcons());
}

TEST_F(StoredIconsTest, EachActionShowsItsDrawnIcon) {
  const QStringList names = DrawnActionIconNames();
  EXPECT_GE(names.size(), 19);
  for (const QString& name : names) {
    const QIcon shown = ActionIcon(name);
    ASSERT_FALSE(shown.isNull()) << name.toStdString();
    EXPECT_EQ(shown.pixmap(24, 24).toImage(), QIcon(DrawActionIcon(name)).pixmap(24, 24).toImage())
        << name.toStdString();
  }
  EXPECT_TRUE(ActionIcon("actShowCustomDuebel").isNull());
  EXPECT_TRUE(DrawActionIcon("actShowCustomDuebel").isNull());
}

}  // namespace
}  // namespace app
