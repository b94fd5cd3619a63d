#pragma once
// Rich text (RTF) into a text document, for the dialogs and the report. The reader knows
// groups, paragraphs, tabs and line breaks, bold, italic and underline, "\'hh" characters of
// Windows-1252 and "\uN" Unicode characters; tables become tab-separated lines, and the
// font, colour and style tables, pictures, document information and "\*" groups are skipped.

#include <string>

class QTextDocument;

namespace anchormodel {

// Replaces the document's content by the text: RTF when it starts with "{\rtf", plain UTF-8
// text otherwise.
void LoadRichTextFromString(const std::string& Text, QTextDocument* RichEdit);

}  // namespace anchormodel
