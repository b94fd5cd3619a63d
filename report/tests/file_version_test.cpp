/*
 * Tests the reading of a program's version from its ELF note along two paths: the search itself
 * over images in memory, and the public functions over files on disk. ElfImage builds small images
 * whose field offsets are known, so a case can change a single field or cut the image at any
 * length. In memory a missing version is nullopt; on disk it is an empty text and four zeros. The
 * disk tests also need two built programs, named by macros, one with the note and one without.
 */
#include "report/file_version.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/tests/test_support.h"
#include "platform/version.h"
#include "report/elf_version_note.h"

namespace report {
namespace {

using Bytes = std::vector<uint8_t>;

std::string VersionText(const platform::VersionNumbers& v) {
  return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.release) +
         "." + std::to_string(v.build);
}

std::optional<std::string> FindInMemory(const Bytes& Image) {
  ElfMemorySource source(Image);
  platform::VersionNumbers version{};
  if (!FindVersionNote(source, version)) return std::nullopt;
  return VersionText(version);
}

// A file that cannot be opened gives an empty vector and no error, so a caller has to check the
// size itself.
Bytes ReadFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& Path, const Bytes& Content) {
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete before the test reads it. An existing file is replaced.
  std::ofstream(Path, std::ios::binary)
      .write(reinterpret_cast<const char*>(Content.data()),
             static_cast<std::streamsize>(Content.size()));
}

// ---- A small ELF image built by hand: header, a PT_LOAD and a PT_NOTE program header, then
// the note segment. Offsets of its fields are known, so a case can corrupt any of them. ----

struct ElfImage {
  // The tests initialise these three by position, as in {true, false, 4}, so their order must
  // stay.
  bool is64 = true;
  bool big_endian = false;
  // Used twice: as the padding of the notes and as the alignment stated in the program header, so
  // the two agree.
  uint64_t note_align = 4;

  size_t header_size() const { return is64 ? 64 : 52; }
  size_t ph_size() const { return is64 ? 56 : 32; }
  size_t phoff() const { return header_size(); }
  size_t note_ph() const { return phoff() + ph_size(); }  // the second program header
  // The segment follows both program headers: at 64 + 2 * 56 = 176 in a 64-bit image and at 52 + 2
  // * 32 = 116 in a 32-bit one.
  size_t segment_at() const { return phoff() + 2 * ph_size(); }

  // Writes the low Size bytes of Value in the image's byte order, growing Out with zeros where
  // needed. The value 0x0102 in 2 bytes becomes 02 01 little-endian and 01 02 big-endian. Size may
  // be at most 8, the width of Value.
  void Put(Bytes& Out, size_t At, uint64_t Value, size_t Size) const {
    if (Out.size() < At + Size) Out.resize(At + Size);
    for (size_t i = 0; i < Size; ++i) {
      const size_t shift = 8 * (big_endian ? Size - 1 - i : i);
      Out[At + i] = static_cast<uint8_t>(Value >> shift);
    }
  }
  size_t word() const { return is64 ? 8 : 4; }

  // One note: namesz, descsz, type, the name and the description, each padded.
  Bytes Note(const Bytes& Name, uint32_t Type, const Bytes& Desc) const {
    // The size fields hold the lengths before padding. A name of 8 bytes ends at 12 + 8 = 20: with
    // alignment 4 the description starts right there, with alignment 8 only at 24.
    Bytes note;
    Put(note, 0, Name.size(), 4);
    Put(note, 4, Desc.size(), 4);
    Put(note, 8, Type, 4);
    note.insert(note.end(), Name.begin(), Name.end());
    while (note.size() % note_align) note.push_back(0);
    note.insert(note.end(), Desc.begin(), Desc.end());
    while (note.size() % note_align) note.push_back(0);
    return note;
  }
  Bytes VersionNote(uint16_t A, uint16_t B, uint16_t C, uint16_t D) const {
    Bytes desc;
    Put(desc, 0, A, 2);
    Put(desc, 2, B, 2);
    Put(desc, 4, C, 2);
    Put(desc, 6, D, 2);
    // The terminating NUL belongs to the owner name and counts in its size, 8 bytes in all.
    return Note({'B', 'r', 'i', 'm', 'l', 'o', 'w', 0}, 1, desc);
  }
  // A neighbour the search must step over; with alignment 4 it takes 12 + 4 + 20 = 36 bytes.
  Bytes GnuBuildId() const { return Note({'G', 'N', 'U', 0}, 3, Bytes(20, 0xAB)); }

