#pragma once
// The picture container that image properties hold: a TPicture owns at most one graphic. The
// four graphic classes keep the bytes of their standard file layout (Windows bitmap, Windows
// metafile, JPEG file, Windows icon) verbatim, after checking that the bytes are such a file,
// and write them back unchanged. Nothing here draws or decodes pixels.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/exception.h"
#include "platform/stream.h"

namespace objectlist {

// Bytes that are not a valid file of the graphic's class.
BRIMLOW_DECLARE_EXCEPTION(EInvalidGraphic, platform::Exception);

class TGraphic {
 public:
  virtual ~TGraphic() = default;

  // True while the graphic holds no image (a new graphic, or one whose load failed).
  bool GetEmpty() const { return FData.empty(); }
  // Takes the bytes from Stream's position to its end (none leave the graphic empty).
  // EInvalidGraphic when they are not a file of the class; the graphic is then empty.
  void LoadFromStream(platform::TStream& Stream);
  // Writes the stored file bytes at Stream's position; nothing for an empty graphic.
  void SaveToStream(platform::TStream& Stream) const;
  const std::vector<uint8_t>& GetData() const { return FData; }

  // A graphic of the same class holding the same bytes.
  virtual std::unique_ptr<TGraphic> Clone() const = 0;

 protected:
  TGraphic() = default;
  TGraphic(const TGraphic&) = default;
  // Raises EInvalidGraphic when Bytes (never empty) is not a file of the class.
  virtual void check_file(const std::vector<uint8_t>& Bytes) const = 0;

 private:
  std::vector<uint8_t> FData;
};

// A Windows bitmap file ("BM", file header, info header, pixels).
class TBitmap : public TGraphic {
 public:
  TBitmap() = default;
  std::unique_ptr<TGraphic> Clone() const override;

 protected:
  void check_file(const std::vector<uint8_t>& Bytes) const override;
};

// A Windows metafile: an enhanced metafile or a placeable Windows metafile.
class TMetafile : public TGraphic {
 public:
  TMetafile() = default;
  std::unique_ptr<TGraphic> Clone() const override;

 protected:
  void check_file(const std::vector<uint8_t>& Bytes) const override;
};

// A JPEG file; its header must read with libjpeg.
class TJPEGImage : public TGraphic {
 public:
  TJPEGImage() = default;
  std::unique_ptr<TGraphic> Clone() const override;

 protected:
  void check_file(const std::vector<uint8_t>& Bytes) const override;
};

// A Windows icon file (icon directory and its images).
class TIcon : public TGraphic {
 public:
  TIcon() = default;
  std::unique_ptr<TGraphic> Clone() const override;

 protected:
  void check_file(const std::vector<uint8_t>& Bytes) const override;
};

class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // The owned graphic; nullptr while the picture holds none.
  TGraphic* GetGraphic() const { return FGraphic.get(); }
  // Holds a copy of Value; nullptr leaves the picture without graphic.
  void SetGraphic(const TGraphic* Value);
  // Takes Value over.
  void SetGraphic(std::unique_ptr<TGraphic> Value) { FGraphic = std::move(Value); }
  // A copy of Source's graphic; none when Source is nullptr or holds none.
  void Assign(const TPicture* Source);

 private:
  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace objectlist
