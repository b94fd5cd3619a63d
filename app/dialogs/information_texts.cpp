/*
 * Assembles the about box's strings in a single pass, without keeping state. Labels and the
 * maker's name, postal address and website come through GetRes, while the distributor's block, the
 * maker's phone and e-mail and the component list are fixed here. Each website is kept twice, in
 * full for opening and shortened by WebsiteLabelText for display.
 */
#include "app/dialogs/information_texts.h"

#include <cstdint>

#include "language/text_ids.h"

namespace app {
namespace {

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
    // "A & B" becomes "A && B". Text that is already doubled would be doubled again, so apply this
    // once per text.
    if (c == '&') doubled += '&';
  }
  return doubled;
}

TInformationTexts InformationTexts(const program_base::TGetRes& GetRes,
                                   std::string_view VersionText) {
  TInformationTexts texts;
  texts.Caption = GetRes(text_id::kInfo);
  texts.Close = GetRes(text_id::kClose);
  // With an empty VersionText the line ends after the colon and space.
  texts.Version = GetRes(text_id::kVersion) + ": " + std::string(VersionText);

  texts.CustomerCaption = kCustomerCaption;
  texts.CustomerWebsite = kCustomerWebsite;
  texts.CustomerWebsiteLabel = WebsiteLabelText(kCustomerWebsite);
  texts.CustomerAddress = {"Brimlow Software GmbH",
                           "Beispielweg 7",
                           "54321 Beispielstadt",
                           "",
                           ContactLine(GetRes, text_id::kPhone, "+49 5432 10987-0"),
                           ContactLine(GetRes, text_id::kEMail, "info@brimlow.example")};

  texts.MakerCaption = DoubleAmpersands(GetRes(text_id::kMakerName));
  texts.MakerWebsite = GetRes(text_id::kMakerWebsite);
  // Reads the field set on the line before; in the reverse order the label would be empty.
  texts.MakerWebsiteLabel = WebsiteLabelText(texts.MakerWebsite);
  texts.MakerAddress = {GetRes(text_id::kMakerStreet),
                        GetRes(text_id::kMakerPostcode) + " " + GetRes(text_id::kMakerTown), "",
                        ContactLine(GetRes, text_id::kPhone, "+49 1234 56789-0"),
                        ContactLine(GetRes, text_id::kEMail, "info@befestigungstechnik.example")};

  texts.General = {"This program contains:", "Qt 6, source code at https://download.qt.io/",
                   "ICU, source code at https://github.com/unicode-org/icu",
                   "libjpeg-turbo, source code at https://libjpeg-turbo.org/",
                   "JSON for Modern C++, source code at https://github.com/nlohmann/json"};
  return texts;
}

}  // namespace app
