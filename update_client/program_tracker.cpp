#include "update_client/program_tracker.h"

#include <algorithm>

namespace update_client {

void TProgramTracker::Add(const std::string& aExePath) {
  fList.push_back(aExePath);
}

void TProgramTracker::Remove(const std::string& aExePath) {
  const auto found = std::find(fList.begin(), fList.end(), aExePath);
  if (found != fList.end()) fList.erase(found);
}

void TProgramTracker::GetAllPaths(std::vector<std::string>& aPaths) const {
  aPaths.insert(aPaths.end(), fList.begin(), fList.end());
}

void TProgramTracker::GetDistinctPaths(std::vector<std::string>& aPaths) const {
  std::vector<std::string> distinct;
  for (const std::string& path : fList) {
    if (std::find(distinct.begin(), distinct.end(), path) == distinct.end())
      distinct.push_back(path);
  }
  aPaths.insert(aPaths.end(), distinct.begin(), distinct.end());
}

int32_t TProgramTracker::GetCountDistinct() const {
  std::vector<std::string> distinct;
  GetDistinctPaths(distinct);
  return static_cast<int32_t>(distinct.size());
}

}  // namespace update_client
