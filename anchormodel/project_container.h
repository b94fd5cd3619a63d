#pragma once
// TParameters: the open project of the main program and the holder of the per-user settings.
// It owns the project list (objects 101 to 108) with one view per project object, the result
// list of the calculation driver, the settings list stored as Anchor.conf, the last opened
// project files and some editing state.
//
// Project file (.prx) and settings file are object-list files, packed, without password, in
// version 17. The settings list holds the settings object (program_base/settings_file.h) and,
// in its child list, the last-files object (a free id, type id 1, "LastOpenFiles": texts 0 to
// 3, the newest file at 0).
//
// Loads and saves report through the object-list layer: with the load/save switch off their
// errors are raised and pass through unchanged, with it on they are shown and answer false.
// Invariant: every view is bound to a live object of the project list, also after a failed
// load, and the settings list always holds the settings object.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "anchormodel/datenformat_container.h"
#include "anchormodel/value_history.h"

namespace objectlist {
class TUniversalList;
class TUniversalObject;
}  // namespace objectlist

namespace anchormodel {

class TParameters {
 public:
  using TNotifyEvent = std::function<void(TParameters* Sender)>;

  // Builds the lists, views and state, takes the language from the setup, the region 0, and
  // sets the default project.
  TParameters();
  ~TParameters();
  TParameters(const TParameters&) = delete;
  TParameters& operator=(const TParameters&) = delete;

  // --- The project file. ---
  // Replaces the project by the file's. On success FileName is the argument and the views
  // are bound to the loaded objects; an object the file lacks is created with its defaults.
  // After a failure the project is the default project, FileName and Changed as before; a
  // missing file leaves the project untouched. Changed is never touched.
  bool LoadProject(const std::string& FileName);
  // Whether the file loads as a project's list, read into a list of its own: the project stays
  // as it is whatever the file holds. Raises as LoadProject does, and with the not-a-project
  // text naming the file when its list lacks the project's geometry, material or loads.
  bool ProjectFileLoads(const std::string& FileName) const;
  // On success FileName is the argument and Changed false.
  bool SaveProject(const std::string& FileName);
  // The default project, named with the untitled text; raises OnNewProject. Always true.
  bool NewProject();
  // Makes a copy of every object of paramList (all levels, with properties) the project and
  // binds the views to it. The caller keeps paramList.
  void NewParameterList(objectlist::TUniversalList* paramList);
  // The same for a calculated parameter set, just answered or gone back to: the project
  // parameters as they are now stay (the project's information, options, filters and print
  // settings, none of them read by a calculation), so that nothing set since is put back, and
  // no text loses a character the payload's one byte a character cannot hold.
  void NewCalculatedParameterList(objectlist::TUniversalList* paramList);
  // A fresh default project: new objects, no edges, b1 = d1 = 100, uncracked concrete, design
  // values, default limits and signs, region 0, Changed false, FileName empty.
  void SetDefaultProjectValues();

  // --- Rules on the project values. ---
  // Limits b2, b3, d2, d3 so that the outer screws keep their distance from the plate edges,
  // and moves what b2 (d2) gives up to b3 (d3) and back.
  void SetMaxAbstandSchraubePlatte();
  // Switches the loads between design values (true) and permanent and variable parts (false),
  // carrying the design value of load case 0 over with the constant factor 1.35.
  void SwitchBemessungswerte(bool useBemessungswerte);
  // Zeroes the utilisations, Winkel_NL and the centroids of the result view.
  void ClearErgebnis();
  // The connection profile type; 0 without anchor plate.
  uint8_t TypAnschlussprofil() const;
  // The first item of the result list whose anchor copy bears duebel's anchor name (exact
  // comparison); nullptr for none.
  objectlist::TUniversalObject* GetErgebnisObjForDuebel(objectlist::TUniversalObject* duebel) const;

  // --- The diameters shown in the anchor tree (ShowDuebelWithDM; 0 stands for all). Without
  // the stream nothing is changed, the test answers false and the text is empty. A stream the
  // number-list reader refuses is reported by the layer and read as an empty set. ---
  // Adds the value; the set stays ascending and free of duplicates.
  void AddDurchmesser(double Durchmesser);
  // Removes the first entry exactly equal to the value.
  void DeleteDurchmesser(double Durchmesser);
  bool IsDurchmesserEnabled(double Durchmesser);
  // The entries in their stored order.
  std::vector<double> GetSelectedDurchmesser();
  // The "all" text when the set holds 0, else the entries in the process number format,
  // joined by ", ".
  std::string GetSelectedDurchmesserText();

  // --- Last opened files (at most 4, newest first). ---
  // Puts an existing file in front, without duplicate; names compare exactly.
  void AddLastOpenFile(const std::string& wstrFileName);
  // From the last-files object of the settings to the list, and back.
  void LoadLastOpenFiles();
  void SaveLastOpenFiles();

