#include "program_base/language_manager.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>
#include <utility>

#include "language/text_ids.h"
#include "platform/file_util.h"
#include "platform/known_folders.h"
#include "program_base/message_dialog.h"

namespace program_base {

TShortCutKeyNames ShortCutKeyNames;

namespace {

namespace fs = std::filesystem;

std::atomic<TProcessMessagesProc> process_messages_proc{nullptr};
std::unique_ptr<TGetResources> language_manager;

constexpr char kEnglishLibrary[] = "Brimlow.en_GB.so";

// Caption ids by dialog type; the custom caption has none and is cleared.
constexpr std::array<int32_t, kMsgDlgTypeCount> kCaptionIds = {
    text_id::kDialogWarning, text_id::kDialogError, text_id::kDialogInformation,
    text_id::kDialogConfirmation, 0};
// Button text ids by button order.
constexpr std::array<int32_t, kMsgDlgButtonCount> kButtonIds = {
    text_id::kDialogButtonYes,      text_id::kDialogButtonNo,     text_id::kDialogButtonOk,
    text_id::kDialogCancel,         text_id::kDialogButtonCancel, text_id::kDialogButtonRetry,
    text_id::kDialogButtonIgnore,   text_id::kDialogButtonAll,    text_id::kDialogButtonNoToAll,
    text_id::kDialogButtonYesToAll, text_id::kDialogButtonHelp};

struct KeyNameId {
  std::string TShortCutKeyNames::*name;
  int32_t id;
  bool modifier;  // takes a "+"
};
constexpr KeyNameId kKeyNameIds[] = {
    {&TShortCutKeyNames::Backspace, text_id::kKeyBackspace, false},
    {&TShortCutKeyNames::Tab, text_id::kKeyTab, false},
    {&TShortCutKeyNames::Esc, text_id::kKeyEsc, false},
    {&TShortCutKeyNames::Enter, text_id::kKeyEnter, false},
    {&TShortCutKeyNames::Space, text_id::kKeySpace, false},
    {&TShortCutKeyNames::PageUp, text_id::kKeyPageUp, false},
    {&TShortCutKeyNames::PageDown, text_id::kKeyPageDown, false},
    {&TShortCutKeyNames::End, text_id::kKeyEnd, false},
    {&TShortCutKeyNames::Home, text_id::kKeyHome, false},
    {&TShortCutKeyNames::Left, text_id::kKeyLeft, false},
    {&TShortCutKeyNames::Up, text_id::kKeyUp, false},
    {&TShortCutKeyNames::Right, text_id::kKeyRight, false},
    {&TShortCutKeyNames::Down, text_id::kKeyDown, false},
    {&TShortCutKeyNames::Insert, text_id::kKeyInsert, false},
    {&TShortCutKeyNames::Delete, text_id::kKeyDelete, false},
    {&TShortCutKeyNames::Shift, text_id::kKeyShift, true},
    {&TShortCutKeyNames::Ctrl, text_id::kKeyCtrl, true},
    {&TShortCutKeyNames::Alt, text_id::kKeyAlt, true},
};

const char* LocaleOf(TLanguageSelect language) {
  switch (language) {
    case lng_deu:
      return "de_DE";
    case lng_eng:
      return "en_GB";
    case lng_spa:
      return "es_ES";
    case lng_fra:
      return "fr_FR";
    case lng_rus:
      return "ru_RU";
    case lng_all:
      break;
  }
  throw EAssertionFailed("Sprache nicht unterstützt!");
}

bool IsLanguageId(int32_t id) {
  return id >= kGermanLanguageId && id <= kRussianLanguageId;
}

TLanguageSelect LanguageOfId(int32_t id) {
  return static_cast<TLanguageSelect>(id - 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / name).string();
}

// The export answers the text's length; a text that does not fit the first buffer is
// fetched once more into one of the right size.
std::string CallGetWRes(GetWResFunction get_w_res, int32_t id) {
  std::array<char, 256> small;
  const int32_t length = get_w_res(id, small.data(), static_cast<int32_t>(small.size()));
  if (length <= 0) return "";
  if (length < static_cast<int32_t>(small.size())) return std::string(small.data(), length);
  if (length == std::numeric_limits<int32_t>::max()) return "";
  std::string text(static_cast<size_t>(length) + 1, '\0');
  get_w_res(id, text.data(), length + 1);
  text.resize(strnlen(text.data(), text.size()));
  return text;
}

// A new GUID in its text form with braces: {XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}.
std::string NewGuidText() {
  std::random_device device;
  std::mt19937_64 engine((static_cast<uint64_t>(device()) << 32) ^ device());
  std::array<uint8_t, 16> bytes;
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(engine());
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string text = "{";
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
    text += hex;
  }
  return text + "}";
}

// Sets the flag for its lifetime, so that every way out of a load clears it.
class ChangeLock {
 public:
  explicit ChangeLock(bool& flag) : flag_(flag) { flag_ = true; }
  ~ChangeLock() { flag_ = false; }
  ChangeLock(const ChangeLock&) = delete;
  ChangeLock& operator=(const ChangeLock&) = delete;

 private:
  bool& flag_;
};

}  // namespace

TProcessMessagesProc SetProcessMessagesProc(TProcessMessagesProc Proc) {
  return process_messages_proc.exchange(Proc);
}

TLanguageFolders InstalledLanguageFolders() {
  return {platform::ProgramDir(), platform::SharedLibraryDir(), fs::temp_directory_path().string()};
}

TGetResources::TGetResources(TLanguageSelect Language, TLanguageFolders Folders, bool LoadKeyNames)
    : FLanguageSelect(Language), FFolders(std::move(Folders)), FLoadKeyNames(LoadKeyNames) {
  ChooseLibrary();
}

