#pragma once
// The observers of a tree and the bracket that batches what they hear. Inside a
// BeginUpdate/EndUpdate bracket the changes are collected and told once, at the outermost end:
// replaced rows as a whole, otherwise the layout change (rows shown or hidden, expanded or
// collapsed) before the change of the rows' contents. The anchor, input and result trees each
// keep one.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace app {

// Observer needs rows_about_to_be_replaced, rows_replaced and rows_changed; LayoutChanged is
// its call for the tree's second kind of change.
template <typename Observer, void (Observer::*LayoutChanged)()>
class TreeChangeBatch {
 public:
  void AddObserver(Observer* observer) {
    if (observer != nullptr &&
        std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) {
      observers_.push_back(observer);
    }
  }
  void RemoveObserver(Observer* observer) { std::erase(observers_, observer); }

  // Tells every observer at once, bracket or not.
  template <typename Call>
  void Notify(Call&& call) {
    // A copy: an observer may leave while it is told.
    const std::vector<Observer*> observers = observers_;
    for (Observer* observer : observers) call(*observer);
  }

  void BeginUpdate() { ++update_count_; }
  void EndUpdate() {
    if (update_count_ > 0) --update_count_;
    Flush();
  }

  // Told at once, and only once until the rows are told replaced.
  void RowsAboutToBeReplaced() {
    if (replacing_) return;
    replacing_ = true;
    Notify([](Observer& o) { o.rows_about_to_be_replaced(); });
  }
  // The observers were told that the rows are being replaced and read nothing until the end.
  bool Replacing() const { return replacing_; }

  void MarkRowsChanged() { Mark(kRowsChanged); }
  void MarkLayoutChanged() { Mark(kLayoutChanged); }

  // Tells what was collected, unless inside a bracket.
  void Flush() {
    if (update_count_ > 0) return;
    const bool replaced = replacing_;
    const uint8_t pending = pending_;
    replacing_ = false;
    pending_ = 0;
    // Replaced rows are read anew as a whole, with their states.
    if (replaced) {
      Notify([](Observer& o) { o.rows_replaced(); });
      return;
    }
    if (pending & kLayoutChanged) Notify([](Observer& o) { (o.*LayoutChanged)(); });
    if (pending & kRowsChanged) Notify([](Observer& o) { o.rows_changed(); });
  }

 private:
  static constexpr uint8_t kRowsChanged = 1u << 0;
  static constexpr uint8_t kLayoutChanged = 1u << 1;

  void Mark(uint8_t change) {
    pending_ |= change;
    Flush();
  }

  std::vector<Observer*> observers_;
  int32_t update_count_ = 0;
  bool replacing_ = false;
  uint8_t pending_ = 0;  // changes not yet told
};

// BeginUpdate for the lifetime of the scope; EndUpdate also when an exception leaves it.
template <typename Tree>
class TreeUpdate {
 public:
  explicit TreeUpdate(Tree& tree) : tree_(tree) { tree_.BeginUpdate(); }
  ~TreeUpdate() { tree_.EndUpdate(); }
  TreeUpdate(const TreeUpdate&) = delete;
  TreeUpdate& operator=(const TreeUpdate&) = delete;

 private:
  Tree& tree_;
};

}  // namespace app
