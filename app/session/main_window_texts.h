#pragma once
// The main window's texts by text id, without any widget: the captions and hints of its actions
// and the captions of its project pages, as the window sets them from the language in use at
// start and after every language switch; and the picture of the language button per language.

#include <cstdint>
#include <span>
#include <string>

namespace app {

// An action's texts; a text id of 0 leaves that text empty. The suffix follows the caption
// (and the hint, when the hint has the caption's id).
struct TActionTexts {
  const char* Name;  // the action's object name
  int32_t Caption;
  int32_t Hint;
  const char* Suffix = "";
};

struct TPageText {
  const char* Name;  // the tab sheet's object name
  int32_t Caption;
};

std::span<const TActionTexts> MainActionTexts();
std::span<const TPageText> MainPageTexts();

// Column titles of the anchor tree and the result overview by column: a text id, 0 for a fixed
// title, a suffix, and the text id of the title's hint (0: none).
struct TColumnText {
  int32_t Caption;
  const char* Suffix = "";
  int32_t Hint = 0;
};
std::span<const TColumnText> DuebelColumnTexts();
std::span<const TColumnText> ResultOverviewColumnTexts();
// The anchor tree's diameter column shows this sign in every language.
inline constexpr char kDiameterSign[] = "Ø";

template <typename GetTextProc>
std::string ColumnCaption(const TColumnText& Texts, const GetTextProc& GetText) {
  return (Texts.Caption == 0 ? std::string(kDiameterSign) : GetText(Texts.Caption)) + Texts.Suffix;
}
template <typename GetTextProc>
std::string ColumnHint(const TColumnText& Texts, const GetTextProc& GetText) {
  return Texts.Hint == 0 ? std::string() : GetText(Texts.Hint);
}

// The action's caption and hint in the language of GetText.
template <typename GetTextProc>
std::string ActionCaption(const TActionTexts& Texts, const GetTextProc& GetText) {
  return Texts.Caption == 0 ? std::string() : GetText(Texts.Caption) + Texts.Suffix;
}
template <typename GetTextProc>
std::string ActionHint(const TActionTexts& Texts, const GetTextProc& GetText) {
  if (Texts.Hint == 0) return {};
  return GetText(Texts.Hint) + (Texts.Hint == Texts.Caption ? Texts.Suffix : "");
}

// The image of the icon list that the language button shows for a language id; -1 for an id
// without one.
int32_t LanguageButtonImage(int32_t SprachID);

}  // namespace app
