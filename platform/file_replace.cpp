#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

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
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void SyncFolder(const std::string& folder) {
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.get());
}

// The temporary file beside aTarget, one name per process, created with 0644 so that the umask
// applies as to any new file; a leftover of an earlier run is overwritten.
std::string TemporaryName(const std::string& aTarget) {
  return aTarget + ".tmp-" + std::to_string(::getpid());
}

}  // namespace

FileReplaceResult ReplaceFileAtomically(const std::string& aTarget,
                                        const std::function<int(int)>& WriteContent,
                                        std::optional<mode_t> ModeWithoutTarget) {
  struct stat target_info {};
  std::optional<mode_t> mode = ModeWithoutTarget;
  if (::stat(aTarget.c_str(), &target_info) == 0) {
    if (!S_ISREG(target_info.st_mode)) return {EISDIR, false};
    mode = target_info.st_mode & 07777;
  }

  const std::string temp = TemporaryName(aTarget);
  FileHandle target(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!target.Valid()) return {errno, true};

  int error = 0;
  if (mode && ::fchmod(target.get(), *mode) != 0) error = errno;
  if (error == 0) error = WriteContent(target.get());
  if (error == 0 && ::fsync(target.get()) != 0) error = errno;
  if (!target.Close() && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), aTarget.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return {error, false};
  }
  SyncFolder(FolderOf(aTarget));
  return {};
}

int ReplaceFileByCopy(const std::string& aSource, const std::string& aTarget) {
  FileHandle source(::open(aSource.c_str(), O_RDONLY | O_CLOEXEC));
  if (!source.Valid()) return errno;
  struct stat source_info {};
  if (::fstat(source.get(), &source_info) != 0) return errno;
  if (!S_ISREG(source_info.st_mode)) return EISDIR;
  return ReplaceFileAtomically(
             aTarget, [&](int fd) { return CopyContents(source.get(), fd); },
             source_info.st_mode & 07777)
      .error;
}

}  // namespace platform
