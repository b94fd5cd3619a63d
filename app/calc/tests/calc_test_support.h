#pragma once
// Shared by the driver and payload tests: a temporary shared folder whose dll/ holds stand-in
// calculation libraries (tests/calc_library/scripted_calc.cpp) under the real libraries' names,
// their scripts and call log, and a few helpers over object lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/data_files.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"

namespace app::test_support {

// The bytes of a list as they cross calc.
inline std::vector<uint8_t> stream_bytes(objectlist::TUniversalList& List) {
  platform::TMemoryStream stream;
  EXPECT_TRUE(anchormodel::save_calc_payload(List, stream));
  return stream.Bytes();
}

class CalcLibraryFolder {
 public:
  CalcLibraryFolder()
      : shared_("BRIMLOW_SHARED_DIR", folder_.str() + "/shared"),
        log_("APP_TEST_CALC_LOG", folder_.str() + "/calls.log"),
        received_("APP_TEST_CALC_RECEIVED", folder_.str() + "/received"),
        answer_("APP_TEST_CALC_ANSWER", folder_.str() + "/answer.bin") {
    std::filesystem::create_directories(dll());
    std::filesystem::create_directories(folder_.path() / "received");
    std::filesystem::create_directories(platform::DataFolderIn(shared().string()));
  }
  // Last set, first restored: a script set twice gets back the value from before the first.
  ~CalcLibraryFolder() {
    while (!scripts_.empty()) scripts_.pop_back();
  }
  CalcLibraryFolder(const CalcLibraryFolder&) = delete;
  CalcLibraryFolder& operator=(const CalcLibraryFolder&) = delete;

  std::filesystem::path dll() const { return folder_.path() / "shared" / "dll"; }
  std::filesystem::path shared() const { return folder_.path() / "shared"; }

  // A copy, not a link: the loader treats two names of one file as one library.
  void install(const std::string& FileName, const char* Library = APP_TEST_SCRIPTED_CALC) const {
    std::filesystem::copy_file(Library, dll() / FileName,
                               std::filesystem::copy_options::overwrite_existing);
  }
  void install_all() const {
    for (const char* name : {"Kalmendo.so", "Kalvento.so", "Kalkora.so"}) install(name);
  }
  void remove(const std::string& FileName) const { std::filesystem::remove(dll() / FileName); }

  // The steps of library Base ("Kalvento"), one per call, the last repeating.
  void script(const std::string& Base, const std::string& Steps) {
    scripts_.push_back(std::make_unique<platform_test::ScopedEnv>("APP_TEST_CALC_" + Base, Steps));
  }
  // The answer of the "answer" step.
  void set_answer(objectlist::TUniversalList& List) const {
    const std::vector<uint8_t> bytes = stream_bytes(List);
    std::ofstream(folder_.path() / "answer.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The file names of the libraries called, in call order.
  std::vector<std::string> calls() const {
    std::vector<std::string> lines;
    std::ifstream in(folder_.path() / "calls.log");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // What call Call (from 0) of library FileName received, read back as a list.
  bool load_received(const std::string& FileName, int Call, objectlist::TUniversalList& List) {
    platform::TMemoryStream stream;
    stream.LoadFromFile(
        (folder_.path() / "received" / (FileName + "-" + std::to_string(Call) + ".bin")).string());
    received_bytes_ = stream.Bytes();
    return List.LoadFrom_ExternMemoryStream(stream, "", false);
  }
  const std::vector<uint8_t>& received_bytes() const { return received_bytes_; }

 private:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_;
  platform_test::ScopedEnv log_;
  platform_test::ScopedEnv received_;
  platform_test::ScopedEnv answer_;
  std::vector<std::unique_ptr<platform_test::ScopedEnv>> scripts_;
  std::vector<uint8_t> received_bytes_;
};

}  // namespace app::test_support
