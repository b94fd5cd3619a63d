#include "calc_base/calc_frame.h"

#include <cfenv>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "anchormodel/calc_payload_layout.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/stream.h"

// Under AddressSanitizer every call takes buffers of its own size, so that a read past the
// caller's bytes or the answer is caught, not lost in the room a kept buffer has to spare.
#if defined(__SANITIZE_ADDRESS__)
#define CALC_FRAME_BUFFERS_NOT_KEPT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALC_FRAME_BUFFERS_NOT_KEPT 1
#endif
#endif

namespace calc_base {

namespace {

#if defined(CALC_FRAME_BUFFERS_NOT_KEPT)
constexpr bool kBuffersKept = false;
#else
constexpr bool kBuffersKept = true;
#endif

using objectlist::TUniversalList;
using objectlist::TUniversalObject;

// Puts the caller's floating-point exception flags back however the call ends: the checks
// clear and test them, and a caller that watches its own flags must not see ours.
class FloatFlagsKeeper {
 public:
  FloatFlagsKeeper() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
  ~FloatFlagsKeeper() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
  FloatFlagsKeeper(const FloatFlagsKeeper&) = delete;
  FloatFlagsKeeper& operator=(const FloatFlagsKeeper&) = delete;

 private:
  std::fexcept_t saved_{};
};

// The two buffers of a call, the caller's bytes copied and the answer saved, are kept by the
// thread for its next call: a library called for one item after the other would otherwise take
// and give back tens of kilobytes twice a call, the heap growing and shrinking again, and the
// first touches of those fresh pages cost more than the copying into them. On the heap, the
// thread holding a pointer only (a library's thread segment must stay small).
struct KeptBuffers {
  std::vector<uint8_t> input;
  std::vector<uint8_t> output;
};

KeptBuffers& kept_buffers() {
  thread_local std::unique_ptr<KeptBuffers> kept;
  if (!kept) kept = std::make_unique<KeptBuffers>();
  return *kept;
}

// A memory stream over a kept buffer, empty, that gives the buffer back as it ends; one grown
// past kKeptLimit by an unusually large call is freed instead.
class KeptStream {
 public:
  static constexpr size_t kKeptLimit = size_t{1} << 20;

  explicit KeptStream(std::vector<uint8_t>& Kept) : kept_(Kept), stream_(std::exchange(Kept, {})) {
    stream_.Bytes().clear();
  }
  ~KeptStream() {
    std::vector<uint8_t>& bytes = stream_.Bytes();
    if (kBuffersKept && bytes.capacity() <= kKeptLimit) kept_ = std::move(bytes);
  }
  KeptStream(const KeptStream&) = delete;
  KeptStream& operator=(const KeptStream&) = delete;

  platform::TMemoryStream& stream() { return stream_; }

 private:
  std::vector<uint8_t>& kept_;
  platform::TMemoryStream stream_;
};

// The first child of the first top-level object of type id 1, or nullptr.
TUniversalObject* product_record(TUniversalList& List) {
  TUniversalObject* product = List.SearchObjectByTypID(anchormodel::kAnchorNodeTypID, true);
  TUniversalList* children = product != nullptr ? product->GetChildList() : nullptr;
  return children != nullptr && children->GetCount() > 0 ? children->Get(0) : nullptr;
}

// Every parameter set in list order; false at the first one without a child list.
bool run_parameter_sets(TUniversalList& List, TUniversalObject& Duebel, ParameterSetRun Run,
                        void* Context) {
  TUniversalObject* load_cases = List.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  TUniversalList* entries = load_cases != nullptr ? load_cases->GetChildList() : nullptr;
  if (entries == nullptr) return true;
  for (int32_t i = 0; i < entries->GetCount(); ++i) {
    TUniversalList* sets = entries->Get(i)->GetChildList();
    if (sets == nullptr) continue;
    for (int32_t j = 0; j < sets->GetCount(); ++j) {
      TUniversalList* parameter_list = sets->Get(j)->GetChildList();
      if (parameter_list == nullptr) return false;
      Run(Context, *parameter_list, Duebel);
    }
  }
  return true;
}

// Everything but the final replacement; answers false, or the saved stream in Output.
bool calculate(const CalcStream& Stream, ParameterSetRun Run, void* Context,
               platform::TMemoryStream& Output) {
  if (Stream.bytes == nullptr && Stream.size != 0) return false;
  if (Stream.size > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
  KeptStream input(kept_buffers().input);
  input.stream().Bytes().assign(Stream.bytes, Stream.bytes + Stream.size);

  TUniversalList list;
  // The input is already the frame's own copy, so the load may unpack it in place.
  if (!list.LoadFrom_ExternMemoryStream(input.stream(), "", true)) return false;
  TUniversalObject* duebel = product_record(list);
  if (duebel == nullptr) return false;
  if (!run_parameter_sets(list, *duebel, Run, Context)) return false;
  // The answer is about as long as the payload. Room for that spares the save its walk over the
  // whole list for a size estimate whenever the buffer comes new: on a thread's first call, and
  // on every call under AddressSanitizer.
  Output.Bytes().reserve(input.stream().Bytes().size());
  return anchormodel::save_calc_payload(list, Output);
}

}  // namespace

int32_t run_calc_frame(CalcStream* Stream, ParameterSetRun Run, void* Context) noexcept {
  if (Stream == nullptr || Stream->resize == nullptr || Run == nullptr) return BRIMLOW_CALC_FAILED;
  FloatFlagsKeeper flags;
  try {
    KeptStream output(kept_buffers().output);
    if (!calculate(*Stream, Run, Context, output.stream())) return BRIMLOW_CALC_FAILED;
    const std::vector<uint8_t>& bytes = output.stream().Bytes();
    if (Stream->resize(Stream, bytes.size()) != 0) return BRIMLOW_CALC_FAILED;
    // A resize that claims success without giving room is the caller's fault; it must not
    // become ours.
    if (Stream->bytes == nullptr || Stream->size != bytes.size()) return BRIMLOW_CALC_FAILED;
    std::memcpy(Stream->bytes, bytes.data(), bytes.size());
    return 0;
  } catch (...) {
    return BRIMLOW_CALC_FAILED;
  }
}

int32_t run_calc_frame(CalcStream* Stream, CalcClassReference CalculateSet) noexcept {
  if (CalculateSet == nullptr) return BRIMLOW_CALC_FAILED;
  return run_calc_frame(
      Stream,
      [](void* Context, TUniversalList& Parameterlist, TUniversalObject& Duebel) {
        reinterpret_cast<CalcClassReference>(Context)(&Parameterlist, &Duebel);
      },
      reinterpret_cast<void*>(CalculateSet));
}

}  // namespace calc_base
