#pragma once
// What the tree handler needs of every tree of the main window, whatever rows it holds: the tag
// that tells the trees apart and a way to make every row read its state again.

#include <cstdint>

namespace app {

// The tags the handler's build operations give the trees they fill.
constexpr int32_t kGeometrieTreeTag = 1;
constexpr int32_t kBelastungTreeTag = 2;
constexpr int32_t kDuebelTreeTag = 3;
constexpr int32_t kShortResultTreeTag = 4;
constexpr int32_t kResultOverviewTreeTag = 5;

class TreeControl {
 public:
  virtual ~TreeControl() = default;

  int32_t GetTag() const { return FTag; }
  void SetTag(int32_t Value) { FTag = Value; }

  // Every row takes its state and texts anew (from the project, where it shows the project).
  virtual void ReinitNodes() = 0;

 private:
  int32_t FTag = 0;
};

}  // namespace app
