// Loads the built language libraries the way the language manager does (dlopen, then dlsym of
// "GetWRes") and checks the texts and the buffer rules of the export.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "language/tests/text_data_file.h"
#include "platform/runtime_abi.h"
#include "tools/text_table_gen/text_table.h"

namespace language {
namespace {

struct LoadedLibrary {
  void* handle = nullptr;
  GetWResFunction get = nullptr;
};

LoadedLibrary Load(const std::string& locale) {
  const std::string path = std::string(BRIMLOW_DLL_DIR) + "/Brimlow." + locale + ".so";
  LoadedLibrary library;
  library.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library.handle == nullptr) {
    ADD_FAILURE() << dlerror();
    return library;
  }
  library.get = reinterpret_cast<GetWResFunction>(dlsym(library.handle, BRIMLOW_GETWRES_SYMBOL));
  EXPECT_NE(library.get, nullptr) << path;
  return library;
}

// The caller's protocol: ask for the length, then fetch with room for the NUL.
std::string Text(GetWResFunction get, int32_t id) {
  const int32_t length = get(id, nullptr, 0);
  std::string buffer(static_cast<size_t>(length) + 1, '#');
  EXPECT_EQ(get(id, buffer.data(), length + 1), length) << id;
  EXPECT_EQ(buffer[length], '\0') << id;
  buffer.resize(length);
  return buffer;
}

using test_support::ReadTextDataFile;

class GetWResTest : public ::testing::Test {
 protected:
  // Both libraries stay loaded side by side, as after a language switch, so each must keep to
  // its own table.
  static void SetUpTestSuite() {
    german_ = Load("de_DE");
    spanish_ = Load("es_ES");
  }
  static void TearDownTestSuite() {
    for (LoadedLibrary* library : {&german_, &spanish_}) {
      if (library->handle != nullptr) dlclose(library->handle);
      *library = {};
    }
  }
  void SetUp() override {
    ASSERT_NE(german_.get, nullptr);
    ASSERT_NE(spanish_.get, nullptr);
  }

