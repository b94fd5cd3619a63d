#pragma once
// Finds our version note (report/version_note.h) in an ELF image. Every offset, count and
// length the image states is checked against its size before it is read, so a truncated or
// corrupt file answers "no version" instead of reading past its end.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/version.h"

namespace report {

// Random access to an image whose size is known up front.
class ElfByteSource {
 public:
  virtual ~ElfByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Copies Count bytes from Offset; false, with nothing promised about Buffer, when they do
  // not all lie inside the image or cannot be read.
  virtual bool ReadAt(uint64_t Offset, void* Buffer, size_t Count) = 0;
};

// An image held in memory.
class ElfMemorySource : public ElfByteSource {
 public:
  explicit ElfMemorySource(std::span<const uint8_t> Bytes) : bytes_(Bytes) {}
  uint64_t Size() const override { return bytes_.size(); }
  bool ReadAt(uint64_t Offset, void* Buffer, size_t Count) override;

 private:
  std::span<const uint8_t> bytes_;
};

// True and the four numbers when the image is a 32- or 64-bit ELF file of either byte order
// whose PT_NOTE segments hold our version note.
bool FindVersionNote(ElfByteSource& Image, platform::VersionNumbers& Version);

}  // namespace report
