// Qt's own texts follow the program's language; English, and no application, take Qt's own.

#include "program_base/ui/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

namespace program_base {
namespace {

// Without a translator installed, translate returns its source text, so "Look in:" also means that
// Qt's own English is in effect.
std::string LookIn() {
  return QCoreApplication::translate("QFileDialog", "Look in:").toStdString();
}

TEST(QtTranslations, EachLanguageReplacesTheOneBefore) {
  EXPECT_FALSE(ShowQtTextsIn(lng_deu));  // no application yet
  // QCoreApplication keeps a reference to argc, so it and argv are static and outlive the
  // application.
  static int argc = 1;
  static char name[] = "program_base_ui_tests";
  static char* argv[] = {name, nullptr};
  auto application = std::make_unique<QCoreApplication>(argc, argv);
  const struct {
    TLanguageSelect language;
    bool installed;
    const char* look_in;
  } cases[] = {
      {lng_deu, true, "Suchen in:"}, {lng_spa, true, "Ver en:"},   {lng_eng, false, "Look in:"},
      {lng_deu, true, "Suchen in:"}, {lng_all, false, "Look in:"},
  };
  // The order matters: Spanish must displace German, English must remove Spanish, and German must
  // come back before lng_all removes it again.
  for (const auto& c : cases) {
    EXPECT_EQ(ShowQtTextsIn(c.language), c.installed) << c.language;
    EXPECT_EQ(LookIn(), c.look_in) << c.language;
  }
}

}  // namespace
}  // namespace program_base
