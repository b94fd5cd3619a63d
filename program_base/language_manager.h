#pragma once
// The language manager: loads one language library Brimlow.<locale>.so at run time, binds its
// export GetWRes and hands the text lookup to every module. Loading a library also fills the
// message dialog's caption and button texts (and, for the update client, the key names of
// menu shortcuts). The program holds one manager, reached through LanguageManager().
//
// Where a library is looked for: beside the program first, then in the shared dll folder; a
// language without a library falls back to the English library of the shared dll folder.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/dynamic_library.h"
#include "platform/exception.h"
#include "platform/runtime_abi.h"

namespace program_base {

// The user-interface language; the settings file's language numbers 2..6 are lng_deu..lng_rus.
// lng_all has no language library of its own.
enum TLanguageSelect : uint8_t { lng_all, lng_deu, lng_eng, lng_spa, lng_fra, lng_rus };

// The settings file's number of a language; 0 for lng_all.
constexpr int32_t LanguageIdOf(TLanguageSelect Language) {
  return Language == lng_all ? 0 : static_cast<int32_t>(Language) + 1;
}

// The languages' numbers by name. kNoLanguageId: the settings hold no language yet.
inline constexpr int32_t kNoLanguageId = LanguageIdOf(lng_all);
inline constexpr int32_t kGermanLanguageId = LanguageIdOf(lng_deu);
inline constexpr int32_t kEnglishLanguageId = LanguageIdOf(lng_eng);
inline constexpr int32_t kSpanishLanguageId = LanguageIdOf(lng_spa);
inline constexpr int32_t kFrenchLanguageId = LanguageIdOf(lng_fra);
inline constexpr int32_t kRussianLanguageId = LanguageIdOf(lng_rus);
// Where a language is looked for and none is found: none chosen at installation, no library.
inline constexpr int32_t kMissingLanguageId = -1;

enum TRegionSelect : uint8_t { rgAll, rgDeu, rgEng };

// Outcome of loading a language library: loaded as asked, fell back to the English library of
// the shared folder, or no library (or no GetWRes) found.
enum TErrorState : uint8_t { esNoError, esDefaultFile, esNoFile };

BRIMLOW_DECLARE_EXCEPTION(EAssertionFailed, platform::Exception);

// A text lookup: text id in, UTF-8 text out; "" for an id without a text.
using TGetRes = std::function<std::string(int32_t id)>;

// Lets the application handle its pending window messages. GetRes calls it while a language
// change is in progress; the program sets it once, and without it GetRes does not wait.
using TProcessMessagesProc = void (*)();
TProcessMessagesProc SetProcessMessagesProc(TProcessMessagesProc Proc);

// Names of the keys that menu shortcut texts are built from; the modifiers end with "+".
// Filled only by a manager of the update client (LoadKeyNames).
struct TShortCutKeyNames {
  std::string Backspace, Tab, Esc, Enter, Space, PageUp, PageDown, End, Home, Left, Up, Right, Down,
      Insert, Delete, Shift, Ctrl, Alt;
};
extern TShortCutKeyNames ShortCutKeyNames;

// The folders a manager works with.
struct TLanguageFolders {
  std::string ProgramDir;        // searched first
  std::string SharedLibraryDir;  // searched second; holds the English fallback
  std::string TempDir;           // receives the temporary copy (MakeCopy)
};
// The folders of the installation: the program's folder, the shared dll folder and the
// system's temporary folder.
TLanguageFolders InstalledLanguageFolders();

class TGetResources {
 public:
  // Loads the library of Language at once. LoadKeyNames selects the update client's variant.
  explicit TGetResources(TLanguageSelect Language,
                         TLanguageFolders Folders = InstalledLanguageFolders(),
                         bool LoadKeyNames = false);
  // Unloads the library and deletes a temporary copy.
  ~TGetResources();
  TGetResources(const TGetResources&) = delete;
  TGetResources& operator=(const TGetResources&) = delete;

  // The text lookup of the library in use; waits while a language change is in progress.
  // Always callable, also when kept: each call asks the library bound at that time, so a kept
  // lookup follows a language change, and it answers "" while no library is bound or after the
  // manager is gone.
  TGetRes GetGetRes();

  TErrorState GetErrorState() const { return FErrorState; }
  // The library file of the current language, loaded or not.
  const std::string& GetDllName() const { return FDllName; }
  void SetErrorState(TErrorState Value) { FErrorState = Value; }
  TRegionSelect GetRegionselect() const { return FRegionselect; }
  void SetRegionselect(TRegionSelect Value) { FRegionselect = Value; }
  TLanguageSelect GetLanguageSelect() const { return FLanguageSelect; }
  // A different value loads that language's library; an equal one changes nothing.
  // EAssertionFailed for lng_all, which has no library.
  void SetLanguageSelect(TLanguageSelect Value);

  // Language ids 2 to 6 (German, English, Spanish, French, Russian): false, with nothing
  // changed, for any other id.
  bool SetLanguage(int32_t aSprachID);
  // Whether a library exists for the language id (beside the program or in the shared folder).
  bool IsLanguageAvailable(int32_t aSprachID) const;
  // The first available language id in the order 2, 3, 5, 6, 4; -1 when there is none.
  int32_t GetFirstAvailableLanguage() const;
  // The library file of a language id 2 to 6: beside the program when it is there, else in the
  // shared dll folder, where a missing one is looked for; "" for any other id.
  std::string GetLibraryFileName(int32_t aSprachID) const;

  // Switches to a temporary copy of the library file, so that an update can replace the file
  // itself. A copy in use before is dropped first.
  void MakeCopy();
  // Unloads the library, deletes the temporary copy and loads the regular library again.
  void DeleteCopy();

 private:
  std::string LibraryFileName(TLanguageSelect Language) const;
  void ChooseLibrary();
  void LoadLibrary();
  void UnloadLibrary();
  void DeleteCopyFile();
  void LoadDialogTexts();

  TLanguageSelect FLanguageSelect;
  GetWResFunction FGetRes = nullptr;
  // FGetRes as the handed-out lookups see it: they may outlive the manager.
  std::shared_ptr<std::atomic<GetWResFunction>> FBoundGetRes =
      std::make_shared<std::atomic<GetWResFunction>>(nullptr);
  platform::DynamicLibrary FDllHandle;
  TErrorState FErrorState = esNoError;
  bool FLanguageChangeLock = false;
  TRegionSelect FRegionselect = rgAll;
  bool FIsCopy = false;
  std::string FDllName;

  TLanguageFolders FFolders;
  bool FLoadKeyNames;
};

// The program's one language manager: created at start, freed at the end; nullptr before and
// after. Every module fetches its texts through it.
TGetResources* LanguageManager();
TGetResources& CreateLanguageManager(TLanguageSelect Language,
                                     TLanguageFolders Folders = InstalledLanguageFolders(),
                                     bool LoadKeyNames = false);
void FreeLanguageManager();

}  // namespace program_base
