// Line spacing, run descriptions, runs and their owning lists.

#include "cad/text/formatted_text.h"

#include <GL/gl.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <type_traits>

#include "platform/byte_reader.h"
#include "platform/encoding.h"
#include "platform/exception.h"

namespace cad {

// ---- TGLTextLineSpace ----

void TGLTextLineSpace::Assign(TPersistent* Source) {
  // A null or unrelated Source fails the cast and is left to the base class.
  if (auto* s = dynamic_cast<TGLTextLineSpace*>(Source)) {
    FSpaceValue = s->FSpaceValue;
    FSpaceStyle = s->FSpaceStyle;
  } else {
    TPersistent::Assign(Source);
  }
}

void TGLTextLineSpace::SetSpaceStyle(TGLTextLineSpaceStyle v) {
  // Fields are written directly rather than through SetSpaceValue, so one call fires OnChange at
  // most once.
  if (v == FSpaceStyle) return;
  FSpaceStyle = v;
  if (v == lssOne) FSpaceValue = 1.0;
  if (v == lssOneAndAHalf) FSpaceValue = 1.5;
  if (v == lssTwo) FSpaceValue = 2.0;
  changed();
}

void TGLTextLineSpace::SetSpaceValue(double v) {
  if (v == FSpaceValue) return;
  FSpaceValue = v;
  // Exact comparison works because 1.0, 1.5 and 2.0 have exact binary forms; a near value such as
  // 1.4999 becomes lssAsDefinied.
  FSpaceStyle = v == 1.0 ? lssOne : v == 1.5 ? lssOneAndAHalf : v == 2.0 ? lssTwo : lssAsDefinied;
  changed();
}

void TGLTextLineSpace::SetSpaceType(TGLTextLineSpaceType v) {
  if (v == FSpaceType) return;
  FSpaceType = v;
  changed();
}

// ---- TGLTextDescription ----

void TGLTextDescription::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TGLTextDescription*>(Source);
  if (s == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  FFontName = s->FFontName;
  FTextStyles = s->FTextStyles;
  FTextHeight = s->FTextHeight;
  FVertAdjust = s->FVertAdjust;
  VerticalOffset = s->VerticalOffset;
  // The colour goes along: a colour code would otherwise never reach the runs, which are
  // made from copies of the parser's description.
  FColor = s->FColor;
  // Fires even when all values were equal, so assigning to a run's description always drops the
  // run's font entry.
  changed();
}

void TGLTextDescription::SetFontname(const std::string& v) {
  // Here and in the setters below, an equal value must return early: OnChanged makes a run release
  // its font entry, which the next Prepare would have to fetch again.
  if (v == FFontName) return;
  FFontName = v;
  changed();
}
void TGLTextDescription::SetTextStyle(TFontStyles v) {
  if (v == FTextStyles) return;
  FTextStyles = v;
  changed();
}
void TGLTextDescription::SetTextHeight(double v) {
  if (v == FTextHeight) return;
  FTextHeight = v;
  changed();
}
void TGLTextDescription::SetVertAdjust(TGLTextVertAdjust v) {
  if (v == FVertAdjust) return;
  FVertAdjust = v;
  changed();
}
void TGLTextDescription::SetFontColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  changed();
}

namespace {

// ReadDescription ignores data with another number, so a changed field layout needs a new one.
constexpr int32_t kDescriptionVersion = 1;
// The position in this array is the stored bit number, so reordering it would change the meaning
// of stored data. Bold with underline gives 1 + 4 = 5.
constexpr TFontStyle kStyleBits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};

