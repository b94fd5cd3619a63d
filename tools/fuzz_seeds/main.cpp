// fuzz-seeds ROOT SHARED_DIR: writes the seed corpus of every fuzz target into the tree
// (ROOT/<folder>/fuzz/corpus/<target>/), from what the readers really meet: the sample
// database files of SHARED_DIR/data, object lists, packed containers of both coders, number
// lists, matrices, value blocks, CAD XML documents, text run descriptions, calculation payloads,
// update records and messages, formulas. Each seed is a valid input; the fuzzers mutate from
// there.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "anchormodel/project_container.h"
#include "cad/entities/tests/xml_fuzz_support.h"
#include "cad/geometry/double_matrix.h"
#include "cad/text/formatted_text.h"
#include "calc_base/tests/calc_fuzz_support.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/numbers/number_lists.h"
#include "objectlist/packers/lzrw1kh.h"
#include "objectlist/packers/packed_stream.h"
#include "objectlist/properties/property_factory.h"
#include "objectlist/properties/property_object.h"
#include "platform/data_files.h"
#include "platform/encoding.h"
#include "platform/stream.h"
#include "update_client/ipc_message.h"
#include "update_client/single_instance.h"
#include "update_client/update_records.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Seeds stay small: a fuzzer's mutations are about as long as its seeds and every run costs
// time in proportion, so a few large seeds leave it few runs. Lists and documents keep the
// first top-level objects (with everything below them) that fit.
constexpr size_t kSeedBytes = 1024;