  Bytes Build(const Bytes& Segment) const {
    // Everything starts as zero, so header fields not set below read as 0.
    Bytes out(segment_at(), 0);
    const uint8_t ident[] = {
        0x7F, 'E', 'L', 'F', uint8_t(is64 ? 2 : 1), uint8_t(big_endian ? 2 : 1), 1};
    std::memcpy(out.data(), ident, sizeof ident);
    Put(out, 16, 3, 2);  // ET_DYN
    // The three fields are the offset, entry size and count of the program headers, which lie at
    // different places in the two ELF classes.
    if (is64) {
      Put(out, 32, phoff(), 8);
      Put(out, 54, ph_size(), 2);
      Put(out, 56, 2, 2);
    } else {
      Put(out, 28, phoff(), 4);
      Put(out, 42, ph_size(), 2);
      Put(out, 44, 2, 2);
    }
    Put(out, phoff(), 1, 4);  // PT_LOAD, not looked into
    // Type 4 is PT_NOTE. The next lines set the segment's file offset, file size and alignment,
    // again at the places of the image's class.
    Put(out, note_ph(), 4, 4);
    Put(out, note_ph() + (is64 ? 8 : 4), segment_at(), word());
    Put(out, note_ph() + (is64 ? 32 : 16), Segment.size(), word());
    Put(out, note_ph() + (is64 ? 48 : 28), note_align, word());
    out.insert(out.end(), Segment.begin(), Segment.end());
    return out;
  }
};

