#pragma once
// The tighter coder of the stream packer: LZSS in a 4096-byte ring buffer (look-ahead 60,
// matches of 3 to 60 bytes) found with sorted search trees, literals and match lengths coded
// with an adaptive Huffman code, match positions with a fixed prefix code for the upper 6 bits
// plus 6 plain bits. The whole input is one bit stream, filled from the most significant bit
// of each byte down; it carries neither the length nor an end mark.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/exception.h"

namespace objectlist {

BRIMLOW_DECLARE_EXCEPTION(ElzhException, platform::Exception);

// Byte source and sink. The coder asks for up to 4096 bytes per call (the source may deliver
// fewer) and hands over bytes one per call (the packer) or in blocks of 32768 to 32827 (the
// unpacker; the last block shorter); Bytes_Got = 0 means the end of the input.
using TReadProc = std::function<void(uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Got)>;
using TWriteProc = std::function<void(const uint8_t* DTA, uint16_t NBytes, uint16_t& Bytes_Put)>;

class TLZH {
 public:
  TLZH();
  ~TLZH();
  TLZH(const TLZH&) = delete;
  TLZH& operator=(const TLZH&) = delete;

  // Codes everything GetBytes delivers; Bytes_Written is the number of input bytes coded.
  void LZHPack(int32_t& Bytes_Written, const TReadProc& GetBytes, const TWriteProc& PutBytes);

  // Decodes until TextSize bytes have been produced, or until a symbol would need bits past the
  // end of the coded data: a truncated stream then stops short instead of decoding zero bits
  // (see ReadPastEnd). A corrupt stream may overshoot TextSize by up to one match (59 bytes).
  void LZHUnpack(int32_t TextSize, const TReadProc& GetBytes, const TWriteProc& PutBytes);

  // True when the last LZHUnpack stopped because its coded data ran out.
  bool ReadPastEnd() const { return read_past_end_; }

 private:
  struct Tables;
  struct TablesRelease;

  // For packing, the entries it may read before writing them are zeroed.
  void StartTables(bool Zeroed);
  void InitTree();
  void InsertNode(int32_t r);
  void DeleteNode(int32_t p);

  void StartHuff();
  void Reconst();
  void Update(int32_t c);
  void EncodeChar(uint32_t c);
  void EncodePosition(uint32_t c);
  int32_t DecodeChar();
  void BuildTopTable();
  int32_t DecodePosition();

  void Putcode(int32_t l, uint32_t c);
  void FlushBits();
  void FillBits();
  // True when the decoder has taken more bits than the coded data holds.
  bool RanPastEnd() const;
  // The next byte of the input, asked from the source a block at a time; false at its end.
  bool NextInputByte(uint8_t& Byte);

  // Bit reader state: the next bits from the most significant one down, and how many.
  uint64_t bitbuf_ = 0;
  int32_t bitcount_ = 0;
  // Bit writer state.
  uint8_t putlen = 0;
  uint16_t putbuf = 0;
  int32_t textsize = 0;
  int16_t match_position = 0;
  int16_t match_length = 0;

  // The seven tables; allocated for one LZHPack or LZHUnpack only.
  std::unique_ptr<Tables> t_;

  static constexpr size_t kInputBlock = 4096;
  static constexpr size_t kOutputBlock = 32768;
  static constexpr int32_t kTopBits = 6;
  // The decoder's shortcut must be built anew before it is used.
  bool top_stale_ = true;
  size_t input_pos_ = 0;
  size_t input_len_ = 0;
  const TReadProc* get_bytes_ = nullptr;
  const TWriteProc* put_bytes_ = nullptr;
  // Bits delivered by the source and zero bits added past its end: the decoder taking any of
  // the latter means the coded data ended before the symbol did.
  uint64_t bits_in_ = 0;
  uint64_t zero_bits_ = 0;
  bool read_past_end_ = false;
};

}  // namespace objectlist