class Corpus {
 public:
  Corpus(const fs::path& root, const std::string& folder, const std::string& target)
      : path_(root / folder / "fuzz" / "corpus" / target) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  void Add(const std::string& name, const Bytes& bytes) {
    std::ofstream(path_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  void Add(const std::string& name, const std::string& text) {
    Add(name, Bytes(text.begin(), text.end()));
  }
  void Add(const std::string& name, uint8_t first, const Bytes& rest) {
    Bytes bytes{first};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    Add(name, bytes);
  }

 private:
  fs::path path_;
};

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes Packed(const Bytes& input, objectlist::TCompressMode mode) {
  platform::TMemoryStream in(input);
  platform::TMemoryStream out;
  objectlist::Tlzrw1 packer;
  packer.SetCompressMode(mode);
  packer.SetInputStream(&in);
  packer.SetOutputStream(&out);
  packer.Compress();
  return out.Bytes();
}

Bytes UnpackedStream(objectlist::TUniversalList& list) {
  platform::TMemoryStream stream;
  objectlist::TUniversalList::WriteUniListHeader(stream, "", 17);
  list.SaveTo_MemoryStream(stream, 17);
  return stream.Bytes();
}

Bytes NumberList(objectlist::TCustomNumberList& list) {
  platform::TMemoryStream out;
  list.SaveTo_MemoryStream(out, false);
  return out.Bytes();
}

void CutDown(objectlist::TUniversalList& list) {
  while (list.GetCount() > 1 && UnpackedStream(list).size() > kSeedBytes)
    list.Delete(list.GetCount() - 1, true);
}

// The object lists of the sample installation, cut down, and of a project and its settings as
// the program writes them.
std::vector<std::pair<std::string, std::unique_ptr<objectlist::TUniversalList>>> SampleLists(
    const fs::path& shared, const fs::path& scratch) {
  std::vector<std::pair<std::string, std::unique_ptr<objectlist::TUniversalList>>> lists;
  for (const auto& entry : fs::directory_iterator(platform::DataFolderIn(shared.string()))) {
    if (entry.path().extension() != ".db") continue;
    auto list = std::make_unique<objectlist::TUniversalList>();
    if (list->LoadFrom_File(entry.path().string(), "", false)) {
      CutDown(*list);
      lists.emplace_back(entry.path().stem().string(), std::move(list));
    }
  }
  for (const char* name : {"project.prx", "Anchor.conf"}) {
    auto list = std::make_unique<objectlist::TUniversalList>();
    if (list->LoadFrom_File((scratch / name).string(), "", false)) {
      lists.emplace_back(name, std::move(list));
    }
  }
  return lists;
}

// A project and the settings as the program writes them, into scratch, and as seeds of the
// project-file target.
void ProjectSeeds(const fs::path& root, const fs::path& scratch) {
  anchormodel::TParameters parameters;
  const fs::path project = scratch / "project.prx";
  const fs::path settings = scratch / "Anchor.conf";
  parameters.SaveProject(project.string());
  parameters.SaveProgrammeinstellungen(settings.string());
  Corpus corpus(root, "anchormodel", "project_file_fuzz");
  corpus.Add("project", 0, ReadFile(project));
  corpus.Add("settings", 1, ReadFile(settings));
}

void RegistrySeeds(const fs::path& root) {
  Corpus corpus(root, "platform", "registry_fuzz");
  const std::string install(R"({"Software\\Brimlow": {"InstallDir": "/opt/brimlow/bin/", )"
                            R"("SetupLanguage": 1031, "LastCheck": 45000.5}})");
  const std::string update(R"({"Software\\Brimlow\\Update\\": {"installdir": 7}, "x": {}})");
  // The first byte picks the read: key (2), name (3) and text, integer or number (3).
  for (uint8_t read = 0; read < 18; ++read) {
    corpus.Add("install-" + std::to_string(read), read, Bytes(install.begin(), install.end()));
    corpus.Add("update-" + std::to_string(read), read, Bytes(update.begin(), update.end()));
  }
}

void UnilistJsonSeeds(const fs::path& root) {
  Corpus corpus(root, "tools/unilist_tool", "unilist_json_fuzz");
  for (const auto& entry : fs::directory_iterator(root / "data")) {
    if (entry.path().extension() != ".json") continue;
    const Bytes text = ReadFile(entry.path());
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text.begin(), text.end());
    nlohmann::ordered_json& objects = doc["objects"];
    while (objects.size() > 1 && doc.dump(1).size() > kSeedBytes) objects.erase(objects.size() - 1);
    corpus.Add(entry.path().filename().string(), doc.dump(1));
  }
}

void ObjectListSeeds(const fs::path& root, const fs::path& shared, const fs::path& scratch) {
  Corpus stored(root, "objectlist", "stored_list_fuzz");
  Corpus streams(root, "objectlist", "unilist_stream_fuzz");
  Corpus packers(root, "objectlist/packers", "packer_fuzz");
  for (auto& [name, list] : SampleLists(shared, scratch)) {
    stored.Add(name + ".packed", 0, list->SaveTo_OleVariant(true, "", 17));
    stored.Add(name + ".plain", 1, list->SaveTo_OleVariant(false, "", 17));
    stored.Add(name + ".enciphered", 2, list->SaveTo_OleVariant(true, "Geheim", 17));
    const Bytes stream = UnpackedStream(*list);
    streams.Add(name + ".shown", 1, stream);
    streams.Add(name + ".raised", 0, stream);
    packers.Add(name + ".lzh", Packed(stream, objectlist::TCompressMode::Good));
    packers.Add(name + ".lzrw1kh", Packed(stream, objectlist::TCompressMode::Fast));
  }
  const std::string text = "Verbundanker M12 Verbundanker M16 Verbundanker M20 aaaaaaaaaaaaaaaa";
  packers.Add("text.lzh", Packed(Bytes(text.begin(), text.end()), objectlist::TCompressMode::Good));
  packers.Add("text.lzrw1kh",
              Packed(Bytes(text.begin(), text.end()), objectlist::TCompressMode::Fast));
  packers.Add("empty.lzh", Packed({}, objectlist::TCompressMode::Good));
}

void NumberListSeeds(const fs::path& root) {
  using namespace objectlist;
  Corpus corpus(root, "objectlist/numbers", "number_list_fuzz");
  TIntegerList integers;
  for (int32_t n : {5, -3, 70000, 5}) integers.NewItem(n);
  corpus.Add("integers", 0, NumberList(integers));
  TDoubleList doubles;
  for (double d : {1.5, -2.25, 1e300, 0.0}) doubles.NewItem(d);
  corpus.Add("doubles", 1, NumberList(doubles));
  TIntegerDoubleList pairs;
  pairs.NewItem(1, 0.5);
  pairs.NewItem(-7, 3e-5);
  corpus.Add("pairs", 2, NumberList(pairs));
  TIntegerList2D integer_rows(3);
  TDoubleList2D double_rows(2);
  for (int i = 0; i < 3; ++i) {
    integer_rows.NewItem();
    double_rows.NewItem();
  }
  corpus.Add("integer_rows", 3, NumberList(integer_rows));
  corpus.Add("double_rows", 4, NumberList(double_rows));
  corpus.Add("integers_unique", 0x80, NumberList(integers));
}

void ValueBlockSeeds(const fs::path& root) {
  using namespace objectlist;
  constexpr int kKinds = 23;  // the kinds the fuzz target reads, in its order
  Corpus corpus(root, "objectlist", "value_block_fuzz");
  // Written by the properties themselves: every kind, long and short form, current version.
  const TPropertyKind kinds[] = {pkText,        pkChar5,     pkChar100, pkByte,     pkSmallInt,
                                 pkLongInt,     pkCardinal,  pkSingle,  pkDouble,   pkMoney,
                                 pkBoolean,     pkDate,      pkTime,    pkDateTime, pkError,
                                 pkGraphicLink, pkCondition, pkChoose,  pkTable,    pkMultilist,
                                 pkLink,        pkImage,     pkStream};
  static_assert(std::size(kinds) == kKinds);
  for (uint8_t k = 0; k < kKinds; ++k) {
    for (const bool short_form : {false, true}) {
      if (short_form && kinds[k] == pkError) continue;
      std::unique_ptr<TCustomPropertyObject> property;
      if (short_form) {
        property = CreateShortPropertyOfKind(kinds[k], nullptr, nullptr);
      } else {
        property = CreatePropertyOfKind(kinds[k], 1, "p", nullptr);
      }
      platform::TMemoryStream out;
      property->write_value_block(out, 17);
      Bytes bytes{static_cast<uint8_t>(k << 1 | (short_form ? 1 : 0)), 15};
      bytes.insert(bytes.end(), out.Bytes().begin(), out.Bytes().end());
      corpus.Add("kind" + std::to_string(k) + (short_form ? "_short" : ""), bytes);
    }
  }
}

void MatrixSeeds(const fs::path& root) {
  Corpus corpus(root, "cad/geometry", "matrix_stream_fuzz");
  for (const auto& [cols, rows] :
       std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {4, 4}, {0, 0}, {0, 0x7EFFFF00}}) {
    cad::TMatrix m(cols, rows);
    for (int x = 0; x < cols; ++x)
      for (int y = 0; y < rows; ++y) m.setvalues(x, y, x * 10.5 - y);
    platform::TMemoryStream out;
    m.SaveToStream(out);
    corpus.Add(std::to_string(cols) + "x" + std::to_string(rows), out.Bytes());
  }
}

