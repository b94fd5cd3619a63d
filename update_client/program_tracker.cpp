/*
 * Keeps one list entry per announced program start and trims it against the running processes. Add
 * and Remove both go through DropGone, which takes a single survey and applies its counts to all
 * held paths; the const queries leave the list as it is.
 */
#include "update_client/program_tracker.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "update_client/program_processes.h"

namespace update_client {

TProgramTracker::TProgramTracker()
    : TProgramTracker([]() -> TRunningProcessCount {
        // Each survey makes one snapshot, shared by all copies of the returned function and freed
        // with the last of them.
        return [running = std::make_shared<const TRunningExecutables>()](
                   const std::string& aExePath) { return running->Count(aExePath); };
      }) {}

TProgramTracker::TProgramTracker(TRunningProcessSurvey aSurvey) : fSurvey(std::move(aSurvey)) {}

void TProgramTracker::Add(const std::string& aExePath) {
  // Trimming comes first because the count of held entries below must not include starts whose
  // processes are gone.
  const int32_t running = DropGone(aExePath);
  const auto held = std::count(fList.begin(), fList.end(), aExePath);
  if (held == 0) {
    // The limit is on distinct paths: with 32 held, a 33rd is ignored while a held one may still
    // gain entries.
    if (static_cast<size_t>(GetCountDistinct()) < kMaxPaths) fList.push_back(aExePath);
  } else if (held < std::max(running, 1)) {
    fList.push_back(aExePath);
  }
}

void TProgramTracker::Remove(const std::string& aExePath) {
  const auto found = std::find(fList.begin(), fList.end(), aExePath);
  if (found != fList.end()) fList.erase(found);
  // Trimming follows the removal: with two entries and one process left, removing leaves one and
  // trimming keeps it. The other order would leave none.
  DropGone({});
}

int32_t TProgramTracker::DropGone(const std::string& aAsked) {
  if (fList.empty()) return 0;  // nothing to look for
  std::vector<std::string> paths;
  GetDistinctPaths(paths);
  const TRunningProcessCount count = fSurvey();
  std::vector<int32_t> running;
  int32_t asked = 0;
  for (const std::string& path : paths) {
    running.push_back(count(path));
    if (path == aAsked) asked = running.back();
  }
  // The first starts of a path are kept, as many as processes of it still run.
  std::vector<std::string> kept;
  for (const std::string& entry : fList) {
    // The counts share their index with paths, and the reference makes each kept entry use one up:
    // for A, B, A with one process each, the second A is dropped.
    int32_t& left = running[std::find(paths.begin(), paths.end(), entry) - paths.begin()];
    if (left > 0) {
      kept.push_back(entry);
      --left;
    }
  }
  fList = std::move(kept);
  return asked;
}

void TProgramTracker::GetAllPaths(std::vector<std::string>& aPaths) const {
  aPaths.insert(aPaths.end(), fList.begin(), fList.end());
}

void TProgramTracker::GetDistinctPaths(std::vector<std::string>& aPaths) const {
  // Duplicates are sought in a local list, so paths the caller already had in aPaths do not
  // suppress any.
  std::vector<std::string> distinct;
  for (const std::string& path : fList) {
    if (std::find(distinct.begin(), distinct.end(), path) == distinct.end())
      distinct.push_back(path);
  }
  aPaths.insert(aPaths.end(), distinct.begin(), distinct.end());
}

void TProgramTracker::GetRunningPaths(std::vector<std::string>& aPaths) const {
  std::vector<std::string> distinct;
  GetDistinctPaths(distinct);
  if (distinct.empty()) return;
  const TRunningProcessCount count = fSurvey();
  std::erase_if(distinct, [&](const std::string& path) { return count(path) == 0; });
  aPaths.insert(aPaths.end(), distinct.begin(), distinct.end());
}

int32_t TProgramTracker::GetCountDistinct() const {
  std::vector<std::string> distinct;
  GetDistinctPaths(distinct);
  return static_cast<int32_t>(distinct.size());
}

}  // namespace update_client
