/*
 * Checks the texts shown in the information dialog. WebsiteLabelText shortens an address for
 * display and DoubleAmpersands prepares names for captions; InformationTexts uses both kinds of
 * result while it fills its fields from a text lookup and a version string. FakeText serves as
 * that lookup, so a bracketed number in an expected value names the text id it came from.
 */
#include "app/dialogs/information_texts.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(InformationTextsTest, WebsiteLabelDropsTheSchemeAndTheClosingSlash) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://www.brimlow.example/", "www.brimlow.example"},
      {"http://www.brimlow.example", "www.brimlow.example"},
      {"www.brimlow.example/", "www.brimlow.example"},
      // A slash inside the path stays: only the closing one goes.
      {"http://www.brimlow.example/de/", "www.brimlow.example/de"},
      {"http://www.brimlow.example/de/info", "www.brimlow.example/de/info"},
      {"https://www.brimlow.example/", "https://www.brimlow.example"},
      {"", ""},
  };
  for (const auto& [address, label] : cases) EXPECT_EQ(WebsiteLabelText(address), label) << address;
}

// Doubling is the usual way to show a literal ampersand in a caption. It must be applied once
// only: text that is already doubled, "&&", grows to "&&&&".
TEST(InformationTextsTest, EveryAmpersandIsDoubled) {
  const std::pair<const char*, const char*> cases[] = {{"Stahl & Beton AG", "Stahl && Beton AG"},
                                                       {"&&", "&&&&"},
                                                       {"&", "&&"},
                                                       {"GmbH", "GmbH"},
                                                       {"", ""}};
  for (const auto& [text, doubled] : cases) EXPECT_EQ(DoubleAmpersands(text), doubled) << text;
}

// Answers "<id>" for every id, "Stahl & Beton AG" for the maker's name and an address with a
// closing slash for the maker's web address.
std::string FakeText(int32_t id) {
  // These two answers contain what the helpers change, an ampersand here and a scheme with closing
  // slash below, so a field that skips its helper is noticed.
  if (id == 200042) return "Stahl & Beton AG";
  if (id == 200046) return "http://www.stahl-beton.example/";
  return "<" + std::to_string(id) + ">";
}

TEST(InformationTextsTest, TextsComeByIdWithTheVersionAfterTheLabel) {
  const TInformationTexts texts = InformationTexts(FakeText, "2.1.0.17");
  EXPECT_EQ(texts.Caption, "<100003>");
  EXPECT_EQ(texts.Close, "<200003>");
  EXPECT_EQ(texts.Version, "<230015>: 2.1.0.17");
  EXPECT_EQ(texts.CustomerCaption, "Brimlow");
  EXPECT_EQ(texts.MakerCaption, "Stahl && Beton AG");
  // The address itself stays complete; only the label beside it is shortened.
  EXPECT_EQ(texts.MakerWebsite, "http://www.stahl-beton.example/");
  EXPECT_EQ(texts.MakerWebsiteLabel, "www.stahl-beton.example");
  // Fatal, because the next checks index the first two lines.
  ASSERT_GE(texts.MakerAddress.size(), 2u);
  EXPECT_EQ(texts.MakerAddress[0], "<200043>");
  // Two texts share this line, joined by one space.
  EXPECT_EQ(texts.MakerAddress[1], "<200044> <200045>");
  EXPECT_EQ(texts.CustomerWebsiteLabel, WebsiteLabelText(texts.CustomerWebsite));
  ASSERT_FALSE(texts.General.empty());
  EXPECT_EQ(texts.General.front(), "This program contains:");
}

// The colon and the space after it remain even when no version follows.
TEST(InformationTextsTest, WithoutVersionInformationOnlyTheLabelIsShown) {
  EXPECT_EQ(InformationTexts(FakeText, "").Version, "<230015>: ");
}

// Leaving out the second argument must give the same text as passing platform::kVersionText.
TEST(InformationTextsTest, TheDefaultVersionIsTheProgramsOwn) {
  EXPECT_EQ(InformationTexts(FakeText).Version, "<230015>: " + std::string(platform::kVersionText));
}

}  // namespace
}  // namespace app
