#pragma once
// Whole-file helpers shared by every reader and writer of stored files.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// True only when the file exists and nobody may write it (by its mode bits, which root, who
// may write anything, respects too), or this user may not.
bool IsReadOnlyFile(const std::string& path);

// Creates the folder and every missing parent; answers false when that fails.
bool ForceDirectories(const std::string& path);

// Reads a whole file; EFOpenError names the file when it cannot be opened or read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

// Replaces the file atomically (platform/file_replace.h): a failure leaves the old file whole,
// and a replaced file keeps its permissions. EFCreateError names the file when that fails.
void SaveFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);
void SaveFileAtomically(const std::string& path, const std::string& text);

}  // namespace platform
