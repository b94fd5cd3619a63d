#include "report/elf_version_note.h"

#include <array>
#include <cstring>
#include <vector>

#include "report/version_note.h"

namespace report {
namespace {

constexpr uint32_t kPtNote = 4;
// Our note segments hold a few small notes; a larger one is not ours and is not loaded, so a
// corrupt size never turns into a huge allocation.
constexpr uint64_t kMaxNoteSegmentSize = 64 * 1024;
constexpr size_t kNoteHeaderSize = 12;

// Fixed-size fields of the file's byte order, read from a buffer the caller has sized.
class FieldDecoder {
 public:
  explicit FieldDecoder(bool BigEndian) : big_endian_(BigEndian) {}

  uint64_t Unsigned(const uint8_t* Field, size_t Size) const {
    uint64_t value = 0;
    for (size_t i = 0; i < Size; ++i) {
      const size_t byte = big_endian_ ? i : Size - 1 - i;
      value = (value << 8) | Field[byte];
    }
    return value;
  }
  uint16_t U16(const uint8_t* Field) const { return static_cast<uint16_t>(Unsigned(Field, 2)); }
  uint32_t U32(const uint8_t* Field) const { return static_cast<uint32_t>(Unsigned(Field, 4)); }
  uint64_t U64(const uint8_t* Field) const { return Unsigned(Field, 8); }

 private:
  bool big_endian_;
};

// Where the class puts the fields this reader needs.
struct ElfLayout {
  size_t header_size;
  size_t phoff_at, phoff_size, phentsize_at, phnum_at;
  size_t ph_size;  // the smallest program header that holds the fields below
  size_t p_offset_at, p_filesz_at, p_align_at, p_word_size;
};

constexpr ElfLayout kElf32{52, 28, 4, 42, 44, 32, 4, 16, 28, 4};
constexpr ElfLayout kElf64{64, 32, 8, 54, 56, 56, 8, 32, 48, 8};

uint64_t AlignUp(uint64_t Value, uint64_t Alignment) {
  return (Value + Alignment - 1) / Alignment * Alignment;
}

bool IsOurVersionNote(std::span<const uint8_t> Name, uint32_t Type, uint32_t DescSize) {
  return Type == kVersionNoteType && DescSize == kVersionNoteDescSize &&
         Name.size() == kVersionNoteOwnerSize &&
         std::memcmp(Name.data(), kVersionNoteOwner, kVersionNoteOwnerSize) == 0;
}

// Walks the notes of one segment. Name and description start at offsets aligned to the
// segment's note alignment (4, or 8 for 8-aligned note segments).
bool ScanNotes(std::span<const uint8_t> Segment, uint64_t Alignment, const FieldDecoder& Fields,
               platform::VersionNumbers& Version) {
  uint64_t pos = 0;
  while (Segment.size() - pos >= kNoteHeaderSize) {
    const uint8_t* header = Segment.data() + pos;
    const uint32_t name_size = Fields.U32(header);
    const uint32_t desc_size = Fields.U32(header + 4);
    const uint32_t type = Fields.U32(header + 8);
    const uint64_t name_at = pos + kNoteHeaderSize;
    // 64-bit sums of 32-bit sizes on a segment of at most 64 KiB cannot wrap.
    if (name_size > Segment.size() - name_at) return false;
    const uint64_t desc_at = AlignUp(name_at + name_size, Alignment);
    if (desc_at > Segment.size() || desc_size > Segment.size() - desc_at) return false;
    if (IsOurVersionNote(Segment.subspan(name_at, name_size), type, desc_size)) {
      const uint8_t* desc = Segment.data() + desc_at;
      Version = {Fields.U16(desc), Fields.U16(desc + 2), Fields.U16(desc + 4),
                 Fields.U16(desc + 6)};
      return true;
    }
    pos = AlignUp(desc_at + desc_size, Alignment);
    if (pos > Segment.size()) return false;
  }
  return false;
}

}  // namespace

bool ElfMemorySource::ReadAt(uint64_t Offset, void* Buffer, size_t Count) {
  if (Offset > bytes_.size() || Count > bytes_.size() - Offset) return false;
  if (Count > 0) std::memcpy(Buffer, bytes_.data() + Offset, Count);
  return true;
}

bool FindVersionNote(ElfByteSource& Image, platform::VersionNumbers& Version) {
  std::array<uint8_t, 64> header{};
  if (!Image.ReadAt(0, header.data(), 16)) return false;
  if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return false;
  const uint8_t elf_class = header[4];
  const uint8_t byte_order = header[5];
  if ((elf_class != 1 && elf_class != 2) || (byte_order != 1 && byte_order != 2)) return false;
  const ElfLayout& layout = elf_class == 2 ? kElf64 : kElf32;
  const FieldDecoder fields(byte_order == 2);
  if (!Image.ReadAt(0, header.data(), layout.header_size)) return false;

  const uint64_t phoff = fields.Unsigned(header.data() + layout.phoff_at, layout.phoff_size);
  const uint16_t phentsize = fields.U16(header.data() + layout.phentsize_at);
  const uint16_t phnum = fields.U16(header.data() + layout.phnum_at);
  // The whole table must lie in the image, even where a note segment comes first: a header
  // that claims more is corrupt.
  if (phentsize < layout.ph_size || phoff > Image.Size() ||
      uint64_t{phnum} * phentsize > Image.Size() - phoff)
    return false;

  std::array<uint8_t, 56> ph{};
  std::vector<uint8_t> segment;
  for (uint32_t i = 0; i < phnum; ++i) {
    if (!Image.ReadAt(phoff + uint64_t{i} * phentsize, ph.data(), layout.ph_size)) return false;
    if (fields.U32(ph.data()) != kPtNote) continue;
    const uint64_t offset = fields.Unsigned(ph.data() + layout.p_offset_at, layout.p_word_size);
    const uint64_t size = fields.Unsigned(ph.data() + layout.p_filesz_at, layout.p_word_size);
    const uint64_t align = fields.Unsigned(ph.data() + layout.p_align_at, layout.p_word_size);
    if (size > kMaxNoteSegmentSize) continue;
    segment.resize(size);
    if (!Image.ReadAt(offset, segment.data(), segment.size())) continue;
    if (ScanNotes(segment, align == 8 ? 8 : 4, fields, Version)) return true;
  }
  return false;
}

}  // namespace report
