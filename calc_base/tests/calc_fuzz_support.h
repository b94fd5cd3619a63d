#pragma once
// What the fuzz target of calc and the replay of its corrupt corpus share: the seed payloads
// (layouts 1, 2 and 6, a fire design, a rejected anchor), the way an input turns into payload
// bytes, and the oracle every answer of calc must pass.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "anchormodel/anchor_layout.h"
#include "anchormodel/calc_payload_layout.h"
#include "calc_base/calc_frame.h"
#include "calc_base/tests/calc_stream_buffer.h"
#include "calc_base/tests/payload_builder.h"
#include "objectlist/core/unilist_errors.h"
#include "objectlist/core/universal_list.h"
#include "platform/exception.h"
#include "platform/stream.h"

namespace calc_base::test_support {

struct SeedPayload {
  std::string name;
  std::vector<uint8_t> bytes;
};

// A product with every value the checks read; a European-method record unless told.
// What the TR 029 concrete checks read: the partial factors γMp (163, 164, 182, 183) and γMsp
// (165, 166) all Gamma, τRk of the widest temperature range (uncracked 10 / 8 flooded,
// cracked 6 / 5 flooded) and the splitting formulas c_cr,sp = 1.5 hef, s_cr,sp = 2 c_cr,sp and
// h_min = 2 hef.
inline void add_tr029_values(ProductRecord& Record, double Gamma) {
  for (int32_t id : {163, 164, 182, 183, 165, 166}) Record.set_double(id, Gamma);
  Record.set_double(202, 10).set_double(203, 8).set_double(204, 6).set_double(205, 5);
  Record.set_text(196, "1.5*HEF").set_text(169, "2*CCRSP").set_text(197, "2*HEF");
}

inline ProductRecord seed_product(int32_t TypID = 1002) {
  ProductRecord record(TypID, 7, "Verbundanker M12");
  record.set_double(3, 12).set_double(20, 110).set_double(43, 42).set_double(44, 1.5);
  record.set_double(84, 1.5).set_double(85, 1.8).set_double(86, 1.5).set_double(99, 21);
  record.set_double(100, 1.25).set_double(101, 105).set_double(102, 1.25).set_double(103, 2);
  record.set_double(107, 1.5).set_double(82, 165).set_double(83, 330).set_double(105, 110);
  record.set_double(106, 14).set_boolean(49, true).set_double(47, 30).set_double(45, 16);
  for (int32_t id = 113; id <= 135; ++id) record.set_double(id, 2.0 + id % 4);
  if (TypID == 1015) add_tr029_values(record, 1.5);
  return record;
}

// A parameter set of layout Typ with its anchors placed, loaded in every load case.
inline void fill_seed_set(ParameterSet& Set, uint8_t Typ, int32_t Feuer) {
  anchormodel::TCustomGeometrie& geometry = Set.geometry();
  geometry.SetTyp(Typ);
  geometry.Setb(300), geometry.Setd(300);
  geometry.Setb1(50), geometry.Setb4(50), geometry.Setd1(50), geometry.Setd4(50);
  geometry.SetDicke(200);
  Set.set_edge(kEdgeLeft, 120);
  Set.set_edge(kEdgeBottom, 200);
  anchormodel::ErzeugeDuebelpositionen(geometry, Set.anchors());
  Set.loads().SetBemessungswerte(false);
  Set.loads().SetFeuer(Feuer);
  Set.material().SetFck_cube(30);
  Set.material().SetGerissen(true);
  for (int32_t i = 0; i < Set.anchors().GetCount(); ++i) {
    for (uint8_t LF = 0; LF < 3; ++LF) {
      const double k = (i + 1) * (3 - LF);
      Set.set_loads(i, LF, {1500 * k, 800 * k, -600 * k, 500 * k, 40 * k, -30 * k});
    }
  }
}

inline std::vector<uint8_t> payload_bytes(Payload& P) {
  platform::TMemoryStream stream;
  P.save(stream);
  return stream.Bytes();
}

inline std::vector<SeedPayload> calc_seed_payloads() {
  const ProductRecord product = seed_product();
  std::vector<SeedPayload> seeds;
  const struct {
    const char* name;
    uint8_t typ;
    int32_t feuer;
  } kSets[] = {{"layout 1", 1, 0}, {"layout 2", 2, 0}, {"layout 6", 6, 0}, {"fire", 6, 60}};
  for (const auto& s : kSets) {
    Payload payload(product.get());
    fill_seed_set(payload.add_parameter_set(), s.typ, s.feuer);
    seeds.push_back({s.name, payload_bytes(payload)});
  }
  Payload rejected(product.get());
  objectlist::TUniversalObject* reasons =
      rejected.list().NewItem(nullptr, anchormodel::kErrorNodeTypID, "Fehlerobject ");
  objectlist::TUniversalObject* entry =
      reasons->PrepareChildList()->NewItem(nullptr, 0, "Verbundanker M12");
  entry->SetShortPropValue_Text("200 mm", 60003);
  entry->SetShortPropValue_Text("", 60007);
  seeds.push_back({"rejected anchor", payload_bytes(rejected)});
  return seeds;
}

// The payload an input stands for. Its first byte picks a seed (or, past the seeds, takes the
// rest of the input as the payload itself); the rest changes the seed: every three bytes put
// a byte value at an offset, and a last single byte cuts the payload to that share of its size.
inline std::vector<uint8_t> payload_of_input(const std::vector<SeedPayload>& Seeds,
                                             const uint8_t* Data, size_t Size) {
  if (Size == 0) return {};
  const size_t pick = Data[0] % (Seeds.size() + 1);
  if (pick == Seeds.size()) return std::vector<uint8_t>(Data + 1, Data + Size);
  std::vector<uint8_t> bytes = Seeds[pick].bytes;
  size_t i = 1;
  for (; i + 3 <= Size; i += 3) {
    const size_t offset = (size_t{Data[i]} << 8 | Data[i + 1]) % bytes.size();
    bytes[offset] = Data[i + 2];
  }
  if (Size - i == 1) bytes.resize(bytes.size() * Data[i] / 256);
  return bytes;
}

// Runs calc of the method Calculate over Sent. Empty when the answer is sound: 0 and bytes that
// load as an object list, or the failure value and the bytes as sent.
inline std::string unsound_calc_answer(const std::vector<uint8_t>& Sent,
                                       CalcClassReference Calculate) {
  CalcStreamBuffer buffer(Sent);
  const int32_t answer = run_calc_frame(buffer.stream(), Calculate);
  if (answer == BRIMLOW_CALC_FAILED) {
    return buffer.bytes() == Sent ? "" : "failed and changed the caller's bytes";
  }
  if (answer != 0) return "answered " + std::to_string(answer);
  try {
    objectlist::TUniversalList back;
    platform::TMemoryStream stream(buffer.bytes());
    if (!back.LoadFrom_ExternMemoryStream(stream, "", false)) return "wrote no object list";
  } catch (const platform::Exception& e) {
    return std::string("wrote no object list: ") + e.what();
  }
  return "";
}

// The corrupt corpus of a good payload: cuts at about 97 lengths and of its last 16 bytes, and
// four byte changes at about 61 offsets.
inline std::vector<std::vector<uint8_t>> corrupt_corpus(const std::vector<uint8_t>& Good) {
  std::vector<std::vector<uint8_t>> corpus;
  const size_t step = Good.size() / 97 + 1;
  for (size_t length = 0; length < Good.size(); length += step) {
    corpus.emplace_back(Good.begin(), Good.begin() + length);
  }
  for (size_t cut = 1; cut <= 16 && cut <= Good.size(); ++cut) {
    corpus.emplace_back(Good.begin(), Good.end() - cut);
  }
  for (size_t offset = 0; offset < Good.size(); offset += Good.size() / 61 + 1) {
    for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      std::vector<uint8_t> bytes = Good;
      bytes[offset] ^= value;
      corpus.push_back(bytes);
    }
  }
  return corpus;
}

// The body of a calc fuzz target: messages are answered quietly, an unsound answer aborts.
inline void fuzz_calc_input(const uint8_t* Data, size_t Size, CalcClassReference Calculate) {
  static const std::vector<SeedPayload> seeds = calc_seed_payloads();
  objectlist::UniList_MessageProc = [](const std::string&, objectlist::TMsgDlgType,
                                       objectlist::TMsgDlgButtons,
                                       int32_t) -> int32_t { return objectlist::mrOk; };
  if (!unsound_calc_answer(payload_of_input(seeds, Data, Size), Calculate).empty()) std::abort();
}

}  // namespace calc_base::test_support
