#pragma once
// What the about box shows, without any widget: who distributes the program, who made it, the
// open-source components it contains and the version of the running program. The maker's
// name and address come from the language library, the distributor's block is the program's
// own.

#include <string>
#include <string_view>
#include <vector>

#include "platform/version.h"
#include "program_base/language_manager.h"

namespace app {

// The distributor's web address: the about box's link and the main window's website action.
inline constexpr char kCustomerWebsite[] = "http://www.brimlow.example/";

struct TInformationTexts {
  std::string Caption;
  std::string CustomerCaption;  // the distributor's group
  std::string CustomerWebsite;  // opened on a click
  std::string CustomerWebsiteLabel;
  std::vector<std::string> CustomerAddress;  // postal address and contact lines
  std::string MakerCaption;                  // the maker's name with every "&" doubled
  std::string MakerWebsite;
  std::string MakerWebsiteLabel;
  std::vector<std::string> MakerAddress;
  std::vector<std::string> General;  // the components and where their sources are
  std::string Version;               // "<Version>: major.minor.release.build"
  std::string Close;
};

// VersionText is the running program's file version, empty when it has none.
TInformationTexts InformationTexts(const program_base::TGetRes& GetRes,
                                   std::string_view VersionText = platform::kVersionText);

// A web address as a label shows it: without the "http://" scheme and the closing "/".
std::string WebsiteLabelText(std::string_view Address);

// Caption text in which every "&" shows as itself instead of marking a shortcut key.
std::string DoubleAmpersands(std::string_view Text);

}  // namespace app
