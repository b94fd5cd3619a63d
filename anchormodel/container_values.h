#pragma once
// Two plain value classes the project container keeps beside the project list; they store
// nothing in it. Only the main program uses them. Both hold 0 in every field until
// SetDefaultValues.

#include <cstdint>

namespace anchormodel {

// The largest plate and layout dimensions (mm) the container and the edit checks allow.
class TCustomMaxValues {
 public:
  // b and d 1500, every layout dimension 1000.
  void SetDefaultValues();

  int32_t Getb() const { return Fb; }
  void Setb(int32_t Value) { Fb = Value; }
  int32_t Getb1() const { return Fb1; }
  void Setb1(int32_t Value) { Fb1 = Value; }
  int32_t Getb2() const { return Fb2; }
  void Setb2(int32_t Value) { Fb2 = Value; }
  int32_t Getb3() const { return Fb3; }
  void Setb3(int32_t Value) { Fb3 = Value; }
  int32_t Getb4() const { return Fb4; }
  void Setb4(int32_t Value) { Fb4 = Value; }
  int32_t Getd() const { return Fd; }
  void Setd(int32_t Value) { Fd = Value; }
  int32_t Getd1() const { return Fd1; }
  void Setd1(int32_t Value) { Fd1 = Value; }
  int32_t Getd2() const { return Fd2; }
  void Setd2(int32_t Value) { Fd2 = Value; }
  int32_t Getd3() const { return Fd3; }
  void Setd3(int32_t Value) { Fd3 = Value; }
  int32_t Getd4() const { return Fd4; }
  void Setd4(int32_t Value) { Fd4 = Value; }

 private:
  int32_t Fb = 0, Fb1 = 0, Fb2 = 0, Fb3 = 0, Fb4 = 0;
  int32_t Fd = 0, Fd1 = 0, Fd2 = 0, Fd3 = 0, Fd4 = 0;
};

// The direction of each load component and part (d design value, g permanent, q variable):
// positive when greater than 0. The edit checks take loads as magnitudes and the sign from here.
class TCustomLastenPositions {
 public:
  // Every direction 1.
  void SetDefaultValues();

  int32_t GetMxd() const { return FMxd; }
  void SetMxd(int32_t Value) { FMxd = Value; }
  int32_t GetMxg() const { return FMxg; }
  void SetMxg(int32_t Value) { FMxg = Value; }
  int32_t GetMxq() const { return FMxq; }
  void SetMxq(int32_t Value) { FMxq = Value; }
  int32_t GetMyd() const { return FMyd; }
  void SetMyd(int32_t Value) { FMyd = Value; }
  int32_t GetMyg() const { return FMyg; }
  void SetMyg(int32_t Value) { FMyg = Value; }
  int32_t GetMyq() const { return FMyq; }
  void SetMyq(int32_t Value) { FMyq = Value; }
  int32_t GetMzd() const { return FMzd; }
  void SetMzd(int32_t Value) { FMzd = Value; }
  int32_t GetMzg() const { return FMzg; }
  void SetMzg(int32_t Value) { FMzg = Value; }
  int32_t GetMzq() const { return FMzq; }
  void SetMzq(int32_t Value) { FMzq = Value; }
  int32_t GetNd() const { return FNd; }
  void SetNd(int32_t Value) { FNd = Value; }
  int32_t GetNg() const { return FNg; }
  void SetNg(int32_t Value) { FNg = Value; }
  int32_t GetNq() const { return FNq; }
  void SetNq(int32_t Value) { FNq = Value; }
  int32_t GetVyd() const { return FVyd; }
  void SetVyd(int32_t Value) { FVyd = Value; }
  int32_t GetVyg() const { return FVyg; }
  void SetVyg(int32_t Value) { FVyg = Value; }
  int32_t GetVyq() const { return FVyq; }
  void SetVyq(int32_t Value) { FVyq = Value; }
  int32_t GetVzd() const { return FVzd; }
  void SetVzd(int32_t Value) { FVzd = Value; }
  int32_t GetVzg() const { return FVzg; }
  void SetVzg(int32_t Value) { FVzg = Value; }
  int32_t GetVzq() const { return FVzq; }
  void SetVzq(int32_t Value) { FVzq = Value; }

 private:
  int32_t FMxd = 0, FMxg = 0, FMxq = 0, FMyd = 0, FMyg = 0, FMyq = 0;
  int32_t FMzd = 0, FMzg = 0, FMzq = 0, FNd = 0, FNg = 0, FNq = 0;
  int32_t FVyd = 0, FVyg = 0, FVyq = 0, FVzd = 0, FVzg = 0, FVzq = 0;
};

}  // namespace anchormodel
