#pragma once
// What the XML fuzz target and the corrupt-corpus test share: seed documents of every object
// element, their corrupt variants, and the oracle that loads arbitrary text into a list, a
// block, a block table and a polyline and says what, if anything, went wrong.
//
// A sound answer is either a refusal that leaves the target exactly as it was, or a load whose
// saved form loads again and saves to the same text.

#include <libxml/tree.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cad/entities/blocks/cad_block_list.h"
#include "cad/entities/curves/arc.h"
#include "cad/entities/curves/arrow.h"
#include "cad/entities/entity_list.h"
#include "cad/entities/polylines/lwpolyline.h"
#include "cad/entities/tests/entity_list_doubles.h"
#include "cad/xml/cad_utilities_xml.h"

namespace cad::test_support {

// The element Save appends to a scratch document, as text.
inline std::string saved_text(const std::function<bool(xmlNode*)>& Save) {
  TXMLDocument document;
  xmlNode* root = document.SetDocumentElement("scratch");
  if (!Save(root) || root->children == nullptr) return "<refused/>";
  return XMLNodeToText(root->children);
}

// A closed polyline with an arc, thickness and elevation, and an open straight one.
inline void add_sample_polylines(TCAD_EntityList& list) {
  TLWPolyline_* plate =
      list.AddLWPolyLine(2, 2.5, 0, ZAxis3D, 15, {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}},
                         {0, 0.5}, 1, 3, 0);
  plate->SetOCFlag(7);
  plate->SetPrivateBrush("Steel");
  list.AddLWPolyLine(1, 1, 1, {0, 0, -1}, 0, {{-5, 2.25, 0}, {7, 1e-3, 0}}, {}, 0, 0, 0.75);
}

// An arc, an ellipse and both arrows.
inline void add_sample_curves(TCAD_EntityList& list) {
  list.AddArc(1, 1, 0, ZAxis3D, 5, 0.5, 2, {1, 2, 0}, 7)->SetOCFlag(1);
  list.AddEllipse(1, 1, 0, {0, 1, 0}, 0, 0, 3, {}, {4, 0, 1}, 0.5);
  list.AddRoundArrow(1, 1, 0, ZAxis3D, 24, 270, 90, 20, 2, 3, 8, {5, 5, 0});
  list.AddArrow(1, 1, 0, XAxis3D, 16, 2, 5, 8, 30, {});
}

// Every object element with content, as text: entity list, block, block table, polyline, and a
// list of curves.
inline std::vector<std::string> xml_seed_documents() {
  FakeDocument document;
  TCAD_EntityList list(&document, eltStandard);
  add_sample_polylines(list);
  list.SetBlockColInx(3);
  TCAD_BlockList table(&document);
  TCAD_Block* block = table.NewItem();
  block->SetBlockName("Plate");
  block->SetHandle("1F");
  block->SetBasePoint({1, 2, 3});
  add_sample_polylines(*block->GetEntityList());
  table.NewItem()->SetBlockName("D1");
  table.SetUpdateNr(4);
  TCAD_Entity* polyline = list.GetItem(0);
  return {
      saved_text([&](xmlNode* n) { return list.SaveToXML(n, ""); }),
      saved_text([&](xmlNode* n) { return block->SaveToXML(n, ""); }),
      saved_text([&](xmlNode* n) { return table.SaveToXML(n, "Blocks"); }),
      saved_text([&](xmlNode* n) { return polyline->SaveToXML(n, ""); }),
      saved_text([&](xmlNode* n) {
        TCAD_EntityList curves(&document, eltStandard);
        add_sample_curves(curves);
        return curves.SaveToXML(n, "");
      }),
  };
}

// Documents the fuzzer once answered unsoundly, each kept so that the fault stays mended.
inline std::vector<std::string> xml_found_documents() {
  return {
      // A bulge given with more digits than a float is saved with: the extents were derived from
      // the value read, and the saved form's extents differed from those of its reload.
      R"(<entitylist><entity kind="12"><cadlist name="VertexList"><ocvertex/><ocvertex>)"
      R"(<float name="FBulge" value="5124095576030431000.5"/></ocvertex><ocvertex>)"
      R"(<point3d name="FP" x="100"/></ocvertex></cadlist></entity></entitylist>)",
      // Vertices this close to the origin are left out when saved, and so reload as the origin.
      R"(<entitylist><entity kind="12"><cadlist name="VertexList"><ocvertex>)"
      R"(<point3d name="FP" x="1e-11"/></ocvertex><ocvertex><point3d name="FP" x="-1e-11"/>)"
      R"(</ocvertex></cadlist></entity></entitylist>)",
  };
}