Bytes Concat(std::initializer_list<Bytes> Parts) {
  Bytes all;
  for (const Bytes& part : Parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(FileVersionTest, FindsTheNoteInEveryClassAndByteOrderBesideOtherNotes) {
  struct Case {
    const char* what;
    ElfImage image;
    bool build_id_first;
  };
  // The cases with a build id make the search step to a second note; the others have ours at the
  // very start of the segment. With alignment 8, a reader that padded to 4 would look for the
  // description too early.
  const Case cases[] = {
      {"64-bit little-endian", {true, false, 4}, false},
      {"64-bit little-endian after a build id", {true, false, 4}, true},
      {"64-bit big-endian", {true, true, 4}, true},
      {"32-bit little-endian", {false, false, 4}, true},
      {"32-bit big-endian", {false, true, 4}, false},
      {"8-aligned note segment", {true, false, 8}, true},
  };
  for (const Case& c : cases) {
    const Bytes segment = Concat(
        {c.build_id_first ? c.image.GnuBuildId() : Bytes(), c.image.VersionNote(1, 2, 0, 15)});
    EXPECT_EQ(FindInMemory(c.image.Build(segment)), "1.2.0.15") << c.what;
  }
}

TEST(FileVersionTest, OnlyOurOwnerTypeAndSizeCount) {
  const ElfImage image;
  Bytes desc(8, 0);
  desc[0] = 7;
  // The owner without its NUL is the finest case: the padding adds a zero byte there, so the image
  // differs from a matching one only in the name size, 7 instead of 8.
  const std::pair<const char*, Bytes> cases[] = {
      {"another owner", image.Note({'B', 'r', 'i', 'm', 'l', 'o', 'x', 0}, 1, desc)},
      {"owner without its NUL", image.Note({'B', 'r', 'i', 'm', 'l', 'o', 'w'}, 1, desc)},
      {"another type", image.Note({'B', 'r', 'i', 'm', 'l', 'o', 'w', 0}, 2, desc)},
      {"a short description", image.Note({'B', 'r', 'i', 'm', 'l', 'o', 'w', 0}, 1, Bytes(6, 1))},
      {"a long description", image.Note({'B', 'r', 'i', 'm', 'l', 'o', 'w', 0}, 1, Bytes(12, 1))},
      {"only a build id", image.GnuBuildId()},
      {"no notes at all", Bytes()},
  };
  for (const auto& [what, segment] : cases)
    EXPECT_EQ(FindInMemory(image.Build(segment)), std::nullopt) << what;
}

TEST(FileVersionTest, ACorruptImageHasNoVersion) {
  const ElfImage image;
  const Bytes good = image.Build(Concat({image.GnuBuildId(), image.VersionNote(3, 4, 5, 6)}));
  // The unpatched image has to work first; otherwise every case below would pass for the wrong
  // reason.
  ASSERT_EQ(FindInMemory(good), "3.4.5.6");
  const size_t ph = image.note_ph();
  const size_t segment = image.segment_at();
  // Here 176 + 36 = 212; our note takes 28 bytes more, so the whole image has 240.
  const size_t ours = segment + image.GnuBuildId().size();  // our note's header
  using Patch = std::function<void(Bytes&)>;
  const auto put = [&image](size_t at, uint64_t value, size_t size) {
    // The patch outlives this call, so the three arguments are captured by copy; image is held by
    // reference and must live as long as the patches.
    return Patch([=, &image](Bytes& b) { image.Put(b, at, value, size); });
  };
  // Offsets near 2^64 wrap round when a length is added, which catches a bounds check that adds
  // before it compares. The cuts stop one byte short: 36 + 11 lacks the last byte of our 12-byte
  // note header, and 36 + 12 + 8 + 7 = 63 the last of the 64 segment bytes. A build id description
  // of 24 instead of 20 puts the next header 4 bytes into our note.
  const std::pair<const char*, Patch> cases[] = {
      {"no ELF magic", put(1, 'X', 1)},
      {"class 0", put(4, 0, 1)},
      {"class 3", put(4, 3, 1)},
      {"byte order 0", put(5, 0, 1)},
      {"byte order 3", put(5, 3, 1)},
      {"program headers past the end", put(32, good.size(), 8)},
      {"program header offset near 2^64", put(32, ~uint64_t{0} - 8, 8)},
      {"program header entries too small", put(54, 16, 2)},
      {"program header entries of size 0", put(54, 0, 2)},
      {"more program headers than the file holds", put(56, 0xFFFF, 2)},
      {"huge program header entries", put(54, 0xFFFF, 2)},
      {"note segment past the end", put(ph + 8, good.size() + 1, 8)},
      {"note segment offset near 2^64", put(ph + 8, ~uint64_t{0} - 4, 8)},
      {"note segment longer than the file", put(ph + 32, good.size() - segment + 1, 8)},
      {"note segment of 2^63 bytes", put(ph + 32, uint64_t{1} << 63, 8)},
      {"note segment cut before our note", put(ph + 32, ours - segment, 8)},
      {"note segment cut inside our header", put(ph + 32, ours - segment + 11, 8)},
      {"note segment cut inside our description", put(ph + 32, ours - segment + 12 + 8 + 7, 8)},
      {"a name size of 2^32 - 1 before ours", put(segment, 0xFFFFFFFF, 4)},
      {"a description size of 2^32 - 1 before ours", put(segment + 4, 0xFFFFFFFF, 4)},
      {"a description size that skips ours", put(segment + 4, 24, 4)},
      {"our name size past the segment", put(ours, 0xFFFFFFF0, 4)},
      {"our description size past the segment", put(ours + 4, 0xFFFFFFF0, 4)},
  };
  for (const auto& [what, patch] : cases) {
    // Each patch works on a fresh copy, so the cases do not add up.
    Bytes bad = good;
    patch(bad);
    EXPECT_EQ(FindInMemory(bad), std::nullopt) << what;
  }
}

// A prefix of an image that ends before the end of our note has no version; any longer one
// has. Run over every prefix, so no read past the end goes unnoticed by the sanitizers.
void ExpectEveryPrefixEndingBeforeTheNoteFails(const Bytes& Image, const std::string& Version) {
  // The shortest prefix with a version. From there on each longer prefix must give the same
  // version, so a result that came and went with the length would fail.
  std::optional<size_t> first_found;
  for (size_t length = 0; length <= Image.size(); ++length) {
    // A copy of exactly that length, so the sanitizer sees any byte read past it.
    const Bytes prefix(Image.begin(), Image.begin() + static_cast<ptrdiff_t>(length));
    const std::optional<std::string> found = FindInMemory(prefix);
    if (found && !first_found) first_found = length;
    if (first_found) {
      ASSERT_EQ(found, Version) << "prefix of " << length << " bytes";
    }
  }
  ASSERT_TRUE(first_found.has_value());
  // A 64-bit ELF header alone has 64 bytes, so a version found within that length could not come
  // from a note.
  EXPECT_GT(*first_found, size_t{64});
}

TEST(FileVersionTest, EveryTruncationOfAHandBuiltImageFailsCleanly) {
  // Both the class and the byte order differ between the two images, which are 240 and 180 bytes
  // long.
  for (const ElfImage image : {ElfImage{true, false, 4}, ElfImage{false, true, 4}}) {
    const Bytes full = image.Build(Concat({image.GnuBuildId(), image.VersionNote(9, 8, 7, 6)}));
    ExpectEveryPrefixEndingBeforeTheNoteFails(full, "9.8.7.6");
    // The image ends exactly after our note: the shortest that still works.
    EXPECT_EQ(FindInMemory(Bytes(full.begin(), full.end() - 1)), std::nullopt);
  }
}

// ---- Our built programs and files on disk ----

class FileVersionOnDiskTest : public testing::Test {
 protected:
  std::string Path(const std::string& Name) const { return (folder_.path() / Name).string(); }
  // The fixture is created anew for each test, so tests can reuse names such as "cut".
  platform_test::TempFolder folder_;
};

TEST_F(FileVersionOnDiskTest, OurBuiltProgramsCarryTheBuildVersion) {
  const std::string expected(platform::kVersionText);
  EXPECT_EQ(GetFileVersionText(REPORT_TEST_WITH_VERSION), expected);
  EXPECT_EQ(GetFileVersionText("/proc/self/exe"), expected) << "the running test program";
  // Starting from 9 shows whether the call really writes all four numbers.
  uint16_t major = 9, minor = 9, release = 9, build = 9;
  ASSERT_TRUE(GetFileVersionNumbers(REPORT_TEST_WITH_VERSION, major, minor, release, build));
  EXPECT_EQ(major, platform::kVersion.major);
  EXPECT_EQ(minor, platform::kVersion.minor);
  EXPECT_EQ(release, platform::kVersion.release);
  EXPECT_EQ(build, platform::kVersion.build);
  // Copied elsewhere (as an installation does) it keeps its version.
  std::filesystem::copy_file(REPORT_TEST_WITH_VERSION, Path("copy"));
  EXPECT_EQ(GetFileVersionText(Path("copy")), expected);
}

TEST_F(FileVersionOnDiskTest, VersionNumbersGiveTheDottedText) {
  const ElfImage image;
  // All zeros must still print as a version and not as the empty text of a failure; 65535 is the
  // largest value of each 16-bit number.
  const std::pair<platform::VersionNumbers, const char*> cases[] = {
      {{1, 2, 0, 15}, "1.2.0.15"},
      {{0, 0, 0, 0}, "0.0.0.0"},
      {{65535, 65535, 65535, 65535}, "65535.65535.65535.65535"},
  };
  for (const auto& [v, text] : cases) {
    WriteFile(Path("program"),
              image.Build(image.VersionNote(v.major, v.minor, v.release, v.build)));
    EXPECT_EQ(GetFileVersionText(Path("program")), text);
  }
}

TEST_F(FileVersionOnDiskTest, FilesWithoutOurNoteHaveNoVersion) {
  WriteFile(Path("empty"), {});
  WriteFile(Path("text"), {'h', 'e', 'l', 'l', 'o', '\n'});
  WriteFile(Path("magic only"), {0x7F, 'E', 'L', 'F'});
  std::filesystem::create_directory(Path("folder"));
  ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);  // must not wait for a writer
  // Each entry fails in its own way: a real program without the note, a path that does not exist,
  // files too short or not ELF, a folder, a pipe and an empty name.
  const std::string cases[] = {
      REPORT_TEST_WITHOUT_VERSION, Path("missing"), Path("empty"), Path("text"),
      Path("magic only"),          Path("folder"),  Path("pipe"),  ""};
  for (const std::string& file : cases) {
    EXPECT_EQ(GetFileVersionText(file), "") << file;
    uint16_t major = 9, minor = 9, release = 9, build = 9;
    EXPECT_FALSE(GetFileVersionNumbers(file, major, minor, release, build)) << file;
    // The numbers are unsigned and added as int, so a sum of 0 proves that each of them is 0.
    EXPECT_EQ(major + minor + release + build, 0) << file;
  }
}

TEST_F(FileVersionOnDiskTest, EveryTruncationOfABuiltProgramFailsCleanly) {
  const Bytes program = ReadFile(REPORT_TEST_WITH_VERSION);
  ASSERT_GT(program.size(), 64u);
  // The notes lie near the start; the prefixes up to a few pages cover them.
  const Bytes head(program.begin(), program.begin() + static_cast<ptrdiff_t>(
                                                          std::min<size_t>(program.size(), 8192)));
  ExpectEveryPrefixEndingBeforeTheNoteFails(head, std::string(platform::kVersionText));

  // The same through files on disk, cut inside the header, the program headers and the notes.
  size_t shortest = 0;
  // Stops at the first prefix that has a version, so shortest - 1 is the longest failing length.
  // The file reader must put the boundary at the same byte as the memory reader.
  while (!FindInMemory(Bytes(program.begin(), program.begin() + static_cast<ptrdiff_t>(shortest))))
    ++shortest;
  // The lengths 63 and 64 lie on either side of a complete 64-bit ELF header.
  for (const size_t length :
       {size_t{0}, size_t{10}, size_t{63}, size_t{64}, size_t{100}, shortest - 1}) {
    WriteFile(Path("cut"),
              Bytes(program.begin(), program.begin() + static_cast<ptrdiff_t>(length)));
    EXPECT_EQ(GetFileVersionText(Path("cut")), "") << length << " bytes";
  }
  // One byte more than the last failing cut, written over the same file, is enough for the
  // version.
  WriteFile(Path("cut"),
            Bytes(program.begin(), program.begin() + static_cast<ptrdiff_t>(shortest)));
  EXPECT_EQ(GetFileVersionText(Path("cut")), platform::kVersionText);
}

}  // namespace
}  // namespace report
