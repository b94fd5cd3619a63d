// The font manager's entries, their glyph lists and their clients.

#include "cad/text/font_manager.h"

#include <algorithm>

#include "platform/encoding.h"
#include "platform/exception.h"
#include "platform/registered_message.h"
#include "platform/text_compare.h"

namespace cad {

// Set at run time during static initialisation. A static initialiser in another source file could
// still read it as zero.
const uint32_t FontManagerMessage = platform::RegisterWindowMessage("GLScene FontManagerMessage");

// Joins each pair of bytes, low byte first: the euro sign arrives as AC 20 and becomes 0x20AC. A
// character beyond U+FFFF yields two codes, and the dictionary treats each as a glyph of its own.
std::u16string GlyphCodes(const std::string& Text) {
  const std::vector<uint8_t> bytes = platform::Utf8ToUtf16LE(Text);
  std::u16string codes(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < codes.size(); ++i)
    codes[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  return codes;
}

// The way back for a single code, splitting it into low and high byte. Half of a surrogate pair is
// not a character on its own.
std::string CodeUnitText(char16_t Code) {
  return platform::Utf16LEToUtf8(
      std::vector<uint8_t>{static_cast<uint8_t>(Code & 0xFF), static_cast<uint8_t>(Code >> 8)});
}

// Calls the client directly, not through a queue, so the client's reaction runs inside the
// manager's current step and may call back into it. That is why entries are taken out of their
// lists before their clients are told.
void NotifyFontClient(TFontManagerClient& Client) {
  TMessageRecord message{FontManagerMessage};
  Client.DefaultHandler(message);
}

// ---- TglDataDictionary ----

TglDataDictionary::TglDataDictionary(const std::string& AName, TFontStyles FStyles,
                                     float AllowDerivation, float Extrusion)
    : FFont(AName, FStyles),
      FAllowDerivation(AllowDerivation),
      FExtrusion(Extrusion),
      FhContext(CurrentGLContext()) {}

const TGlyphData* TglDataDictionary::Find(char16_t Code) const {
  const auto it = FItems.find(Code);
  return it == FItems.end() ? nullptr : &it->second;
}

// Makes lists only for codes not yet present, so repeated letters and later texts cost a lookup.
// VirtualHandle takes the first list made and then stays, and a nonzero value marks the entry as
// having lists. For "AAB" with new lists 5 and 6, it becomes 5 and CurrentBase ends at 6. Text
// without new codes changes neither.
void TglDataDictionary::UpdateText(const std::u16string& Text, uint32_t& VirtualHandle,
                                   uint32_t& CurrentBase) {
  for (const char16_t code : Text) {
    if (FItems.count(code) != 0) continue;
    MakeGlyph(code, CurrentBase);
    if (VirtualHandle == 0) VirtualHandle = CurrentBase;
  }
}

void TglDataDictionary::MakeGlyph(char16_t Code, uint32_t& CurrentBase) {
  // One list per glyph, so the numbers need not be consecutive and each glyph is deleted by its
  // own base.
  const GLuint id = glGenLists(1);
  CurrentBase = id;
  if (id == 0) throw platform::Exception("FontManager: no more display lists available");
  TGlyphData glyph;
  glyph.Base = id;
  if (!FFont.MakeGlyphList(Code, id, FAllowDerivation, FExtrusion, glyph.GlyphMetricsFloat)) {
    // The glyph is not in FItems yet, so DeleteLists would never reach this list. It has to be
    // freed before the throw.
    glDeleteLists(id, 1);
    throw platform::Exception("FontManager: font creation failed \r\n" + FFont.Error());
  }
  FItems.emplace(Code, glyph);
}

void TglDataDictionary::DeleteLists() {
  // Outside a drawing in the dictionary's context the delete waits for its next one.
  for (const auto& [code, glyph] : FItems) DeleteGLLists(FhContext, glyph.Base, 1);
  // Forgets the glyphs along with their lists, so a later UpdateText makes them anew instead of
  // finding dead numbers.
  FItems.clear();
}

// ---- TFontManager ----

TFontManager::TFontManager(bool KeepUnusedEntries) : FKeepUnusedEntries(KeepUnusedEntries) {
  // The callback captures this, so it must not outlive the manager. The destructor removes it
  // before anything else.
  FContextListener =
      AddGLContextListener([this](GLContextKey Context) { context_destroyed(Context); });
}

TFontManager::~TFontManager() {
  RemoveGLContextListener(FContextListener);
  for (Entries* list : {&FEntries, &FForgotten}) {
    // Clients told here may release in turn: take each entry out before telling.
    while (!list->empty()) {
      std::unique_ptr<TFontEntry> entry = std::move(list->front());
      list->erase(list->begin());
      free_entry(*entry);
    }
  }
}

// An entry matches on name without regard to case, on exactly equal styles, extrusion and
// deviation, and on the current context, since list numbers mean nothing in another one. The
// character range is ignored because glyphs are made on demand. Entries set aside by Clear are not
// searched.
PFontEntry TFontManager::FindFont(const std::string& AName, TFontStyles FStyles, float FExtrusion,
                                  float FAllowedDeviation, int32_t /*FFirstChar*/,
                                  int32_t /*FLastChar*/) const {
  for (const auto& e : FEntries) {
    if (platform::AnsiSameText(e->Name, AName) && e->Styles == FStyles &&
        e->Extrusion == FExtrusion && e->allowedDeviation == FAllowedDeviation &&
        e->glyphMetricsDict->Context() == CurrentGLContext()) {
      return e.get();
    }
  }
  return nullptr;
}

// Finds or creates the entry, counts one use and makes the glyphs missing for AText. Each
// successful call needs one Release. A client that calls twice raises RefCount to 2 but is listed
// once.
PFontEntry TFontManager::GetFontBase(const std::string& AName, const std::string& AText,
                                     TFontStyles FStyles, float FExtrusion, float allowedDeviation,
                                     TFontManagerClient* client) {
  PFontEntry e = FindFont(AName, FStyles, FExtrusion, allowedDeviation, -1, -1);
  // Remembers whether this call listed the client, so that a failure does not remove a
  // registration from an earlier call.
  bool client_added = false;
  if (e != nullptr) {
    ++e->RefCount;
    if (client != nullptr &&
        std::find(e->FClients.begin(), e->FClients.end(), client) == e->FClients.end()) {
      e->FClients.push_back(client);
      client_added = true;
    }
  } else {
    auto entry = std::make_unique<TFontEntry>();
    entry->glyphMetricsDict =
        std::make_unique<TglDataDictionary>(AName, FStyles, allowedDeviation, FExtrusion);
    entry->Name = AName;
    entry->Styles = FStyles;
    entry->Extrusion = FExtrusion;
    entry->RefCount = 1;
    entry->allowedDeviation = allowedDeviation;
    if (client != nullptr) entry->FClients.push_back(client);
    client_added = client != nullptr;
    e = entry.get();
    FEntries.push_back(std::move(entry));
  }
  try {
    e->glyphMetricsDict->UpdateText(GlyphCodes(AText), e->FVirtualHandle, FCurrentBase);
  } catch (...) {
    // The caller never gets the entry: take back the use it would have held.
    if (client_added) std::erase(e->FClients, client);
    // Other users keep the entry, with any glyphs finished before the failure. Without users it
    // leaves the list before its clients are told.
    if (--e->RefCount == 0) {
      const auto it = std::find_if(FEntries.begin(), FEntries.end(),
                                   [e](const auto& x) { return x.get() == e; });
      std::unique_ptr<TFontEntry> owned = std::move(*it);
      FEntries.erase(it);
      free_entry(*owned);
    }
    throw;
  }
  return e;
}

// Compares addresses without reading through the pointer, so an entry no longer held gives null.
// The answer also tells Release whether the entry was set aside by Clear.
TFontManager::Entries* TFontManager::holder(PFontEntry entry) {
  for (Entries* list : {&FEntries, &FForgotten}) {
    for (const auto& e : *list)
      if (e.get() == entry) return list;
  }
  return nullptr;
}

// Gives back one use. The client is told and unlisted even when others still use the entry, and
// since it is unlisted first, free_entry does not tell it again.
void TFontManager::Release(PFontEntry entry, TFontManagerClient* client) {
  if (entry == nullptr) return;
  Entries* list = holder(entry);
  if (list == nullptr) return;
  --entry->RefCount;
  if (client != nullptr) {
    NotifyFontClient(*client);
    std::erase(entry->FClients, client);
  }
  if (entry->RefCount > 0) return;
  // An unused entry is worth keeping only if it has lists to reuse and FindFont can still reach
  // it. One set aside by Clear fails the second test and is freed with its last use.
  if (FKeepUnusedEntries && list == &FEntries && entry->FVirtualHandle != 0) return;
  // Out of the manager first, so that a client reacting to the message finds it gone.
  const auto it =
      std::find_if(list->begin(), list->end(), [entry](const auto& e) { return e.get() == entry; });
  std::unique_ptr<TFontEntry> owned = std::move(*it);
  list->erase(it);
  free_entry(*owned);
}

// The lists go and the handle becomes zero before clients are told, so a client that asks Usable
// gets false. The client list is moved out first, because a reaction may change it during the
// loop. The caller owns the entry and must already have taken it out of the manager.
void TFontManager::free_entry(TFontEntry& entry) {
  if (entry.FVirtualHandle != 0) entry.glyphMetricsDict->DeleteLists();
  entry.FVirtualHandle = 0;
  const std::vector<TFontManagerClient*> clients = std::move(entry.FClients);
  entry.FClients.clear();
  for (TFontManagerClient* c : clients) NotifyFontClient(*c);
}

// Neither deletes lists nor tells clients. Current users keep working with their entries, and
// their Release still finds them in FForgotten, while new requests build fresh entries.
void TFontManager::Clear() {
  for (auto& e : FEntries) FForgotten.push_back(std::move(e));
  FEntries.clear();
}

// With no context current there is nothing to disagree with, so an entry that has lists counts as
// usable. Otherwise it must belong to the current context.
bool TFontManager::Usable(PFontEntry entry) {
  if (entry == nullptr || entry->FVirtualHandle == 0) return false;
  const GLContextKey current = CurrentGLContext();
  return current == nullptr || entry->glyphMetricsDict->Context() == current;
}

void TFontManager::context_destroyed(GLContextKey Context) {
  // The context is still current: its lists go with it; the users acquire new entries, and
  // a kept entry nobody uses goes altogether.
  for (Entries* list : {&FEntries, &FForgotten}) {
    for (const auto& e : *list) {
      if (e->glyphMetricsDict->Context() != Context) continue;
      e->glyphMetricsDict->DeleteLists();
      // Entries in use stay in place because their users still hold pointers to them. The zero
      // handle makes Usable answer false, which tells those users to acquire again.
      e->FVirtualHandle = 0;
    }
  }
  std::erase_if(FEntries, [Context](const auto& e) {
    return e->RefCount == 0 && e->glyphMetricsDict->Context() == Context;
  });
}

// ---- the process-wide manager ----

namespace {
// Held inside a function, so the pointer exists on first use even when that comes from another
// file's static initialiser.
std::unique_ptr<TFontManager>& global_manager() {
  static std::unique_ptr<TFontManager> manager;
  return manager;
}
}  // namespace

// Made on first use, and made again if asked for after FreeGlobalFontManager. References from
// before that call must not be used any more.
TFontManager& GlobalFontManager() {
  auto& m = global_manager();
  if (!m) m = std::make_unique<TFontManager>();
  return *m;
}

// Runs the manager's destructor, which tells the remaining clients. The pointer is already null by
// then, so a client that calls GlobalFontManager in reaction would create a new manager.
void FreeGlobalFontManager() {
  global_manager().reset();
}

}  // namespace cad
