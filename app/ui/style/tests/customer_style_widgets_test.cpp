/*
 * Checks what ApplyCustomerStyle does to real controls by reading their palettes, fonts and a few
 * properties afterwards. The styling tests share one pattern: build controls, tag them, style the
 * form once, then compare with values spelled out here. The largest test crosses a table of
 * control kinds with a table of tags, and its failure text names the pair that strays. The smaller
 * ones cover edits, splitters, nested controls, trees and tool bars.
 */
#include "app/ui/style/customer_style_widgets.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "anchormodel/ui/tests/application_fixture.h"
#include "platform/font_map.h"

namespace app {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(244, 244, 244);
const QColor kWarmGrey(206, 205, 203);
const QColor kMidGrey(180, 180, 180);
const QColor kSteelBlue(109, 147, 184);
const QColor kBlue(0, 80, 231);
const QColor kRed(255, 26, 57);
const QColor kBlack(0, 0, 0);

// The font map may give another family for Verdana on this platform, so the tests compare with its
// answer and not with the literal name.
QString Verdana() {
  return QString::fromStdString(platform::MapFontFamily("Verdana"));
}

// palette() is the resolved palette, so for a control without a colour of its own this gives what
// it inherits from its parent.
QColor Background(const QWidget* widget) {
  return widget->palette().color(QPalette::Window);
}

class StyleCustomizationTest : public anchormodel_test::ApplicationTest {
 protected:
  void SetUp() override {
    ApplicationTest::SetUp();
    form_ = std::make_unique<QWidget>();
    new QVBoxLayout(form_.get());
  }
  void TearDown() override {
    form_.reset();  // before the application goes
    ApplicationTest::TearDown();
  }

 public:
  // Public because the lambdas in the tables call it through a StyleCustomizationTest reference,
  // which a derived test class may not do with a protected member. Without a parent the control
  // joins the form's layout; with one it is only that parent's child. It is tagged here, not
  // styled.
  template <typename Widget>
  Widget* Add(int32_t tag, QWidget* parent = nullptr) {
    auto* widget = new Widget(parent ? parent : form_.get());
    if (!parent) form_->layout()->addWidget(widget);
    SetStyleTag(widget, tag);
    return widget;
  }

