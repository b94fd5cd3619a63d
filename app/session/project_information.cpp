/*
 * Describes the project-information page as tables and stores what is edited there. A field entry
 * ties an edit's object name to a getter and a setter of the project parameters, so
 * StoreProjectInfoText serves all the text fields with one piece of code. The date has no entry in
 * the field table and goes through StoreAufstellerDatum, which also decides which date the report
 * prints.
 */
#include "app/session/project_information.h"

#include <array>
#include <cmath>

#include "anchormodel/project_parameter_view.h"
#include "language/text_ids.h"

namespace app {
namespace {

using P = anchormodel::TCustomProjektParameter;

// These names are what the Group entries of kFields refer to; a field naming a group that is not
// listed here would have no group entry to match.
constexpr std::array<TProjectInfoGroup, 5> kGroups = {{
    {"gbBauvorhaben", text_id::kConstructionProject},
    {"gbBauherr", text_id::kClient},
    {"gbAuftraggeber", text_id::kPlanner},
    {"gbAufsteller", text_id::kDesigner},
    {"gbBemerkungen", text_id::kRemarks},
}};

// Getter and setter of an entry must belong to the same property. They share their types across
// the table, so a mixed pair compiles and would compare with one property while writing another.
// Object name and property can differ: edBauherrName edits BauherrBearbeiter. The last entry has
// no label and caption id 0, so its group's caption is its only title.
constexpr std::array<TProjectInfoField, 18> kFields = {{
    {"edBauvorhabenBezeichnung", "lblBauvorhabenBezeichnung", text_id::kDesignation,
     "gbBauvorhaben", false, &P::GetBauvorhabenBezeichnung, &P::SetBauvorhabenBezeichnung},
    {"edBauvorhabenAuftragsnummer", "lblBauvorhabenAuftragsnummer", text_id::kOrderNumber,
     "gbBauvorhaben", false, &P::GetBauvorhabenAuftragsnummer, &P::SetBauvorhabenAuftragsnummer},
    {"MemoBauvorhabenAdresse", "lblBauvorhabenAdresse", text_id::kAddress, "gbBauvorhaben", true,
     &P::GetBauvorhabenAdresse, &P::SetBauvorhabenAdresse},
    {"MemoBauvorhabenBauabschnitt", "lblBauvorhabenBauabschnitt", text_id::kConstructionStage,
     "gbBauvorhaben", true, &P::GetBauvorhabenBauabschnitt, &P::SetBauvorhabenBauabschnitt},
    {"edBauherrName", "lblBauherrName", text_id::kName, "gbBauherr", false,
     &P::GetBauherrBearbeiter, &P::SetBauherrBearbeiter},
    {"edtAuftraggeberName", "lblAuftraggeberName", text_id::kName, "gbAuftraggeber", false,
     &P::GetAuftraggeberBearbeiter, &P::SetAuftraggeberBearbeiter},
    {"edAuftraggeberFirma", "lblAuftraggeberFirma", text_id::kCompany, "gbAuftraggeber", false,
     &P::GetAuftraggeberFirma, &P::SetAuftraggeberFirma},
    {"MemoAuftraggeberAdresse", "lblAuftraggeberAdresse", text_id::kAddress, "gbAuftraggeber", true,
     &P::GetAuftraggeberAdresse, &P::SetAuftraggeberAdresse},
    {"edAuftraggeberTelefon", "lblAuftraggeberTelefon", text_id::kPhone, "gbAuftraggeber", false,
     &P::GetAuftraggeberTelefon, &P::SetAuftraggeberTelefon},
    {"edAuftraggeberTelefax", "lblAuftraggeberTelefax", text_id::kFax, "gbAuftraggeber", false,
     &P::GetAuftraggeberTelefax, &P::SetAuftraggeberTelefax},
    {"edAuftraggeberEmail", "lblAuftraggeberEmail", text_id::kEMail, "gbAuftraggeber", false,
     &P::GetAuftraggeberEmail, &P::SetAuftraggeberEmail},
    {"edAufstellerFirma", "lblAufstellerFirma", text_id::kCompany, "gbAufsteller", false,
     &P::GetAufstellerFirma, &P::SetAufstellerFirma},
    {"edAufstellerBearbeiter", "lblAufstellerBearbeiter", text_id::kEditor, "gbAufsteller", false,
     &P::GetAufstellerBearbeiter, &P::SetAufstellerBearbeiter},
    {"MemoAufstellerAdresse", "lblAufstellerAdresse", text_id::kAddress, "gbAufsteller", true,
     &P::GetAufstellerAdresse, &P::SetAufstellerAdresse},
    {"edAufstellerTelefon", "lblAufstellerTelefon", text_id::kPhone, "gbAufsteller", false,
     &P::GetAufstellerTelefon, &P::SetAufstellerTelefon},
    {"edAufstellerTelefax", "lblAufstellerTelefax", text_id::kFax, "gbAufsteller", false,
     &P::GetAufstellerTelefax, &P::SetAufstellerTelefax},
    {"edAufstellerEmail", "lblAufstellerEmail", text_id::kEMail, "gbAufsteller", false,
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

// This span and the two below view constants with static lifetime, so they stay valid after the
// call.
std::span<const TProjectInfoIcon> ProjectInfoIcons() {
  return kIcons;
}

std::span<const TProjectInfoGroup> ProjectInfoGroups() {
  return kGroups;
}

std::span<const TProjectInfoField> ProjectInfoFields() {
  return kFields;
}

// Calls the getter and setter through the entry's member pointers, so both must be set, as they
// are throughout kFields.
bool StoreProjectInfoText(anchormodel::TCustomProjektParameter& Params,
                          const TProjectInfoField& Field, const std::string& Text) {
  // Equal text returns before the setter runs, so leaving a field without an edit does not count
  // as a change. The comparison is exact: a added blank or another letter case is stored.
  if ((Params.*Field.Get)() == Text) return false;
  (Params.*Field.Set)(Text);
  return true;
}

void StoreAufstellerDatum(anchormodel::TCustomProjektParameter& Params, platform::TDateTime Value,
                          platform::TDateTime Now) {
  // The date is stored with its time part and also when it is today's, so the property holds the
  // picked day whichever print type follows.
  Params.SetAufstellerDatum(Value);
  // The whole part of a date value is the day and the fraction the time: 45000.75 and 45000.25
  // both give 45000 and count as the same day, while 44999.99 is the day before.
  const bool today = std::floor(Value) == std::floor(Now);
  // The choice is made once, against the Now passed in. A project stored with kPrintDateToday
  // keeps that type on later days until a date is picked again.
  Params.SetPrintDateType(today ? kPrintDateToday : kPrintDateAufsteller);
}

}  // namespace app
