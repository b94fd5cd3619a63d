#include "app/dialogs/connection_profile_choice.h"

#include <cmath>
#include <utility>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/project_container.h"
#include "app/input_rows/input_rows.h"
#include "app/input_rows/number_edit_rules.h"
#include "language/text_ids.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/number_text.h"

namespace app {
namespace {

using objectlist::TUniversalObject;

struct FamilyEntry {
  int Family;
  const char* Literal;  // the combo text where no language text is used
  int32_t TextId;       // 0: the literal is the text
  const char* Picture;
};

constexpr std::array<FamilyEntry, kProfileFamilyEntryCount> kFamilies = {{
    {1, "I", 0, "I"},
    {2, "HEA", 0, "HEA"},
    {3, "HEB", 0, "HEB"},
    {4, "HEM", 0, "HEM"},
    {5, "IPE", 0, "IPE"},
    {6, "IPEo", 0, "IPEO"},
    {7, "IPEv", 0, "IPEV"},
    {8, "HD", 0, "HD"},
    {9, "", text_id::kProfileFl, "FL"},
    {10, "", text_id::kSquare, "VK"},
    {11, "", text_id::kTube, "R"},
    {12, "", text_id::kRectangularHollow, "RH"},
    {13, "", text_id::kSquareHollow, "QH"},
    {14, "", text_id::kDoubleFlatSteel, "D-FL"},
    {0, "", text_id::kNoProfile, ""},
}};

constexpr int kFamilyRohr = 11;
constexpr int kFamilyQuadratHohl = 13;

// Short properties of a steel profile object.
constexpr int32_t kPropHeight = 1;
constexpr int32_t kPropWidth = 2;
constexpr int32_t kPropThickness = 3;

double ProfileValue(const TUniversalObject& Profile, int32_t PropID) {
  double value = 0.0;
  Profile.GetShortPropValue_Double(PropID, value);
  return value;
}

size_t EditSlot(ProfileEdit Edit) {
  return static_cast<size_t>(Edit);
}

// The own profile's dimensions, in mm: any decimals the shortest text of a stored one shows.
constexpr TNumberEditFormat kProfileDimensionFormat{dfFloat, 15, std::nullopt, std::nullopt};

}  // namespace

bool ProfileDimensionAccepted(double Value) {
  return std::isfinite(Value) && Value > 0.0;
}

bool ProfileOffered(int Family, double Height, double Width, double Thickness) {
  if (Family == 0) return true;
  const bool listed = Family > 0 && Family < kProfileFamilyEntryCount;
  return listed && ProfileDimensionAccepted(Height) && ProfileDimensionAccepted(Width) &&
         ProfileDimensionAccepted(Thickness);
}

int ProfileFamilyOfEntry(int Index) {
  if (Index < 0 || Index >= kProfileFamilyEntryCount) return 0;
  return kFamilies[static_cast<size_t>(Index)].Family;
}

std::string ProfileFamilyPictureName(int Family) {
  for (const FamilyEntry& entry : kFamilies)
    if (entry.Family == Family) return entry.Picture;
  return "";
}

ConnectionProfileChoice::ConnectionProfileChoice(anchormodel::TParameters* Params,
                                                 const objectlist::TUniversalList* ProfilList,
                                                 program_base::TGetRes GetRes,
                                                 const platform::TFormatSettings& FormatSettings)
    : FParams(Params),
      FProfilList(ProfilList),
      FGetRes(std::move(GetRes)),
      FFormatSettings(FormatSettings) {
  for (const FamilyEntry& entry : kFamilies)
    FFamilyTexts.push_back(entry.TextId ? FGetRes(entry.TextId) : std::string(entry.Literal));

  const anchormodel::TAnschlussprofil& profil = *FParams->GetAnschlussProfil();
  const anchormodel::TGeometrie& geometrie = *FParams->GetGeometrie();
  FProfilGedreht = !profil.GetEinbaurichtung();
  FEditTexts[EditSlot(ProfileEdit::Ey)] = platform::IntToStr(geometrie.Getey());
  FEditTexts[EditSlot(ProfileEdit::Ez)] = platform::IntToStr(geometrie.Getez());
  FEigenesProfil =
      profil.GetUserdefinedProfil() || profil.GetTypname() == FGetRes(text_id::kOwnProfile);

  // A stored family outside the list (a damaged project) opens as "no profile" instead of
  // leaving the list without a choice.
  const int stored = FParams->TypAnschlussprofil();
  const int index = stored >= 1 && stored < kProfileFamilyEntryCount ? stored - 1 : kNoProfileEntry;
  SelectFamilyIndex(index);

  // Only the profile of the stored designation is highlighted.
  FillRows(FFamily);
  const std::string typname = profil.GetTypname();
  bool found = false;
  for (size_t row = 0; row < FRows.size() && !found; ++row) {
    if (FRows[row].Profile->GetName() == typname) {
      SelectRow(static_cast<int>(row));
      found = true;
    }
  }
  // A stored designation that its family's table lacks (an older or edited file) is what OK
  // writes until the user chooses another: the family's first profile, made current by the
  // filling, would otherwise replace it unseen.
  if (!found && !FEigenesProfil && FFamily > 0) {
    FCurProfil = nullptr;
    FKeepsStoredProfile = true;
  }
}

void ConnectionProfileChoice::SelectFamilyIndex(int Index) {
  if (Index < 0 || Index >= kProfileFamilyEntryCount) return;
  FKeepsStoredProfile = false;
  FFamilyIndex = Index;
  FFamily = ProfileFamilyOfEntry(Index);
  FillRows(FFamily);
  SelectRow(FRows.empty() ? -1 : 0);
}

void ConnectionProfileChoice::FillRows(int Family) {
  FRows.clear();
  FSelectedRow = -1;
  // "No profile" lists nothing, whatever objects of type id 0 the list may hold.
  if (FProfilList && Family > 0) {
    for (int32_t i = 0; i < FProfilList->GetCount(); ++i) {
      const TUniversalObject* profile = FProfilList->Get(i);
      if (!profile || profile->GetTypID() != Family) continue;
      ProfileRow row;
      row.Profile = profile;
      row.Cells[0] = profile->GetName();
      row.Cells[1] = platform::FloatToStr(ProfileValue(*profile, kPropHeight), FFormatSettings);
      row.Cells[2] = platform::FloatToStr(ProfileValue(*profile, kPropWidth), FFormatSettings);
      row.Cells[3] = platform::FloatToStr(ProfileValue(*profile, kPropThickness), FFormatSettings);
      FRows.push_back(std::move(row));
    }
  }
  ResetDimensionEdits();
}

void ConnectionProfileChoice::ResetDimensionEdits() {
  const anchormodel::TAnschlussprofil& profil = *FParams->GetAnschlussProfil();
  FEditTexts[EditSlot(ProfileEdit::Laenge)] = platform::FloatToStr(profil.Gethp(), FFormatSettings);
  FEditTexts[EditSlot(ProfileEdit::Breite)] = platform::FloatToStr(profil.Getbp(), FFormatSettings);
  FEditTexts[EditSlot(ProfileEdit::Dicke)] = platform::FloatToStr(profil.Getdp(), FFormatSettings);
}

void ConnectionProfileChoice::SelectRow(int Row) {
  FKeepsStoredProfile = false;
  if (Row < 0 || Row >= static_cast<int>(FRows.size())) {
    FSelectedRow = -1;
    FCurProfil = nullptr;
    return;
  }
  FSelectedRow = Row;
  FCurProfil = FRows[static_cast<size_t>(Row)].Profile;
}

bool ConnectionProfileChoice::ProfilGedrehtEnabled() const {
  return FFamily != 0 && FFamily != kFamilyRohr && FFamily != kFamilyQuadratHohl;
}

const std::string& ConnectionProfileChoice::EditText(ProfileEdit Edit) const {
  return FEditTexts[EditSlot(Edit)];
}

void ConnectionProfileChoice::SetEditText(ProfileEdit Edit, std::string Text) {
  FEditTexts[EditSlot(Edit)] = std::move(Text);
}

std::string ConnectionProfileChoice::EditLabel(ProfileEdit Edit) const {
  switch (Edit) {
    case ProfileEdit::Ey:
      return FGetRes(text_id::kEy);
    case ProfileEdit::Ez:
      return FGetRes(text_id::kEz);
    case ProfileEdit::Laenge:
      return FGetRes(text_id::kLength);
    case ProfileEdit::Breite:
      return FGetRes(text_id::kWidth);
    case ProfileEdit::Dicke:
      return FGetRes(text_id::kThickness);
  }
  return "";
}

std::optional<double> ConnectionProfileChoice::EditValue(ProfileEdit Edit) const {
  // The eccentricities have cells of their own in the input tree: what those refuse, the
  // dialog refuses too, or the project would hold a value that keeps every anchor from its verdict.
  TNumberEditFormat format = kProfileDimensionFormat;
  if (Edit == ProfileEdit::Ey) format = InputCellFormat(input_row::ProfilEy, true);
  if (Edit == ProfileEdit::Ez) format = InputCellFormat(input_row::ProfilEz, true);
  return NumberEditRules(format, FFormatSettings).AcceptedValue(EditText(Edit));
}

std::optional<ProfileInputError> ConnectionProfileChoice::CheckInput() const {
  auto refused = [this](ProfileEdit Edit) {
    return ProfileInputError{Edit, FGetRes(text_id::kInvalidInput) + ": " + EditLabel(Edit)};
  };
  for (ProfileEdit edit : {ProfileEdit::Ey, ProfileEdit::Ez})
    if (!EditValue(edit)) return refused(edit);
  // A family with no profile of its table chosen would write a profile of no size, which the
  // project's checks refuse (every anchor then waits for another choice).
  if (!FEigenesProfil && !FKeepsStoredProfile && FFamily > 0 && FCurProfil == nullptr) {
    return ProfileInputError{
        std::nullopt, FGetRes(text_id::kInvalidInput) + ": " + FGetRes(text_id::kProfileName)};
  }
  if (FEigenesProfil) {
    for (ProfileEdit edit : {ProfileEdit::Laenge, ProfileEdit::Breite, ProfileEdit::Dicke}) {
      const std::optional<double> value = EditValue(edit);
      if (!value || !ProfileDimensionAccepted(*value)) return refused(edit);
    }
  }
  return std::nullopt;
}

bool ConnectionProfileChoice::Accept(ProfileInputError* Error) {
  // Everything is checked before the first write, so a refused input leaves the project whole.
  if (const std::optional<ProfileInputError> refused = CheckInput()) {
    if (Error) *Error = *refused;
    return false;
  }

  anchormodel::TAnschlussprofil& profil = *FParams->GetAnschlussProfil();
  anchormodel::TGeometrie& geometrie = *FParams->GetGeometrie();
  profil.SetEinbaurichtung(!FProfilGedreht);
  geometrie.Setey(static_cast<int32_t>(*EditValue(ProfileEdit::Ey)));
  geometrie.Setez(static_cast<int32_t>(*EditValue(ProfileEdit::Ez)));
  profil.SetTypAnschlussprofil(static_cast<uint8_t>(FFamily));
  profil.SetUserdefinedProfil(FEigenesProfil);

  if (FEigenesProfil) {
    profil.SetTypname(FGetRes(text_id::kOwnProfile));
    profil.Sethp(*EditValue(ProfileEdit::Laenge));
    profil.Setbp(*EditValue(ProfileEdit::Breite));
    profil.Setdp(*EditValue(ProfileEdit::Dicke));
  } else if (FKeepsStoredProfile) {
    // Nothing chosen: the stored designation and dimensions stay.
  } else if (FCurProfil) {
    profil.SetTypname(FCurProfil->GetName());
    profil.Sethp(ProfileValue(*FCurProfil, kPropHeight));
    profil.Setbp(ProfileValue(*FCurProfil, kPropWidth));
    profil.Setdp(ProfileValue(*FCurProfil, kPropThickness));
  } else {
    profil.SetTypname(FGetRes(text_id::kNoProfile));
    profil.Sethp(0.0);
    profil.Setbp(0.0);
    profil.Setdp(0.0);
  }
  return true;
}

}  // namespace app
