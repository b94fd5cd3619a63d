#include "update_client/system_error.h"

#include <cerrno>
#include <cstring>

namespace update_client {

namespace {

// Blanks are every character up to the space, control characters included.
bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

std::string TrimBlanks(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// The free text as the error line starts with it: trimmed, followed by a line break.
std::string LeadingText(const std::string& aText) {
  std::string text = TrimBlanks(aText);
  if (!text.empty()) text += "\r\n";
  return text;
}

}  // namespace

std::string SystemErrorMessage(int code) {
  char buffer[256];
  // The GNU form answers a pointer that may or may not be the buffer.
  return strerror_r(code, buffer, sizeof buffer);
}

void TWinAPIConsumer::HandleLastError(const std::string& aText) {
  HandleError(errno, aText);
}

void TWinAPIConsumer::HandleLastError(const std::string& aMethodName,
                                      const std::string& aFunctionName, const std::string& aText) {
  HandleError(errno, aMethodName, aFunctionName, aText);
}

void TWinAPIConsumer::RaiseError(const std::string& aMessage) {
  throw EWinAPIException(aMessage);
}

void TWinAPIConsumer::HandleError(int aCode, const std::string& aText) {
  const std::string message = SystemErrorMessage(aCode);
  Record(aCode, LeadingText(aText) + "Error: " + std::to_string(aCode) + ", " + message);
}

void TWinAPIConsumer::HandleError(int aCode, const std::string& aMethodName,
                                  const std::string& aFunctionName, const std::string& aText) {
  const std::string message = SystemErrorMessage(aCode);
  Record(aCode, LeadingText(aText) + ClassName() + "." + aMethodName + "(): " + aFunctionName +
                    " (" + std::to_string(aCode) + ", " + message + ")");
}

void TWinAPIConsumer::Record(int aCode, std::string aFull) {
  fLastError = aCode;
  fLastErrorMessage = SystemErrorMessage(aCode);
  fLastErrorMessageFull = std::move(aFull);
  if (fRaiseExceptions) RaiseError(fLastErrorMessageFull);
}

}  // namespace update_client
