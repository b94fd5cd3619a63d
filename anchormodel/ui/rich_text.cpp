#include "anchormodel/ui/rich_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/encoding.h"

namespace anchormodel {

namespace {

// Groups whose content is not text of the document.
constexpr std::array<std::string_view, 36> kSkippedDestinations = {
    "author",    "bkmkend",    "bkmkstart", "colortbl",     "colorschememapping",
    "comment",   "datastore",  "doccomm",   "filetbl",      "fldinst",
    "fonttbl",   "footer",     "footerf",   "footerl",      "footerr",
    "footnote",  "generator",  "header",    "headerf",      "headerl",
    "headerr",   "info",       "keywords",  "latentstyles", "listoverridetable",
    "listtable", "nonshppict", "object",    "operator",     "pict",
    "private",   "revtbl",     "rsidtbl",   "stylesheet",   "themedata",
    "xmlnstbl",
};

struct GroupState {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int uc = 1;         // characters that stand in for a "\uN" character
  bool skip = false;  // the group is not text of the document
};

class RtfReader {
 public:
  RtfReader(std::string_view Text, QTextDocument& Document) : text_(Text), cursor_(&Document) {}

  void Read() {
    groups_.push_back(GroupState{});
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '{') {
        ++pos_;
        flush();
        groups_.push_back(groups_.back());
        group_start_ = true;
        continue;
      }
      if (c == '\r' || c == '\n') {  // line ends are not text
        ++pos_;
        continue;
      }
      const bool at_group_start = group_start_;
      group_start_ = false;
      if (c == '}') {
        ++pos_;
        flush();
        // A closing brace too many closes nothing.
        if (groups_.size() > 1) groups_.pop_back();
      } else if (c == '\\') {
        read_control(at_group_start);
      } else {
        read_plain_text();
      }
    }
    flush();
  }

 private:
  GroupState& state() { return groups_.back(); }

  void read_plain_text() {
    const size_t start = pos_;
    while (pos_ < text_.size() && !is_special(text_[pos_])) ++pos_;
    // Anything beyond ASCII in the text itself is taken as UTF-8.
    append(QString::fromUtf8(text_.data() + start, static_cast<qsizetype>(pos_ - start)));
  }

  static bool is_special(char c) {
    return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n';
  }

  // Reads a control word or symbol at pos_ (a backslash).
  void read_control(bool AtGroupStart) {
    ++pos_;
    if (pos_ >= text_.size()) return;
    const char c = text_[pos_];
    if (is_letter(c)) {
      const auto [word, parameter] = read_control_word();
      control_word(word, parameter, AtGroupStart);
      return;
    }
    ++pos_;
    switch (c) {
      case '\'':
        append_hex_character();
        break;
      case '\\':
      case '{':
      case '}':
        append(QString(QChar::fromLatin1(c)));
        break;
      case '*':
        state().skip = true;
        break;
      case '~':
        append(QString(QChar(0x00A0)));
        break;
      case '_':
        append(QString(QChar(0x2011)));
        break;
      case '\r':
      case '\n':
        paragraph();
        break;
      default:  // optional hyphens and other symbols show nothing
        break;
    }
  }

  static bool is_letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

  // Reads the letters, the optional number and the optional blank that ends a control word.
  std::pair<std::string_view, std::optional<int>> read_control_word() {
    const size_t start = pos_;
    while (pos_ < text_.size() && is_letter(text_[pos_])) ++pos_;
    const std::string_view word = text_.substr(start, pos_ - start);
    std::optional<int> parameter = read_parameter();
    if (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return {word, parameter};
  }

  std::optional<int> read_parameter() {
    const size_t start = pos_;
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    const size_t digits = pos_;
    long value = 0;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      // Parameters are 16-bit by the format; longer digit runs are kept in range, not trusted.
      if (value < 1000000) value = value * 10 + (text_[pos_] - '0');
      ++pos_;
    }
    if (pos_ == digits) {
      pos_ = start;
      return std::nullopt;
    }
    return static_cast<int>(text_[start] == '-' ? -value : value);
  }