void CadXmlSeeds(const fs::path& root) {
  Corpus corpus(root, "cad/entities", "cad_xml_fuzz");
  const std::vector<std::string> documents = cad::test_support::xml_seed_documents();
  for (size_t i = 0; i < documents.size(); ++i)
    corpus.Add("document" + std::to_string(i), documents[i]);
  const std::vector<std::string> found = cad::test_support::xml_found_documents();
  for (size_t i = 0; i < found.size(); ++i) corpus.Add("found" + std::to_string(i), found[i]);
}

// Run descriptions as the text entities store them: the defaults, every style and alignment,
// a name beyond ASCII and an empty one.
void TextDescriptionSeeds(const fs::path& root) {
  using namespace cad;
  Corpus corpus(root, "cad/text", "text_description_fuzz");
  corpus.Add("default", TGLTextDescription().WriteDescription());
  struct Seed {
    const char* name;
    const char* font;
    TFontStyles styles;
    double height;
    TGLTextVertAdjust adjust;
    TColor color;
  };
  const Seed seeds[] = {
      {"bold_top", "DejaVu Sans", {fsBold}, 2.5, vaTop, 0x0000FF},
      {"all_styles_center",
       "Liberation Serif",
       {fsBold, fsItalic, fsUnderline, fsStrikeOut},
       0.35,
       vaCenter,
       0x00FF00},
      {"italic_bottom_umlauts", "Schrift Größe €", {fsItalic}, 1e3, vaBottom, 0xFFFFFF},
      {"empty_name", "", {}, -1.0, vaBaseLine, 0x80000005},
  };
  for (const Seed& seed : seeds) {
    TGLTextDescription description;
    description.SetFontname(seed.font);
    description.SetTextStyle(seed.styles);
    description.SetTextHeight(seed.height);
    description.SetVertAdjust(seed.adjust);
    description.SetFontColor(seed.color);
    corpus.Add(seed.name, description.WriteDescription());
  }
}

