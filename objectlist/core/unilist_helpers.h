#pragma once
// Small routines of the object-list layer that several of its parts (and the CAD library
// for its own status values) share.

#include <cstdint>
#include <string>

#include "objectlist/core/unilist_types.h"

namespace objectlist {

extern TAccessKind UniList_MaxAccessKind;

// 0 when |A - B| < 1e-15 (an absolute tolerance), else 1 or -1.
int32_t CompareDoubles(double A, double B);

// Bits count from 0 at the least significant bit: 0..7 for a byte, 0..31 for an integer.
bool GetBitOfByte(uint8_t Value, int Bit);
void SetBitOfByte(uint8_t& Value, int Bit, bool State);
bool GetBitOfInteger(int32_t Value, int Bit);
void SetBitOfInteger(int32_t& Value, int Bit, bool State);

// True only when the file exists and may not be written: no write permission at all, or none
// for this user (platform::IsReadOnlyFile).
bool IsFileReadOnly(const std::string& FileName);
// The refusal to replace such a file, naming it.
std::string ReadOnlyFileText(const std::string& FileName);

// The enumeration name of a property kind (low 7 bits); empty for pkTableFormel and above 31.
std::string PropertyKindToText(uint8_t Kind);

// Equal texts when only the letters a to z are folded to capitals; all else compares exactly.
bool same_text_ascii(const std::string& A, const std::string& B);

bool HasAccess(TAccessKind AccessKind, int32_t SecurityValue);

// True when every pattern character is "?" or equals the text character at its position.
bool MatchWildcardChars(const std::string& Text, const std::string& Pattern);
// Position (from 0) where Pattern matches Text from Start on, or -1.
int32_t FindWildcardPattern(const std::string& Text, const std::string& Pattern, int32_t Start,
                            bool Anchored, bool ExactLength);

}  // namespace objectlist
