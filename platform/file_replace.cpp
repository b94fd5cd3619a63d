#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>
#include <string>
#include <utility>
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

// Where a save of aPath lands: aPath itself, or, for a symbolic link, the file the chain of
// links ends in (which need not exist yet), so that the link stays a link. A loop of links
// gives ELOOP.
int ResolveLinks(const std::string& aPath, std::string& Resolved) {
  Resolved = aPath;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(Resolved.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(Resolved.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<size_t>(length) >= link.size()) return ENAMETOOLONG;  // grew meanwhile
    link.resize(static_cast<size_t>(length));
    Resolved = link.front() == '/' ? link : FolderOf(Resolved) + "/" + link;
  }
  return ELOOP;
}

// A name beside aTarget that nobody can foresee: the target's own, cut so that it stays within
// the longest name a folder entry may have (a target whose own name is near that length can
// still be saved), and a random suffix.
std::string TemporaryNameBeside(const std::string& aTarget) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static constexpr size_t kSuffixLength = 17;  // ".tmp-" and 12 letters
  const size_t name_start = aTarget.rfind('/') + 1;
  const size_t kept = std::min(aTarget.size() - name_start, size_t{NAME_MAX} - kSuffixLength);
  std::random_device entropy;
  std::string name = aTarget.substr(0, name_start + kept) + ".tmp-";
  for (int i = 0; i < 12; ++i) name += kLetters[entropy() % (sizeof kLetters - 1)];
  return name;
}

// Creates a temporary file beside aTarget under a name nobody can foresee, exclusively, so that
// a file or link planted under that name is never written through. Created with 0644 so that
// the umask applies as to any new file. Answers the descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::string& aTarget, std::string& Name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    Name = TemporaryNameBeside(aTarget);
    const int fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Creates a file without a name in aTarget's folder, as CreateTemporaryBeside would: a save
// killed half-way then leaves nothing behind. It can be given a name later only through /proc;
// without it, or where the file system has no such files, answers -1.
int CreateUnnamedBeside(const std::string& aTarget) {
  if (::access("/proc/self/fd", F_OK) != 0) return -1;
  return ::open(FolderOf(aTarget).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

// Gives the unnamed file behind fd a temporary name beside aTarget, once its content is whole.
// Answers 0 or the error number.
int NameUnnamedBeside(int fd, const std::string& aTarget, std::string& Name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryNameBeside(aTarget);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      Name = std::move(name);
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Reads the whole file behind fd from its start.
int ReadAll(int fd, std::string& Content) {
  Content.clear();
  char buffer[64 * 1024];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    Content.append(buffer, static_cast<size_t>(n));
    at += n;
  }
}

int WriteAllAt(int fd, const std::string& Content) {
  size_t done = 0;
  while (done < Content.size()) {
    const ssize_t n =
        ::pwrite(fd, Content.data() + done, Content.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Puts Content into the file behind fd, whatever was there, and checks that it arrived.
int RewriteInPlace(int fd, const std::string& Content) {
  if (int error = WriteAllAt(fd, Content)) return error;
  if (::ftruncate(fd, static_cast<off_t>(Content.size())) != 0) return errno;
  if (::fsync(fd) != 0) return errno;
  std::string written;
  if (int error = ReadAll(fd, written)) return error;
  return written == Content ? 0 : EIO;
}

// A folder where no file may be created (a read-only folder beside a writable file): the file
// itself is rewritten. The whole new content is written and flushed first (into an unnamed
// file in memory), and the old content is kept in memory until the new one has been read back,
// so that a failure half-way puts the old content back.
int ReplaceInPlace(const std::string& aTarget, const std::function<int(int)>& WriteContent) {
  FileHandle fresh(::memfd_create("brimlow-save", MFD_CLOEXEC));
  if (!fresh.Valid()) return errno;
  if (int error = WriteContent(fresh.get())) return error;
  std::string content;
  if (int error = ReadAll(fresh.get(), content)) return error;
  fresh.Close();

  FileHandle target(::open(aTarget.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
  if (!target.Valid()) return errno;
  std::string old_content;
  if (int error = ReadAll(target.get(), old_content)) return error;
  const int error = RewriteInPlace(target.get(), content);
  if (error != 0) RewriteInPlace(target.get(), old_content);
  if (!target.Close() && error == 0) return errno;
  return error;
}

}  // namespace

FileReplaceResult ReplaceFileAtomically(const std::string& aTarget,
                                        const std::function<int(int)>& WriteContent,
                                        std::optional<mode_t> ModeWithoutTarget) {
  std::string path;
  if (int error = ResolveLinks(aTarget, path)) return {error, true};
  struct stat target_info {};
  const bool target_exists = ::stat(path.c_str(), &target_info) == 0;
  std::optional<mode_t> mode = ModeWithoutTarget;
  if (target_exists) {
    if (!S_ISREG(target_info.st_mode)) return {EISDIR, false};
    mode = target_info.st_mode & 07777;
  }

  // The new content goes into a file without a name, which is named and renamed over the target
  // only once it is whole; where the folder or the system cannot make one, into a named one.
  std::string temp;
  int fd = CreateUnnamedBeside(path);
  const bool unnamed = fd >= 0;
  if (!unnamed) fd = CreateTemporaryBeside(path, temp);
  FileHandle target(fd);
  if (!target.Valid()) {
    const int error = errno;
    if (target_exists && (error == EACCES || error == EPERM)) {
      return {ReplaceInPlace(path, WriteContent), false};
    }
    return {error, true};
  }

  int error = 0;
  if (mode && ::fchmod(target.get(), *mode) != 0) error = errno;
  if (error == 0) error = WriteContent(target.get());
  if (error == 0 && ::fsync(target.get()) != 0) error = errno;
  if (error == 0 && unnamed) error = NameUnnamedBeside(target.get(), path, temp);
  if (!target.Close() && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    if (!temp.empty()) ::unlink(temp.c_str());
    return {error, false};
  }
  SyncFolder(FolderOf(path));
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
