/*
 * Gathers stateless helpers for tolerant comparison, bit access, texts, access rights and wildcard
 * search; the one shared value is UniList_MaxAccessKind, which HasAccess reads as a global
 * ceiling. Bit positions out of range read as false and write nothing. The wildcard search slides
 * MatchWildcardChars along the text.
 */
#include "objectlist/core/unilist_helpers.h"

#include <cmath>

#include "platform/file_util.h"
#include "platform/format.h"

namespace objectlist {

TAccessKind UniList_MaxAccessKind = akAll;

int32_t CompareDoubles(double A, double B) {
  // From 8 upward neighbouring doubles lie more than 1e-15 apart, so there only identical finite
  // values count as equal.
  if (std::fabs(A - B) < 1e-15) return 0;
  return A > B ? 1 : -1;
}

bool GetBitOfByte(uint8_t Value, int Bit) {
  return Bit >= 0 && Bit < 8 && ((Value >> Bit) & 1u);
}

void SetBitOfByte(uint8_t& Value, int Bit, bool State) {
  if (Bit < 0 || Bit >= 8) return;
  const auto mask = static_cast<uint8_t>(1u << Bit);
  Value = State ? static_cast<uint8_t>(Value | mask) : static_cast<uint8_t>(Value & ~mask);
}

bool GetBitOfInteger(int32_t Value, int Bit) {
  return Bit >= 0 && Bit < 32 && ((static_cast<uint32_t>(Value) >> Bit) & 1u);
}

void SetBitOfInteger(int32_t& Value, int Bit, bool State) {
  if (Bit < 0 || Bit >= 32) return;
  // The shift is done unsigned because bit 31 is the sign bit of an int32_t.
  const uint32_t mask = 1u << Bit;
  const uint32_t v = static_cast<uint32_t>(Value);
  Value = static_cast<int32_t>(State ? (v | mask) : (v & ~mask));
}

bool IsFileReadOnly(const std::string& FileName) {
  return platform::IsReadOnlyFile(FileName);
}

std::string ReadOnlyFileText(const std::string& FileName) {
  return platform::Format(
      "Die Datei >%s< ist schreibgeschützt vorhanden und kann nicht überschrieben werden.",
      {FileName});
}

std::string PropertyKindToText(uint8_t Kind) {
  static const char* const kNames[32] = {
      "pkText",       "pkChar5",     "pkChar10", "pkChar20",   "pkChar35",    "pkChar50",
      "pkChar75",     "pkChar100",   "pkDate",   "pkTime",     "pkByte",      "pkSmallInt",
      "pkLongInt",    "pkSingle",    "pkDouble", "pkMoney",    "pkBoolean",   "pkLink",
      "pkImage",      "pkTable",     "pkChoose", "pkStream",   "pkError",     "pkGraphicLink",
      "pkVornakUser", "pkMultiBit",  "",         "pkDateTime", "pkCondition", "pkCardinal",
      "pkMultiList",  "pkWideString"};
  // Dropping bit 7 makes 0x88 read as 8, pkDate. Values 32 to 127 can still remain, hence the
  // bound check before the table is indexed.
  const unsigned k = Kind & 0x7Fu;
  return k < 32 ? kNames[k] : "";
}

bool same_text_ascii(const std::string& A, const std::string& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char a = A[i], b = B[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

// The bit numbered AccessKind must be set in SecurityValue; the ceiling then applies to all kinds
// but akExecute. With the ceiling at akRead, akWrite is refused even if its bit is set.
bool HasAccess(TAccessKind AccessKind, int32_t SecurityValue) {
  if (!GetBitOfInteger(SecurityValue, AccessKind)) return false;
  return AccessKind == akExecute || AccessKind <= UniList_MaxAccessKind;
}

bool MatchWildcardChars(const std::string& Text, const std::string& Pattern) {
  // Text may be longer than Pattern, since only its beginning is compared; an empty pattern
  // matches nothing.
  if (Pattern.empty() || Text.size() < Pattern.size()) return false;
  for (size_t i = 0; i < Pattern.size(); ++i)
    if (Pattern[i] != '?' && Pattern[i] != Text[i]) return false;
  return true;
}

int32_t FindWildcardPattern(const std::string& Text, const std::string& Pattern, int32_t Start,
                            bool Anchored, bool ExactLength) {
  if (Pattern.empty() || Text.size() < Pattern.size()) return -1;
  if (ExactLength && Text.size() != Pattern.size()) return -1;
  // The last position where the pattern still fits. For "ABCABD" and "AB?" it is 3, so a search
  // from 1 answers 3, while Anchored tests position 1 alone and answers -1. With ExactLength it is
  // 0, so only Start 0 can match.
  const auto last = static_cast<int32_t>(Text.size() - Pattern.size());
  if (Start < 0 || Start > last) return -1;
  if (Anchored)
    return MatchWildcardChars(Text.substr(static_cast<size_t>(Start)), Pattern) ? Start : -1;
  for (int32_t pos = Start; pos <= last; ++pos)
    if (MatchWildcardChars(Text.substr(static_cast<size_t>(pos)), Pattern)) return pos;
  return -1;
}

}  // namespace objectlist