  // --- The settings file; an empty FileName means the user's default one. ---
  // True when the file was read and held the settings object. A missing file, one that cannot
  // be read (reported through the message dialog when the layer raises) or one without the
  // settings object leave a settings object with the setup language and region 0; false.
  bool LoadLocalProgrammeinstellungen(const std::string& FileName);
  // Writes the last opened files into the settings, then the settings file.
  bool SaveProgrammeinstellungen(const std::string& FileName);

  // --- Properties. ---
  objectlist::TUniversalList* GetParameterList() const { return FParameterList.get(); }
  TGeometrie* GetGeometrie() const { return FGeometrie.get(); }
  TMaterial* GetMaterial() const { return FMaterial.get(); }
  TBelastung* GetBelastung() const { return FBelastung.get(); }
  TDuebelList* GetDuebelList() const { return FDuebelList.get(); }
  TErgebnis* GetErgebnis() const { return FErgebnis.get(); }
  TAnschlussprofil* GetAnschlussProfil() const { return FAnschlussProfil.get(); }
  TProjektParameter* GetProjektParameter() const { return FProjektParameter.get(); }
  objectlist::TUniversalList* GetErgebnisList() const { return FErgebnisList.get(); }
  TMaxValues* GetMaxValues() const { return FMaxValues.get(); }
  TIArray* GetHorzM() const { return FHorzM.get(); }
  TIArray* GetVertM() const { return FVertM.get(); }
  TLastenPositions* GetPosLasten() const { return FPosLasten.get(); }

  // The selected anchor record; not owned.
  objectlist::TUniversalObject* GetCurDuebel() const { return FCurDuebel; }
  void SetCurDuebel(objectlist::TUniversalObject* Value) { FCurDuebel = Value; }
  const std::string& GetFileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  int32_t GetLastChangedItem() const { return FLastChangedItem; }
  void SetLastChangedItem(int32_t Value) { FLastChangedItem = Value; }
  const TNotifyEvent& GetOnDataChanged() const { return FOnDataChanged; }
  void SetOnDataChanged(TNotifyEvent Value) { FOnDataChanged = std::move(Value); }
  const TNotifyEvent& GetOnNewProject() const { return FOnNewProject; }
  void SetOnNewProject(TNotifyEvent Value) { FOnNewProject = std::move(Value); }
  const std::vector<std::string>& GetLastOpenFiles() const { return FLastOpenFiles; }
  void SetLastOpenFiles(std::vector<std::string> Value) { FLastOpenFiles = std::move(Value); }
  bool GetShowCustomDuebel() const { return FShowCustomDuebel; }
  void SetShowCustomDuebel(bool Value) { FShowCustomDuebel = Value; }
  // The selected article. The container keeps its own copy of what it is given (the caller
  // keeps the original); nullptr clears it.
  objectlist::TUniversalObject* GetCurrentArtikel() const { return FCurArtikel.get(); }
  void SetCurrentArtikel(objectlist::TUniversalObject* Value);

  bool GetChanged() const { return FChanged; }
  // True raises OnDataChanged with the container; false raises nothing.
  void SetChanged(bool Value);

  // Long 2 and 3 of the settings object; 0 when absent. Writing creates the value.
  int32_t GetCurrentLanguage() const;
  void SetCurrentLanguage(int32_t Value);
  int32_t GetCurrentRegion() const;
  void SetCurrentRegion(int32_t Value);

 private:
  // The text of the language library in use; empty without one.
  static std::string language_text(int32_t Id);
  // Binds every view to its object of the project list, creating the objects that are absent.
  void bind_views();
  // The project after a failed load: the default one, with FileName and Changed kept.
  void reset_after_failed_load();
  // A new settings object (id 1) appended to the settings list.
  void create_settings_object();
  objectlist::TUniversalObject* last_files_object() const;

  std::unique_ptr<objectlist::TUniversalList> FParameterList;
  std::unique_ptr<TGeometrie> FGeometrie;
  std::unique_ptr<TMaterial> FMaterial;
  std::unique_ptr<TBelastung> FBelastung;
  std::unique_ptr<TDuebelList> FDuebelList;
  std::unique_ptr<TErgebnis> FErgebnis;
  objectlist::TUniversalObject* FCurDuebel = nullptr;
  std::string FFileName;
  bool FChanged = false;
  std::unique_ptr<objectlist::TUniversalList> FListProgrammEinstellungen;
  objectlist::TUniversalObject* FLocalSettings = nullptr;  // held by the settings list
  std::unique_ptr<TAnschlussprofil> FAnschlussProfil;
  std::unique_ptr<TProjektParameter> FProjektParameter;
  TNotifyEvent FOnDataChanged;
  TNotifyEvent FOnNewProject;
  std::unique_ptr<TMaxValues> FMaxValues;
  std::unique_ptr<TIArray> FVertM;
  std::unique_ptr<TIArray> FHorzM;
  std::unique_ptr<TLastenPositions> FPosLasten;
  std::unique_ptr<objectlist::TUniversalList> FErgebnisList;
  int32_t FLastChangedItem = -1;
  std::vector<std::string> FLastOpenFiles;
  bool FShowCustomDuebel = false;
  std::unique_ptr<objectlist::TUniversalObject> FCurArtikel;
};

}  // namespace anchormodel
