// calc of Kalmendo on any bytes (first input byte even), and on payloads whose plate, layout,
// slotted holes and loads come from the input (first byte odd). The answer is 0 or the failure
// value; a failure leaves the bytes as they were sent; a success leaves an object list, and in
// a built payload every anchor force and result value it wrote is finite.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// What a built input carries, taken in the order of the input.
struct BuiltValues {
  double record_3, record_101;
  bool record_194;
  uint8_t typ;
  bool plate;
  int16_t b, d, ey, ez, e;
  bool klemmung;
  double alpham;
  int32_t slot;
  int32_t eb;
  uint8_t plate_material;
  int anchors;
  int16_t x[9], y[9];
  bool design_values;
  double gammag, gammaq;
  double loads[18];
};

BuiltValues built_values(Input& in) {
  BuiltValues v{};
  v.record_3 = in.take<double>();
  v.record_101 = in.take<double>();
  v.record_194 = in.take<uint8_t>() & 1;
  v.typ = in.take<uint8_t>();
  v.plate = in.take<uint8_t>() & 1;
  v.b = in.take<int16_t>();
  v.d = in.take<int16_t>();
  v.ey = in.take<int16_t>();
  v.ez = in.take<int16_t>();
  v.e = in.take<int16_t>();
  v.klemmung = in.take<uint8_t>() & 1;
  v.alpham = in.take<double>();
  v.slot = in.take<int32_t>();
  v.eb = in.take<int32_t>();
  v.plate_material = in.take<uint8_t>();
  v.anchors = in.take<uint8_t>() % 10;
  for (int i = 0; i < v.anchors; ++i) {
    v.x[i] = in.take<int16_t>();
    v.y[i] = in.take<int16_t>();
  }
  v.design_values = in.take<uint8_t>() & 1;
  v.gammag = in.take<double>();
  v.gammaq = in.take<double>();
  for (double& load : v.loads) load = in.take<double>();
  return v;
}

// A payload of a record and one parameter set with Anchors anchors, its values still to be set.
class BuiltPayload {
 public:
  explicit BuiltPayload(int Anchors)
      : payload_(product().get()),
        record_(payload_.list().Get(0)->GetChildList()->Get(0)),
        set_(payload_.add_parameter_set()) {
    for (int i = 0; i < Anchors; ++i) set_.add_anchor(0, 0);
  }

  // Every value of the record and the parameter set that an input carries, in the order a
  // payload built anew sets them.
  void set(const BuiltValues& v) {
    record_->SetShortPropValue_Double(v.record_3, 3);
    record_->SetShortPropValue_Double(v.record_101, 101);
    record_->SetShortPropValue_Boolean(v.record_194, 194);
    set_.geometry().SetTyp(v.typ);
    set_.geometry().SetAnkerplatteVorhanden(v.plate);
    set_.geometry().Setb(v.b);
    set_.geometry().Setd(v.d);
    set_.geometry().Setey(v.ey);
    set_.geometry().Setez(v.ez);
    set_.geometry().Sete(v.e);
    set_.geometry().SetKlemmung(v.klemmung);
    set_.geometry().SetAlpham(v.alpham);
    set_.geometry().SetLanglochvalue(v.slot);
    set_.material().SetEb(v.eb);
    set_.material().SetAPMaterialID(v.plate_material);
    for (int i = 0; i < v.anchors; ++i)
      set_.anchors().GeTCustomPrivateDuebel(i)->SetDPoint(
          {static_cast<double>(v.x[i]), static_cast<double>(v.y[i])});
    set_.loads().SetBemessungswerte(v.design_values);
    set_.loads().SetGammag(v.gammag);
    set_.loads().SetGammaq(v.gammaq);
    const double* load = v.loads;
    for (int32_t id = 4; id <= 23; ++id) {
      if (id != 16 && id != 17) set_.loads().GetUniObject()->SetShortPropValue_Double(*load++, id);
    }
  }
  void save(platform::TMemoryStream& Stream) { payload_.save(Stream); }

 private:
  // The record's values in the order the input's are set; 43 and 44 stay as they are.
  static calc_base::test_support::ProductRecord product() {
    calc_base::test_support::ProductRecord record;
    record.set_double(3, 0).set_double(43, 42.2).set_double(44, 1.5);
    record.set_double(101, 0).set_boolean(194, false);
    return record;
  }

  calc_base::test_support::Payload payload_;
  objectlist::TUniversalObject* record_;
  calc_base::test_support::ParameterSet& set_;
};

// The payload of a built input. Built payloads differ only in their values and in how many
// anchors they hold: building each anew, hundreds of values with an allocation each under
// AddressSanitizer, took about a fifth of the target's time. So one payload per anchor count is
// built on first use, every value an input carries is set afresh in it, and it is saved into a
// stream kept from input to input. The bytes are those of a payload built anew, but for the
// project's date stamps, which keep the time of that first build.
const std::vector<uint8_t>& built_payload(Input& in) {
  static std::unique_ptr<BuiltPayload> payloads[10];
  static platform::TMemoryStream stream;
  const BuiltValues values = built_values(in);
  std::unique_ptr<BuiltPayload>& payload = payloads[values.anchors];
  if (!payload) payload = std::make_unique<BuiltPayload>(values.anchors);
  payload->set(values);
  payload->save(stream);
  return stream.Bytes();
}

// Every value calc writes into the anchors and the result object of the built payload.
bool written_values_finite(const CalcStream& answer) {
  objectlist::TUniversalList list;
  platform::TMemoryStream stream(std::vector<uint8_t>(answer.bytes, answer.bytes + answer.size));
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
  const std::vector<uint8_t>* built = build ? &built_payload(in) : nullptr;
  const uint8_t* sent = built ? built->data() : data + 1;
  const size_t sent_size = built ? built->size() : size - 1;
  calc_base::test_support::CalcStreamBuffer buffer(std::vector<uint8_t>(sent, sent + sent_size));
  const int32_t result = anchor_forces::calculate_anchor_forces(buffer.stream());
  // The answer is read where it lies: a copy of it cost an allocation per input.
  const CalcStream& answer = *buffer.stream();
  if (result == BRIMLOW_CALC_FAILED) {
    if (answer.size != sent_size || !std::equal(sent, sent + sent_size, answer.bytes)) std::abort();
    return 0;
  }
  if (result != 0) std::abort();
  if (build && !written_values_finite(answer)) std::abort();
  return 0;
}
