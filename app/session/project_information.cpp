#include "app/session/project_information.h"

#include <array>
#include <cmath>

#include "anchormodel/project_parameter_view.h"

namespace app {
namespace {

using P = anchormodel::TCustomProjektParameter;

constexpr std::array<TProjectInfoGroup, 5> kGroups = {{
    {"gbBauvorhaben", 30009},
    {"gbBauherr", 30006},
    {"gbAuftraggeber", 170011},
    {"gbAufsteller", 20041},
    {"gbBemerkungen", 30015},
}};

constexpr std::array<TProjectInfoField, 18> kFields = {{
    {"edBauvorhabenBezeichnung", "lblBauvorhabenBezeichnung", 30040, "gbBauvorhaben", false,
     &P::GetBauvorhabenBezeichnung, &P::SetBauvorhabenBezeichnung},
    {"edBauvorhabenAuftragsnummer", "lblBauvorhabenAuftragsnummer", 20042, "gbBauvorhaben", false,
     &P::GetBauvorhabenAuftragsnummer, &P::SetBauvorhabenAuftragsnummer},
    {"MemoBauvorhabenAdresse", "lblBauvorhabenAdresse", 20013, "gbBauvorhaben", true,
     &P::GetBauvorhabenAdresse, &P::SetBauvorhabenAdresse},
    {"MemoBauvorhabenBauabschnitt", "lblBauvorhabenBauabschnitt", 30005, "gbBauvorhaben", true,
     &P::GetBauvorhabenBauabschnitt, &P::SetBauvorhabenBauabschnitt},
    {"edBauherrName", "lblBauherrName", 150004, "gbBauherr", false, &P::GetBauherrBearbeiter,
     &P::SetBauherrBearbeiter},
    {"edtAuftraggeberName", "lblAuftraggeberName", 150004, "gbAuftraggeber", false,
     &P::GetAuftraggeberBearbeiter, &P::SetAuftraggeberBearbeiter},
    {"edAuftraggeberFirma", "lblAuftraggeberFirma", 70006, "gbAuftraggeber", false,
     &P::GetAuftraggeberFirma, &P::SetAuftraggeberFirma},
    {"MemoAuftraggeberAdresse", "lblAuftraggeberAdresse", 20013, "gbAuftraggeber", true,
     &P::GetAuftraggeberAdresse, &P::SetAuftraggeberAdresse},
    {"edAuftraggeberTelefon", "lblAuftraggeberTelefon", 210001, "gbAuftraggeber", false,
     &P::GetAuftraggeberTelefon, &P::SetAuftraggeberTelefon},
    {"edAuftraggeberTelefax", "lblAuftraggeberTelefax", 70002, "gbAuftraggeber", false,
     &P::GetAuftraggeberTelefax, &P::SetAuftraggeberTelefax},
    {"edAuftraggeberEmail", "lblAuftraggeberEmail", 60008, "gbAuftraggeber", false,
     &P::GetAuftraggeberEmail, &P::SetAuftraggeberEmail},
    {"edAufstellerFirma", "lblAufstellerFirma", 70006, "gbAufsteller", false,
     &P::GetAufstellerFirma, &P::SetAufstellerFirma},
    {"edAufstellerBearbeiter", "lblAufstellerBearbeiter", 30010, "gbAufsteller", false,
     &P::GetAufstellerBearbeiter, &P::SetAufstellerBearbeiter},
    {"MemoAufstellerAdresse", "lblAufstellerAdresse", 20013, "gbAufsteller", true,
     &P::GetAufstellerAdresse, &P::SetAufstellerAdresse},
    {"edAufstellerTelefon", "lblAufstellerTelefon", 210001, "gbAufsteller", false,
     &P::GetAufstellerTelefon, &P::SetAufstellerTelefon},
    {"edAufstellerTelefax", "lblAufstellerTelefax", 70002, "gbAufsteller", false,
     &P::GetAufstellerTelefax, &P::SetAufstellerTelefax},
    {"edAufstellerEmail", "lblAufstellerEmail", 60008, "gbAufsteller", false,
     &P::GetAufstellerEmail, &P::SetAufstellerEmail},
    {"MemoBemerkungen", "", 0, "gbBemerkungen", true, &P::GetBemerkungen, &P::SetBemerkungen},
}};

// Address 17, e-mail 18, name 19, date 14, telephone 30, fax 28.
constexpr std::array<TProjectInfoIcon, 13> kIcons = {{
    {"imgBauvorhabenAdresse", 17},
    {"imgAuftraggeberAdresse", 17},
    {"imgAufstellerAdresse", 17},
    {"imgAufstellerEmail", 18},
    {"imgAuftraggeberEmail", 18},
    {"imgBauherrName", 19},
    {"imgAuftraggeberName", 19},
    {"imgAufstellerBearbeiter", 19},
    {"imgAufstellerDatum", 14},
    {"imgAufstellerTelefon", 30},
    {"imgAuftraggeberTelefon", 30},
    {"imgAufstellerTelefax", 28},
    {"imgAuftraggeberTelefax", 28},
}};

}  // namespace

std::span<const TProjectInfoIcon> ProjectInfoIcons() {
  return kIcons;
}

std::span<const TProjectInfoGroup> ProjectInfoGroups() {
  return kGroups;
}

std::span<const TProjectInfoField> ProjectInfoFields() {
  return kFields;
}

bool StoreProjectInfoText(anchormodel::TCustomProjektParameter& Params,
                          const TProjectInfoField& Field, const std::string& Text) {
  if ((Params.*Field.Get)() == Text) return false;
  (Params.*Field.Set)(Text);
  return true;
}

void StoreAufstellerDatum(anchormodel::TCustomProjektParameter& Params, platform::TDateTime Value,
                          platform::TDateTime Now) {
  Params.SetAufstellerDatum(Value);
  const bool today = std::floor(Value) == std::floor(Now);
  Params.SetPrintDateType(today ? kPrintDateToday : kPrintDateAufsteller);
}

}  // namespace app
