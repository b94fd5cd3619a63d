/*
 * Swaps the translator for Qt's own texts when the program's language changes. The previous
 * translator is removed first, whatever follows, so a language without a catalogue falls back to
 * English instead of keeping the old one. Only a successfully loaded translator is installed and
 * remembered.
 */
#include "program_base/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <optional>

namespace program_base {

namespace {

// The catalogue of Qt's own widgets and dialogs.
constexpr char kCatalogue[] = "qtbase";

std::optional<QLocale> QtLocaleOf(TLanguageSelect Language) {
  switch (Language) {
    case lng_deu:
      return QLocale(QLocale::German, QLocale::Germany);
    case lng_spa:
      return QLocale(QLocale::Spanish, QLocale::Spain);
    case lng_fra:
      return QLocale(QLocale::French, QLocale::France);
    case lng_rus:
      return QLocale(QLocale::Russian, QLocale::Russia);
    case lng_eng:
    case lng_all:
      break;
  }
  return std::nullopt;  // Qt speaks English by itself
}

// Owned by the application, so it goes with it.
QPointer<QTranslator>& InstalledTranslator() {
  // Becomes null by itself when the application deletes its child, so a later call does not delete
  // the translator twice.
  static QPointer<QTranslator> translator;
  return translator;
}

}  // namespace

bool ShowQtTextsIn(TLanguageSelect Language) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  QPointer<QTranslator>& installed = InstalledTranslator();
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
  }
  const std::optional<QLocale> locale = QtLocaleOf(Language);
  if (!locale) return false;
  auto* translator = new QTranslator(application);
  // The lookup goes from the specific to the general name, for German from qtbase_de_DE to
  // qtbase_de.
  if (!translator->load(*locale, kCatalogue, "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace program_base
