/*
 * Builds the complete new file under a temporary name and only then renames it over the target.
 * The steps report errno values; the first one is kept, later work is skipped and the temporary
 * file is removed. FileHandle closes the descriptors on the early returns too.
 */
#include "update_installer/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace update_installer {

namespace {

// Closes the descriptor when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { Close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Answers whether the close succeeded: a late write error shows only here.
  bool Close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    // Forgotten before the close, so that the destructor does not close the same number again,
    // which may belong to another file by then.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

int CopyContents(int from, int to) {
  std::vector<char> buffer(64 * 1024);
  for (;;) {
    const ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    ssize_t done = 0;
    while (done < n) {
      // A write may take fewer bytes than asked: of 65536, a first 40000 leaves 25536 for the next
      // round.
      const ssize_t written = ::write(to, buffer.data() + done, static_cast<size_t>(n - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return written < 0 ? errno : EIO;
      done += written;
    }
  }
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/app" gives "/", "/opt/app" gives "/opt".
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void SyncFolder(const std::string& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.get());
}

}  // namespace

int ReplaceFileByCopy(const std::string& aSource, const std::string& aTarget) {
  FileHandle source(::open(aSource.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.Valid()) return errno;
  struct stat source_info {};
  if (::fstat(source.get(), &source_info) != 0) return errno;
  if (!S_ISREG(source_info.st_mode)) return EISDIR;

  struct stat target_info {};
  mode_t mode = source_info.st_mode & 07777;
  if (::stat(aTarget.c_str(), &target_info) == 0) {
    if (!S_ISREG(target_info.st_mode)) return EISDIR;
    mode = target_info.st_mode & 07777;
  }

  // Beside the target, because a rename is atomic only within one file system.
  std::string temp = aTarget + ".new-XXXXXX";
  FileHandle target(::mkstemp(temp.data()));
  if (!target.Valid()) return errno;

  int error = 0;
  // mkstemp creates the file readable and writable by its owner alone.
  if (::fchmod(target.get(), mode) != 0) error = errno;
  if (error == 0) error = CopyContents(source.get(), target.get());
  if (error == 0 && ::fsync(target.get()) != 0) error = errno;
  // Closed before the rename, and even after an error; the first error is the one kept.
  if (!target.Close() && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), aTarget.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  SyncFolder(FolderOf(aTarget));
  return 0;
}

}  // namespace update_installer
