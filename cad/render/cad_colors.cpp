// The colour palette and the document's colour table.

#include "cad/render/cad_colors.h"

#include <cmath>

namespace cad {

namespace {

// A palette entry written as 0xRRGGBB, held as a Windows colour 0x00BBGGRR.
constexpr TColor rgb(uint32_t v) {
  // Red and blue change places and green stays: 0xFF8000 has red 0xFF, green 0x80 and blue 0, and
  // becomes 0x000080FF.
  return ((v >> 16) & 0xFF) | (v & 0xFF00) | ((v & 0xFF) << 16);
}

}  // namespace

// Ten shades for each of 24 hues from index 10 and six greys from index 250; 24, 82, 94 and 242
// break the pattern and belong to the table as they are.
const std::array<TColor, 257> ColorIndexPalette = {
    /*   0 */ rgb(0xFFFFFF), rgb(0xFF0000), rgb(0xFFFF00), rgb(0x00FF00), rgb(0x00FFFF),
    rgb(0x0000FF),           rgb(0xFF00FF), rgb(0x000000), rgb(0x808080), rgb(0xC0C0C0),
    /*  10 */ rgb(0xFF0000), rgb(0xFF8080), rgb(0xA60000), rgb(0xA65353), rgb(0x800000),
    rgb(0x804040),           rgb(0x4C0000), rgb(0x4C2626), rgb(0x260000), rgb(0x261313),
    /*  20 */ rgb(0xFF4000), rgb(0xFF9F80), rgb(0xA62900), rgb(0xA66853), rgb(0x993300),
    rgb(0x805040),           rgb(0x4C1300), rgb(0x4C3026), rgb(0x260A00), rgb(0x261813),
    /*  30 */ rgb(0xFF8000), rgb(0xFFBF80), rgb(0xA65300), rgb(0xA67C53), rgb(0x804000),
    rgb(0x806040),           rgb(0x4C2600), rgb(0x4C3926), rgb(0x261300), rgb(0x261D13),
    /*  40 */ rgb(0xFFBF00), rgb(0xFFDF80), rgb(0xA67C00), rgb(0xA69153), rgb(0x806000),
    rgb(0x807040),           rgb(0x4C3900), rgb(0x4C4326), rgb(0x261D00), rgb(0x262113),
    /*  50 */ rgb(0xFFFF00), rgb(0xFFFF80), rgb(0xA6A600), rgb(0xA6A653), rgb(0x808000),
    rgb(0x808040),           rgb(0x4C4C00), rgb(0x4C4C26), rgb(0x262600), rgb(0x262613),
    /*  60 */ rgb(0xBFFF00), rgb(0xDFFF80), rgb(0x7CA600), rgb(0x91A653), rgb(0x608000),
    rgb(0x708040),           rgb(0x394C00), rgb(0x434C26), rgb(0x1D2600), rgb(0x212613),
    /*  70 */ rgb(0x80FF00), rgb(0xBFFF80), rgb(0x53A600), rgb(0x7CA653), rgb(0x408000),
    rgb(0x608040),           rgb(0x264C00), rgb(0x394C26), rgb(0x132600), rgb(0x1D2613),
    /*  80 */ rgb(0x40FF00), rgb(0x9FFF80), rgb(0x1EA600), rgb(0x68A653), rgb(0x208000),
    rgb(0x508040),           rgb(0x134C00), rgb(0x304C26), rgb(0x0A2600), rgb(0x182613),
    /*  90 */ rgb(0x00FF00), rgb(0x80FF80), rgb(0x00A600), rgb(0x53A653), rgb(0x009000),
    rgb(0x408040),           rgb(0x004C00), rgb(0x264C26), rgb(0x002600), rgb(0x132613),
    /* 100 */ rgb(0x00FF40), rgb(0x80FF9F), rgb(0x00A629), rgb(0x53A668), rgb(0x008020),
    rgb(0x408050),           rgb(0x004C13), rgb(0x264C30), rgb(0x00260A), rgb(0x132618),
    /* 110 */ rgb(0x00FF80), rgb(0x80FFBF), rgb(0x00A653), rgb(0x53A67C), rgb(0x008040),
    rgb(0x408060),           rgb(0x004C26), rgb(0x264C39), rgb(0x002613), rgb(0x13261D),
    /* 120 */ rgb(0x00FFBF), rgb(0x80FFDF), rgb(0x00A67C), rgb(0x53A691), rgb(0x008060),
    rgb(0x408070),           rgb(0x004C39), rgb(0x264C43), rgb(0x00261D), rgb(0x132621),
    /* 130 */ rgb(0x00FFFF), rgb(0x80FFFF), rgb(0x00A6A6), rgb(0x53A6A6), rgb(0x008080),
    rgb(0x408080),           rgb(0x004C4C), rgb(0x264C4C), rgb(0x002626), rgb(0x132626),
    /* 140 */ rgb(0x00BFFF), rgb(0x80DFFF), rgb(0x007CA6), rgb(0x5391A6), rgb(0x006080),
    rgb(0x407080),           rgb(0x00394C), rgb(0x26434C), rgb(0x001D26), rgb(0x132126),
    /* 150 */ rgb(0x0080FF), rgb(0x80BFFF), rgb(0x0053A6), rgb(0x537CA6), rgb(0x004080),
    rgb(0x406080),           rgb(0x00264C), rgb(0x26394C), rgb(0x001326), rgb(0x131D26),
    /* 160 */ rgb(0x0040FF), rgb(0x809FFF), rgb(0x0029A6), rgb(0x5368A6), rgb(0x002080),
    rgb(0x405080),           rgb(0x00134C), rgb(0x26304C), rgb(0x000A26), rgb(0x131826),
    /* 170 */ rgb(0x0000FF), rgb(0x8080FF), rgb(0x0000A6), rgb(0x5353A6), rgb(0x000080),
    rgb(0x404080),           rgb(0x00004C), rgb(0x26264C), rgb(0x000026), rgb(0x131326),
    /* 180 */ rgb(0x4000FF), rgb(0x9F80FF), rgb(0x2900A6), rgb(0x6853A6), rgb(0x200080),
    rgb(0x504080),           rgb(0x13004C), rgb(0x30264C), rgb(0x0A0026), rgb(0x181326),
    /* 190 */ rgb(0x8000FF), rgb(0xBF80FF), rgb(0x5300A6), rgb(0x7C53A6), rgb(0x400080),
    rgb(0x604080),           rgb(0x26004C), rgb(0x39264C), rgb(0x130026), rgb(0x1D1326),
    /* 200 */ rgb(0xBF00FF), rgb(0xDF80FF), rgb(0x7C00A6), rgb(0x9153A6), rgb(0x600080),
    rgb(0x704080),           rgb(0x39004C), rgb(0x43264C), rgb(0x1D0026), rgb(0x211326),
    /* 210 */ rgb(0xFF00FF), rgb(0xFF80FF), rgb(0xA600A6), rgb(0xA653A6), rgb(0x800080),
    rgb(0x804080),           rgb(0x4C004C), rgb(0x4C264C), rgb(0x260026), rgb(0x261326),
    /* 220 */ rgb(0xFF00BF), rgb(0xFF80DF), rgb(0xA6007C), rgb(0xA65391), rgb(0x800060),
    rgb(0x804070),           rgb(0x4C0039), rgb(0x4C2643), rgb(0x26001D), rgb(0x261321),
    /* 230 */ rgb(0xFF0080), rgb(0xFF80BF), rgb(0xA60053), rgb(0xA6537C), rgb(0x800040),
    rgb(0x804060),           rgb(0x4C0026), rgb(0x4C2639), rgb(0x260013), rgb(0x26131D),
    /* 240 */ rgb(0xFF0040), rgb(0xFF809F), rgb(0x9F0029), rgb(0xA65368), rgb(0x800020),
    rgb(0x804050),           rgb(0x4C0013), rgb(0x4C2630), rgb(0x26000A), rgb(0x261318),
    /* 250 */ rgb(0x545454), rgb(0x767676), rgb(0x989898), rgb(0xBBBBBB), rgb(0xDDDDDD),
    rgb(0xFFFFFF),           rgb(0xFFFFFF),
};

// The entry only remembers its table and does not add itself to it; that is left to AddColor or
// Entry. Its use count starts at 0.
TQVZCADColor::TQVZCADColor(TQVZCADColors* OwnerList, bool RefCountDeletion)
    : FRefCountDeletion(RefCountDeletion),
      FOwnerList(OwnerList),
      FFrontProperties(std::make_unique<TGLQVZFaceProperties>(this)),
      FBackProperties(std::make_unique<TGLQVZFaceProperties>(this)) {}

// The palette's entries are made when first asked for: a document is made at start, and its
// drawing uses a handful of the 257 colours, each entry being eleven objects.
TQVZCADColors::TQVZCADColors() : FStdColor(std::make_unique<TQVZCADColor>(this, false)) {
  // Fills the list with null pointers, one for each palette index. Count() is therefore 257 from
  // the start, and the first appended colour gets index 257.
  FList.resize(ColorIndexPalette.size());
}

// Builds an entry with the same colour on both faces but does not store it. The caller puts it
// into the list.
std::unique_ptr<TQVZCADColor> TQVZCADColors::MakeEntry(TColor Color, bool RefCountDeletion) {
  auto entry = std::make_unique<TQVZCADColor>(this, RefCountDeletion);
  entry->GetFrontProperties().ZelbSetColor(Color);
  entry->GetBackProperties().ZelbSetColor(Color);
  return entry;
}

// Makes a palette entry on first access, which is why a const method may write to the mutable
// list. Later calls return the same object. A negative index given to GetItem becomes a huge
// size_t and makes at() throw.
TQVZCADColor* TQVZCADColors::Entry(size_t Index) const {
  std::unique_ptr<TQVZCADColor>& entry = FList.at(Index);
  // Only the palette's entries, which are never removed and so keep their indices, are
  // made late.
  if (!entry) entry = const_cast<TQVZCADColors*>(this)->MakeEntry(ColorIndexPalette[Index], false);
  return entry.get();
}

// Lets a search compare colours without creating entries. The index is not checked here, so
// callers must keep it below Count().
TColor TQVZCADColors::FrontEmission(size_t Index) const {
  const std::unique_ptr<TQVZCADColor>& entry = FList[Index];
  if (entry) return entry->GetFrontProperties().GetEmission().GetAsWinColor();
  // The palette value goes through a temporary colour object instead of being returned directly,
  // so the result is what that class reads back, as for an entry already made.
  TGLQVZColor unmade(nullptr);
  unmade.SetZelbColor(ColorIndexPalette[Index]);
  return unmade.GetAsWinColor();
}

// The standard colour goes first, then the entries from the last to the first, all while the table
// they point to still exists.
TQVZCADColors::~TQVZCADColors() {
  FStdColor.reset();
  while (!FList.empty()) FList.pop_back();
}

// The entry must not be null: a null slot means a palette entry not made yet, and Entry would look
// its index up in the palette.
int32_t TQVZCADColors::AddColor(std::unique_ptr<TQVZCADColor> QVZCADColor) {
  FList.push_back(std::move(QVZCADColor));
  return Count() - 1;
}

int32_t TQVZCADColors::AddColor(TColor Color, bool RefCountDeletion) {
  return AddColor(MakeEntry(Color, RefCountDeletion));
}

// A linear search in which the lowest index wins when a colour occurs twice: pure red stands at 1
// and 10, so 1 is returned. On a match aRefCountDeletion has no effect. No use is counted either
// way; the caller does that with BeginUse.
int32_t TQVZCADColors::AddOrGetColor(TColor aColor, bool aRefCountDeletion) {
  for (int32_t i = 0; i < Count(); ++i) {
    if (FrontEmission(static_cast<size_t>(i)) == aColor) {
      return i;
    }
  }
  return AddColor(aColor, aRefCountDeletion);
}

TQVZCADColor* TQVZCADColors::BeginUse(int32_t ColorIndex) {
  // In a new table -1 and 257 both lead to the standard colour, so the result is never null. A
  // valid index may create its palette entry here.
  TQVZCADColor* entry = (ColorIndex < 0 || ColorIndex >= Count())
                            ? FStdColor.get()
                            : Entry(static_cast<size_t>(ColorIndex));
  // Each call needs a matching EndUse, or an entry marked for deletion stays in the table.
  ++entry->FRefCount;
  return entry;
}

void TQVZCADColors::EndUse(TQVZCADColor* QVZCADColor) {
  if (QVZCADColor == nullptr) return;
  // An entry whose count is already 0 passes on to the next test, so one marked for deletion is
  // removed even if it was never used.
  if (QVZCADColor->FRefCount > 0) --QVZCADColor->FRefCount;
  // With two users the first EndUse leaves the count at 1 and stops here. Palette entries and the
  // standard colour are made without the deletion mark, so they stay even at 0.
  if (QVZCADColor->FRefCount != 0 || !QVZCADColor->FRefCountDeletion) return;
  // An entry does not know its index, so it is found by address. Slots not made yet are null and
  // cannot match.
  for (auto it = FList.begin(); it != FList.end(); ++it) {
    if (it->get() == QVZCADColor) {
      // Frees the entry, so the caller's pointer is dead from here on. Indices kept elsewhere for
      // later entries are now one too high.
      FList.erase(it);
      return;
    }
  }
}

// The index is resolved now, not when the use began. If an earlier entry was removed in between,
// the same number means another entry; the pointer overload does not depend on this.
void TQVZCADColors::EndUse(int32_t ColorIndex) {
  if (ColorIndex == -1) {
    EndUse(FStdColor.get());
  } else if (ColorIndex >= 0 && ColorIndex < Count()) {
    // An entry not made yet is not in use.
    if (TQVZCADColor* entry = FList[static_cast<size_t>(ColorIndex)].get()) EndUse(entry);
  }
}

// Mixes the three colour bytes separately. Intensity 0 gives aColor1 and 255 gives aColor2. With
// channel values 200 and 100 and intensity 51, the result is -100 * 51 / 255 + 200 = 180.
TColor TQVZCADColors::BlendColors(TColor aColor1, TColor aColor2, uint8_t aIntensity) {
  TColor result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // Floating point keeps c2 - c1 signed when the second channel is the darker one.
    const long double c1 = (aColor1 >> shift) & 0xFF;
    const long double c2 = (aColor2 >> shift) & 0xFF;
    // The value lies between c1 and c2, so it fits in one byte and cannot spill into the next
    // channel when shifted back. nearbyint follows the current rounding mode, which by default
    // rounds halves to even.
    const long double c = std::nearbyint((c2 - c1) * aIntensity / 255 + c1);
    result |= static_cast<TColor>(c) << shift;
  }
  return result;
}

}  // namespace cad