 protected:
  std::unique_ptr<QWidget> form_;
};

// A fresh form per tag, so that no colour is left over from the case before. A form follows rules
// of its own: tag 3 is warm grey and tag 8 white, while a panel is white for 3 and mid grey for 8.
TEST_F(StyleCustomizationTest, FormColourByTag) {
  const std::pair<int32_t, QColor> cases[] = {{-1, kLightGrey}, {3, kWarmGrey}, {5, kMidGrey},
                                              {6, kMidGrey},    {7, kMidGrey},  {0, kWhite},
                                              {4, kWhite},      {8, kWhite},    {1, kWhite}};
  for (const auto& [tag, colour] : cases) {
    QWidget form;
    SetStyleTag(&form, tag);
    ApplyCustomerStyle(&form);
    EXPECT_EQ(Background(&form), colour) << tag;
    EXPECT_TRUE(form.autoFillBackground()) << tag;
  }
}

// The last check reads the property by its literal name, so another value in kStyleTagProperty
// fails here although SetStyleTag and StyleTag would still agree.
TEST_F(StyleCustomizationTest, AControlWithoutTagCountsAsTagZero) {
  QLabel label;
  EXPECT_EQ(StyleTag(&label), 0);
  SetStyleTag(&label, -1);
  EXPECT_EQ(StyleTag(&label), -1);
  EXPECT_EQ(label.property("Tag").toInt(), -1);
}

// Per tag: the colour of panels, trees, labels, group boxes and scroll areas, and the text font
// of labels, check boxes, group boxes, trees and radio buttons.
struct TagLook {
  int32_t tag;
  QColor colour;
  QColor font_colour;
  int size;
  bool bold;
};
// Tag 42 has no look of its own and expects the same as tag 0.
const TagLook kTagLooks[] = {
    {-1, kLightGrey, kSteelBlue, 8, false},
    {0, kWhite, kSteelBlue, 8, false},
    {1, kWhite, kBlue, 9, true},
    {3, kWhite, kSteelBlue, 7, false},
    {5, kMidGrey, kWhite, 8, false},
    {6, kMidGrey, kRed, 9, true},
    {7, kMidGrey, kWhite, 7, false},
    {8, kMidGrey, kSteelBlue, 8, false},
    {42, kWhite, kSteelBlue, 8, false},
};

struct ControlKind {
  const char* name;
  std::function<QWidget*(StyleCustomizationTest&, int32_t)> add;
  bool coloured;  // takes the control colour
  bool text;      // takes the text font
  // The role the font colour is read from: Text for a tree, WindowText for labels and boxes. Not
  // read where text is false.
  QPalette::ColorRole text_role;
};

// Crosses 8 kinds with 9 looks, so 72 controls are styled in a single call. The push button stands
// for the kinds that get neither colour nor font.
TEST_F(StyleCustomizationTest, ContainersAndTextsByKindAndTag) {
  SetStyleTag(form_.get(), 3);  // warm grey, so that an uncoloured control shows it
  const ControlKind kinds[] = {
      {"label", [](auto& t, int32_t tag) { return t.template Add<QLabel>(tag); }, true, true,
       QPalette::WindowText},
      {"group box", [](auto& t, int32_t tag) { return t.template Add<QGroupBox>(tag); }, true, true,
       QPalette::WindowText},
      {"tree", [](auto& t, int32_t tag) { return t.template Add<QTreeView>(tag); }, true, true,
       QPalette::Text},
      {"panel", [](auto& t, int32_t tag) { return t.template Add<QFrame>(tag); }, true, false,
       QPalette::WindowText},
      {"scroll area", [](auto& t, int32_t tag) { return t.template Add<QScrollArea>(tag); }, true,
       false, QPalette::WindowText},
      {"check box", [](auto& t, int32_t tag) { return t.template Add<QCheckBox>(tag); }, false,
       true, QPalette::WindowText},
      {"radio button", [](auto& t, int32_t tag) { return t.template Add<QRadioButton>(tag); },
       false, true, QPalette::WindowText},
      {"push button", [](auto& t, int32_t tag) { return t.template Add<QPushButton>(tag); }, false,
       false, QPalette::ButtonText},
  };
  struct Placed {
    QWidget* widget;
    const ControlKind* kind;
    const TagLook* look;
    QFont font_before;
  };
  std::vector<Placed> placed;
  // By reference, since Placed keeps pointers to the elements of both tables; a loop copy would be
  // gone when the checks run.
  for (const ControlKind& kind : kinds) {
    for (const TagLook& look : kTagLooks) {
      QWidget* widget = kind.add(*this, look.tag);
      placed.push_back({widget, &kind, &look, widget->font()});
    }
  }
  ApplyCustomerStyle(form_.get());

  for (const Placed& p : placed) {
    const std::string where = std::string(p.kind->name) + " tag " + std::to_string(p.look->tag);
    const QWidget* w = p.widget;
    if (p.kind->coloured) {
      EXPECT_EQ(Background(w), p.look->colour) << where;
      EXPECT_EQ(w->palette().color(QPalette::Base), p.look->colour) << where;
      EXPECT_TRUE(w->autoFillBackground()) << where;
    } else {
      EXPECT_EQ(Background(w), kWarmGrey) << where << ": keeps the form's colour";
      EXPECT_FALSE(w->autoFillBackground()) << where;
    }
    if (p.kind->text) {
      EXPECT_EQ(w->font().family(), Verdana()) << where;
      EXPECT_EQ(w->font().pointSize(), p.look->size) << where;
      EXPECT_EQ(w->font().bold(), p.look->bold) << where;
      EXPECT_EQ(w->palette().color(p.kind->text_role), p.look->font_colour) << where;
    } else {
      EXPECT_EQ(w->font(), p.font_before) << where;
    }
  }
}

// 4 kinds, 3 tags and 2 states make 24 edits. The tag must not matter: tag 1 makes a label bold
// and blue, but not an edit. The untagged form is white, so the warm grey of an editable edit
// cannot come from it.
TEST_F(StyleCustomizationTest, EditsTakeVerdanaAndTheColoursOfTheirReadOnlyState) {
  struct Case {
    const char* name;
    std::function<QWidget*(StyleCustomizationTest&, int32_t, bool)> add;
  } kinds[] = {
      {"line edit",
       [](auto& t, int32_t tag, bool ro) {
         auto* w = t.template Add<QLineEdit>(tag);
         // Set before the styling, which picks the colours by the state it finds.
         w->setReadOnly(ro);
         return w;
       }},
      {"memo",
       [](auto& t, int32_t tag, bool ro) {
         auto* w = t.template Add<QPlainTextEdit>(tag);
         w->setReadOnly(ro);
         return w;
       }},
      {"rich memo",
       [](auto& t, int32_t tag, bool ro) {
         auto* w = t.template Add<QTextEdit>(tag);
         w->setReadOnly(ro);
         return w;
       }},
      {"date-time edit",
       [](auto& t, int32_t tag, bool ro) {
         auto* w = t.template Add<QDateTimeEdit>(tag);
         w->setReadOnly(ro);
         return w;
       }},
  };
  struct Placed {
    QWidget* widget;
    std::string where;
    bool read_only;
  };
  std::vector<Placed> placed;
  for (const Case& kind : kinds)
    for (const int32_t tag : {0, 1, 6})
      for (const bool read_only : {true, false})
        placed.push_back({kind.add(*this, tag, read_only),
                          std::string(kind.name) + " tag " + std::to_string(tag) +
                              (read_only ? " read-only" : " editable"),
                          read_only});
  ApplyCustomerStyle(form_.get());

  for (const Placed& p : placed) {
    EXPECT_EQ(p.widget->font().family(), Verdana()) << p.where;
    EXPECT_FALSE(p.widget->font().bold()) << p.where << ": the tag sets no edit font";
    EXPECT_EQ(p.widget->palette().color(QPalette::Base), p.read_only ? kWhite : kWarmGrey)
        << p.where;
    EXPECT_EQ(p.widget->palette().color(QPalette::Text), p.read_only ? kSteelBlue : kBlack)
        << p.where;
  }
}

// Tag 6 gives a label mid grey and bold red, so a splitter that took colours by tag would show
// here.
TEST_F(StyleCustomizationTest, SplittersTakeOnlyTheFont) {
  auto* splitter = Add<QSplitter>(6);
  ApplyCustomerStyle(form_.get());
  EXPECT_EQ(splitter->font().family(), Verdana());
  EXPECT_FALSE(splitter->testAttribute(Qt::WA_SetPalette)) << "no colours of its own";
}

// Qt hands a parent's font and palette down for whatever a child does not set itself. The edit and
// the label therefore need an explicit plain weight and colour, or the group's bold blue would
// reach them.
TEST_F(StyleCustomizationTest, ControlsInsideABlueGroupKeepTheirOwnFonts) {
  auto* group = Add<QGroupBox>(1);
  auto* edit = Add<QLineEdit>(0, group);
  auto* label = Add<QLabel>(3, group);
  ApplyCustomerStyle(form_.get());
  EXPECT_TRUE(group->font().bold());
  EXPECT_EQ(group->palette().color(QPalette::WindowText), kBlue);
  EXPECT_FALSE(edit->font().bold());
  EXPECT_EQ(edit->palette().color(QPalette::Text), kBlack);
  EXPECT_EQ(label->font().pointSize(), 7);
  EXPECT_FALSE(label->font().bold());
  EXPECT_EQ(label->palette().color(QPalette::WindowText), kSteelBlue);
}

// The text fonts of tags 3 and 6 differ, 7 points against bold 9, so a header or row height that
// followed the tag's font would fail for at least one of them.
TEST_F(StyleCustomizationTest, TreesGetTheTreeLookWhateverTheirTag) {
  QStandardItemModel model;
  model.setHorizontalHeaderLabels({"Wert"});
  model.appendRow(new QStandardItem("Zeile"));
  for (const int32_t tag : {3, 6}) {
    auto* tree = Add<QTreeView>(tag);
    tree->setModel(&model);
  }
  ApplyCustomerStyle(form_.get());
  // The header height and the row rectangles need a finished layout, which showing the form brings
  // about.
  form_->show();
  for (QTreeView* tree : form_->findChildren<QTreeView*>()) {
    const int32_t tag = StyleTag(tree);
    EXPECT_EQ(tree->header()->font().pointSize(), 8) << tag;
    EXPECT_FALSE(tree->header()->font().bold()) << tag;
    EXPECT_EQ(tree->header()->height(), 18) << tag;
    EXPECT_EQ(tree->visualRect(model.index(0, 0)).height(), 16) << tag;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
      EXPECT_EQ(tree->palette().color(group, QPalette::Highlight), QColor(160, 160, 164)) << tag;
    EXPECT_EQ(tree->palette().color(QPalette::Dark), QColor(128, 128, 128)) << tag;
    EXPECT_EQ(tree->palette().color(QPalette::Mid), QColor(128, 128, 128)) << tag;
  }
}

// A panel of tag 5 would be mid grey; the tool bar lets the form's light grey through instead. The
// hot-track colour is only a property on it, which changes no palette.
TEST_F(StyleCustomizationTest, ToolBarsKeepTheirColourAndGetOnlyTheHotTrackColour) {
  SetStyleTag(form_.get(), -1);
  auto* tool_bar = Add<QToolBar>(5);
  ApplyCustomerStyle(form_.get());
  EXPECT_FALSE(tool_bar->autoFillBackground());
  EXPECT_EQ(Background(tool_bar), kLightGrey);
  // The program's style lights its buttons in it; no style sheet.
  EXPECT_EQ(tool_bar->property(app_ui::kHotTrackColorProperty).value<QColor>(), kWarmGrey);
  EXPECT_TRUE(tool_bar->styleSheet().isEmpty());
}

}  // namespace
}  // namespace app
