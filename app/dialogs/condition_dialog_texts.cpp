/*
 * Brings all line ends of a text to single line feeds.
 */
#include "app/dialogs/condition_dialog_texts.h"

namespace app {

std::string MemoText(std::string_view Text) {
  std::string lines;
  lines.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    // Before a line feed it is dropped; alone it becomes one.
    if (Text[i] != '\r') {
      lines += Text[i];
    } else if (i + 1 >= Text.size() || Text[i + 1] != '\n') {
      lines += '\n';
    }
  }
  return lines;
}

}  // namespace app
