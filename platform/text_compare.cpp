#include "platform/text_compare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

// One collator per strength, created on first use; the layers using them run on one thread,
// and ICU collators are safe for concurrent compare calls anyway.
icu::Collator& collator(icu::Collator::ECollationStrength strength) {
  static auto make = [](icu::Collator::ECollationStrength s) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !c) std::abort();
    c->setStrength(s);
    return c;
  };
  static std::unique_ptr<icu::Collator> tertiary = make(icu::Collator::TERTIARY);
  static std::unique_ptr<icu::Collator> secondary = make(icu::Collator::SECONDARY);
  return strength == icu::Collator::TERTIARY ? *tertiary : *secondary;
}

int compare(const std::string& a, const std::string& b, icu::Collator::ECollationStrength s) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = collator(s).compareUTF8(a, b, status);
  if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  if (r == UCOL_EQUAL && s == icu::Collator::TERTIARY && a != b)
    return a.compare(b) < 0 ? -1 : 1;  // keep a total order for texts the collator ties
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// Control characters are left out: the collator ignores them.
bool IsPrintableAscii(const std::string& S) {
  return std::all_of(S.begin(), S.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

// ASCII maps letter by letter in the root case mapping; answering it directly spares
// ICU's costly first locale set-up at start, where only the names of fixed tables (the
// drawing's dimension styles) are compared.
bool IsAscii(const std::string& S) {
  return std::all_of(S.begin(), S.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int AnsiCompareStr(const std::string& A, const std::string& B) {
  return compare(A, B, icu::Collator::TERTIARY);
}

int AnsiCompareText(const std::string& A, const std::string& B) {
  return compare(A, B, icu::Collator::SECONDARY);
}

bool AnsiSameText(const std::string& A, const std::string& B) {
  // Printable ASCII texts are the same, ignoring case, exactly when the collator finds them
  // equal; answering them directly spares the collator's costly first creation at start,
  // where only names of fixed tables (fonts) are looked up.
  if (IsPrintableAscii(A) && IsPrintableAscii(B)) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) ==
                    std::tolower(static_cast<unsigned char>(b));
           });
  }
  return AnsiCompareText(A, B) == 0;
}

std::string AnsiLowerCase(const std::string& S) {
  std::string out;
  if (IsAscii(S)) {
    out.resize(S.size());
    std::transform(S.begin(), S.end(), out.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
  }
  icu::UnicodeString::fromUTF8(S).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string AnsiUpperCase(const std::string& S) {
  std::string out;
  if (IsAscii(S)) {
    out.resize(S.size());
    std::transform(S.begin(), S.end(), out.begin(), [](char c) {
      return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return out;
  }
  icu::UnicodeString::fromUTF8(S).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

}  // namespace platform