void CalcSeeds(const fs::path& root) {
  const std::vector<calc_base::test_support::SeedPayload> seeds =
      calc_base::test_support::calc_seed_payloads();
  Corpus euro(root, "calc_euro", "calc_fuzz");
  Corpus tr029(root, "calc_tr029", "kalkora_fuzz");
  Corpus forces(root, "anchor_forces", "kalmendo_fuzz");
  for (size_t i = 0; i < seeds.size(); ++i) {
    // A first byte below the seed count picks that seed unchanged; the count itself sends the
    // rest as it is.
    euro.Add(seeds[i].name + ".picked", Bytes{static_cast<uint8_t>(i)});
    tr029.Add(seeds[i].name + ".picked", Bytes{static_cast<uint8_t>(i)});
    euro.Add(seeds[i].name + ".sent", static_cast<uint8_t>(seeds.size()), seeds[i].bytes);
    tr029.Add(seeds[i].name + ".sent", static_cast<uint8_t>(seeds.size()), seeds[i].bytes);
    forces.Add(seeds[i].name + ".sent", 0, seeds[i].bytes);
  }
  forces.Add("built", Bytes{1, 4, 0, 0, 0, 100, 0, 200, 1, 50, 2, 0, 3});
}

void UpdateClientSeeds(const fs::path& root) {
  using namespace update_client;
  Corpus records(root, "update_client", "update_records_fuzz");
  TUpdateSettings settings;
  records.Add("settings", SettingsToJson(settings).dump());
  TProxySettings proxy;
  records.Add("proxy", ProxySettingsToJson(proxy).dump());
  TUpdateJob job;
  records.Add("job", JobToJson(job).dump());
  JsonObject all = SettingsToJson(settings);
  all.update(ProxySettingsToJson(proxy));
  all.update(JobToJson(job));
  records.Add("together", all.dump());

  Corpus ipc(root, "update_client", "ipc_message_fuzz");
  const JsonObject payload = JobToJson(job);
  const TIPCMessage messages[] = {
      {1, "Updora", "UpdateService", 3, {}},
      {42, "Fastenra", "Updora", 7, {1, 0, 0, 0}},
      {7, "UpdateService", "Updora", 12, JsonPayload(&payload)},
  };
  for (size_t i = 0; i < std::size(messages); ++i)
    ipc.Add("message" + std::to_string(i), MessageToBytes(messages[i]));

  Corpus service(root, "update_client", "update_service_messages_fuzz");
  const JsonObject state = SettingsToJson(settings);
  for (uint8_t type = 0; type < 26; ++type) {
    service.Add("type" + std::to_string(type) + ".int", type, Bytes{2, 0, 0, 0});
  }
  service.Add("reply_state.json", 21, JsonPayload(&state));
  service.Add("reply_job.json", 23, JsonPayload(&payload));
  service.Add("text", 14, Bytes{'E', 0, 'r', 0, 'r', 0});
}

