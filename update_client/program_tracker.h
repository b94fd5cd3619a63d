#pragma once
// Which programs of the product run now, as the main programs announce their starts and ends
// to the update client. The same program started twice is held twice and must end twice.

#include <cstdint>
#include <string>
#include <vector>

namespace update_client {

class TProgramTracker {
 public:
  void Add(const std::string& aExePath);
  // Removes the first entry equal to the path (exact, case-sensitive); nothing when none is.
  void Remove(const std::string& aExePath);
  // Appends every entry, duplicates included, in the order of their starts.
  void GetAllPaths(std::vector<std::string>& aPaths) const;
  // Appends every path once, in the order of its first start.
  void GetDistinctPaths(std::vector<std::string>& aPaths) const;
  int32_t GetCountAll() const { return static_cast<int32_t>(fList.size()); }
  int32_t GetCountDistinct() const;

 private:
  std::vector<std::string> fList;
};

}  // namespace update_client