  static LoadedLibrary german_;
  static LoadedLibrary spanish_;
};

LoadedLibrary GetWResTest::german_;
LoadedLibrary GetWResTest::spanish_;

TEST_F(GetWResTest, ServesTheTextsOfEachLanguage) {
  // Typed from the text tables; each line shows one kind of text the data must keep intact.
  const struct {
    int32_t id;
    const char* german;
    const char* spanish;
  } cases[] = {
      {20001, "A4", "A4"},
      {20002, "Abbrechen", "Cancelar"},
      {12000001, "Brimlow Update öffnen", "Open Brimlow update"},  // English in Spanish
      {12000006, "Abbrechen", "Escape"},
      {120006, "Rück", "Backspace"},
      // Trailing blanks (two in Spanish) and "≥".
      {20024, "Anforderungen erfüllt ab Klemmlänge ≥ ",
       "Requisitos cumplidos con una longitud de apriete ≥  "},
      // CR LF.
      {20027,
       "Anmerkung:\r\nDie erforderliche Bewehrung zur Aufnahme der durch die Dübel erzeugten "
       "Spaltkräfte ist gesondert nachzuweisen.",
       "Nota:\r\nEl refuerzo necesario para resistir las fuerzas de fisura generadas por las "
       "anclas deben ser verificadas separadamente"},
      // Double blank inside the German text.
      {60019, "Der Dübel ist für gerissenen  Beton nicht zugelassen.",
       "El anclaje no ha sido aprobado para hormigón agrietado."},
      // "ψ", "≤", and "\r\n \r\n" in German against "\r\n\r\n" in Spanish.
      {90050,
       "Beim Nachweis des Betonausbruchs nach ETAG 001, Anhang C 5.2 oder TR 029 5.2 kann der "
       "Schalenabplatzfaktor ψre,N = 1.0 gesetzt werden, sofern eine der folgenden Bedingungen "
       "eingehalten ist:\r\n \r\na) der Beton ist im Bereich der Dübelverankerung "
       "unbewehrt\r\nb) es liegt eine Flächenbewehrung mit einem Achsabstand der Bewehrung ≥ 150 "
       "mm vor\r\nc) es liegt eine Flächenbewehrung mit einem Achsabstand der Bewehrung ≥ 100 mm "
       "bei einem Bewehrungsstabdurchmesser ds ≤ 10 mm vor.\r\n \r\nAndernfalls ist bei der "
       "Bemessung von einer engmaschigen Flächenbewehrung auszugehen.",
       "Conforme a ETAG, anexo C (5.2), el cálculo del cono de fallo del hormigón puede "
       "efectuarse con un factor ψre,N = 1.0, siempre que se cumpla una de las siguientes "
       "condiciones:\r\n\r\na) el concreto en el área de anclaje no es reforzada\r\nb) La "
       "separación de las barras superficiales de refuerzo es ≥ 150 milímetros \r\nc) con un "
       "diámetro de la barra  ≤ 10 milímetros, el espacio de las barras superficiales de "
       "refuerzo son ≥ 100 milímetros.\r\n\r\nDe otra manera, el refuerzo superficial se debe "
       "considerar de alta retícula"},
      {50038, "ø Dübel", "ø anclaje"},
      {140004, "  -  Anbauteil aus Metall", "  -  Componente de metal"},
      {170004, "Bitte geben sie ihr neues Passwort für \"%s\" ein!",
       "¡Introduzca su nueva contraseña para \"%s\"!"},
      {190022, "     Fsp,k = 1,5 Nsk      kraftkontrolliert spreizende Dübel (Teil 2)",
       "     Fsp,k = 1,5 Nsk      anclaje de fuerza controlada (parte 2)"},
      {200034,
       "Symmetrische Dübelanordnung|Symmetrische Dübelanordnung mit den gegebenen geometrischen "
       "Werten",
       "Disposición simétrica de los anclajes|Disposición simétrica de los anclajes con los "
       "valores geométricos introducidos"},
      // Two apostrophes on each side, kept as listed.
      {12000067,
       "Die von Ihnen gewählten Einstellungen erfordern, dass die Option ''Autostart'' aktiviert "
       "wird.",
       "The settings you have chosen require activation of the ''Autostart'' option."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Text(german_.get, c.id), c.german) << c.id;
    EXPECT_EQ(Text(spanish_.get, c.id), c.spanish) << c.id;
  }
}

TEST_F(GetWResTest, IdsWithoutTextAnswerTheEmptyText) {
  const int32_t ids[] = {0, -1, 20000, 20067, 25000, 200006, 12000095, INT32_MIN, INT32_MAX};
  for (const LoadedLibrary* library : {&german_, &spanish_}) {
    for (const int32_t id : ids) {
      char buffer[4] = {'#', '#', '#', '#'};
      EXPECT_EQ(library->get(id, buffer, sizeof buffer), 0) << id;
      EXPECT_EQ(buffer[0], '\0') << id;
      EXPECT_EQ(buffer[1], '#') << id;
    }
  }
}

TEST_F(GetWResTest, ServesEveryIdOfTheDataFileByteForByte) {
  const std::string data = ReadTextDataFile();
  for (const auto& [locale, library] : {std::pair{"de_DE", &german_}, {"es_ES", &spanish_}}) {
    const auto rows = text_table_gen::ReadTextTable(data, locale);
    EXPECT_EQ(rows.size(), 732u);
    for (const auto& row : rows) EXPECT_EQ(Text(library->get, row.id), row.text) << row.id;
  }
}

TEST_F(GetWResTest, NeverWritesPastTheBuffer) {
  constexpr char kFill = '#';
  constexpr int32_t kGuard = 16;
  // 50038 "ø Dübel" is 7 characters but 9 bytes: sizes count bytes.
  const struct {
    int32_t id;
    int32_t size;
    std::string written;  // the bytes the call may change; everything after stays kFill
    int32_t length;
  } cases[] = {
      {20001, -1, "", 2},                 // no room at all: nothing written
      {20001, 0, "", 2},                  // no room at all: nothing written
      {20001, 1, {"\0", 1}, 2},           // too small: the empty string
      {20001, 2, {"\0", 1}, 2},           // exactly the length: no room for the NUL
      {20001, 3, {"A4\0", 3}, 2},         // length + 1: the whole text
      {20001, 64, {"A4\0", 3}, 2},        // ample room: the rest stays as it was
      {50038, 9, {"\0", 1}, 9},           // exactly the length in bytes
      {50038, 10, {"ø Dübel\0", 10}, 9},  // length + 1 in bytes
      {20000, 0, "", 0},                  // no text, no room
      {20000, 1, {"\0", 1}, 0},           // no text: the empty string
  };
  for (const auto& c : cases) {
    std::string buffer(std::max(c.size, 0) + kGuard, kFill);
    EXPECT_EQ(german_.get(c.id, buffer.data(), c.size), c.length) << c.id << " " << c.size;
    const std::string expected = c.written + std::string(buffer.size() - c.written.size(), kFill);
    EXPECT_EQ(buffer, expected) << c.id << " " << c.size;
  }
  // Without a buffer only the length comes back, whatever size is claimed.
  EXPECT_EQ(german_.get(20001, nullptr, 0), 2);
  EXPECT_EQ(german_.get(20001, nullptr, 64), 2);
  EXPECT_EQ(spanish_.get(20002, nullptr, 64), 8);
}

TEST_F(GetWResTest, ReplacesWhateverTheBufferHeld) {
  char buffer[1024];
  ASSERT_GT(german_.get(90050, buffer, sizeof buffer), 100);
  EXPECT_EQ(german_.get(20001, buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "A4");
  EXPECT_EQ(german_.get(20067, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace language