// Cuts at many lengths, single-byte changes and changed attribute values of the seed.
inline std::vector<std::string> xml_corrupt_corpus(const std::string& seed) {
  std::vector<std::string> corpus;
  const size_t step = seed.size() / 97 + 1;
  for (size_t length = 0; length < seed.size(); length += step)
    corpus.push_back(seed.substr(0, length));
  const char replacements[] = {'\0', '<', '>', '"', '&', '9', '-', 'x', '\x80'};
  for (size_t offset = 0; offset < seed.size(); offset += step) {
    for (char c : replacements) {
      std::string changed = seed;
      changed[offset] = c;
      corpus.push_back(changed);
    }
  }
  // Every value replaced in turn by texts that do not fit.
  for (const char* bad : {"", "1e999", "-1", "300", "99999999999", "NaN", "0x10", "1,5", "True"}) {
    size_t at = 0;
    int n = 0;
    while ((at = seed.find("value=\"", at)) != std::string::npos && n++ < 40) {
      at += 7;
      const size_t end = seed.find('"', at);
      std::string changed = seed;
      changed.replace(at, end - at, bad);
      corpus.push_back(changed);
    }
  }
  return corpus;
}

// Loads Text into a target that already holds something. Empty when the answer is sound,
// else what was wrong.
inline std::string unsound_xml_load(std::string_view Text) {
  TXMLDocument parsed;
  try {
    parsed = ParseXMLDocument(Text, "input");
  } catch (const ECADXMLError&) {
    return {};
  }
  xmlNode* root = parsed.DocumentElement();
  FakeDocument document;
  // Each target is made with the same handles, so that it saves the same text for every input:
  // that text, asked for on every input, is written once for each kind of target.
  const unsigned first_handle = document.seed;

  // Runs one kind of target: Make builds it with content, Save and Load work on it.
  auto check = [&](const char* what, auto make, auto save, auto load) -> std::string {
    document.seed = first_handle;
    auto target = make();
    static const std::string before = saved_text([&](xmlNode* n) { return save(*target, n); });
    std::string error;
    if (!load(*target, root, &error)) {
      if (error.empty()) return std::string(what) + ": refused without a reason";
      const std::string after = saved_text([&](xmlNode* n) { return save(*target, n); });
      return after == before ? std::string() : std::string(what) + ": changed by a refused load";
    }
    const std::string first = saved_text([&](xmlNode* n) { return save(*target, n); });
    TXMLDocument again;
    try {
      again = ParseXMLDocument(first, "saved");
    } catch (const ECADXMLError& e) {
      return std::string(what) + ": saved form does not parse: " + e.Message();
    }
    auto reloaded = make();
    if (!load(*reloaded, again.DocumentElement(), &error)) {
      return std::string(what) + ": saved form is refused: " + error;
    }
    const std::string second = saved_text([&](xmlNode* n) { return save(*reloaded, n); });
    return second == first ? std::string() : std::string(what) + ": saved form is not stable";
  };

  std::string why = check(
      "entity list",
      [&] {
        auto list = std::make_unique<TCAD_EntityList>(&document, eltStandard);
        add_sample_polylines(*list);
        return list;
      },
      [](TCAD_EntityList& l, xmlNode* n) { return l.SaveToXML(n, ""); },
      [](TCAD_EntityList& l, xmlNode* r, std::string* e) { return l.LoadFromXML(r, e); });
  if (!why.empty()) return why;

  why = check(
      "block table",
      [&] {
        auto table = std::make_unique<TCAD_BlockList>(&document);
        add_sample_polylines(*table->NewItem()->GetEntityList());
        return table;
      },
      [](TCAD_BlockList& t, xmlNode* n) { return t.SaveToXML(n, ""); },
      [](TCAD_BlockList& t, xmlNode* r, std::string* e) { return t.LoadFromXML(r, e); });
  if (!why.empty()) return why;

  // A new block from the element: refused with the table unchanged, or appended so that its
  // saved form makes the same block again.
  {
    document.seed = first_handle;
    TCAD_BlockList table(&document);
    table.NewItem()->SetBlockName("Kept");
    auto table_text = [&] {
      return saved_text([&](xmlNode* n) { return table.SaveToXML(n, ""); });
    };
    static const std::string before = table_text();
    std::string error;
    TCAD_Block* block = table.NewItemFromXML(root, &error);
    if (block == nullptr) {
      if (error.empty()) return "block: refused without a reason";
      if (table_text() != before) return "block: the table changed by a refused load";
    } else {
      const std::string first = saved_text([&](xmlNode* n) { return block->SaveToXML(n, ""); });
      TXMLDocument again = ParseXMLDocument(first, "saved");
      TCAD_Block* copy = table.NewItemFromXML(again.DocumentElement(), &error);
      if (copy == nullptr) return "block: saved form is refused: " + error;
      if (saved_text([&](xmlNode* n) { return copy->SaveToXML(n, ""); }) != first) {
        return "block: saved form is not stable";
      }
    }
  }

  // A polyline on its own, in a list that stays its owner.
  TCAD_EntityList owner(&document, eltStandard);
  return check(
      "polyline",
      [&] {
        add_sample_polylines(owner);
        return std::unique_ptr<TCAD_Entity, void (*)(TCAD_Entity*)>(
            owner.GetItem(owner.Count() - 2), [](TCAD_Entity*) {});
      },
      [](TCAD_Entity& p, xmlNode* n) { return p.SaveToXML(n, ""); },
      [](TCAD_Entity& p, xmlNode* r, std::string* e) { return p.LoadFromXML(r, e); });
}

}  // namespace cad::test_support
