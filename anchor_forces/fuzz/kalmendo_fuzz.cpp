// calc of Kalmendo on any bytes (first input byte even), and on payloads whose plate, layout,
// slotted holes and loads come from the input (first byte odd). The answer is 0 or the failure
// value; a failure leaves the bytes as they were sent; a success leaves an object list, and in
// a built payload every anchor force and result value it wrote is finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "anchor_forces/calc_entry.h"
#include "anchormodel/anchor_list_view.h"
#include "anchormodel/calc_payload_layout.h"
#include "anchormodel/result_view.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_base/tests/payload_builder.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "platform/stream.h"

namespace {

// Takes values off the front of the input; past its end everything reads 0.
class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <typename T>
  T take() {
    T value{};
    const size_t n = std::min(sizeof(T), size_ - std::min(pos_, size_));
    if (n > 0) std::memcpy(&value, data_ + pos_, n);
    pos_ += sizeof(T);
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

std::vector<uint8_t> built_payload(Input& in) {
  calc_base::testing::ProductRecord record;
  record.set_double(3, in.take<double>()).set_double(43, 42.2).set_double(44, 1.5);
  record.set_double(101, in.take<double>()).set_boolean(194, in.take<uint8_t>() & 1);
  calc_base::testing::Payload payload(record.get());
  calc_base::testing::ParameterSet& set = payload.add_parameter_set();
  set.geometry().SetTyp(in.take<uint8_t>());
  set.geometry().SetAnkerplatteVorhanden(in.take<uint8_t>() & 1);
  set.geometry().Setb(in.take<int16_t>());
  set.geometry().Setd(in.take<int16_t>());
  set.geometry().Setey(in.take<int16_t>());
  set.geometry().Setez(in.take<int16_t>());
  set.geometry().Sete(in.take<int16_t>());
  set.geometry().SetKlemmung(in.take<uint8_t>() & 1);
  set.geometry().SetAlpham(in.take<double>());
  set.geometry().SetLanglochvalue(in.take<int32_t>());
  set.material().SetEb(in.take<int32_t>());
  set.material().SetAPMaterialID(in.take<uint8_t>());
  const int anchors = in.take<uint8_t>() % 10;
  for (int i = 0; i < anchors; ++i) set.add_anchor(in.take<int16_t>(), in.take<int16_t>());
  set.loads().SetBemessungswerte(in.take<uint8_t>() & 1);
  set.loads().SetGammag(in.take<double>());
  set.loads().SetGammaq(in.take<double>());
  for (int32_t id = 4; id <= 23; ++id) {
    if (id != 16 && id != 17)
      set.loads().GetUniObject()->SetShortPropValue_Double(in.take<double>(), id);
  }
  platform::TMemoryStream stream;
  payload.save(stream);
  return stream.Bytes();
}

// Every value calc writes into the anchors and the result object of the built payload.
bool written_values_finite(const std::vector<uint8_t>& bytes) {
  objectlist::TUniversalList list;
  platform::TMemoryStream stream(bytes);
  if (!list.LoadFrom_ExternMemoryStream(stream, "", true)) return false;
  objectlist::TUniversalObject* cases =
      list.SearchObjectByTypID(anchormodel::kLoadCaseNodeTypID, true);
  objectlist::TUniversalList* set =
      cases->GetChildList()->Get(0)->GetChildList()->Get(0)->GetChildList();
  anchormodel::TCustomDuebelList anchors(set);
  anchors.LoadDuebelListFromUniList(set);
  for (int32_t i = 0; i < anchors.GetCount(); ++i) {
    const anchormodel::TCustomPrivateDuebel& a = *anchors.GeTCustomPrivateDuebel(i);
    for (uint8_t lf = 0; lf < 3; ++lf) {
      for (double v :
           {a.GetKraft(lf), a.GetQuerkraft(lf), a.GetQiQy(lf), a.GetQiQz(lf), a.GetQiyMx(lf),
            a.GetQizMx(lf), a.GetMoment(lf), a.GetMyi(lf), a.GetMzi(lf), a.GetAbstandNL(lf)}) {
        if (!std::isfinite(v)) return false;
      }
    }
  }
  anchormodel::TCustomErgebnis result(set);
  result.LoadErgebnisFromUniList(set);
  return std::isfinite(result.GetMrks()) && std::isfinite(result.GetErfDickeAnkerplatte());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool build = data[0] & 1;
  Input in(data + 1, size - 1);
  const std::vector<uint8_t> sent =
      build ? built_payload(in) : std::vector<uint8_t>(data + 1, data + size);
  calc_base::testing::CalcStreamBuffer buffer(sent);
  const int32_t result = anchor_forces::calculate_anchor_forces(buffer.stream());
  if (result == BRIMLOW_CALC_FAILED) {
    if (buffer.bytes() != sent) std::abort();
    return 0;
  }
  if (result != 0) std::abort();
  if (build && !written_values_finite(buffer.bytes())) std::abort();
  return 0;
}