// The product database target's input: each file as its index, a four-byte little-endian
// length and its bytes, after the byte that picks the load-error rule.
void ProductDatabaseSeeds(const fs::path& root, const fs::path& shared) {
  const auto chunk = [](uint8_t index, const Bytes& bytes) {
    Bytes out{index};
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<uint8_t>(bytes.size() >> shift));
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
  };
  Corpus corpus(root, "anchormodel", "product_database_fuzz");
  Bytes installation;
  for (uint8_t i = 0; i < platform::kDataFiles.size(); ++i) {
    objectlist::TUniversalList list;
    const std::string file =
        platform::DataFilePath(platform::DataFolderIn(shared.string()), platform::kDataFiles[i]);
    if (!list.LoadFrom_File(file, "", false)) continue;
    CutDown(list);
    const Bytes one = chunk(i, list.SaveTo_OleVariant(true, "", 17));
    installation.insert(installation.end(), one.begin(), one.end());
  }
  corpus.Add("installation.raised", 0, installation);
  corpus.Add("installation.shown", 1, installation);
  corpus.Add("nothing", Bytes{0});
}

void ServiceStateSeeds(const fs::path& root) {
  Corpus corpus(root, "update_client", "service_state_fuzz");
  const std::string config = std::string(1, '\0') + "executable=/bin/sh\nstart=auto\n";
  for (const char* state : {"stopped", "running", "start-pending", "paused"})
    corpus.Add(std::string("files.") + state, 0, Bytes(state, state + std::strlen(state)));
  for (const char* state : {"stopped", "running"}) {
    const std::string text = state + config;
    corpus.Add(std::string("files.") + state + ".configured", 0, Bytes(text.begin(), text.end()));
  }
  for (const char* active : {"active", "inactive", "activating", "deactivating", "failed"}) {
    const std::string text = std::string("LoadState=loaded\nActiveState=") + active + "\n";
    corpus.Add(std::string("show.") + active, 1, Bytes(text.begin(), text.end()));
  }
  const std::string missing = "LoadState=not-found\nActiveState=inactive\n";
  corpus.Add("show.not-found", 1, Bytes(missing.begin(), missing.end()));
}

// An update file in each encoding the client reads, with a text beyond ASCII.
void UpdateFileSeeds(const fs::path& root) {
  using namespace update_client;
  Corpus corpus(root, "update_client", "update_files_fuzz");
  TUpdateJob job;
  JsonObject json = JobToJson(job);
  json["Note"] = "Größe 1 m²";
  const std::string text = json.dump();
  corpus.Add("utf8.bom", std::string("\xEF\xBB\xBF") + text);
  Bytes le{0xFF, 0xFE};
  const Bytes units = platform::Utf8ToUtf16LE(text);
  le.insert(le.end(), units.begin(), units.end());
  corpus.Add("utf16le.bom", le);
  Bytes be{0xFE, 0xFF};
  for (size_t k = 0; k + 1 < units.size(); k += 2) {
    be.push_back(units[k + 1]);
    be.push_back(units[k]);
  }
  corpus.Add("utf16be.bom", be);
  corpus.Add("windows-1252", platform::Utf8ToWin1252(text));
  TUpdateSettings settings;
  corpus.Add("settings", SettingsToJson(settings).dump());
}