// The type of value decides how many bytes are written, hence the casts at the calls.
template <typename T>
void put(std::vector<uint8_t>& out, T value) {
  const auto bytes = platform::ToLittleEndian(value);
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

// The order and widths of the fields must match ReadDescription. With the name "Arial" the result
// has 4 + 1 + 4 + 10 + 8 + 1 + 4 = 32 bytes.
std::vector<uint8_t> TGLTextDescription::WriteDescription() const {
  std::vector<uint8_t> out;
  put(out, kDescriptionVersion);
  uint8_t styles = 0;
  for (size_t i = 0; i < std::size(kStyleBits); ++i)
    if (FTextStyles.Contains(kStyleBits[i])) styles = static_cast<uint8_t>(styles | (1U << i));
  put(out, styles);
  const std::vector<uint8_t> name = platform::Utf8ToUtf16LE(FFontName);
  put(out, static_cast<int32_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  put(out, FTextHeight);
  put(out, static_cast<uint8_t>(FVertAdjust));
  put(out, FColor);
  return out;
}

void TGLTextDescription::ReadDescription(std::span<const uint8_t> Bytes) {
  platform::ByteReader reader(Bytes);
  // Another version leaves the description as it was and fires nothing.
  if (reader.read_i32() != kDescriptionVersion) return;
  const uint8_t style_bits = reader.read_u8();
  const int32_t name_length = reader.read_i32();
  // Must come before the cast to size_t, which would turn a negative length into a huge one.
  if (name_length < 0) {
    throw platform::EReadError("text description: negative name length " +
                               std::to_string(name_length));
  }
  const std::span<const uint8_t> name = reader.read_bytes(static_cast<size_t>(name_length));
  const double height = reader.read_f64();
  const uint8_t vert = reader.read_u8();
  const TColor colour = reader.read_u32();
  if (vert > vaBaseLine) {
    throw platform::EReadError("text description: vertical alignment " + std::to_string(vert));
  }
  // Every field read: only now does the description change.
  TFontStyles styles;
  for (size_t i = 0; i < std::size(kStyleBits); ++i)
    if ((style_bits & (1U << i)) != 0) styles.Include(kStyleBits[i]);
  // Rounds an odd byte length down to whole UTF-16 units: 11 bytes are read as 10.
  FFontName = platform::Utf16LEToUtf8(name.data(), name.size() / 2 * 2);
  FTextStyles = styles;
  FTextHeight = height;
  FVertAdjust = static_cast<TGLTextVertAdjust>(vert);
  FColor = colour;
  changed();
}

// ---- TGLTextItem ----

TGLTextItem::TGLTextItem(TFontManager* Fontmanager)
    : FTextDescription(std::make_unique<TGLTextDescription>()), FFontManager(Fontmanager) {
  // Another face or style needs another entry: the next Prepare fetches it.
  FTextDescription->SetOnChanged([this](TObject*) { Release(); });
}

TGLTextItem::~TGLTextItem() {
  FTextDescription.reset();
  // Must run here, while the object is still a TGLTextItem: the manager answers through the
  // virtual DefaultHandler, which is pure in the base class. It also takes this client off the
  // entry, which could otherwise outlive it with a dangling pointer.
  Release();
}

void TGLTextItem::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TGLTextItem*>(Source);
  if (s == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  FTextDescription->Assign(s->FTextDescription.get());
  // Assigning the description already releases through OnChanged; this call covers a description
  // whose listener was replaced, and does nothing when the entry is gone.
  Release();
  FString = s->FString;
  changed();
}

void TGLTextItem::SetText(const std::string& v) {
  if (v == FString) return;
  // The entry may lack the new text's glyphs: the next Prepare fetches them.
  Release();
  FString = v;
  changed();
}

void TGLTextItem::SetExtrusion(float v) {
  if (v == FExtrusion) return;
  FExtrusion = v;
  changed();
}

void TGLTextItem::SetTextDescription(TGLTextDescription* v) {
  // The values are copied, so the caller keeps ownership of v. Changes made directly on the
  // description release the entry but do not fire the item's OnChange; this setter does both.
  if (v == FTextDescription.get() || v == nullptr) return;
  FTextDescription->Assign(v);
  changed();
}

TGLTextCharRange TGLTextItem::CharRange() const {
  // The limits start crossed over so that the first code unit sets both. "Ab" gives 65 to 98; a
  // character outside the 16-bit range counts as its two surrogates.
  TGLTextCharRange range{std::numeric_limits<int32_t>::max(), -std::numeric_limits<int32_t>::max()};
  for (const char16_t c : GlyphCodes(FString)) {
    range.FirstChar = std::min<int32_t>(range.FirstChar, c);
    range.LastChar = std::max<int32_t>(range.LastChar, c);
  }
  return range;
}

void TGLTextItem::Prepare() {
  // Such a run holds no entry; BuildList then draws nothing for empty text and raises for any
  // other.
  if (FString.empty() || FFontManager == nullptr) return;
  if (TFontManager::Usable(FTextFontEntry)) return;
  // Gives back the use of an unusable entry before another is counted; overwriting the pointer
  // would leave that use counted for good.
  Release();
  FTextFontEntry = FFontManager->GetFontBase(FTextDescription->GetFontname(), FString,
                                             FTextDescription->GetTextStyle(), 0, 0, this);
}

void TGLTextItem::Release() {
  // During this call the manager sends FontManagerMessage back to this item, so DefaultHandler may
  // already have cleared the field. Clearing it again below makes a second Release harmless.
  if (FFontManager != nullptr && FTextFontEntry != nullptr)
    FFontManager->Release(FTextFontEntry, this);
  FTextFontEntry = nullptr;
}

void TGLTextItem::DefaultHandler(TMessageRecord& Message) {
  // Only forgets the pointer. The manager is already dropping this use, so calling Release here
  // would count it off twice.
  if (Message.Msg == FontManagerMessage) FTextFontEntry = nullptr;
}

void TGLTextItem::BuildList() const {
  if (FString.empty()) return;
  const std::u16string codes = GlyphCodes(FString);
  const TglDataDictionary* glyphs =
      FTextFontEntry != nullptr ? FTextFontEntry->glyphMetricsDict.get() : nullptr;
  // The first pass finds the tallest glyph, because VerticalOffset is measured in that height: 0.7
  // with an offset of 0.5 raises the whole run by 0.35. Missing glyphs are skipped here and
  // reported by the second pass.
  float m = 0;
  for (const char16_t c : codes) {
    const TGlyphData* g = glyphs != nullptr ? glyphs->Find(c) : nullptr;
    if (g != nullptr) m = std::max(m, g->GlyphMetricsFloat.gmfBlackBoxY);
  }
  // Keeps polygon state set by the glyph lists from reaching later drawing. The push needs its pop
  // on every way out, including the exceptions below, or the limited attribute stack would fill
  // up.
  glPushAttrib(GL_POLYGON_BIT);
  const auto pop = [] { glPopAttrib(); };
  try {
    const float raise = m * static_cast<float>(FTextDescription->VerticalOffset);
    for (const char16_t c : codes) {
      const TGlyphData* g = glyphs != nullptr ? glyphs->Find(c) : nullptr;
      // The message is made only on failure: this loop runs for every glyph of every frame.
      const auto missing = [c](const char* What) {
        return platform::Exception(std::string(What) + " for \"" + CodeUnitText(c) +
                                   "\" not found (TGLTextItem.BuildList)");
      };
      if (g == nullptr) throw missing("Dictionary item");
      // OpenGL silently ignores a call to a list that does not exist, so without this test the
      // glyph would just be absent. Both tests precede the translation, so an exception never
      // leaves the matrix raised.
      if (glIsList(g->Base) == GL_FALSE) throw missing("Displaylist");
      glTranslatef(0, raise, 0);
      glCallList(g->Base);
      // Undoes only the raise; any advance the glyph list made along x stays for the next glyph.
      glTranslatef(0, -raise, 0);
    }
  } catch (...) {
    pop();
    throw;
  }
  pop();
}

// ---- the owning lists ----

template <typename Element>
int32_t TGLTextOwningList<Element>::Add(std::unique_ptr<Element> Item) {
  if (!Item) return -1;
  // An added run starts without an entry, and the next PrepareAll fetches one. Its OnChange is
  // left as it is; only AddNew connects it to the list.
  if constexpr (std::is_same_v<Element, TGLTextItem>) Item->Release();
  FItems.push_back(std::move(Item));
  changed();
  return Count() - 1;
}

template <typename Element>
Element* TGLTextOwningList<Element>::AddNew() {
  auto item = std::make_unique<Element>(FFontmanager);
  // Capturing this is sound as long as the element stays in the list, which owns it and cannot be
  // copied.
  item->SetOnChange([this](TObject*) { changed(); });
  Element* raw = item.get();
  Add(std::move(item));
  return raw;
}

template <typename Element>
int32_t TGLTextOwningList<Element>::IndexOf(const Element* Item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == Item) return static_cast<int32_t>(i);
  return -1;
}

template <typename Element>
void TGLTextOwningList<Element>::Delete(int32_t Index) {
  if (Index < 0 || Index >= Count()) return;
  // Destroying a run releases its font entry. Later elements move down by one index before
  // OnChange fires.
  FItems.erase(FItems.begin() + Index);
  changed();
}

template <typename Element>
void TGLTextOwningList<Element>::Clear() {
  // Unlike the destructor, which also uses free_all, this notifies, even when the list was already
  // empty.
  free_all();
  changed();
}

template <typename Element>
Element* TGLTextOwningList<Element>::GetItem(int32_t Index) const {
  return Index >= 0 && Index < Count() ? FItems[static_cast<size_t>(Index)].get() : nullptr;
}

template <typename Element>
void TGLTextOwningList<Element>::SetItem(int32_t Index, Element* Value) {
  // Copies into the existing element, so its address, manager and listener stay, and Value remains
  // the caller's.
  if (Element* target = GetItem(Index); target != nullptr && Value != nullptr)
    target->Assign(Value);
}

template <typename Element>
void TGLTextOwningList<Element>::PrepareAll() {
  for (auto& e : FItems) {
    // The choice must be made at compile time, since a run has no PrepareAll. A list of lines thus
    // reaches its runs through each line. If a Prepare raises, runs prepared earlier keep their
    // entries.
    if constexpr (std::is_same_v<Element, TGLTextItem>) {
      e->Prepare();
    } else {
      e->PrepareAll();
    }
  }
}

template <typename Element>
void TGLTextOwningList<Element>::ReleaseAll() {
  for (auto& e : FItems) {
    if constexpr (std::is_same_v<Element, TGLTextItem>) {
      e->Release();
    } else {
      e->ReleaseAll();
    }
  }
}

template <typename Element>
void TGLTextOwningList<Element>::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TGLTextOwningList<Element>*>(Source);
  if (s == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  free_all();
  // New elements use this list's manager, not the source's. Each AddNew and each Assign fires
  // OnChange, so copying three runs notifies seven times with the last call below, and a listener
  // may see a partly filled list.
  for (const auto& e : s->FItems) AddNew()->Assign(e.get());
  changed();
}

// The member templates are defined in this source file, so other files can link only to the
// element types instantiated here.
template class TGLTextOwningList<TGLTextItem>;
template class TGLTextOwningList<TGLTextItemList>;

}  // namespace cad
