/*
 * Splits command line text into parameters, joins arguments into such text and reads the client's
 * switches from the result. NextToken does the splitting, moving a position through the text that
 * its caller keeps between calls.
 */
#include "update_client/client_command_line.h"

#include <algorithm>
#include <cctype>

namespace update_client {

namespace {

bool IsSeparator(char c) {
  // Without the cast, bytes above 127 could be negative where char is signed.
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// Reads the token at position, skipping the separators and lone quote pairs before it;
// false at the end of the text.
bool NextToken(const std::string& text, size_t& position, std::string& token) {
  const size_t end = std::find(text.begin(), text.end(), '\0') - text.begin();
  for (;;) {
    while (position < end && IsSeparator(text[position])) ++position;
    // Loops because more separators or pairs may follow a skipped pair. This is also why an empty
    // quoted argument disappears.
    if (position + 1 < end && text[position] == '"' && text[position + 1] == '"') {
      position += 2;
    } else {
      break;
    }
  }
  if (position >= end) return false;
  token.clear();
  while (position < end && !IsSeparator(text[position])) {
    // Quotes may open in the middle of a token: a"b c"d gives the single token ab cd. A quote left
    // open runs to the end of the text.
    if (text[position] == '"') {
      ++position;
      while (position < end && text[position] != '"') token += text[position++];
      if (position < end) ++position;
    } else {
      token += text[position++];
    }
  }
  return true;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

void SplitParams(const std::string& aCommandLine, std::vector<std::string>& aList) {
  size_t position = 0;
  std::string token;
  // The first token is read and dropped; a text without one adds nothing to the list.
  if (!NextToken(aCommandLine, position, token)) return;  // the program path
  while (NextToken(aCommandLine, position, token)) aList.push_back(token);
}

// The program path has to be the first argument, since SplitParams drops the first token.
std::string JoinCommandLine(const std::vector<std::string>& aArguments) {
  std::string text;
  for (const std::string& argument : aArguments) {
    if (!text.empty()) text += ' ';
    text += '"';
    text += argument;
    text += '"';
  }
  return text;
}

bool IsStartedByUser(const std::string& aCommandLine) {
  std::vector<std::string> params;
  SplitParams(aCommandLine, params);
  return params.empty() || std::any_of(params.begin(), params.end(), [](const std::string& p) {
           return EqualsIgnoringCase(p, "-user");
         });
}

TClientCommand ParseClientCommand(const std::vector<std::string>& aParams) {
  // A switch needs its path as second parameter; further parameters are ignored.
  if (aParams.size() < 2) return {};
  if (aParams[0] == "-started") return {TClientSwitch::Started, aParams[1]};
  if (aParams[0] == "-closed") return {TClientSwitch::Closed, aParams[1]};
  return {};
}

}  // namespace update_client
