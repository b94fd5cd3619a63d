// Scratch files of the fuzz targets that hand their input to the program as a file. They lie in
// memory (/dev/shm) where the machine has it: on a disk's file system a file rewritten in place
// is flushed when it closes and a safe save waits for the disk, milliseconds for every input.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace platform::fuzz {

// Every scratch path of this process.
inline std::vector<std::filesystem::path>& ScratchPaths() {
  static std::vector<std::filesystem::path> paths;
  return paths;
}

inline void RemoveScratchPaths() {
  std::error_code error;
  for (const auto& path : ScratchPaths()) std::filesystem::remove_all(path, error);
}

// The scratch path NAME of this process (a file or a folder), removed when the process ends.
inline std::filesystem::path ScratchPath(const std::string& name) {
  static const std::filesystem::path folder = [] {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return std::filesystem::path("/dev/shm");
    return std::filesystem::temp_directory_path();
  }();
  std::vector<std::filesystem::path>& paths = ScratchPaths();
  // Registered after the list is made, so it runs before the list goes.
  static const int removal = std::atexit(&RemoveScratchPaths);
  (void)removal;
  paths.push_back(folder / ("brimlow-" + name + "-" + std::to_string(::getpid())));
  return paths.back();
}

// Writes the bytes as the whole file; false when it cannot. The old file is removed first, as a
// file cut to nothing and written again is flushed at once by some file systems.
inline bool WriteScratchFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::error_code error;
  std::filesystem::remove(path, error);
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  const bool whole = std::fwrite(data, 1, size, out) == size;
  return std::fclose(out) == 0 && whole;
}

}  // namespace platform::fuzz
