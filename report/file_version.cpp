#include "report/file_version.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "report/elf_version_note.h"

namespace report {
namespace {

// A regular file read by offset. Anything else (a folder, a pipe, a device) has no version:
// opening without blocking keeps a named pipe from stalling the caller.
class ElfFileSource : public ElfByteSource {
 public:
  explicit ElfFileSource(const std::string& FileName)
      : fd_(::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    struct stat info {};
    if (fd_ >= 0 && ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
      size_ = static_cast<uint64_t>(info.st_size);
      usable_ = true;
    }
  }
  ~ElfFileSource() override {
    if (fd_ >= 0) ::close(fd_);
  }
  ElfFileSource(const ElfFileSource&) = delete;
  ElfFileSource& operator=(const ElfFileSource&) = delete;

  bool Usable() const { return usable_; }
  uint64_t Size() const override { return size_; }

  // Checked against the size seen at open; a file that shrinks meanwhile gives a short read,
  // which fails too.
  bool ReadAt(uint64_t Offset, void* Buffer, size_t Count) override {
    if (!usable_ || Offset > size_ || Count > size_ - Offset) return false;
    auto* out = static_cast<char*>(Buffer);
    while (Count > 0) {
      const ssize_t got = ::pread(fd_, out, Count, static_cast<off_t>(Offset));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      out += got;
      Offset += static_cast<uint64_t>(got);
      Count -= static_cast<size_t>(got);
    }
    return true;
  }

 private:
  int fd_;
  uint64_t size_ = 0;
  bool usable_ = false;
};

}  // namespace

bool GetFileVersionNumbers(const std::string& FileName, uint16_t& Major, uint16_t& Minor,
                           uint16_t& Release, uint16_t& Build) {
  Major = Minor = Release = Build = 0;
  ElfFileSource file(FileName);
  platform::VersionNumbers version{};
  if (!file.Usable() || !FindVersionNote(file, version)) return false;
  Major = version.major;
  Minor = version.minor;
  Release = version.release;
  Build = version.build;
  return true;
}

std::string GetFileVersionText(const std::string& FileName) {
  uint16_t major = 0, minor = 0, release = 0, build = 0;
  if (!GetFileVersionNumbers(FileName, major, minor, release, build)) return {};
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(release) + "." +
         std::to_string(build);
}

}  // namespace report
