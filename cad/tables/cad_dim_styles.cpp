// Dimension styles and the dimension-style table.

#include "cad/tables/cad_dim_styles.h"

#include <algorithm>

#include "cad/tables/drawing_table_owner.h"
#include "platform/encoding.h"
#include "platform/text_compare.h"

namespace cad {

namespace {

constexpr const char* kStandardDimStyleName = "Standard";
// The stored size of a style's fixed fields: the id, 42 16-bit values and 18 doubles.
constexpr int32_t kFixedSavesize = 4 + 42 * 2 + 18 * 8;
// Bit 3 (value 8) is used in both FStatusDef and FCustomStatus, bit 4 (value 16) only in
// FStatusDef.
constexpr int kChangedBit = 3;
constexpr int kDeletedBit = 4;

template <typename Bits>
bool bit_of(Bits bits, int bit) {
  return ((bits >> bit) & 1) != 0;
}

// The casts bring the result back to the width of Bits, since the operators work on int for a
// uint8_t. Setting bit 3 of 0x10 gives 0x18, and clearing it again gives 0x10; other bits stay.
template <typename Bits>
void put_bit(Bits& bits, int bit, bool on) {
  const Bits mask = static_cast<Bits>(1U << bit);
  bits = on ? static_cast<Bits>(bits | mask) : static_cast<Bits>(bits & ~mask);
}

int32_t text_size(const std::string& text) {
  return static_cast<int32_t>(platform::Utf16Length(text));
}

}  // namespace

// ---- dimension style ----

TCAD_DimStyle::TCAD_DimStyle(const std::string& DimStyleName, TCAD_DimStyleList* DimStylelist_)
    : FDimStyle_Name(DimStyleName),
      FDimStyle_ID(DimStylelist_ != nullptr ? DimStylelist_->GetLocalFree_DimStyleID() : -1),
      FParentDimStyleList(DimStylelist_) {
  // The id was already picked in the initializer list, while this style was not yet in the table,
  // so its own id cannot disturb the search for a free one.
  FillWithDefault();
  if (DimStylelist_ != nullptr && DimStylelist_->GetDocument() != nullptr) {
    FDimStyle_Handle = DimStylelist_->GetDocument()->IncHandseed();
  }
}

// Writes the members directly instead of through the setters, which is why the owning table is not
// marked. On a style already in use the three variables left out keep their present values.
void TCAD_DimStyle::FillWithDefault() {
  FDIMADEC = 0;
  FDIMALT = 0;
  FDIMALTD = 4;
  FDIMALTF = 0.0394;
  FDIMALTRND = 0.0;
  FDIMALTTD = 4;
  FDIMALTTZ = 0;
  FDIMALTU = 8;
  FDIMALTZ = 0;
  FDIMAPOST = std::string();
  FDIMASZ = 2.5;
  FDIMATFIT = 3;
  FDIMAUNIT = 0;
  FDIMAZIN = 0;
  FDIMBLK = "00";
  FDIMBLK1 = "00";
  FDIMBLK2 = "00";
  FDIMCEN = 2.5;
  FDIMCLRD = 0;
  FDIMCLRE = 0;
  FDIMCLRT = 0;
  FDIMDEC = 2;
  FDIMDLE = 0.0;
  FDIMDLI = 3.75;
  FDIMDSEP = 0;
  FDIMEXE = 1.25;
  FDIMEXO = 0.625;
  FDIMFRAC = 0;
  FDIMGAP = 0.625;
  FDIMJUST = 0;
  FDIMLDRBLK = "00";
  FDIMLFAC = 1.0;
  FDIMLIM = 0;
  FDIMLWD = -2;
  FDIMLWE = -2;
  FDIMPOST = std::string();
  FDIMRND = 0.0;
  FDIMSAH = 0;
  FDIMSCALE = 1.0;
  FDIMSD1 = 0;
  FDIMSD2 = 0;
  FDIMSE1 = 0;
  FDIMSE2 = 0;
  FDIMSOXD = 0;
  FDIMTAD = 1;
  FDIMTDEC = 2;
  FDIMTFAC = 1.0;
  FDIMTIH = 0;
  FDIMTIX = 0;
  FDIMTM = 0.0;
  FDIMTMOVE = 0;
  FDIMTOFL = 1;
  FDIMTOH = 0;
  FDIMTOL = 0;
  FDIMTOLJ = 1;
  FDIMTP = 0.0;
  FDIMTSZ = 0.0;
  FDIMTVP = 0.0;
  FDIMTXSTY = "STANDARD";
  FDIMTXT = 2.5;
  FDIMTZIN = 0;
  FDIMUPT = 0;
  FDIMZIN = 8;
}

// Copies member by member without SetParentChanged, so the caller marks the table, as Add and
// Assign do. A new dimension variable needs a line here and one in FillWithDefault, and its size
// in kFixedSavesize.
void TCAD_DimStyle::assign(const TCAD_DimStyle& source) {
  FDimStyle_Name = source.FDimStyle_Name;
  FDimStyle_Handle = source.FDimStyle_Handle;
  FDIMADEC = source.FDIMADEC;
  FDIMALT = source.FDIMALT;
  FDIMALTD = source.FDIMALTD;
  FDIMALTF = source.FDIMALTF;
  FDIMALTRND = source.FDIMALTRND;
  FDIMALTTD = source.FDIMALTTD;
  FDIMALTTZ = source.FDIMALTTZ;
  FDIMALTU = source.FDIMALTU;
  FDIMALTZ = source.FDIMALTZ;
  FDIMAPOST = source.FDIMAPOST;
  FDIMASZ = source.FDIMASZ;
  FDIMATFIT = source.FDIMATFIT;
  FDIMAUNIT = source.FDIMAUNIT;
  FDIMAZIN = source.FDIMAZIN;
  FDIMBLK = source.FDIMBLK;
  FDIMBLK1 = source.FDIMBLK1;
  FDIMBLK2 = source.FDIMBLK2;
  FDIMCEN = source.FDIMCEN;
  FDIMCLRD = source.FDIMCLRD;
  FDIMCLRE = source.FDIMCLRE;
  FDIMCLRT = source.FDIMCLRT;
  FDIMDEC = source.FDIMDEC;
  FDIMDLE = source.FDIMDLE;
  FDIMDLI = source.FDIMDLI;
  FDIMDSEP = source.FDIMDSEP;
  FDIMEXE = source.FDIMEXE;
  FDIMEXO = source.FDIMEXO;
  FDIMFIT = source.FDIMFIT;
  FDIMFRAC = source.FDIMFRAC;
  FDIMGAP = source.FDIMGAP;
  FDIMJUST = source.FDIMJUST;
  FDIMLDRBLK = source.FDIMLDRBLK;
  FDIMLFAC = source.FDIMLFAC;
  FDIMLIM = source.FDIMLIM;
  FDIMLUNIT = source.FDIMLUNIT;
  FDIMLWD = source.FDIMLWD;
  FDIMLWE = source.FDIMLWE;
  FDIMPOST = source.FDIMPOST;
  FDIMRND = source.FDIMRND;
  FDIMSAH = source.FDIMSAH;
  FDIMSCALE = source.FDIMSCALE;
  FDIMSD1 = source.FDIMSD1;
  FDIMSD2 = source.FDIMSD2;
  FDIMSE1 = source.FDIMSE1;
  FDIMSE2 = source.FDIMSE2;
  FDIMSOXD = source.FDIMSOXD;
  FDIMTAD = source.FDIMTAD;
  FDIMTDEC = source.FDIMTDEC;
  FDIMTFAC = source.FDIMTFAC;
  FDIMTIH = source.FDIMTIH;
  FDIMTIX = source.FDIMTIX;
  FDIMTM = source.FDIMTM;
  FDIMTMOVE = source.FDIMTMOVE;
  FDIMTOFL = source.FDIMTOFL;
  FDIMTOH = source.FDIMTOH;
  FDIMTOL = source.FDIMTOL;
  FDIMTOLJ = source.FDIMTOLJ;
  FDIMTP = source.FDIMTP;
  FDIMTSZ = source.FDIMTSZ;
  FDIMTVP = source.FDIMTVP;
  FDIMTXSTY = source.FDIMTXSTY;
  FDIMTXT = source.FDIMTXT;
  FDIMTZIN = source.FDIMTZIN;
  FDIMUNIT = source.FDIMUNIT;
  FDIMUPT = source.FDIMUPT;
  FDIMZIN = source.FDIMZIN;
}

// The fixed part is 4 + 84 + 144 = 232. A style named "Standard" with no handle and otherwise
// default values adds 8 for the name, 4 * 2 for the block names and 8 for DIMTXSTY, which makes
// 256.
int32_t TCAD_DimStyle::GetSavesize() const {
  int32_t size = kFixedSavesize;
  for (const std::string* text : {&FDimStyle_Name, &FDimStyle_Handle, &FDIMAPOST, &FDIMBLK,
                                  &FDIMBLK1, &FDIMBLK2, &FDIMLDRBLK, &FDIMPOST, &FDIMTXSTY}) {
    size += text_size(*text);
  }
  return size;
}

// The name is tested first, so "Standard" counts as used even without a table or document. For
// other styles the document is asked by handle, not by name or id.
bool TCAD_DimStyle::IsDimStyleUsed() const {
  if (FDimStyle_Name == kStandardDimStyleName) return true;
  if (FParentDimStyleList == nullptr) return false;
  const DrawingTableOwner* document = FParentDimStyleList->GetDocument();
  return document != nullptr && document->IsDimStyleUsed(FDimStyle_Handle);
}

// Reached from set_field after a real change; a style without a table has nothing to mark.
void TCAD_DimStyle::SetParentChanged() {
  if (FParentDimStyleList != nullptr) FParentDimStyleList->SetChanged(true);
}

// ---- dimension-style table ----

TCAD_DimStyleList::TCAD_DimStyleList(DrawingTableOwner* Document) : DrawingTable(Document) {
  // Clear also takes the current dimension style away from the document, so a document that builds
  // its table must already be able to accept SetCurrentDimStyle.
  Clear(false);
  FCustomStatus = 1 << kChangedBit;
}

void TCAD_DimStyleList::Clear(bool CreateStandardStyle) {
  // The document never points at a freed style, not even for a moment.
  if (FDocument != nullptr) FDocument->SetCurrentDimStyle(nullptr);
  FEntries.clear();
  if (CreateStandardStyle) {
    // The table is empty at this point, so the name cannot clash and the result is not null.
    TCAD_DimStyle* standard = NewDimStyleEx(kStandardDimStyleName);
    if (FDocument != nullptr) FDocument->SetCurrentDimStyle(standard);
  }
  SetChanged(true);
}

// NewDimStyle and Add both append through here, which is where the name is tested for uniqueness.
// The style is built before it enters FEntries, so its id is chosen among the existing ones: with
// ids 0, 1 and 3 it gets 2.
bool TCAD_DimStyleList::AppendNewDimStyle(const std::string& DimStyleName) {
  if (IndexOfName(DimStyleName) != -1) return false;
  FEntries.push_back(std::make_unique<TCAD_DimStyle>(DimStyleName, this));
  SetChanged(true);
  return true;
}

int32_t TCAD_DimStyleList::NewDimStyle(const std::string& DimStyle_Name) {
  if (!AppendNewDimStyle(DimStyle_Name)) return -1;
  return Count() - 1;
}

TCAD_DimStyle* TCAD_DimStyleList::NewDimStyleEx(const std::string& DimStyle_Name) {
  const int32_t index = NewDimStyle(DimStyle_Name);
  return index < 0 ? nullptr : FEntries[static_cast<size_t>(index)].get();
}

int32_t TCAD_DimStyleList::Create_Or_Find_DimStyle(const std::string& DimStyleName) {
  const int32_t index = IndexOfName(DimStyleName);
  return index != -1 ? index : NewDimStyle(DimStyleName);
}

int32_t TCAD_DimStyleList::Add(const TCAD_DimStyle& DimStyle) {
  // Copied first: DimStyle may be one of this table's own styles.
  TCAD_DimStyle copy(DimStyle.GetDimStyle_Name());
  copy.assign(DimStyle);
  if (!AppendNewDimStyle(copy.GetDimStyle_Name())) return -1;
  // Replaces the handle drawn during construction with that of the source, while the id given by
  // this table stays.
  FEntries.back()->assign(copy);
  return Count() - 1;
}

void TCAD_DimStyleList::Assign(const TCAD_DimStyleList& Source) {
  // Without this test Clear would free the very styles that are to be copied.
  if (&Source == this) return;
  Clear(false);
  for (const auto& style : Source.FEntries) {
    // A second name equal to an earlier one but for case cannot be made; it is left out so
    // that the count keeps matching the styles held.
    TCAD_DimStyle* copy = NewDimStyleEx(style->GetDimStyle_Name());
    // Only the id stays this table's own: source ids 0, 2 and 5 become 0, 1 and 2.
    if (copy != nullptr) copy->assign(*style);
  }
  // Taken over after the copying, so Clear and the handle seed above worked on the document this
  // table had before.
  FDocument = Source.FDocument;
  FUniObjectID = Source.FUniObjectID;
  put_bit(FStatusDef, kChangedBit, Source.GetStatus_Changed());
  put_bit(FStatusDef, kDeletedBit, Source.GetStatus_Deleted());
  FDimStylelistflag = Source.FDimStylelistflag;
  // Sets the changed bit in both status words whatever Source had; the deleted bit stays as
  // copied.
  SetChanged(true);
}

// Does not ask whether entities still refer to the style; IsDimStyleUsed answers that for a caller
// who needs to know.
bool TCAD_DimStyleList::Delete(int32_t Index) {
  if (Get(Index) == nullptr) return false;
  const TCAD_DimStyle* current = FDocument != nullptr ? FDocument->GetCurrentDimStyle() : nullptr;
  // The style object itself is checked too: a style put in with a repeated id could be the
  // current one without being the first of its id.
  if (Index == IndexOfName(kStandardDimStyleName) ||
      (current != nullptr && (Index == IndexOfID(current->GetDimStyle_ID()) ||
                              FEntries[static_cast<size_t>(Index)].get() == current))) {
    return false;
  }
  // Later styles move down one index, so a kept index may now mean another style. Pointers to the
  // remaining styles stay valid, because the vector holds only their owners.
  FEntries.erase(FEntries.begin() + Index);
  SetChanged(true);
  return true;
}

// The index is answered even when Delete refuses, for example for "Standard", so it does not prove
// that the style is gone. The table is marked changed in every case, also for an unknown name.
int32_t TCAD_DimStyleList::Remove(const std::string& DimStyle_Name) {
  const int32_t index = IndexOfName(DimStyle_Name);
  if (index != -1) Delete(index);
  SetChanged(true);
  return index;
}

void TCAD_DimStyleList::Rename(TCAD_DimStyle& DimStyle, const std::string& New_Name) {
  DimStyle.SetDimStyle_Name(New_Name);
  // The setter marks the style's own parent table, and only if the name differs; this marks the
  // table the call was made on, regardless.
  SetChanged(true);
}

// Both sides are upper-cased, the wanted name just once before the search, so "standard" finds
// "Standard".
int32_t TCAD_DimStyleList::IndexOfName(const std::string& DimStyleName) const {
  const std::string wanted = platform::AnsiUpperCase(DimStyleName);
  return first_index_of([&](const TCAD_DimStyle& s) {
    return platform::AnsiUpperCase(s.GetDimStyle_Name()) == wanted;
  });
}

// An empty handle finds the first style that has none, such as one made while the table had no
// document.
int32_t TCAD_DimStyleList::IndexOfHandle(const std::string& DimStyle_Handle) const {
  const std::string wanted = platform::AnsiUpperCase(DimStyle_Handle);
  return first_index_of([&](const TCAD_DimStyle& s) {
    return platform::AnsiUpperCase(s.GetDimStyle_Handle()) == wanted;
  });
}

int32_t TCAD_DimStyleList::IndexOfID(int32_t DimStyleID) const {
  return first_index_of(
      [DimStyleID](const TCAD_DimStyle& s) { return s.GetDimStyle_ID() == DimStyleID; });
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle(const std::string& DimStyle_Name) const {
  return GetDimStyle_ByName(DimStyle_Name);
}

// A failed search gives -1, which entry_or_null turns into null.
TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByName(const std::string& name) const {
  return entry_or_null(IndexOfName(name));
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByHandle(const std::string& DimStyle_Handle) const {
  return entry_or_null(IndexOfHandle(DimStyle_Handle));
}

TCAD_DimStyle* TCAD_DimStyleList::GetDimStyle_ByID(int32_t aID) const {
  return entry_or_null(IndexOfID(aID));
}

// An empty result can mean an unknown handle or a style whose name is empty.
std::string TCAD_DimStyleList::GetDimStyleNameByHandle(const std::string& DimStyleHandle_) const {
  const TCAD_DimStyle* style = GetDimStyle_ByHandle(DimStyleHandle_);
  return style != nullptr ? style->GetDimStyle_Name() : std::string();
}

std::string TCAD_DimStyleList::GetDimStyleNameByID(int32_t DimStyle_ID) const {
  const TCAD_DimStyle* style = GetDimStyle_ByID(DimStyle_ID);
  return style != nullptr ? style->GetDimStyle_Name() : std::string();
}

std::string TCAD_DimStyleList::GetDimStyleHandleByName(const std::string& Dimstylename_) const {
  const TCAD_DimStyle* style = GetDimStyle_ByName(Dimstylename_);
  return style != nullptr ? style->GetDimStyle_Handle() : std::string();
}

// The id of a deleted style becomes free and is given out again, so an id does not identify a
// style for good.
int32_t TCAD_DimStyleList::GetLocalFree_DimStyleID() const {
  return smallest_free_id([](const TCAD_DimStyle& s) { return s.GetDimStyle_ID(); });
}

TCAD_DimStyle* TCAD_DimStyleList::Get(int32_t Index) const {
  return entry_or_null(Index);
}

// Item goes in as it is: its name is not compared with the others, and its id and parent table
// stay. A style made without a table does not mark this one on later changes until
// SetParentDimstylelist is called.
void TCAD_DimStyleList::Put(int32_t Index, std::unique_ptr<TCAD_DimStyle> Item) {
  TCAD_DimStyle* replaced = Get(Index);
  if (replaced == nullptr || Item == nullptr) return;
  // The document's current dimension style must not outlive the style it points at.
  if (FDocument != nullptr && FDocument->GetCurrentDimStyle() == replaced)
    FDocument->SetCurrentDimStyle(Item.get());
  // This frees the replaced style and empties Item, so the document has to be given its new
  // pointer beforehand.
  FEntries[static_cast<size_t>(Index)] = std::move(Item);
  SetChanged(true);
}

bool TCAD_DimStyleList::GetChanged() const {
  return bit_of(FCustomStatus, kChangedBit);
}

// Clearing is one-sided: after SetChanged(true) and then SetChanged(false), GetChanged is false
// but GetStatus_Changed remains true until SetStatus_Changed(false).
void TCAD_DimStyleList::SetChanged(bool v) {
  put_bit(FCustomStatus, kChangedBit, v);
  if (v) put_bit(FStatusDef, kChangedBit, true);
}

bool TCAD_DimStyleList::GetStatus_Changed() const {
  return bit_of(FStatusDef, kChangedBit);
}
void TCAD_DimStyleList::SetStatus_Changed(bool v) {
  put_bit(FStatusDef, kChangedBit, v);
}
bool TCAD_DimStyleList::GetStatus_Deleted() const {
  return bit_of(FStatusDef, kDeletedBit);
}
void TCAD_DimStyleList::SetStatus_Deleted(bool v) {
  put_bit(FStatusDef, kDeletedBit, v);
}

// An empty table takes 2; one holding a single style of 256 takes 258.
int32_t TCAD_DimStyleList::GetSavesize() const {
  int32_t size = 2;
  for (const auto& style : FEntries) size += style->GetSavesize();
  return size;
}

}  // namespace cad
