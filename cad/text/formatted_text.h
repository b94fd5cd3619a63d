#pragma once
// Formatted text: lines of runs ("items"), each run with its own face, styles, height, colour
// and vertical offset, as the parser (formatted_text_parser.h) makes them from a text with
// formatting codes. Runs get their glyphs from a font manager and draw them with the glyph
// display lists.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cad/render/scene_object.h"
#include "cad/render/windows_color.h"
#include "cad/text/font_manager.h"
#include "cad/text/text_adjust.h"

namespace cad {

enum TGLTextLineSpaceStyle : uint8_t { lssOne, lssOneAndAHalf, lssTwo, lssAsDefinied };
enum TGLTextLineSpaceType : uint8_t { lstExact, lstMinimum };

class TGLTextLineSpace : public TPersistent {
 public:
  const char* ClassName() const override { return "TGLTextLineSpace"; }
  // Copies value and style only, without OnChange.
  void Assign(TPersistent* Source) override;

  [[nodiscard]] double GetSpaceValue() const { return FSpaceValue; }
  // Also sets the style that the value stands for.
  void SetSpaceValue(double v);
  [[nodiscard]] TGLTextLineSpaceStyle GetSpaceStyle() const { return FSpaceStyle; }
  // The fixed styles set their value; lssAsDefinied keeps it.
  void SetSpaceStyle(TGLTextLineSpaceStyle v);
  [[nodiscard]] TGLTextLineSpaceType GetSpaceType() const { return FSpaceType; }
  void SetSpaceType(TGLTextLineSpaceType v);
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

 private:
  void changed() {
    if (FOnChange) FOnChange(this);
  }
  double FSpaceValue = 1.0;
  TGLTextLineSpaceStyle FSpaceStyle = lssOne;
  TNotifyEvent FOnChange;
  TGLTextLineSpaceType FSpaceType = lstExact;
};

// The attributes of a run. Setters fire OnChanged on a change.
class TGLTextDescription : public TPersistent {
 public:
  const char* ClassName() const override { return "TGLTextDescription"; }
  // Face name, styles, height, vertical alignment, vertical offset and colour; fires
  // OnChanged.
  void Assign(TPersistent* Source) override;

  [[nodiscard]] const std::string& GetFontname() const { return FFontName; }
  void SetFontname(const std::string& v);
  [[nodiscard]] TFontStyles GetTextStyle() const { return FTextStyles; }
  void SetTextStyle(TFontStyles v);
  [[nodiscard]] double GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(double v);
  [[nodiscard]] TGLTextVertAdjust GetVertAdjust() const { return FVertAdjust; }
  void SetVertAdjust(TGLTextVertAdjust v);
  [[nodiscard]] TColor GetFontColor() const { return FColor; }
  void SetFontColor(TColor v);
  // Raise of the run in units of its tallest glyph; a plain field, not stored.
  double VerticalOffset = 0;
  void SetOnChanged(TNotifyEvent v) { FOnChange = std::move(v); }

  // The stored form (little endian): version 1, style bits (1 bold, 2 italic, 4 underline,
  // 8 strike-out), the name's byte length and UTF-16 name, height, vertical alignment,
  // colour.
  [[nodiscard]] std::vector<uint8_t> WriteDescription() const;
  // Reads the stored form; another version is ignored. Truncated bytes or a length past the
  // end raise platform::EReadError and change nothing.
  void ReadDescription(std::span<const uint8_t> Bytes);

 private:
  void changed() {
    if (FOnChange) FOnChange(this);
  }
  std::string FFontName = "Arial";
  TFontStyles FTextStyles;
  TNotifyEvent FOnChange;
  double FTextHeight = 8.0;
  TGLTextVertAdjust FVertAdjust = vaBaseLine;
  TColor FColor = 0;
};

struct TGLTextCharRange {
  int32_t FirstChar = 0;
  int32_t LastChar = 0;
};

// One run. It holds a font entry of its manager from Prepare until it is released.
class TGLTextItem : public TPersistent, public TFontManagerClient {
 public:
  explicit TGLTextItem(TFontManager* Fontmanager);
  ~TGLTextItem() override;
  TGLTextItem(const TGLTextItem&) = delete;
  TGLTextItem& operator=(const TGLTextItem&) = delete;
  const char* ClassName() const override { return "TGLTextItem"; }
  // From another item: the description, the text; the own entry is released.
  void Assign(TPersistent* Source) override;

