#pragma once
// Folders that refuse new files and file systems that fill up, for tests of what a save does
// then; every change is undone when the helper goes out of scope.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace platform_test {

// Keeps anyone from creating, renaming or removing files in a folder while the files in it stay
// writable. Root passes the mode bits, so for root the folder is made immutable instead; where
// neither works, Active() is false and Why() says why.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    if (::geteuid() != 0) {
      active_ = ::chmod(path_.c_str(), 0555) == 0;
      if (!active_) why_ = "chmod failed";
      return;
    }
    fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      active_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!active_) why_ = "running as root and the file system refuses the immutable flag";
  }
  ~ReadOnlyFolder() {
    if (fd_ >= 0) {
      int flags = 0;
      if (active_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_IMMUTABLE_FL;
        ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
      }
      ::close(fd_);
    } else if (active_) {
      ::chmod(path_.c_str(), 0755);
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Active() const { return active_; }
  const std::string& Why() const { return why_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool active_ = false;
  std::string why_;
};

// A small file system of its own (tmpfs of the given size) mounted on a folder, to fill it up.
// Only root may mount: otherwise Active() is false.
class SmallFileSystem {
 public:
  SmallFileSystem(std::string path, size_t bytes) : path_(std::move(path)) {
    const std::string options = "size=" + std::to_string(bytes);
    active_ = ::geteuid() == 0 &&
              ::mount("brimlow-test", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (active_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool Active() const { return active_; }

 private:
  std::string path_;
  bool active_ = false;
};

}  // namespace platform_test