  void control_word(std::string_view Word, std::optional<int> Parameter, bool AtGroupStart) {
    GroupState& s = state();
    if (AtGroupStart && std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), Word) !=
                            kSkippedDestinations.end()) {
      s.skip = true;
      return;
    }
    const bool on = !Parameter || *Parameter != 0;
    if (Word == "par" || Word == "row") {
      paragraph();
    } else if (Word == "tab" || Word == "cell") {
      append(QStringLiteral("\t"));
    } else if (Word == "line") {
      append(QString(QChar::LineSeparator));
    } else if (Word == "b") {
      set_format(s.bold, on);
    } else if (Word == "i") {
      set_format(s.italic, on);
    } else if (Word == "ul") {
      set_format(s.underline, on);
    } else if (Word == "ulnone") {
      set_format(s.underline, false);
    } else if (Word == "plain") {
      set_format(s.bold, false);
      set_format(s.italic, false);
      set_format(s.underline, false);
    } else if (Word == "uc" && Parameter && *Parameter >= 0) {
      s.uc = *Parameter;
    } else if (Word == "u" && Parameter) {
      // A UTF-16 code unit, written signed above 32767; surrogate pairs come as two. A number
      // beyond 16 bits stands for no character.
      if (*Parameter >= -32768 && *Parameter <= 65535) {
        append(QString(QChar(static_cast<char16_t>(*Parameter & 0xFFFF))));
      }
      skip_fallback(s.uc);
    }
  }

  // Skips the characters that stand in for a "\uN" character for readers without Unicode.
  void skip_fallback(int Count) {
    for (int n = 0; n < Count && pos_ < text_.size(); ++n) {
      const char c = text_[pos_];
      if (c == '{' || c == '}') return;
      if (c == '\\') {
        ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\'') {
          pos_ = std::min(text_.size(), pos_ + 3);
        } else if (pos_ < text_.size() && is_letter(text_[pos_])) {
          read_control_word();
        } else if (pos_ < text_.size()) {
          ++pos_;
        }
      } else if (c == '\r' || c == '\n') {
        ++pos_;
        --n;  // line ends are no characters
      } else {
        ++pos_;
        // One character of UTF-8 text, whatever its length.
        while (pos_ < text_.size() && (static_cast<unsigned char>(text_[pos_]) & 0xC0) == 0x80)
          ++pos_;
      }
    }
  }

  void append_hex_character() {
    if (pos_ + 2 > text_.size()) {
      pos_ = text_.size();
      return;
    }
    const auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    const int high = hex(text_[pos_]), low = hex(text_[pos_ + 1]);
    pos_ += 2;
    if (high < 0 || low < 0) return;
    const char byte = static_cast<char>(high * 16 + low);
    append(QString::fromStdString(platform::Win1252ToUtf8(std::string_view(&byte, 1))));
  }

  void append(const QString& Text) {
    if (!state().skip) run_ += Text;
  }

  void set_format(bool& Flag, bool Value) {
    if (Flag == Value) return;
    flush();
    Flag = Value;
  }

  void paragraph() {
    if (state().skip) return;
    flush();
    cursor_.insertBlock();
  }

  // Writes the text gathered so far with the format it was gathered under.
  void flush() {
    if (run_.isEmpty()) return;
    const GroupState& s = state();
    QTextCharFormat format;
    format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(s.italic);
    format.setFontUnderline(s.underline);
    cursor_.insertText(run_, format);
    run_.clear();
  }

  std::string_view text_;
  size_t pos_ = 0;
  QTextCursor cursor_;
  std::vector<GroupState> groups_;
  bool group_start_ = false;
  QString run_;
};

}  // namespace

void LoadRichTextFromString(const std::string& Text, QTextDocument* RichEdit) {
  RichEdit->clear();
  if (!Text.starts_with("{\\rtf")) {
    RichEdit->setPlainText(QString::fromStdString(Text));
    return;
  }
  RtfReader(Text, *RichEdit).Read();
}

}  // namespace anchormodel
