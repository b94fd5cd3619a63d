// TParameters: the set of anchor diameters shown in the anchor tree, kept as a double-list
// block in the project parameter ShowDuebelWithDM.

#include <cstdint>
#include <vector>

#include "anchormodel/project_container.h"
#include "language/text_ids.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/numbers/number_lists.h"
#include "platform/format_settings.h"
#include "platform/number_text.h"
#include "platform/stream.h"

namespace anchormodel {

using objectlist::TDoubleList;

namespace {

// Reads the block from the start of Stream. A block that is not a double list, or that the
// list reader refuses, has been reported by the layer's rule and leaves the list empty.
void read_diameters(platform::TMemoryStream& Stream, TDoubleList& List) {
  Stream.SetPosition(0);
  if (Stream.Remaining() < 1 || Stream.ReadValue<uint8_t>() != List.ListFormat().Marker) {
    objectlist::ReportLoadSaveError<objectlist::EUniListReadError>(List.ListFormat().BlockText);
    return;
  }
  List.LoadFrom_MemoryStream(Stream);
}

void write_diameters(platform::TMemoryStream& Stream, TDoubleList& List) {
  Stream.Clear();
  List.SaveTo_MemoryStream(Stream, true);
}

}  // namespace

void TParameters::AddDurchmesser(double Durchmesser) {
  platform::TMemoryStream* stream = FProjektParameter->GetShowDuebelWithDM();
  if (!stream) return;
  TDoubleList diameters;
  read_diameters(*stream, diameters);
  diameters.NewItem(Durchmesser);
  diameters.SetSorted(true);
  diameters.SetDuplicates(false);
  write_diameters(*stream, diameters);
}

void TParameters::DeleteDurchmesser(double Durchmesser) {
  platform::TMemoryStream* stream = FProjektParameter->GetShowDuebelWithDM();
  if (!stream) return;
  TDoubleList diameters;
  read_diameters(*stream, diameters);
  diameters.Remove(Durchmesser);
  write_diameters(*stream, diameters);
}

bool TParameters::IsDurchmesserEnabled(double Durchmesser) {
  platform::TMemoryStream* stream = FProjektParameter->GetShowDuebelWithDM();
  if (!stream) return false;
  TDoubleList diameters;
  read_diameters(*stream, diameters);
  return diameters.IndexOfNumber(Durchmesser) >= 0;
}

std::vector<double> TParameters::GetSelectedDurchmesser() {
  platform::TMemoryStream* stream = FProjektParameter->GetShowDuebelWithDM();
  if (!stream) return {};
  TDoubleList diameters;
  read_diameters(*stream, diameters);
  std::vector<double> entries;
  for (int32_t i = 0; i < diameters.GetCount(); ++i) entries.push_back(diameters.Get(i));
  return entries;
}

std::string TParameters::GetSelectedDurchmesserText() {
  platform::TMemoryStream* stream = FProjektParameter->GetShowDuebelWithDM();
  if (!stream) return {};
  TDoubleList diameters;
  read_diameters(*stream, diameters);
  if (diameters.IndexOfNumber(0) >= 0) return language_text(text_id::kAll);
  std::string text;
  for (int32_t i = 0; i < diameters.GetCount(); ++i) {
    if (i > 0) text += ", ";
    text += platform::FloatToStr(diameters.Get(i), platform::ProcessFormatSettings());
  }
  return text;
}

}  // namespace anchormodel
