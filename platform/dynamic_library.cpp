#include "platform/dynamic_library.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform {

namespace {

std::string LoaderError(const std::string& fallback) {
  const char* text = dlerror();
  return text != nullptr ? text : fallback;
}

// Whether Size bytes from Offset lie within a file of FileSize bytes.
bool Within(uint64_t Offset, uint64_t Size, uint64_t FileSize) {
  return Offset <= FileSize && Size <= FileSize - Offset;
}

// The loader maps a library's parts where its headers place them; in a file cut short (an
// interrupted copy or download) some of those pages lie past its end, and the first touch of
// one kills the process inside the loader (SIGBUS) instead of failing the load. So the headers
// are held against the file's size first. Empty when the file is whole, or not a 64-bit
// library at all: the loader then says why it refuses it.
std::string CutShortError(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string error;
  struct stat st {};
  Elf64_Ehdr header{};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      ::pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64) {
    const auto size = static_cast<uint64_t>(st.st_size);
    const std::string cut = path + ": the file is cut short (" + std::to_string(size) +
                            " bytes): it is damaged or was not copied completely";
    const uint64_t headers = uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
    std::vector<Elf64_Phdr> segments(header.e_phnum);
    if (header.e_phentsize != sizeof(Elf64_Phdr) || !Within(header.e_phoff, headers, size) ||
        ::pread(fd, segments.data(), headers, static_cast<off_t>(header.e_phoff)) !=
            static_cast<ssize_t>(headers)) {
      error = cut;
    } else {
      for (const Elf64_Phdr& segment : segments) {
        if (!Within(segment.p_offset, segment.p_filesz, size)) error = cut;
      }
      const uint64_t sections = uint64_t{header.e_shnum} * header.e_shentsize;
      if (header.e_shoff != 0 && !Within(header.e_shoff, sections, size)) error = cut;
    }
  }
  ::close(fd);
  return error;
}

}  // namespace

DynamicLibrary::~DynamicLibrary() {
  Free();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    Free();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool DynamicLibrary::Load(const std::string& path) {
  Free();
  error_.clear();
  // A bare name is searched for by the loader; only a path names the file to check.
  if (path.find('/') != std::string::npos) {
    error_ = CutShortError(path);
    if (!error_.empty()) return false;
  }
  dlerror();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = LoaderError(path + ": cannot be loaded");
    return false;
  }
  return true;
}

void DynamicLibrary::Free() {
  if (handle_ != nullptr) dlclose(std::exchange(handle_, nullptr));
}

void* DynamicLibrary::Symbol(const std::string& name) {
  error_.clear();
  if (handle_ == nullptr) {
    error_ = name + ": no library is loaded";
    return nullptr;
  }
  // A symbol may legitimately be null, so only the loader's error text tells failure apart.
  dlerror();
  void* address = dlsym(handle_, name.c_str());
  if (const char* text = dlerror(); text != nullptr) {
    error_ = text;
    return nullptr;
  }
  if (address == nullptr) error_ = name + ": symbol has no address";
  return address;
}

}  // namespace platform
