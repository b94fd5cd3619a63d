/*
 * Gives each test a default project with its handler, an empty tree and a message dialog that
 * answers itself. The constructor builds these on the sample installation, and the destructor
 * releases them in the opposite order. Tests can replace the global list's anchors with
 * use_anchors, which writes each AnchorSpec as numbered properties, and then look the resulting
 * rows up in tree_ by the anchor's name.
 */
#pragma once
// Shared by the anchor tree's tests with and without a display: the sample installation as the
// shared folder, the German texts, a default project, the pre-selection, the handler and an
// anchor tree; and anchors of our own in place of the sample ones where a test needs them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "anchormodel/pre_selection.h"
#include "anchormodel/product_database.h"
#include "anchormodel/project_container.h"
#include "app/calc/calc_payload.h"
#include "app/trees/customer_tree_handler.h"
#include "app/trees/duebel_tree.h"
#include "objectlist/core/universal_list.h"
#include "objectlist/core/universal_object.h"
#include "objectlist/tests/unilist_test_support.h"
#include "platform/tests/test_support.h"
#include "program_base/language_manager.h"
#include "program_base/message_dialog.h"

namespace app::test_support {

// Selects the boolean properties that add_anchor sets; NoFlag sets none of them.
enum class Material { Galvanised58, Stainless70, HighCorrosion70, Rebar, NoFlag };

// An anchor record as the tests need it; the defaults pass every filter of a default project.
struct AnchorSpec {
  // Written twice: as the object's name, by which anchor and node find it, and as property 1.
  std::string Name;
  double Durchmesser = 12;
  Material Steel = Material::Galvanised58;
  int32_t TypID = anchormodel::kTypIdDuebel;
  std::string Zulassung = "ETA-TEST";
  int32_t Bohrart = 191;
  bool Gerissen = true;
  std::string Name2 = "rod";
};

class DuebelTreeFixture : public ::testing::Test {
 protected:
  // dialogs_ is static, so without this clearing it would still hold the texts of the test before.
  DuebelTreeFixture() {
    dialogs_.clear();
    // The lambda captures nothing and can therefore record only into a static member. It answers
    // at once, so no message waits for a user.
    program_base::SetMessageDlgProc([](const program_base::TMsgDlgRequest& Request) {
      dialogs_.push_back(Request.Msg);
      return int32_t{objectlist::mrOk};
    });
    // Created before the objects below and freed after them, so the texts exist for their whole
    // life.
    program_base::CreateLanguageManager(
        program_base::lng_deu,
        {folder_.str(), std::string(BRIMLOW_SAMPLE_SHARED_DIR) + "/dll", folder_.str()});
    nav_ = std::make_unique<anchormodel::TExNav>();
    project_ = std::make_unique<anchormodel::TParameters>();
    handler_ = std::make_unique<TCustomerTreeHandler>(*project_, *nav_, nullptr);
    handler_->SetOnDuebelChanged([this](const void*) { ++duebel_changed_; });
  }
  // The resets are explicit because members are destroyed only after this body; without them the
  // language manager would go before the handler, project and nav_.
  ~DuebelTreeFixture() override {
    handler_.reset();
    project_.reset();
    nav_.reset();
    program_base::FreeLanguageManager();
    program_base::SetMessageDlgProc(nullptr);
  }

  objectlist::TUniversalList& anchors() { return *nav_->GetGlobalDuebelList(); }

  // Replaces the global list's anchors by these.
  void use_anchors(const std::vector<AnchorSpec>& Specs) {
    anchors().Clear();
    for (const AnchorSpec& spec : Specs) add_anchor(spec);
  }
  // The id is the count before the insertion plus one: on an emptied list the first anchor gets 1
  // and the second 2.
  objectlist::TUniversalObject* add_anchor(const AnchorSpec& Spec) {
    objectlist::TUniversalObject& a =
        *anchors().NewItem(anchors().GetCount() + 1, 0, Spec.TypID, Spec.Name);
    a.SetShortPropValue_Text(Spec.Name, 1);
    a.SetShortPropValue_Text(Spec.Name2, 2);
    a.SetShortPropValue_Double(Spec.Durchmesser, 3);
    a.SetShortPropValue_Text(Spec.Zulassung, 4);
    a.SetShortPropValue_Boolean(Spec.Gerissen, 6);
    a.SetShortPropValue_LongInt(Spec.Bohrart, 187);
    switch (Spec.Steel) {
      case Material::Galvanised58:
        a.SetShortPropValue_Boolean(true, 10);
        break;
      case Material::Stainless70:
        a.SetShortPropValue_Boolean(true, 15);
        break;
      // Property 15 is set as for Stainless70, so 15 alone does not tell the two steels apart; 17
      // does.
      case Material::HighCorrosion70:
        a.SetShortPropValue_Boolean(true, 15);
        a.SetShortPropValue_Boolean(true, 17);
        break;
      case Material::Rebar:
        a.SetShortPropValue_Boolean(true, 194);
        break;
      case Material::NoFlag:
        break;
    }
    return &a;
  }
  objectlist::TUniversalObject* anchor(const std::string& Name) {
    return anchors().SearchObjectByName(Name, true, false);
  }

  // The value starts as false and the getter's own result is not looked at, so an anchor for which
  // nothing is written counts as unflagged.
  static bool calculate_flag(const objectlist::TUniversalObject* Duebel) {
    bool value = false;
    Duebel->GetShortPropValue_Boolean(kPropCalculate, value);
    return value;
  }
  // The names of the visible rows in display order.
  std::vector<std::string> shown_names() {
    std::vector<std::string> names;
    for (const DuebelTreeNode* node : tree_.Rows()) {
      if (tree_.IsVisible(node)) names.push_back(node->Data.Duebel->GetName());
    }
    return names;
  }
  // Searches hidden rows too, unlike shown_names. The first match wins; null means that no row has
  // the name.
  DuebelTreeNode* node(const std::string& Name) {
    for (DuebelTreeNode* n : tree_.Rows()) {
      if (n->Data.Duebel->GetName() == Name) return n;
    }
    return nullptr;
  }

  static inline std::vector<std::string> dialogs_;
  // Declared ahead of the environment members because two of them build their paths from it. As
  // members they are all in place before the constructor body creates anything.
  platform_test::TempFolder folder_;
  platform_test::ScopedEnv shared_{"BRIMLOW_SHARED_DIR", std::string(BRIMLOW_SAMPLE_SHARED_DIR)};
  platform_test::ScopedEnv registry_{"BRIMLOW_REGISTRY_FILE", folder_.str() + "/registry.json"};
  platform_test::ScopedEnv config_{"XDG_CONFIG_HOME", folder_.str() + "/config"};
  objectlist::test_support::MessageLog messages_;
  std::unique_ptr<anchormodel::TExNav> nav_;
  std::unique_ptr<anchormodel::TParameters> project_;
  std::unique_ptr<TCustomerTreeHandler> handler_;
  DuebelTree tree_;
  int duebel_changed_ = 0;
};

}  // namespace app::test_support
