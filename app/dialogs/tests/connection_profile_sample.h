#pragma once
// Shared by the connection-profile tests: the steel profiles of the built sample installation,
// a fresh project with an anchor plate, the built German library as the language library,
// pinned German number format and clock, and the program's messages recorded. Everything
// global is put back when it goes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "anchormodel/steel_profiles.h"
#include "objectlist/core/universal_list.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"
#include "platform/stream.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app_test {

// A profile as the project stores it.
struct StoredProfile {
  int Family;
  std::string Typname;
  double hp = 0, bp = 0, dp = 0;
  bool Userdefined = false;
  bool Einbaurichtung = true;
};

class ConnectionProfileSample {
 public:
  ConnectionProfileSample() {
    platform::SetClock([] { return 45123.5; });
    platform::ProcessFormatSettings() = platform::TFormatSettings::German();
    messages().clear();
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& request) {
      messages().push_back(request.Msg);
      return int32_t{objectlist::mrOk};
    });
    program_base::CreateLanguageManager(program_base::lng_deu,
                                        {GERMAN_LANGUAGE_DIR, GERMAN_LANGUAGE_DIR, folder_.str()});
    anchormodel::LoadSteelProfiles(profiles_);
    project_ = std::make_unique<anchormodel::TParameters>();
    // Layout type 1 is the one that may go without plate; it starts with one.
    geometrie().SetTyp(1);
    geometrie().SetAnkerplatteVorhanden(true);
  }
  ~ConnectionProfileSample() {
    project_.reset();
    program_base::FreeLanguageManager();
    program_base::MsgDlgCaptions = {};
    program_base::MsgDlgButtonCaptions = {};
    program_base::SetMessageDlgProc(nullptr);
    platform::ProcessFormatSettings() = format_;
    platform::SetClock(nullptr);
  }
  ConnectionProfileSample(const ConnectionProfileSample&) = delete;
  ConnectionProfileSample& operator=(const ConnectionProfileSample&) = delete;

  static std::vector<std::string>& messages() {
    static std::vector<std::string> recorded;
    return recorded;
  }

  anchormodel::TParameters& project() { return *project_; }
  anchormodel::TAnschlussprofil& profil() { return *project_->GetAnschlussProfil(); }
  anchormodel::TGeometrie& geometrie() { return *project_->GetGeometrie(); }
  const objectlist::TUniversalList& profiles() const { return profiles_; }
  static program_base::TGetRes german() { return program_base::LanguageManager()->GetGetRes(); }

  void store(const StoredProfile& stored) {
    profil().SetTypAnschlussprofil(static_cast<uint8_t>(stored.Family));
    profil().SetTypname(stored.Typname);
    profil().Sethp(stored.hp);
    profil().Setbp(stored.bp);
    profil().Setdp(stored.dp);
    profil().SetUserdefinedProfil(stored.Userdefined);
    profil().SetEinbaurichtung(stored.Einbaurichtung);
  }
  void remove_plate() { geometrie().SetAnkerplatteVorhanden(false); }

  // The whole project list as stored bytes: equal snapshots mean an unchanged project.
  std::vector<uint8_t> snapshot() {
    platform::TMemoryStream stream;
    project_->GetParameterList()->SaveTo_MemoryStream(stream, 17);
    return stream.Bytes();
  }

 private:
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", BRIMLOW_SAMPLE_SHARED_DIR};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  platform::TFormatSettings format_ = platform::ProcessFormatSettings();
  objectlist::TUniversalList profiles_;
  std::unique_ptr<anchormodel::TParameters> project_;
};

}  // namespace app_test
