#include "app/dialogs/information_texts.h"

#include <cstdint>

namespace app {
namespace {

// Text ids.
constexpr int32_t kInfoCaption = 100003;
constexpr int32_t kClose = 200003;
constexpr int32_t kMakerName = 200042;
constexpr int32_t kMakerStreet = 200043;
constexpr int32_t kMakerPostcode = 200044;
constexpr int32_t kMakerTown = 200045;
constexpr int32_t kMakerWebsite = 200046;
constexpr int32_t kVersion = 230015;
constexpr int32_t kPhone = 210001;
constexpr int32_t kEMail = 60008;

constexpr const char* kCustomerCaption = "Brimlow";

std::string ContactLine(const program_base::TGetRes& GetRes, int32_t LabelId,
                        std::string_view Value) {
  return GetRes(LabelId) + ": " + std::string(Value);
}

}  // namespace

std::string WebsiteLabelText(std::string_view Address) {
  constexpr std::string_view kScheme = "http://";
  if (Address.starts_with(kScheme)) Address.remove_prefix(kScheme.size());
  // Only the closing slash goes: one inside a path must stay, or the address shown is wrong.
  if (Address.ends_with('/')) Address.remove_suffix(1);
  return std::string(Address);
}

std::string DoubleAmpersands(std::string_view Text) {
  std::string doubled;
  for (const char c : Text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

TInformationTexts InformationTexts(const program_base::TGetRes& GetRes,
                                   std::string_view VersionText) {
  TInformationTexts texts;
  texts.Caption = GetRes(kInfoCaption);
  texts.Close = GetRes(kClose);
  texts.Version = GetRes(kVersion) + ": " + std::string(VersionText);

  texts.CustomerCaption = kCustomerCaption;
  texts.CustomerWebsite = kCustomerWebsite;
  texts.CustomerWebsiteLabel = WebsiteLabelText(kCustomerWebsite);
  texts.CustomerAddress = {"Brimlow Software GmbH",
                           "Beispielweg 7",
                           "54321 Beispielstadt",
                           "",
                           ContactLine(GetRes, kPhone, "+49 5432 10987-0"),
                           ContactLine(GetRes, kEMail, "info@brimlow.example")};

  texts.MakerCaption = DoubleAmpersands(GetRes(kMakerName));
  texts.MakerWebsite = GetRes(kMakerWebsite);
  texts.MakerWebsiteLabel = WebsiteLabelText(texts.MakerWebsite);
  texts.MakerAddress = {GetRes(kMakerStreet), GetRes(kMakerPostcode) + " " + GetRes(kMakerTown), "",
                        ContactLine(GetRes, kPhone, "+49 1234 56789-0"),
                        ContactLine(GetRes, kEMail, "info@befestigungstechnik.example")};

  texts.General = {"This program contains:", "Qt 6, source code at https://download.qt.io/",
                   "ICU, source code at https://github.com/unicode-org/icu",
                   "libjpeg-turbo, source code at https://libjpeg-turbo.org/",
                   "JSON for Modern C++, source code at https://github.com/nlohmann/json"};
  return texts;
}

}  // namespace app
