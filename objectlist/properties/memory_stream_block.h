#pragma once
// Two blocks of the object-list format that only the stream and image kinds write.
//
// Memory-stream block: int32 length (the stream's size, -1 for no stream), then for a length of
// 1 or more the stream's whole content from its first byte.
//
// Picture block: a memory-stream block holding the graphic's own file bytes (-1 for no picture,
// a picture without graphic or an empty graphic, and the block ends there), else followed by one
// uint8 format code: 1 bitmap, 2 metafile, 3 JPEG image, 4 icon, 10 any other graphic class.

#include <cstdint>
#include <memory>

#include "objectlist/properties/picture.h"
#include "platform/stream.h"

namespace objectlist {

void write_memory_stream_block(platform::TStream& mStream, const platform::TMemoryStream* Value);
// Answers the stored length; a stream being read whose whole size is 0 counts as -1 with nothing
// read. For -1 Target is left as it is. For any other length Target is created when missing; a
// length of 1 or more grows it by that many bytes, copies them in at its position and puts its
// position back to 0. EReadError when the length exceeds the bytes left.
int32_t read_memory_stream_block(platform::TStream& mStream,
                                 std::unique_ptr<platform::TMemoryStream>& Target);

// The format code of a graphic's class (a subclass counts as its base).
uint8_t graphic_format_code(const TGraphic& Graphic);
void write_picture_block(platform::TStream& mStream, const TPicture* Value);
// The picture of the block, or nullptr for no picture and for the codes without a class (10 and
// unknown ones). EReadError for a block that ends early, EInvalidGraphic for bytes that are not
// a file of the code's class.
std::unique_ptr<TPicture> read_picture_block(platform::TStream& mStream);

}  // namespace objectlist
