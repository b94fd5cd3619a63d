#pragma once
// The two result trees of the main window and what their rows hold.
//
// Result overview (tag 5): one top-level row per result item of the project's result list, and
// one child row per rejected anchor's error entry. Every row owns a row object: its Data is the
// result item (not owned), its text short properties 0 to 7 are the texts of the columns 0 to
// 7, its Double short properties 102 to 105 the sort keys; Status_X means admissible,
// Status_Archiv calculated without error.
//
// Short result (tag 4): the current anchor's articles (radio buttons, one chosen for the
// report), the forces on every anchor of the layout and the utilisation of every failure mode.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/trees/result_tree.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"

namespace app {

// Sort keys of an overview row object.
constexpr int32_t kPropSortDurchmesser = 102;
constexpr int32_t kPropSortBohrloch = 103;
constexpr int32_t kPropSortMaterial = 104;
constexpr int32_t kPropSortAuslastung = 105;
constexpr int32_t kOverviewColumnCount = 8;
constexpr int32_t kShortResultColumnCount = 7;

// Images of the main window's icon list that the result trees show.
constexpr int32_t kImageAdmissible = 10;
constexpr int32_t kImageNotAdmissible = 12;

// Colours, 0xRRGGBB.
constexpr uint32_t kCellBackground = 0xFFFFFF;
constexpr uint32_t kAdmissibleText = 0x008000;
constexpr uint32_t kNotAdmissibleText = 0xFF0000;
constexpr uint32_t kShortResultGroupText = 0x0050E7;
constexpr uint32_t kShortResultGroupLine = 0xFF1A39;

struct TResultOverviewNodeData {
  std::unique_ptr<objectlist::TUniversalObject> Row;  // the row object
  // The serial of the result item Row's Data names: the row finds its item again only while
  // that very item is still in the result list.
  uint64_t ItemSerial = 0;
};

class ResultOverviewTree : public ResultTree<TResultOverviewNodeData> {};
using ResultOverviewNode = ResultOverviewTree::Node;

struct TShortResultNodeData {
  std::string Caption;      // column 0
  std::string ValueText;    // column 4: the value, a blank and the unit text, or empty
  int32_t ImageIndex = -1;  // column 5; -1 for none
  std::string Column1Text;
  std::string Column2Text;
  std::string Column3Text;
  // The article of an article row, in the tree's article list; nullptr elsewhere.
  objectlist::TUniversalObject* Artikel = nullptr;
};

class ShortResultTree : public ResultTree<TShortResultNodeData> {
 public:
  // The articles the rows refer to. The list lives until the next one replaces it or the tree
  // goes, so it outlasts every row built from it.
  void SetArticleList(std::unique_ptr<objectlist::TUniversalList> List) {
    FArticles = std::move(List);
  }
  objectlist::TUniversalList* GetArticleList() const { return FArticles.get(); }

 private:
  std::unique_ptr<objectlist::TUniversalList> FArticles;
};
using ShortResultNode = ShortResultTree::Node;

// How a row's text is written: bold or regular, a point size (0: the tree's own) and a colour
// (none: the tree's own font colour).
struct TRowTextStyle {
  bool Bold = false;
  int32_t PointSize = 0;
  std::optional<uint32_t> Colour;
};

enum class TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

}  // namespace app
