#include "app/session/main_window_texts.h"

#include <array>

namespace app {
namespace {

constexpr std::array<TActionTexts, 33> kActionTexts = {{
    {"actNewProject", 150007, 150007},
    {"actOpenProject", 160001, 160001},
    {"actSaveProject", 200001, 200001},
    {"actSaveProjectAs", 200002, 200002},
    {"actCloseProject", 200003, 200003},
    {"actCalcProject", 30029, 30029},
    {"actPrintPreview", 50029, 50029},
    {"actExitProgram", 30013, 30013},
    {"actShowAboutDialog", 220002, 220002, "..."},
    {"actGoToWebsite", 80008, 80008},
    {"actInternetUpdate", 100011, 100011},
    {"actSprache_deu", 50016, 0},
    {"actSprache_eng", 60010, 0},
    {"actSprache_fra", 70013, 0},
    {"actSprache_rus", 190033, 0},
    {"actSprache_spa", 200050, 0},
    // The graphic page's zoom actions: hints only.
    {"actZoomAlles", 0, 80001},
    {"actZoomIn", 0, 230012},
    {"actZoomOut", 0, 230013},
    {"actZoomPan", 0, 230014},
    {"actZoomOriginal", 0, 170014},
    {"actZoomAnkerplatte", 0, 20040},
    {"actZoomFenster", 0, 30030},
    {"actZoomRotate", 0, 190029},
    // The anchor filters and the anchor tree's popup.
    {"actShowVerzinkteDuebel", 270001, 90011},
    {"actShowEdelstahlDuebel", 20001, 90010},
    {"actShowHCDuebel", 90052, 90054},
    {"actShowOnlyCertifiedAnchors", 0, 90059},
    {"actShowDiameter", 0, 90009},
    {"actSelectAll", 20019, 90016},
    {"actSelectNone", 120003, 90017},
    {"actOptimizeColumnWidth", 160005, 160005},
    {"actShowCustomDuebel", 60002, 90012},
}};

constexpr std::array<TPageText, 5> kPageTexts = {{
    {"tsProjectInfo", 170021},
    {"tsTableInput", 150014},
    {"tsGraphicInput", 80009},
    {"tsShortResult", 120025},
    {"tsResultOverview", 60011},
}};

// The fixed diameter sign explains itself only through its hint.
constexpr std::array<TColumnText, 4> kDuebelColumns = {
    {{30040}, {210002}, {0, "", 50051}, {140001}}};

constexpr std::array<TColumnText, 8> kOverviewColumns = {
    {{50031}, {210002}, {50038}, {130006}, {140001}, {20049}, {50032, "?"}, {50062}}};

}  // namespace

std::span<const TColumnText> DuebelColumnTexts() {
  return kDuebelColumns;
}

std::span<const TColumnText> ResultOverviewColumnTexts() {
  return kOverviewColumns;
}

std::span<const TActionTexts> MainActionTexts() {
  return kActionTexts;
}

std::span<const TPageText> MainPageTexts() {
  return kPageTexts;
}

int32_t LanguageButtonImage(int32_t SprachID) {
  switch (SprachID) {
    case 2:
      return 10;
    case 3:
      return 9;
    case 4:
      return 11;
    case 5:
      return 12;
    case 6:
      return 13;
    default:
      return -1;
  }
}

}  // namespace app
