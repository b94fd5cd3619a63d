#pragma once
// A CalcStream over bytes the test owns, as a caller of calc holds them: resize grows or shrinks
// the vector, or fails on request and then changes nothing.

#include <cstdint>
#include <vector>

#include "platform/runtime_abi.h"

namespace calc_base::test_support {

class CalcStreamBuffer {
 public:
  explicit CalcStreamBuffer(std::vector<uint8_t> Bytes) : bytes_(std::move(Bytes)) {
    stream_.context = this;
    stream_.resize = &Resize;
    point_at_bytes();
  }
  CalcStreamBuffer(const CalcStreamBuffer&) = delete;
  CalcStreamBuffer& operator=(const CalcStreamBuffer&) = delete;

  CalcStream* stream() { return &stream_; }
  // The bytes as the stream describes them.
  std::vector<uint8_t> bytes() const {
    return std::vector<uint8_t>(stream_.bytes, stream_.bytes + stream_.size);
  }
  void fail_resize() { fail_resize_ = true; }
  int32_t resize_calls() const { return resize_calls_; }

 private:
  static int32_t Resize(CalcStream* Stream, uint64_t NewSize) {
    auto* self = static_cast<CalcStreamBuffer*>(Stream->context);
    ++self->resize_calls_;
    if (self->fail_resize_) return 1;
    self->bytes_.resize(NewSize);
    self->point_at_bytes();
    return 0;
  }
  void point_at_bytes() {
    stream_.bytes = bytes_.data();
    stream_.size = bytes_.size();
  }

  std::vector<uint8_t> bytes_;
  CalcStream stream_{};
  bool fail_resize_ = false;
  int32_t resize_calls_ = 0;
};

}  // namespace calc_base::test_support
