#include "objectlist/format/stream_wrapping.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "objectlist/cipher/blowfish_cts.h"
#include "objectlist/cipher/xor_cipher.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/format/stream_format.h"

namespace objectlist {

TCompressMode UniList_PackMode = TCompressMode::Fast;

namespace {

using platform::TMemoryStream;

const char kWrapError[] =
    "Beim Entschlüsseln bzw. Entpacken des Streams ist ein Fehler aufgetreten.";

// Runs Body; any failure leaves as E with the wrapping text, a line break and its own text.
template <typename E, typename Body>
void wrap_failures(Body&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    throw E(std::string(kWrapError) + "\r\n" + failure_text(e));
  }
}

// EReadError when the stream is too short to hold the value.
uint32_t u32_at(TMemoryStream& Stream, int64_t Offset) {
  Stream.SetPosition(Offset);
  return Stream.ReadValue<uint32_t>();
}

bool starts_with_packer_id(TMemoryStream& Stream) {
  const uint32_t id = u32_at(Stream, 0);
  return id == kLzrw1Id || id == kLzhId;
}

// Runs the packer from position 0 of Stream into a fresh stream and takes its bytes over.
template <typename Run>
void replace_through_packer(TMemoryStream& Stream, Run&& run) {
  TMemoryStream result;
  Tlzrw1 packer;
  packer.SetCompressMode(UniList_PackMode);
  packer.SetInputStream(&Stream);
  packer.SetOutputStream(&result);
  Stream.SetPosition(0);
  run(packer);
  Stream.Bytes() = std::move(result.Bytes());
}

}  // namespace

void PackAndEncipherStream(TMemoryStream& Stream, bool UsePacker, const std::string& Passwort) {
  wrap_failures<EUniListWriteError>([&] {
    if (UsePacker) replace_through_packer(Stream, [](Tlzrw1& packer) { packer.Compress(); });
    if (!Passwort.empty()) TBlowfishCts(Passwort).Encode(Stream.Memory(), Stream.Bytes().size());
    Stream.SetPosition(0);
  });
}

void DecipherAndUnpackStream(TMemoryStream& Stream, const std::string& Passwort) {
  wrap_failures<EUniListReadError>([&] {
    if (!Passwort.empty()) {
      TBlowfishCts cipher(Passwort);
      cipher.Decode(Stream.Memory(), Stream.Bytes().size());
      if (!starts_with_packer_id(Stream) && u32_at(Stream, 1) != kUniListMagic) {
        // Not deciphered: give back the stored bytes (from a fresh feedback, or they would
        // not come back) and try the older scheme.
        cipher.Reset();
        cipher.Encode(Stream.Memory(), Stream.Bytes().size());
        XorStreamWithPassword(Stream, Passwort);
      }
    }
    if (starts_with_packer_id(Stream)) {
      replace_through_packer(Stream, [](Tlzrw1& packer) { packer.Decompress(); });
    }
    Stream.SetPosition(0);
  });
}

}  // namespace objectlist
