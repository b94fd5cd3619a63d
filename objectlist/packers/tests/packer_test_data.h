#pragma once
// Inputs and helpers shared by the packer tests: seeded byte patterns of every kind the
// packer meets, and one-call pack and unpack over memory streams.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "objectlist/packers/packed_stream.h"
#include "objectlist/tests/hex_bytes.h"
#include "platform/stream.h"

namespace objectlist::test_support {

inline Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<uint8_t>(rng());
  return out;
}

// Text-like bytes over a small vocabulary: matches of all lengths and distances.
inline Bytes TextBytes(size_t n, uint32_t seed) {
  static const char* const kWords[] = {"Anker ",     "Beton ",   "Verbund ", "Dübel ", "M12 ",
                                       "Setztiefe ", "hef=110 ", "\r\n",     "0,75 ",  "Stahl "};
  std::mt19937 rng(seed);
  Bytes out;
  out.reserve(n + 16);
  while (out.size() < n) {
    const std::string word = kWords[rng() % 10];
    out.insert(out.end(), word.begin(), word.end());
  }
  out.resize(n);
  return out;
}

// Records of ids, small integers, doubles and names, like a serialised object list.
inline Bytes RecordBytes(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes out;
  out.reserve(n + 64);
  int32_t id = 1000;
  while (out.size() < n) {
    const auto put = [&](const void* p, size_t len) {
      const auto* b = static_cast<const uint8_t*>(p);
      out.insert(out.end(), b, b + len);
    };
    ++id;
    const uint16_t kind = static_cast<uint16_t>(rng() % 32);
    const double value = static_cast<double>(rng() % 10000) / 8.0;
    const std::string name = "Objekt_" + std::to_string(id % 97);
    const uint32_t len = static_cast<uint32_t>(name.size());
    put(&id, 4);
    put(&kind, 2);
    put(&value, 8);
    put(&len, 4);
    put(name.data(), name.size());
    out.push_back(static_cast<uint8_t>(rng() % 4));
  }
  out.resize(n);
  return out;
}

inline Bytes Repeated(size_t n, uint8_t byte) {
  return Bytes(n, byte);
}

inline Bytes Pack(const Bytes& input, TCompressMode mode) {
  platform::TMemoryStream in(input);
  platform::TMemoryStream out;
  Tlzrw1 packer;
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  packer.SetCompressMode(mode);
  const int32_t written = packer.Compress();
  if (written != out.GetSize()) throw std::runtime_error("Compress answered a wrong count");
  return out.Bytes();
}

inline Bytes Unpack(const Bytes& container) {
  platform::TMemoryStream in(container);
  platform::TMemoryStream out;
  Tlzrw1 packer;
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  const int32_t written = packer.Decompress();
  if (written != out.GetSize()) throw std::runtime_error("Decompress answered a wrong count");
  return out.Bytes();
}

inline std::string ToHex(const Bytes& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 15];
  }
  return out;
}

}  // namespace objectlist::test_support
