/*
 * Holds the main window's texts as constant tables of text ids and hands them out as spans. No
 * text is resolved here: the caption and hint templates of the header take a table entry and a
 * text function, so the same tables serve any language. The entries name actions and pages by
 * object name, while column entries are matched by position alone.
 */
#include "app/session/main_window_texts.h"

#include <array>

#include "language/text_ids.h"
#include "program_base/language_manager.h"

namespace app {
namespace {

// The array size is written out: an entry more than 33 does not compile, but one fewer leaves a
// last entry with a null Name. The suffix of actShowAboutDialog reaches its hint as well, because
// caption and hint share one id; with different ids only the caption would get it.
constexpr std::array<TActionTexts, 33> kActionTexts = {{
    {"actNewProject", text_id::kNewProject, text_id::kNewProject},
    {"actOpenProject", text_id::kOpen, text_id::kOpen},
    {"actSaveProject", text_id::kSave, text_id::kSave},
    {"actSaveProjectAs", text_id::kSaveAs, text_id::kSaveAs},
    {"actCloseProject", text_id::kClose, text_id::kClose},
    {"actCalcProject", text_id::kCalculation, text_id::kCalculation},
    {"actPrintPreview", text_id::kPrintPreview, text_id::kPrintPreview},
    {"actExitProgram", text_id::kQuit, text_id::kQuit},
    {"actShowAboutDialog", text_id::kAbout, text_id::kAbout, "..."},
    {"actGoToWebsite", text_id::kHomepage, text_id::kHomepage},
    {"actInternetUpdate", text_id::kInternetUpdate, text_id::kInternetUpdate},
    {"actSprache_deu", text_id::kGerman, 0},
    {"actSprache_eng", text_id::kEnglish, 0},
    {"actSprache_fra", text_id::kFrench, 0},
    {"actSprache_rus", text_id::kRussian, 0},
    {"actSprache_spa", text_id::kSpanish, 0},
    // The graphic page's zoom actions: hints only.
    {"actZoomAlles", 0, text_id::kWholeRange},
    {"actZoomIn", 0, text_id::kEnlarge},
    {"actZoomOut", 0, text_id::kReduce},
    {"actZoomPan", 0, text_id::kMove},
    {"actZoomOriginal", 0, text_id::kRestorePosition},
    {"actZoomAnkerplatte", 0, text_id::kZoomToAnchorPlate},
    {"actZoomFenster", 0, text_id::kRange},
    {"actZoomRotate", 0, text_id::kRotate},
    // The anchor filters and the anchor tree's popup.
    {"actShowVerzinkteDuebel", text_id::kZinc, text_id::kToggleGalvanisedAnchorsHint},
    {"actShowEdelstahlDuebel", text_id::kPaperA4, text_id::kToggleStainlessAnchorsHint},
    {"actShowHCDuebel", text_id::kHighCorrosionResistant, text_id::kToggleHcAnchorsHint},
    {"actShowOnlyCertifiedAnchors", 0, text_id::kApprovedAnchorsOnlyHint},
    {"actShowDiameter", 0, text_id::kFilterAnchorDiametersHint},
    {"actSelectAll", text_id::kSelectAll, text_id::kSelectAllAnchorsHint},
    {"actSelectNone", text_id::kSelectNone, text_id::kSelectNoAnchorHint},
    {"actOptimizeColumnWidth", text_id::kOptimalColumnWidth, text_id::kOptimalColumnWidth},
    {"actShowCustomDuebel", text_id::kShowOwnAnchors, text_id::kEnableUserDefinedAnchorsHint},
}};

// Names are matched as text, so a renamed tab sheet needs the same change here.
constexpr std::array<TPageText, 5> kPageTexts = {{
    {"tsProjectInfo", text_id::kProject},
    {"tsTableInput", text_id::kNumericInput},
    {"tsGraphicInput", text_id::kGraphicInput},
    {"tsShortResult", text_id::kShortResult},
    {"tsResultOverview", text_id::kResults},
}};

// The fixed diameter sign explains itself only through its hint.
constexpr std::array<TColumnText, 4> kDuebelColumns = {
    {{text_id::kDesignation}, {text_id::kType}, {0, "", text_id::kDiameter}, {text_id::kMaterial}}};

// The position is the column, so moving an entry moves its title to another column. The seventh
// title gets its question mark from the suffix, not from the language text.
constexpr std::array<TColumnText, 8> kOverviewColumns = {{{text_id::kAnchor},
                                                          {text_id::kType},
                                                          {text_id::kAnchorDiameterSign},
                                                          {text_id::kHoleDiameterSign},
                                                          {text_id::kMaterial},
                                                          {text_id::kMaxUtilisation},
                                                          {text_id::kAnchorAdmissible, "?"},
                                                          {text_id::kAvailable}}};

}  // namespace

// The span views a constant with static lifetime, so callers may keep it; the same holds for the
// three functions below.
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

// The image numbers follow no order of the language ids: English has 9, German 10, Spanish 11. A
// new language needs its own case, or the button gets -1.
int32_t LanguageButtonImage(int32_t SprachID) {
  switch (SprachID) {
    case program_base::kGermanLanguageId:
      return 10;
    case program_base::kEnglishLanguageId:
      return 9;
    case program_base::kSpanishLanguageId:
      return 11;
    case program_base::kFrenchLanguageId:
      return 12;
    case program_base::kRussianLanguageId:
      return 13;
    default:
      return -1;
  }
}

}  // namespace app
