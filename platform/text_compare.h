#pragma once
// Text comparison "as the platform does": locale-aware (ICU root collation), so "a" sorts
// before "B". Used everywhere a list or a tree sorts or compares names; never depends on the
// process locale or on generated glibc locales.

#include <string>

namespace platform {

// Case-sensitive, locale-aware: negative, 0 or positive.
int AnsiCompareStr(const std::string& A, const std::string& B);
// Case-insensitive, locale-aware.
int AnsiCompareText(const std::string& A, const std::string& B);
bool AnsiSameText(const std::string& A, const std::string& B);
// Full Unicode case mapping of UTF-8 text.
std::string AnsiLowerCase(const std::string& S);
std::string AnsiUpperCase(const std::string& S);

}  // namespace platform
