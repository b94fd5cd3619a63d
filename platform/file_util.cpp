#include "platform/file_util.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/exception.h"
#include "platform/file_replace.h"

namespace platform {
namespace {

// Answers 0 or the error number of the failed write.
int write_all(int fd, const uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The mode bits protect also against root, who may write anything; access(2) adds what
  // this user may not write although others may (another user's file).
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return DirectoryExists(path);
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EFOpenError("Cannot open file \"" + path + "\". " + std::strerror(errno));
  std::vector<uint8_t> bytes;
  // Room for the whole file at once: growing by doubling would touch (and copy into) every
  // smaller buffer on the way, a cost a product file of megabytes pays at every start.
  struct stat status {};
  if (::fstat(fd, &status) == 0 && status.st_size > 0) {
    bytes.reserve(static_cast<size_t>(status.st_size));
  }
  uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = std::strerror(errno);
      ::close(fd);
      throw EFOpenError("Cannot read file \"" + path + "\". " + why);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

void SaveFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  const FileReplaceResult result = ReplaceFileAtomically(
      path, [&](int fd) { return write_all(fd, bytes.data(), bytes.size()); });
  if (result.error == 0) return;
  const std::string why = std::strerror(result.error);
  if (result.creating) throw EFCreateError("Cannot create file \"" + path + "\". " + why);
  throw EFCreateError("Cannot write file \"" + path + "\". " + why);
}

void SaveFileAtomically(const std::string& path, const std::string& text) {
  SaveFileAtomically(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace platform
