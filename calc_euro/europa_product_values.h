#pragma once
// Readers of the product values only the European method reads. Each answers the record's short
// property of its id, or 0 (false) when the record lacks it or there is no record. The values
// both programs read, the steel values in fire among them, are in anchormodel/product_record.h.
// Worked by hand: docs/checks.md §6.

#include <cstdint>

namespace objectlist {
class TUniversalObject;
}

namespace calc_euro {

// X(name, property id): Doubles.
#define CALC_EURO_PRODUCT_DOUBLES(X)                                     \
  X(GetDuebelCcrN, 82)  /* characteristic edge distance c_cr,N, mm */    \
  X(GetDuebelScrN, 83)  /* characteristic spacing s_cr,N, mm */          \
  X(GetDuebelLf, 105)   /* effective length under shear l_f, mm */       \
  X(GetDuebelDnom, 106) /* outside diameter d_nom, mm */                 \
  /* Reference cone resistance in fire, kN; 0: derived from the cold. */ \
  X(GetDuebelN0RkcR30, 121)                                              \
  X(GetDuebelN0RkcR60, 122)                                              \
  X(GetDuebelN0RkcR90, 123)                                              \
  X(GetDuebelN0RkcR120, 124)                                             \
  /* Steel resistance under shear in fire, kN. */                        \
  X(GetDuebelVRksR30, 128)                                               \
  X(GetDuebelVRksR60, 129)                                               \
  X(GetDuebelVRksR90, 130)                                               \
  X(GetDuebelVRksR120, 131)                                              \
  /* Splitting sets: reference resistance N0Rk,sp (kN), s_cr,sp and */   \
  /* c_cr,sp (mm), thick and thin members. */                            \
  X(GetDuebelN0RkspGerissen, 61)                                         \
  X(GetDuebelScrSpGerissen, 62)                                          \
  X(GetDuebelCcrSpGerissen, 63)                                          \
  X(GetDuebelN0RkspUngerissen, 64)                                       \
  X(GetDuebelCcrSpUngerissen, 65)                                        \
  X(GetDuebelScrSpUngerissen, 66)                                        \
  X(GetDuebelN0RkspMax, 68)                                              \
  X(GetDuebelCcrSpMax, 69)                                               \
  X(GetDuebelScrSpMax, 70)                                               \
  X(GetDuebelN0RkspDuennGerissen, 72)                                    \
  X(GetDuebelScrSpDuennGerissen, 73)                                     \
  X(GetDuebelCcrSpDuennGerissen, 74)                                     \
  X(GetDuebelN0RkspDuennUngerissen, 75)                                  \
  X(GetDuebelCcrSpDuennUngerissen, 76)                                   \
  X(GetDuebelScrSpDuennUngerissen, 77)                                   \
  X(GetDuebelN0RkspDuennMax, 79)                                         \
  X(GetDuebelCcrSpDuennMax, 80)                                          \
  X(GetDuebelScrSpDuennMax, 81)

// X(name, property id): Booleans.
#define CALC_EURO_PRODUCT_BOOLEANS(X)                                                             \
  /* The cone and splitting checks use the bond (pull-out) resistance. */                         \
  X(IsDuebelVerbundversagen, 154)                                                                 \
  /* The splitting resistance follows the cone formula. */                                        \
  X(IsDuebelSpaltenNachBetonausbruch, 60)                                                         \
  /* The splitting check evaluates the normal and the maximum set, keeping the smaller result. */ \
  X(HasDuebelSpaltenMax, 67)

#define CALC_EURO_DECLARE_DOUBLE(Name, Id) double Name(const objectlist::TUniversalObject* Duebel);
#define CALC_EURO_DECLARE_BOOLEAN(Name, Id) bool Name(const objectlist::TUniversalObject* Duebel);
CALC_EURO_PRODUCT_DOUBLES(CALC_EURO_DECLARE_DOUBLE)
CALC_EURO_PRODUCT_BOOLEANS(CALC_EURO_DECLARE_BOOLEAN)
#undef CALC_EURO_DECLARE_DOUBLE
#undef CALC_EURO_DECLARE_BOOLEAN

}  // namespace calc_euro
