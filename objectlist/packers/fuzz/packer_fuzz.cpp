// Feeds arbitrary bytes to the unpacker as a container and to the block decoder as a block,
// and checks that packing the same bytes with either coder unpacks to them again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "objectlist/packers/lzrw1kh.h"
#include "objectlist/packers/packed_stream.h"
#include "platform/stream.h"

namespace {

using objectlist::TCompressMode;
using objectlist::Tlzrw1;

std::vector<uint8_t> Run(const std::vector<uint8_t>& input, bool pack, TCompressMode mode) {
  platform::TMemoryStream in(input);
  platform::TMemoryStream out;
  Tlzrw1 packer;
  packer.SetCompressMode(mode);
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  const int32_t written = pack ? packer.Compress() : packer.Decompress();
  if (written != out.GetSize()) std::abort();
  return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> input(data, data + size);

  try {
    const std::vector<uint8_t> out = Run(input, false, TCompressMode::Good);
    // A container that unpacks has exactly the stored size.
    if (size < 8 || out.size() != (data[4] | data[5] << 8 | data[6] << 16 |
                                   static_cast<uint32_t>(data[7]) << 24)) {
      std::abort();
    }
  } catch (const objectlist::ELzrw1Exception&) {
  }

  if (size <= static_cast<size_t>(objectlist::kMaxBlockSize)) {
    // Kept between inputs: the decoder reads only the block's bytes and writes before it reads
    // its output, and fresh zeroed buffers would cost more than decoding a small block.
    static const auto src = std::make_unique<objectlist::BufferArray>();
    static const auto dst = std::make_unique<objectlist::BufferArray>();
    std::copy(input.begin(), input.end(), src->begin());
    try {
      objectlist::TLZR().Decompression(*src, *dst, static_cast<uint32_t>(size));
    } catch (const objectlist::ELzrw1KHCompressor&) {
    }
  }

  for (const TCompressMode mode : {TCompressMode::Fast, TCompressMode::Good}) {
    if (Run(Run(input, true, mode), false, mode) != input) std::abort();
  }
  return 0;
}
