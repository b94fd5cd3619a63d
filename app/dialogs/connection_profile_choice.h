#pragma once
// The state and rules of the connection-profile dialog, without any widget: the steel member
// welded onto the anchor plate is picked from a family of the steel-profile list or entered by
// its dimensions, together with its eccentricities ey, ez on the plate and whether it is turned
// by 90°. Nothing reaches the project before Accept, so a cancelled dialog changes nothing.
//
// The family list has fifteen entries: the families 1 to 14 in order, then "no profile"
// (family 0). The profile list is borrowed read only; its objects carry the family number as
// type id, the designation as name and the short Double properties 1 (height), 2 (width) and
// 3 (flange or wall thickness) in mm, a missing one reading 0.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "objectlist/core/unilist_fwd.h"
#include "platform/format_settings.h"
#include "program_base/language_manager.h"

namespace anchormodel {
class TParameters;
}

namespace app {

inline constexpr int kProfileFamilyEntryCount = 15;
// The entry of the family list that stands for "no profile".
inline constexpr int kNoProfileEntry = kProfileFamilyEntryCount - 1;

// The family number of a family-list entry: Index + 1, and 0 for the last entry.
int ProfileFamilyOfEntry(int Index);
// The name of the family's picture ("HEA", "QH", ...); empty for family 0 and unknown ones.
std::string ProfileFamilyPictureName(int Family);
// A height, width or thickness the dialog takes: a section needs a size, and zero or negative
// dimensions would give no outline at all.
bool ProfileDimensionAccepted(double Value);
// Whether the dialog can leave this profile in a project: "no profile" (family 0), or a family of
// the list with a height, width and thickness it takes.
bool ProfileOffered(int Family, double Height, double Width, double Thickness);

// One row of the profile table: the profile object and its four cells (designation, height,
// width, thickness).
struct ProfileRow {
  const objectlist::TUniversalObject* Profile = nullptr;
  std::array<std::string, 4> Cells;
};

// The dialog's text inputs.
enum class ProfileEdit { Ey, Ez, Laenge, Breite, Dicke };

// Why Accept refused the input: the edit to correct and the message to show.
struct ProfileInputError {
  std::optional<ProfileEdit> Edit;  // none: the profile itself (no row chosen)
  std::string Message;
};

class ConnectionProfileChoice {
 public:
  // Both are borrowed and must outlive this instance; a null profile list counts as empty.
  // Texts come from GetRes, numbers are written and read with FormatSettings.
  ConnectionProfileChoice(anchormodel::TParameters* Params,
                          const objectlist::TUniversalList* ProfilList,
                          program_base::TGetRes GetRes,
                          const platform::TFormatSettings& FormatSettings);

  // --- The family list. ---
  const std::vector<std::string>& FamilyTexts() const { return FFamilyTexts; }
  int FamilyIndex() const { return FFamilyIndex; }
  // The family number that Accept stores.
  int Family() const { return FFamily; }
  // Shows the profiles of the entry's family with the first one current and resets the
  // own-profile dimensions to the stored ones. An index outside the list changes nothing.
  void SelectFamilyIndex(int Index);

  // --- The profile table. ---
  const std::vector<ProfileRow>& Rows() const { return FRows; }
  // The highlighted row; -1 for none. The current profile may exist without one.
  int SelectedRow() const { return FSelectedRow; }
  // Highlights the row and makes its profile current; -1 (or any index outside the table)
  // leaves no row highlighted and no current profile.
  void SelectRow(int Row);
  const objectlist::TUniversalObject* CurrentProfile() const { return FCurProfil; }

  // --- Check boxes and their enabled states. ---
  bool ProfilGedreht() const { return FProfilGedreht; }
  void SetProfilGedreht(bool Value) { FProfilGedreht = Value; }
  // Round tubes, square hollow sections and "no profile" cannot be turned.
  bool ProfilGedrehtEnabled() const;
  bool EigenesProfil() const { return FEigenesProfil; }
  void SetEigenesProfil(bool Value) { FEigenesProfil = Value; }
  bool EigenesProfilEnabled() const { return FFamily > 0; }
  // The own dimensions are edited exactly when the own profile is ticked, the table otherwise.
  bool DimensionsEnabled() const { return FEigenesProfil; }
  bool TableEnabled() const { return !FEigenesProfil; }

  // --- Text inputs. ---
  const std::string& EditText(ProfileEdit Edit) const;
  void SetEditText(ProfileEdit Edit, std::string Text);

  // The first input that Accept would refuse: ey and ez must be what their input cells hold;
  // with the own profile ticked the three dimensions must be numbers greater than 0. Every
  // entry is read as the cells read it: a point and a comma alike, whatever the locale.
  std::optional<ProfileInputError> CheckInput() const;
  // Writes the choice into the project: orientation, ey, ez, family, the own-profile flag,
  // designation and dimensions. Refused input writes nothing: false, with Error filled.
  bool Accept(ProfileInputError* Error = nullptr);

 private:
  void FillRows(int Family);
  void ResetDimensionEdits();
  std::string EditLabel(ProfileEdit Edit) const;
  // The value an edit's text stands for; nullopt for a text its rules refuse.
  std::optional<double> EditValue(ProfileEdit Edit) const;

  anchormodel::TParameters* FParams;
  const objectlist::TUniversalList* FProfilList;
  program_base::TGetRes FGetRes;
  platform::TFormatSettings FFormatSettings;

  std::vector<std::string> FFamilyTexts;
  int FFamilyIndex = kNoProfileEntry;
  int FFamily = 0;
  std::vector<ProfileRow> FRows;
  int FSelectedRow = -1;
  const objectlist::TUniversalObject* FCurProfil = nullptr;
  // The stored designation is not in its family's table and no family or row was chosen
  // since: Accept keeps the stored designation and dimensions.
  bool FKeepsStoredProfile = false;
  bool FProfilGedreht = false;
  bool FEigenesProfil = false;
  std::array<std::string, 5> FEditTexts;
};

}  // namespace app
