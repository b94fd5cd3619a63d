// The pictures the window shows come from the build's table pixel for pixel as the drawing
// makes them, in the lists and at the places the drawing gives them.

#include "app/ui/session/main_icons.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <string>

#include "anchormodel/ui/tests/application_fixture.h"
#include "app/ui/icon_drawing/drawn_icons.h"
#include "app/ui/icon_drawing/header_pictures.h"
#include "app/ui/session/app_pictures.h"

namespace app {
namespace {

using StoredIconsTest = anchormodel_test::ApplicationTest;

void ExpectSamePictures(const QList<QPixmap>& Shown, const QList<QPixmap>& Drawn) {
  // A fatal failure leaves this helper but not the calling test. It has to come before the loop,
  // which indexes Shown by the length of Drawn.
  ASSERT_EQ(Shown.size(), Drawn.size());
  for (int i = 0; i < Drawn.size(); ++i) {
    EXPECT_EQ(Shown[i].isNull(), Drawn[i].isNull()) << i;
    // Null on both sides counts as equal; the line above has already reported a null on one side.
    if (Drawn[i].isNull()) continue;
    const QImage shown = Shown[i].toImage();
    const QImage drawn = Drawn[i].toImage();
    // Image equality fails on a different format too; this separate check tells such a failure
    // from one in the pixels.
    EXPECT_EQ(shown.format(), drawn.format()) << i;
    EXPECT_EQ(shown, drawn) << i;
  }
}

TEST_F(StoredIconsTest, TheIconListsAreTheDrawnOnes) {
  for (const int32_t count : {0, 12, 40, 64}) {
    // The helper reports just the index of a picture, so the trace adds which count was asked for.
    SCOPED_TRACE(count);
    ExpectSamePictures(MainIcons(count), DrawMainIcons(count));
  }
  ExpectSamePictures(ToolbarIcons(), DrawToolbarIcons());
}

TEST_F(StoredIconsTest, EachActionShowsItsDrawnIcon) {
  const QStringList names = DrawnActionIconNames();
  // The lower bound keeps a short or empty name list from passing with few or no icons compared.
  EXPECT_GE(names.size(), 19);
  for (const QString& name : names) {
    const QIcon shown = ActionIcon(name);
    ASSERT_FALSE(shown.isNull()) << name.toStdString();
    // The drawn icon goes through a QIcon as well, so both sides are brought to 24 by 24 the same
    // way.
    EXPECT_EQ(shown.pixmap(24, 24).toImage(), QIcon(DrawActionIcon(name)).pixmap(24, 24).toImage())
        << name.toStdString();
  }
  // An action without a drawn icon has to give a null icon, not a blank picture.
  EXPECT_TRUE(ActionIcon("actShowCustomDuebel").isNull());
  EXPECT_TRUE(DrawActionIcon("actShowCustomDuebel").isNull());
}

TEST_F(StoredIconsTest, TheProjectPagesPicturesAreTheDrawnOnes) {
  const struct {
    const char* what;
    QImage shown;
    QImage drawn;
  } cases[] = {
      {"AppHeader", AppPicture("AppHeader"), DrawHeaderPicture()},
      {"AppAd", AppPicture("AppAd"), DrawAdvertPicture()},
      {"small", AdvertSmallPicture(), DrawAdvertSmallPicture()},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.shown.isNull()) << c.what;
    EXPECT_EQ(c.shown.format(), c.drawn.format()) << c.what;
    EXPECT_EQ(c.shown, c.drawn) << c.what;
  }
  EXPECT_EQ(AdvertSmallPicture().size(), kAdvertSmallSize);
  // A name without a stored picture is answered with a null image.
  EXPECT_TRUE(AppPicture("AppFront").isNull());
}

TEST_F(StoredIconsTest, EachBadgeIsDrawnAtItsSizeAndAtAnyOther) {
  for (int tag = 0; tag < static_cast<int>(kHeaderBadgeFaces.size()); ++tag) {
    const THeaderBadgeFace& face = kHeaderBadgeFaces[static_cast<size_t>(tag)];
    // Each badge is compared at the size its face gives and at 40 by 30, which shows that the
    // requested size decides, not the face's.
    for (const QSize size : {QSize(face.Width, face.Height), QSize(40, 30)}) {
      const QImage shown = HeaderBadge(tag, size).toImage();
      EXPECT_EQ(shown.size(), size) << tag;
      EXPECT_EQ(shown, DrawHeaderBadge(tag, size).toImage()) << tag;
    }
  }
  // A tag without a badge is a transparent picture of the size asked for.
  const QImage none = HeaderBadge(10, QSize(20, 20)).toImage();
  EXPECT_EQ(none.size(), QSize(20, 20));
  // The size alone would also fit an opaque picture, so the middle pixel of the 20 by 20 square is
  // checked for alpha 0.
  EXPECT_EQ(none.pixelColor(10, 10).alpha(), 0);
}

}  // namespace
}  // namespace app
