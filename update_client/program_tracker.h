#pragma once
// Which programs of the product run now, as the main programs announce their starts and ends
// to the update client. A program started twice and running twice is held twice and must end
// twice; but a path is never held more often than processes of it run, and a program whose
// processes are all gone is dropped, so that announcements alone cannot grow the list.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace update_client {

// How many processes run the executable of a path, as one look at the system's processes saw
// them.
using TRunningProcessCount = std::function<int32_t(const std::string& aExePath)>;
// Takes one look at the system's processes. A start or end of a program takes one look, however
// many programs the tracker holds.
using TRunningProcessSurvey = std::function<TRunningProcessCount()>;

class TProgramTracker {
 public:
  // The most paths held at once; a start of a further path is not tracked.
  static constexpr size_t kMaxPaths = 32;

  // By default the processes are counted as TRunningExecutables finds them.
  TProgramTracker();
  explicit TProgramTracker(TRunningProcessSurvey aSurvey);

  // Drops what no longer runs, then adds one start of the path: a path held already is held
  // once more, but not more often than it runs (a path not seen running at all counts once).
  void Add(const std::string& aExePath);
  // Removes one start of the path (exact, case-sensitive); nothing when it is not held. Then
  // drops what no longer runs.
  void Remove(const std::string& aExePath);
  // Appends every entry, duplicates included, in the order of their starts.
  void GetAllPaths(std::vector<std::string>& aPaths) const;
  // Appends every path once, in the order of its first start.
  void GetDistinctPaths(std::vector<std::string>& aPaths) const;
  // Appends every path once of which a process runs now, in the order of its first start.
  void GetRunningPaths(std::vector<std::string>& aPaths) const;
  int32_t GetCountAll() const { return static_cast<int32_t>(fList.size()); }
  int32_t GetCountDistinct() const;
  void SetRunningProcessSurvey(TRunningProcessSurvey aSurvey) { fSurvey = std::move(aSurvey); }

 private:
  // Drops the starts beyond the processes that still run; answers how many run of aAsked
  // (0 when it is not held).
  int32_t DropGone(const std::string& aAsked);

  std::vector<std::string> fList;
  TRunningProcessSurvey fSurvey;
};

}  // namespace update_client
