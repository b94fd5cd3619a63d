#pragma once
// The parser of texts with formatting codes: a backslash, a code letter and mostly an argument
// up to ";" (\H2x; height, \C1; colour, \Fcourier|b1; face, \P new line, \S1^ 2; stacked,
// \L \l \O \o underline and strike-out, \~ a space), braces for groups, "\\", "\{" and "\}"
// for the characters themselves. Every word becomes a run with its trailing space.

#include <memory>
#include <string>
#include <vector>

#include "cad/text/formatted_text.h"

namespace cad {

// The description the next runs get, and the descriptions of the open groups.
class TGLTextCurrentParseResult {
 public:
  TGLTextCurrentParseResult();
  // Opens a group: the current description is saved and continues as a copy.
  void BeginAbschnitt();
  // Closes a group: back to the saved description; nothing without an open group.
  void EndAbschnitt();
  void SetTextHeightAbsolute(double h);
  void SetTextHeightRelativ(double d);
  void SetTextHeightRelativEx(double f);
  void SetTextAttribsAbsolute(TFontStyles styles);
  void SetTextAttribsRelativ(TFontStyle style, bool AInclude);
  [[nodiscard]] TGLTextDescription& TextDescription() const { return *FTextDescription; }
  void SetTextDescription(TGLTextDescription& v) { FTextDescription->Assign(&v); }

 private:
  std::unique_ptr<TGLTextDescription> FTextDescription;
  std::vector<std::unique_ptr<TGLTextDescription>> FList;
};

class TGLTextACTextParser {
 public:
  // The lines start with one empty line, the current one.
  explicit TGLTextACTextParser(TFontManager* Fontmanager);
  // Parses the UTF-16 code units of AText; a start height of 0 keeps 8. When TextLines is
  // given it receives a copy of the parsed lines.
  void Parse(const std::u16string& AText, double AStartHeight, TGLTextLines* TextLines);
  // The same for a UTF-8 text.
  void Parse(const std::string& AText, double AStartHeight, TGLTextLines* TextLines);
  [[nodiscard]] TGLTextLines& Lines() const { return *FTextLines; }

 private:
  // Reads up to one of "{", "}", "\" or a space (answered, not appended), or the end (0).
  char16_t ReadText(std::u16string& Run);
  std::u16string ReadUntil(char16_t Terminator);
  void AddItem(const std::u16string& Run);
  void ApplyCode(char16_t Code);

  std::unique_ptr<TGLTextCurrentParseResult> FCurrentRes;
  const std::u16string* FStream = nullptr;
  size_t FPosition = 0;
  std::unique_ptr<TGLTextLines> FTextLines;
  TGLTextItemList* FTextItemList;
  TFontManager* FFontmanager;
};

}  // namespace cad