void FormulaSeeds(const fs::path& root) {
  Corpus corpus(root, "anchormodel", "math_parser_fuzz");
  const char* formulas[] = {"1.5*HEF",           "MAX(2*HEF;100)",   "MIN(MAX(1;DO);3)",
                            "SQRT(HEF)+SQR(DO)", "(HEF-DO)/2^3",     "ROUND(HEF/3)+FRAC(DO)",
                            "-2.5E2*INT(DO)",    "LN(HEF)*EXP(0.5)", "ABS(-DO)+CEIL(2.1)"};
  for (size_t i = 0; i < std::size(formulas); ++i)
    corpus.Add("formula" + std::to_string(i), std::string(formulas[i]));
}

}  // namespace

// The hand-over target's input: datagrams, each one byte of length and that many bytes; a
// datagram is a kind (4 bytes, little-endian) and its payload.
void HandOverSeeds(const fs::path& root) {
  using namespace update_client;
  const auto datagram = [](uint32_t kind, const std::string& payload) {
    Bytes out{static_cast<uint8_t>(4 + payload.size())};
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(kind >> shift));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
  };
  const auto lines = [&](std::initializer_list<std::string> texts) {
    Bytes out;
    for (const std::string& text : texts) {
      const Bytes one = datagram(kCopyDataCommandLine, text);
      out.insert(out.end(), one.begin(), one.end());
    }
    return out;
  };
  Corpus corpus(root, "update_client", "hand_over_fuzz");
  corpus.Add("started", lines({"Updora -started \"/opt/my programs/Fastenra\""}));
  corpus.Add("started_closed",
             lines({"Updora -started /opt/b/Fastenra", "Updora -started /opt/b/Fastenra",
                    "Updora -closed /opt/b/Fastenra"}));
  Bytes user = lines({"Updora -user"});
  const Bytes notice = datagram(kUserStartNotification, "");
  user.insert(user.end(), notice.begin(), notice.end());
  corpus.Add("user_start", user);
  // Too short for a kind, a foreign kind, an empty datagram, a line without text.
  Bytes odd{1, 0x40, 5, 0x41, 0x7C, 0, 0, 'x', 0};
  const Bytes empty_line = datagram(kCopyDataCommandLine, "");
  odd.insert(odd.end(), empty_line.begin(), empty_line.end());
  corpus.Add("short_and_foreign", odd);
  corpus.Add("quotes", lines({"Updora \"\" -started \"/a b\"c\" \"\" \""}));
  corpus.Add("separators",
             lines({std::string("\x01Updora\t-closed\x1f\"/x\ty\"\0-started /z", 34)}));
  Bytes many;
  for (int i = 0; i < 40; ++i) {
    const Bytes one = lines({"Updora -started /p/" + std::to_string(i) + "/Fastenra"});
    many.insert(many.end(), one.begin(), one.end());
  }
  corpus.Add("many_paths", many);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz-seeds REPOSITORY_ROOT SHARED_DIR\n");
    return 2;
  }
  const fs::path root = argv[1];
  const fs::path shared = argv[2];
  const fs::path scratch = fs::temp_directory_path() / "fuzz-seeds";
  fs::create_directories(scratch);
  objectlist::UniList_MessageProc = [](const std::string& Msg, objectlist::TMsgDlgType,
                                       objectlist::TMsgDlgButtons, int32_t) -> int32_t {
    std::fprintf(stderr, "%s\n", Msg.c_str());
    return objectlist::mrOk;
  };
  ProjectSeeds(root, scratch);
  RegistrySeeds(root);
  UnilistJsonSeeds(root);
  ObjectListSeeds(root, shared, scratch);
  NumberListSeeds(root);
  ValueBlockSeeds(root);
  MatrixSeeds(root);
  CadXmlSeeds(root);
  TextDescriptionSeeds(root);
  CalcSeeds(root);
  UpdateClientSeeds(root);
  FormulaSeeds(root);
  ProductDatabaseSeeds(root, shared);
  ServiceStateSeeds(root);
  UpdateFileSeeds(root);
  HandOverSeeds(root);
  fs::remove_all(scratch);
  return 0;
}
