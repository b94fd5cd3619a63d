#pragma once
// The 3D glyph fonts that texts share. A font entry holds one display list per character (made
// the first time a text needs it) with the glyph's metrics, for one face, style set,
// extrusion and deviation in one OpenGL context. The manager counts the entry's users and
// tells them, through FontManagerMessage, when the entry goes away.
//
// The document owns one manager that keeps an entry without users for as long as its context
// lives, so that a text made again (a changed value) finds its glyphs made. A forgotten
// entry (Clear) is freed by its last Release, and the manager's destructor frees those still
// held.

#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cad/render/gl_context_key.h"
#include "cad/text/glyph_outliner.h"

namespace cad {

// The registered message "GLScene FontManagerMessage": the manager delivers it to a client
// that loses its entry.
extern const uint32_t FontManagerMessage;

// A message record as the default message handler takes it: the id comes first.
struct TMessageRecord {
  uint32_t Msg = 0;
};

// An object that uses font entries: the manager calls its default message handler.
class TFontManagerClient {
 public:
  virtual ~TFontManagerClient() = default;
  virtual void DefaultHandler(TMessageRecord& Message) = 0;
};

struct TGlyphData {
  uint32_t Base = 0;  // display list id
  TGlyphMetricsFloat GlyphMetricsFloat;
};

class TFontManager;

// The glyphs of one entry, by UTF-16 code unit, made in the context current at its creation.
class TglDataDictionary {
 public:
  TglDataDictionary(const std::string& AName, TFontStyles FStyles, float AllowDerivation,
                    float Extrusion);
  // Makes the glyph of every code unit of Text not yet held. The entry's handle becomes the
  // first list made while it is 0.
  void UpdateText(const std::u16string& Text, uint32_t& VirtualHandle, uint32_t& CurrentBase);
  [[nodiscard]] const TGlyphData* Find(char16_t Code) const;
  [[nodiscard]] size_t Count() const { return FItems.size(); }
  [[nodiscard]] GLContextKey Context() const { return FhContext; }
  // Deletes the glyph lists in the dictionary's context: now while it is the named one, else
  // when it is named next.
  void DeleteLists();

 private:
  void MakeGlyph(char16_t Code, uint32_t& CurrentBase);

  GlyphOutliner FFont;
  float FAllowDerivation;
  float FExtrusion;
  GLContextKey FhContext;
  std::unordered_map<char16_t, TGlyphData> FItems;
};

struct TFontEntry {
  std::string Name;
  // Validity marker in its context: the entry's first list id, 0 when its users must acquire
  // again (not yet made, or the context went away).
  uint32_t FVirtualHandle = 0;
  TFontStyles Styles;
  float Extrusion = 0;
  int32_t RefCount = 0;
  float allowedDeviation = 0;
  std::unique_ptr<TglDataDictionary> glyphMetricsDict;
  std::vector<TFontManagerClient*> FClients;
};
using PFontEntry = TFontEntry*;

class TFontManager {
 public:
  // With KeepUnusedEntries an entry stays listed after its last Release until its context
  // goes or the manager does; without, the last Release frees it.
  explicit TFontManager(bool KeepUnusedEntries = false);
  // Frees every entry, listed or forgotten, and tells its clients.
  ~TFontManager();
  TFontManager(const TFontManager&) = delete;
  TFontManager& operator=(const TFontManager&) = delete;

  // The first listed entry of that name (any letter case), styles, extrusion and deviation
  // made in the current context; null when none. FFirstChar and FLastChar are not used.
  [[nodiscard]] PFontEntry FindFont(const std::string& AName, TFontStyles FStyles, float FExtrusion,
                                    float FAllowedDeviation, int32_t FFirstChar,
                                    int32_t FLastChar) const;
  // The entry for the font with the glyphs of AText, counting one more use by client.
  // Raises "FontManager: no more display lists available" or "FontManager: font creation
  // failed " with a line break and the reason.
  PFontEntry GetFontBase(const std::string& AName, const std::string& AText, TFontStyles FStyles,
                         float FExtrusion, float allowedDeviation, TFontManagerClient* client);
  // One use less; the client (when given) hears FontManagerMessage and leaves the entry's
  // clients. The last use frees the entry and exactly its lists (a kept listed entry stays).
  // An entry not of this manager is ignored.
  void Release(PFontEntry entry, TFontManagerClient* client);
  // Forgets the listed entries; their users keep them until they release them.
  void Clear();

  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }
  [[nodiscard]] PFontEntry Items(int32_t Index) const {
    return FEntries.at(static_cast<size_t>(Index)).get();
  }
  // Listed and forgotten entries together.
  [[nodiscard]] size_t HeldEntries() const { return FEntries.size() + FForgotten.size(); }
  [[nodiscard]] uint32_t GetCurrentBase() const { return FCurrentBase; }
  // For the scene text's own UpdateText calls.
  uint32_t& CurrentBase() { return FCurrentBase; }
  // Whether a user may draw with entry now: its lists exist and belong to the named context
  // (outside a drawing, where none is named, any context's).
  [[nodiscard]] static bool Usable(PFontEntry entry);

 private:
  using Entries = std::vector<std::unique_ptr<TFontEntry>>;
  // The list that holds entry, or null.
  Entries* holder(PFontEntry entry);
  void free_entry(TFontEntry& entry);
  void context_destroyed(GLContextKey Context);

  Entries FEntries;
  Entries FForgotten;
  uint32_t FCurrentBase = 0;
  int FContextListener = 0;
  bool FKeepUnusedEntries;
};

// Delivers FontManagerMessage to a client.
void NotifyFontClient(TFontManagerClient& Client);

// The process-wide manager of the scene texts, made on first use.
TFontManager& GlobalFontManager();
void FreeGlobalFontManager();

// UTF-8 text as the UTF-16 code units glyphs are keyed by.
std::u16string GlyphCodes(const std::string& Text);
// One code unit as UTF-8, for messages (a lone surrogate gives a replacement).
std::string CodeUnitText(char16_t Code);

}  // namespace cad