  [[nodiscard]] const std::string& GetText() const { return FString; }
  void SetText(const std::string& v);
  [[nodiscard]] float GetExtrusion() const { return FExtrusion; }
  void SetExtrusion(float v);
  [[nodiscard]] TGLTextDescription& GetTextDescription() const { return *FTextDescription; }
  void SetTextDescription(TGLTextDescription* v);
  [[nodiscard]] PFontEntry GetTextFontEntry() const { return FTextFontEntry; }
  void SetTextFontEntry(PFontEntry v) { FTextFontEntry = v; }
  // Smallest and largest UTF-16 code unit of the text (2147483647 and -2147483647 when empty).
  [[nodiscard]] TGLTextCharRange CharRange() const;
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }

  // Fetches an entry with the text's glyphs when there is none or its handle is 0.
  void Prepare();
  void DoRender() { Prepare(); }
  void Release();
  void DefaultHandler(TMessageRecord& Message) override;
  // Draws the run with its glyph lists; the caller has moved and scaled to it. Raises
  // "Dictionary item for …" or "Displaylist for …" for a glyph the entry lacks.
  void BuildList() const;

 private:
  void changed() {
    if (FOnChange) FOnChange(this);
  }
  std::string FString;
  TNotifyEvent FOnChange;
  float FExtrusion = 0;
  std::unique_ptr<TGLTextDescription> FTextDescription;
  PFontEntry FTextFontEntry = nullptr;
  TFontManager* FFontManager;
};

// An owning list of text items (one line) or of lines, with the same operations.
template <typename Element>
class TGLTextOwningList : public TPersistent {
 public:
  explicit TGLTextOwningList(TFontManager* Fontmanager) : FFontmanager(Fontmanager) {}
  ~TGLTextOwningList() override { free_all(); }
  TGLTextOwningList(const TGLTextOwningList&) = delete;
  TGLTextOwningList& operator=(const TGLTextOwningList&) = delete;

  // Null gives -1; otherwise appends (taking it over), fires OnChange, answers the index.
  int32_t Add(std::unique_ptr<Element> Item);
  // A new element on the list's manager whose changes go to the list's OnChange.
  Element* AddNew();
  [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  [[nodiscard]] int32_t IndexOf(const Element* Item) const;
  // Out-of-range indexes and foreign elements are ignored.
  void Delete(int32_t Index);
  void Delete(Element* Item) { Delete(IndexOf(Item)); }
  void Clear();
  // Null outside the list.
  [[nodiscard]] Element* GetItem(int32_t Index) const;
  // Assigns Value into the element at Index (in range, Value not null).
  void SetItem(int32_t Index, Element* Value);
  void PrepareAll();
  void ReleaseAll();
  // Frees all, then one AddNew and Assign per element of Source, then OnChange.
  void Assign(TPersistent* Source) override;
  void SetOnChange(TNotifyEvent v) { FOnChange = std::move(v); }
  [[nodiscard]] TFontManager* FontManager() const { return FFontmanager; }

 protected:
  void changed() {
    if (FOnChange) FOnChange(this);
  }
  void free_all() {
    while (!FItems.empty()) FItems.pop_back();
  }
  std::vector<std::unique_ptr<Element>> FItems;
  TNotifyEvent FOnChange;
  TFontManager* FFontmanager;
};

class TGLTextItemList : public TGLTextOwningList<TGLTextItem> {
 public:
  using TGLTextOwningList::TGLTextOwningList;
  const char* ClassName() const override { return "TGLTextItemList"; }
};

class TGLTextLines : public TGLTextOwningList<TGLTextItemList> {
 public:
  using TGLTextOwningList::TGLTextOwningList;
  const char* ClassName() const override { return "TGLTextLines"; }
};

struct TGLTextBlackBox {
  double Width = 0;
  double Height = 0;
  double Depth = 0;
};
struct TGLTextAttributes {
  TGLTextBlackBox BlackBox;
};

}  // namespace cad
