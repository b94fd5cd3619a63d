// Parsing formatting codes into lines of runs.

#include "cad/text/formatted_text_parser.h"

#include "cad/render/cad_colors.h"
#include "platform/encoding.h"
#include "platform/number_text.h"

namespace cad {

// ---- TGLTextCurrentParseResult ----

TGLTextCurrentParseResult::TGLTextCurrentParseResult()
    : FTextDescription(std::make_unique<TGLTextDescription>()) {}

// Saves the current description on FList and goes on with a copy of it. The copy is taken before
// the move, because FTextDescription is null once it has been moved from. A reference from
// TextDescription() taken earlier then means the saved description, no longer the current one.
void TGLTextCurrentParseResult::BeginAbschnitt() {
  auto copy = std::make_unique<TGLTextDescription>();
  copy->Assign(FTextDescription.get());
  FList.push_back(std::move(FTextDescription));
  FTextDescription = std::move(copy);
}

void TGLTextCurrentParseResult::EndAbschnitt() {
  // A closing brace with no open group leaves the current description in force, so
  // FTextDescription is not null after any sequence of braces.
  if (FList.empty()) return;
  FTextDescription = std::move(FList.back());
  FList.pop_back();
}

void TGLTextCurrentParseResult::SetTextHeightAbsolute(double h) {
  FTextDescription->SetTextHeight(h);
}
void TGLTextCurrentParseResult::SetTextHeightRelativ(double d) {
  FTextDescription->SetTextHeight(FTextDescription->GetTextHeight() + d);
}
void TGLTextCurrentParseResult::SetTextHeightRelativEx(double f) {
  FTextDescription->SetTextHeight(FTextDescription->GetTextHeight() * f);
}
void TGLTextCurrentParseResult::SetTextAttribsAbsolute(TFontStyles styles) {
  FTextDescription->SetTextStyle(styles);
}
void TGLTextCurrentParseResult::SetTextAttribsRelativ(TFontStyle style, bool AInclude) {
  TFontStyles styles = FTextDescription->GetTextStyle();
  if (AInclude) {
    styles.Include(style);
  } else {
    styles.Exclude(style);
  }
  FTextDescription->SetTextStyle(styles);
}

// ---- TGLTextACTextParser ----

namespace {

// Each code unit is split into two bytes, low byte first, as UTF-16LE wants it: 0x20AC becomes AC
// 20.
std::string utf8(const std::u16string& s) {
  std::vector<uint8_t> bytes;
  bytes.reserve(s.size() * 2);
  for (const char16_t c : s) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return platform::Utf16LEToUtf8(bytes);
}

// A number argument: '.' is the separator whatever the process locale; without one, every
// character that is no digit becomes it, so "2,5" reads 2.5.
bool read_number(std::string text, double& value) {
  if (text.find('.') == std::string::npos) {
    for (char& c : text)
      if (c < '0' || c > '9') c = '.';
  }
  return platform::TryStrToFloat(text, value, platform::TFormatSettings{});
}

}  // namespace

TGLTextACTextParser::TGLTextACTextParser(TFontManager* Fontmanager)
    : FTextLines(std::make_unique<TGLTextLines>(Fontmanager)), FFontmanager(Fontmanager) {
  // FTextItemList only points at the current line; FTextLines owns it.
  FTextItemList = FTextLines->AddNew();
}

void TGLTextACTextParser::Parse(const std::string& AText, double AStartHeight,
                                TGLTextLines* TextLines) {
  // The temporary code units live until the inner call returns, which is as long as FStream points
  // at them.
  Parse(GlyphCodes(AText), AStartHeight, TextLines);
}

// The stop character is consumed, so FPosition is already behind it on return. For "ab c" Run
// becomes "ab", a space is answered and FPosition is 3.
char16_t TGLTextACTextParser::ReadText(std::u16string& Run) {
  while (FPosition < FStream->size()) {
    const char16_t c = (*FStream)[FPosition++];
    if (c == u'{' || c == u'}' || c == u'\\' || c == u' ') return c;
    Run.push_back(c);
  }
  return 0;
}

// The terminator is consumed but not returned. Without one, the rest of the text becomes the
// argument.
std::u16string TGLTextACTextParser::ReadUntil(char16_t Terminator) {
  std::u16string argument;
  while (FPosition < FStream->size()) {
    const char16_t c = (*FStream)[FPosition++];
    if (c == Terminator) break;
    argument.push_back(c);
  }
  return argument;
}

// The run takes the description in force at this moment, so codes must be applied before the runs
// they format and after the runs they do not.
void TGLTextACTextParser::AddItem(const std::u16string& Run) {
  TGLTextItem* item = FTextItemList->AddNew();
  item->SetText(utf8(Run));
  item->GetTextDescription().Assign(&FCurrentRes->TextDescription());
}

// Each pass reads one run and the character that ended it, then acts on that character. With a
// start height of 8, "\H2x;ab c" first yields an empty run and code H, which sets the height to
// 16, then the runs "ab " and "c" at that height.
void TGLTextACTextParser::Parse(const std::u16string& AText, double AStartHeight,
                                TGLTextLines* TextLines) {
  FCurrentRes = std::make_unique<TGLTextCurrentParseResult>();
  FStream = &AText;
  FPosition = 0;
  FTextItemList->Clear();
  if (AStartHeight != 0) FCurrentRes->SetTextHeightAbsolute(AStartHeight);
  while (FPosition < AText.size()) {
    std::u16string run;
    const char16_t stop = ReadText(run);
    bool code_follows = false;
    // A lone backslash at the very end has nothing to introduce and is dropped; the run before it
    // is still added.
    if (stop == u'\\' && FPosition < AText.size()) {
      const char16_t next = AText[FPosition++];
      // An escaped character closes its run: "a\{b" gives the runs "a{" and "b".
      if (next == u'\\' || next == u'{' || next == u'}') {
        run.push_back(next);
      } else {
        // Steps back to the code letter, which is read again only after the pending run has been
        // added.
        --FPosition;
        code_follows = true;
      }
    }
    if (stop == u' ') run.push_back(u' ');
    if (stop == u'{') FCurrentRes->BeginAbschnitt();
    if (!run.empty()) AddItem(run);
    // The group is closed after the run was added, so the last word before the brace keeps the
    // group's format. A following code comes last for the same reason.
    if (stop == u'}') FCurrentRes->EndAbschnitt();
    if (code_follows) ApplyCode(AText[FPosition++]);
  }
  // FStream points at the caller's text and must not outlive this call.
  FCurrentRes.reset();
  FStream = nullptr;
  if (TextLines != nullptr) TextLines->Assign(FTextLines.get());
}

void TGLTextACTextParser::ApplyCode(char16_t Code) {
  TGLTextDescription& d = FCurrentRes->TextDescription();
  switch (Code) {
    case u'C': {
      int32_t index = 0;
      // Anything but a whole number from 0 to 255 selects entry 255, which also keeps the palette
      // index in range.
      if (!platform::TryStrToInt(utf8(ReadUntil(u';')), index) || index < 0 || index > 255)
        index = 255;
      d.SetFontColor(ColorIndexPalette[static_cast<size_t>(index)]);
      break;
    }
    case u'F':
    case u'f': {
      const std::u16string argument = ReadUntil(u';');
      // The face is the part before the first "|", or the whole argument without one:
      // "courier|b1|i0" gives "courier", bold on and italic off. An empty face keeps the current
      // font name.
      const std::u16string face = argument.substr(0, argument.find(u'|'));
      if (!face.empty()) d.SetFontname(utf8(face));
      for (const auto& [option, style] : {std::pair{u"|b", fsBold}, std::pair{u"|i", fsItalic}}) {
        const size_t at = argument.find(option);
        // An option that is not mentioned keeps its present state; one that is mentioned is on
        // only when "1" follows it.
        if (at == std::u16string::npos) continue;
        const bool on = at + 2 < argument.size() && argument[at + 2] == u'1';
        FCurrentRes->SetTextAttribsRelativ(style, on);
      }
      break;
    }
    case u'H': {
      std::string argument = utf8(ReadUntil(u';'));
      double value = 0;
      // A trailing "x" makes the number a factor on the current height. An unreadable factor
      // counts as 1 and changes nothing, an unreadable height becomes 8.
      if (!argument.empty() && argument.back() == 'x') {
        argument.pop_back();
        if (!read_number(argument, value)) value = 1;
        FCurrentRes->SetTextHeightRelativEx(value);
      } else {
        if (!read_number(argument, value)) value = 8;
        FCurrentRes->SetTextHeightAbsolute(value);
      }
      break;
    }
    case u'L':
    case u'l':
      FCurrentRes->SetTextAttribsRelativ(fsUnderline, Code == u'L');
      break;
    case u'O':
    case u'o':
      FCurrentRes->SetTextAttribsRelativ(fsStrikeOut, Code == u'O');
      break;
    case u'P':
      // Only the target line changes; the description and the open groups carry on into the new
      // line.
      FTextItemList = FTextLines->AddNew();
      break;
    case u'S': {
      std::u16string argument = ReadUntil(u';');
      // The offset is set before AddItem, which hands the description to the run. "\S^ 2;" yields
      // the run "2" with offset -0.6, because the marker is cut out first.
      d.VerticalOffset = argument.starts_with(u"^ ") ? -0.6 : 0.6;
      if (const size_t at = argument.find(u"^ "); at != std::u16string::npos) argument.erase(at, 2);
      if (!argument.empty()) AddItem(argument);
      break;
    }
    case u'T':
    case u'W':
      // These take no argument: what follows up to ";" stays text.
      break;
    case u'~':
      AddItem(u" ");
      break;
    default:
      // \A and unknown codes: the argument is skipped.
      ReadUntil(u';');
      break;
  }
}

}  // namespace cad