TGetResources::~TGetResources() {
  UnloadLibrary();
  DeleteCopyFile();
}

TGetRes TGetResources::GetGetRes() {
  while (FLanguageChangeLock) {
    TProcessMessagesProc process_messages = process_messages_proc.load();
    if (process_messages == nullptr) break;
    process_messages();
  }
  // The lookup asks for the export bound at the time of each call, never for one that a
  // language change has unloaded since; with none bound (a failed load, a freed manager) it
  // answers "" instead of crashing every caller that fetches a text.
  return [bound = FBoundGetRes](int32_t id) {
    const GetWResFunction function = bound->load();
    return function != nullptr ? CallGetWRes(function, id) : std::string();
  };
}

void TGetResources::SetLanguageSelect(TLanguageSelect Value) {
  if (Value == FLanguageSelect) return;
  FLanguageSelect = Value;
  ChooseLibrary();
}

bool TGetResources::SetLanguage(int32_t aSprachID) {
  if (!IsLanguageId(aSprachID)) return false;
  SetLanguageSelect(LanguageOfId(aSprachID));
  return true;
}

bool TGetResources::IsLanguageAvailable(int32_t aSprachID) const {
  return IsLanguageId(aSprachID) && platform::FileExists(LibraryFileName(LanguageOfId(aSprachID)));
}

int32_t TGetResources::GetFirstAvailableLanguage() const {
  for (int32_t id : {kGermanLanguageId, kEnglishLanguageId, kFrenchLanguageId, kRussianLanguageId,
                     kSpanishLanguageId}) {
    if (IsLanguageAvailable(id)) return id;
  }
  return kMissingLanguageId;
}

std::string TGetResources::GetLibraryFileName(int32_t aSprachID) const {
  return IsLanguageId(aSprachID) ? LibraryFileName(LanguageOfId(aSprachID)) : std::string();
}

void TGetResources::MakeCopy() {
  if (FIsCopy) DeleteCopy();
  const std::string copy = JoinPath(FFolders.TempDir, NewGuidText() + ".so");
  // A failed copy is not reported here: the load below finds no file and says esNoFile.
  std::error_code ignored;
  fs::copy_file(FDllName, copy, fs::copy_options::overwrite_existing, ignored);
  FIsCopy = true;
  UnloadLibrary();
  FDllName = copy;
  LoadLibrary();
}

void TGetResources::DeleteCopy() {
  UnloadLibrary();
  DeleteCopyFile();
  ChooseLibrary();
}

std::string TGetResources::LibraryFileName(TLanguageSelect Language) const {
  const std::string name = std::string("Brimlow.") + LocaleOf(Language) + ".so";
  const std::string beside_program = JoinPath(FFolders.ProgramDir, name);
  if (platform::FileExists(beside_program)) return beside_program;
  return JoinPath(FFolders.SharedLibraryDir, name);
}

void TGetResources::ChooseLibrary() {
  FErrorState = esNoError;
  FDllName = LibraryFileName(FLanguageSelect);
  if (!platform::FileExists(FDllName)) {
    FDllName = JoinPath(FFolders.SharedLibraryDir, kEnglishLibrary);
    FLanguageSelect = lng_eng;
    FErrorState = esDefaultFile;
  }
  LoadLibrary();
}

void TGetResources::LoadLibrary() {
  // A missing file leaves the library loaded before in use.
  if (!platform::FileExists(FDllName)) {
    FErrorState = esNoFile;
    return;
  }
  ChangeLock lock(FLanguageChangeLock);
  UnloadLibrary();
  if (!FDllHandle.Load(FDllName)) {
    FErrorState = esNoFile;
    return;
  }
  FGetRes = FDllHandle.Bind<int32_t(int32_t, char*, int32_t)>(BRIMLOW_GETWRES_SYMBOL);
  if (FGetRes == nullptr) {
    FErrorState = esNoFile;
    return;
  }
  FBoundGetRes->store(FGetRes);
  LoadDialogTexts();
}

void TGetResources::UnloadLibrary() {
  FGetRes = nullptr;
  FBoundGetRes->store(nullptr);
  FDllHandle.Free();
}

void TGetResources::DeleteCopyFile() {
  if (!FIsCopy) return;
  // A copy that cannot be deleted is left behind without a message.
  std::error_code ignored;
  fs::remove(FDllName, ignored);
  FIsCopy = false;
}

void TGetResources::LoadDialogTexts() {
  for (int type = 0; type < kMsgDlgTypeCount; ++type) {
    MsgDlgCaptions[type] = kCaptionIds[type] != 0 ? CallGetWRes(FGetRes, kCaptionIds[type]) : "";
  }
  for (int button = 0; button < kMsgDlgButtonCount; ++button) {
    MsgDlgButtonCaptions[button] = CallGetWRes(FGetRes, kButtonIds[button]);
  }
  if (!FLoadKeyNames) return;
  for (const KeyNameId& key : kKeyNameIds) {
    ShortCutKeyNames.*key.name = CallGetWRes(FGetRes, key.id) + (key.modifier ? "+" : "");
  }
}

TGetResources* LanguageManager() {
  return language_manager.get();
}

TGetResources& CreateLanguageManager(TLanguageSelect Language, TLanguageFolders Folders,
                                     bool LoadKeyNames) {
  language_manager.reset();
  language_manager = std::make_unique<TGetResources>(Language, std::move(Folders), LoadKeyNames);
  return *language_manager;
}

void FreeLanguageManager() {
  language_manager.reset();
}

}  // namespace program_base
