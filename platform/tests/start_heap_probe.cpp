// Prepares its heap as the program does at its start, then tells whether a large block it
// allocates afterwards lies in memory advised for huge pages. Built without the sanitizers,
// whose allocator takes the C library's place. Exit code: 0 yes, 1 no, 2 not prepared, 3 the
// first block after the preparation lies below the advised memory.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/start_heap.h"

namespace {

// The flags of the mapping holding Address, from the system's description of our memory.
std::string MappingFlags(std::uintptr_t Address) {
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> from >> dash >> to && dash == '-') {
      inside = from <= Address && Address < to;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return line + " ";
    }
  }
  return {};
}

}  // namespace

int main() {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  if (!platform::PrepareStartHeap(8 * kMegabyte)) return 2;
  // The next block carved from the heap's top, above the small blocks' bins: it lies in the
  // advised memory too, not in the stretch below the first huge page.
  constexpr std::size_t kFirstBlock = 128 * 1024 - 64;
  auto* first = static_cast<char*>(std::malloc(kFirstBlock));
  if (first == nullptr) return 1;
  std::memset(first, 0, kFirstBlock);
  const bool first_advised =
      MappingFlags(reinterpret_cast<std::uintptr_t>(first)).find(" hg ") != std::string::npos;
  // A window's pixels: 1024 × 791 × 4 bytes.
  constexpr std::size_t kPixels = 1024 * 791 * 4;
  auto* pixels = static_cast<char*>(std::malloc(kPixels));
  if (pixels == nullptr) return 1;
  std::memset(pixels, 0, kPixels);
  const std::string flags = MappingFlags(reinterpret_cast<std::uintptr_t>(pixels) + kPixels - 1);
  std::free(pixels);
  std::free(first);
  if (!first_advised) return 3;
  return flags.find(" hg ") != std::string::npos ? 0 : 1;
}
