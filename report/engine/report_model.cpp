/*
 * Keeps the components, pages and data sets in three lists and finds entries by a linear search
 * that ignores letter case. Components sit behind unique_ptr, so a reference from Add stays valid
 * while more are added. Pages and data sets are stored by value, so a reference or pointer to one
 * holds only until the next of its kind is added.
 */
#include "report/engine/report_model.h"

#include <stdexcept>

#include "platform/text_compare.h"

namespace report {

bool IsBand(TComponentKind Kind) {
  switch (Kind) {
    case TComponentKind::PageHeader:
    case TComponentKind::PageFooter:
    case TComponentKind::MasterData:
    case TComponentKind::Header:
    case TComponentKind::Footer:
    case TComponentKind::Child:
      return true;
    default:
      return false;
  }
}

TReportComponent& TReport::Add(TReportComponent Component) {
  if (FindObject(Component.Name) != nullptr) {
    // Lookup returns the first match, so a second component of the same name could never be
    // reached.
    throw std::logic_error("report component named twice: " + Component.Name);
  }
  FComponents.push_back(std::make_unique<TReportComponent>(std::move(Component)));
  return *FComponents.back();
}

TReportPage& TReport::AddPage(const std::string& Name) {
  FPages.push_back(TReportPage{Name, {}});
  return FPages.back();
}

TReportComponent* TReport::FindObject(const std::string& Name) {
  for (auto& component : FComponents) {
    if (platform::AnsiCompareText(component->Name, Name) == 0) return component.get();
  }
  return nullptr;
}

const TReportComponent* TReport::FindObject(const std::string& Name) const {
  return const_cast<TReport*>(this)->FindObject(Name);
}

const TReportPage* TReport::FindPage(const std::string& Name) const {
  for (const TReportPage& page : FPages) {
    if (platform::AnsiCompareText(page.Name, Name) == 0) return &page;
  }
  return nullptr;
}

std::vector<TReportComponent*> TReport::Components() {
  std::vector<TReportComponent*> all;
  for (auto& component : FComponents) all.push_back(component.get());
  return all;
}

void TReport::AddDataSet(TReportDataSet DataSet) {
  // Names are not compared here; of two data sets with one name, FindDataSet returns the earlier.
  FDataSets.push_back(std::move(DataSet));
}

const TReportDataSet* TReport::FindDataSet(const std::string& Name) const {
  for (const TReportDataSet& data_set : FDataSets) {
    if (platform::AnsiCompareText(data_set.Name, Name) == 0) return &data_set;
  }
  return nullptr;
}

}  // namespace report
