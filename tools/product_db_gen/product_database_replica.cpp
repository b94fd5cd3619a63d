#include "tools/product_db_gen/product_database_replica.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "anchormodel/assignment_map.h"
#include "anchormodel/product_record.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/data_files.h"

namespace product_db_gen {

namespace {

namespace fs = std::filesystem;
using objectlist::TUniversalList;
using objectlist::TUniversalObject;

using platform::DataFile;
constexpr std::array<DataFile, 3> kAnchorFiles = {DataFile::kAnchors, DataFile::kTR029Anchors,
                                                  DataFile::kCustomAnchors};
constexpr std::array<DataFile, 2> kAssignmentFiles = {DataFile::kAnchorArticles,
                                                      DataFile::kAnchorDocuments};
constexpr int32_t kPropName = 136;
constexpr int32_t kFileVersion = 17;
// Assignment numbers and the ids of the records' children lie apart from every sample number.
constexpr int32_t kFirstZuordnungNr = 100000;
constexpr int32_t kFirstChildID = 10000000;

struct Kind {
  size_t File;
  TUniversalObject* Record;
};

void renumber_children(TUniversalObject& Record, int32_t& NextID) {
  TUniversalList* children = Record.GetChildList();
  for (int32_t i = 0; children != nullptr && i < children->GetCount(); ++i) {
    children->Get(i)->SetID(NextID++);
    renumber_children(*children->Get(i), NextID);
  }
}

void copy_assignments(const anchormodel::TZuordnung& Sample, anchormodel::TZuordnung& Replica,
                      int32_t SampleKey, int32_t Key) {
  for (int32_t value : Sample.GetValues(SampleKey)) Replica.Add(Key, value);
}

}  // namespace

void WriteReplicatedAnchors(const fs::path& SampleData, const fs::path& DataFolder,
                            int32_t Anchors) {
  std::array<TUniversalList, kAnchorFiles.size()> samples;
  std::vector<Kind> kinds;
  for (size_t f = 0; f < kAnchorFiles.size(); ++f) {
    const fs::path file = SampleData / platform::DataFileName(kAnchorFiles[f]);
    if (!samples[f].LoadFrom_File(file.string(), "", false)) {
      throw std::runtime_error("cannot read " + file.string());
    }
    for (int32_t i = 0; i < samples[f].GetCount(); ++i) {
      TUniversalObject* record = samples[f].Get(i);
      if (!anchormodel::IsDuebelGesperrt(record) && anchormodel::IsDuebelFreigegeben(record)) {
        kinds.push_back({f, record});
      }
    }
  }
  if (kinds.empty()) throw std::runtime_error("the sample database offers no anchor");
  std::array<anchormodel::TZuordnung, kAssignmentFiles.size()> sample_maps;
  std::array<anchormodel::TZuordnung, kAssignmentFiles.size()> maps;
  for (size_t m = 0; m < kAssignmentFiles.size(); ++m)
    sample_maps[m].LoadFromFile(
        (SampleData / platform::DataFileName(kAssignmentFiles[m])).string());

  std::array<TUniversalList, kAnchorFiles.size()> replicas;
  int32_t next_child_id = kFirstChildID;
  for (int32_t i = 0; i < Anchors; ++i) {
    const Kind& kind = kinds[static_cast<size_t>(i) % kinds.size()];
    const int32_t round = i / static_cast<int32_t>(kinds.size());
    TUniversalObject* copy = replicas[kind.File].CopyItem(kind.Record, true, true, 0);
    if (copy == nullptr) throw std::runtime_error("cannot copy " + kind.Record->GetName());
    copy->SetID(i + 1);
    copy->SetZuordnungNr(kFirstZuordnungNr + i);
    if (round > 0) {
      const std::string suffix = " #" + std::to_string(round + 1);
      copy->SetName(kind.Record->GetName() + suffix);
      copy->SetShortPropValue_Text(anchormodel::GetDuebelName(kind.Record) + suffix, kPropName);
    }
    renumber_children(*copy, next_child_id);
    for (size_t m = 0; m < maps.size(); ++m) {
      copy_assignments(sample_maps[m], maps[m], kind.Record->GetZuordnungNr(),
                       copy->GetZuordnungNr());
    }
  }

  fs::create_directories(DataFolder);
  for (size_t f = 0; f < kAnchorFiles.size(); ++f) {
    const fs::path file = DataFolder / platform::DataFileName(kAnchorFiles[f]);
    if (!replicas[f].SaveTo_File(file.string(), true, "", false, kFileVersion)) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
  for (size_t m = 0; m < maps.size(); ++m) {
    const fs::path file = DataFolder / platform::DataFileName(kAssignmentFiles[m]);
    if (!maps[m].SaveToFile(file.string()))
      throw std::runtime_error("cannot write " + file.string());
  }
}

void MakeReplicatedSharedFolder(const fs::path& SampleShared, const fs::path& Target,
                                int32_t Anchors) {
  fs::remove_all(Target);
  const fs::path sample_data = platform::DataFolderIn(SampleShared.string());
  const fs::path target_data = platform::DataFolderIn(Target.string());
  fs::create_directories(target_data);
  for (const fs::directory_entry& entry : fs::directory_iterator(SampleShared)) {
    if (entry.path().filename() != platform::kDataFolderName) {
      fs::create_symlink(fs::absolute(entry.path()), Target / entry.path().filename());
    }
  }
  WriteReplicatedAnchors(sample_data, target_data, Anchors);
  for (const fs::directory_entry& entry : fs::directory_iterator(sample_data)) {
    const fs::path link = target_data / entry.path().filename();
    if (!fs::exists(link)) fs::create_symlink(fs::absolute(entry.path()), link);
  }
}

}  // namespace product_db_gen
