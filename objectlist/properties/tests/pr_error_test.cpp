/*
 * Checks how an error property is stored: its exact bytes, its reported size, reading back in
 * several versions, and its behaviour on damaged input. The fields are plain members, so the tests
 * set them directly, write a value block and read it into a second object. A read either succeeds
 * as a whole or throws and leaves the target's old content.
 */
#include "objectlist/properties/pr_error.h"

#include <gtest/gtest.h>

#include <vector>

#include "objectlist/properties/tests/value_block_support.h"
#include "platform/exception.h"

namespace objectlist {
namespace {

TEST(ErrorKind, EmptyBlockGoldenBytes) {
  TPr_Error error(nullptr);
  // Two different bytes make the byte order visible: the low byte 02 is stored first.
  error.FehlerNummer = 0x0102;
  error.Schweregrad = 3;
  error.FehlerObjektOrt = 4;
  error.FehlerObjektIndex = -1;
  // Number, severity, empty sender, place, index, two empty messages: 22 bytes.
  const std::vector<uint8_t> expected = {0x02, 0x01, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,
                                         0x00, 0x04, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(test_support::value_block(error, 17), expected);
  EXPECT_EQ(error.GetSaveSize(), error.TPropertyObject::GetSaveSize() + 22);
  error.Sender = "Prüfung";
  error.FehlermeldungEinfach = "kurz";
  // The two texts add 7 and 4 bytes. The umlaut in the sender counts as one byte, although it
  // takes two in UTF-8.
  EXPECT_EQ(error.GetSaveSize(), error.TPropertyObject::GetSaveSize() + 22 + 7 + 4);
}

TEST(ErrorKind, BlockReadsBackInEveryWrittenVersion) {
  TPr_Error error(nullptr);
  error.FehlerNummer = 60015;
  error.Schweregrad = 2;
  error.Sender = "Berechnung";
  error.FehlerObjektOrt = 7;
  error.FehlerObjektIndex = 12;
  error.FehlermeldungEinfach = "Randabstand zu klein";
  error.FehlermeldungErweitert = "Der Randabstand unterschreitet das Mindestmaß.";
  for (int32_t version : {15, 16, 17}) {
    platform::TMemoryStream stream(test_support::value_block(error, version));
    TPr_Error copy(nullptr);
    copy.SetStatusDef(0);
    copy.read_value_block(stream, version);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(copy.FehlerNummer, 60015);
    EXPECT_EQ(copy.Schweregrad, 2);
    EXPECT_EQ(copy.Sender, "Berechnung");
    EXPECT_EQ(copy.FehlerObjektOrt, 7);
    EXPECT_EQ(copy.FehlerObjektIndex, 12);
    EXPECT_EQ(copy.FehlermeldungEinfach, "Randabstand zu klein");
    EXPECT_EQ(copy.FehlermeldungErweitert, "Der Randabstand unterschreitet das Mindestmaß.");
    EXPECT_EQ(copy.GetStatusDef(), 0);
  }
}

TEST(ErrorKind, CutOrCorruptBlocksFailAndChangeNothing) {
  TPr_Error error(nullptr);
  error.Sender = "s";
  error.FehlermeldungEinfach = "m";
  const std::vector<uint8_t> whole = test_support::value_block(error, 17);
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    platform::TMemoryStream stream(std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
    TPr_Error copy(nullptr);
    copy.FehlerNummer = 5;
    EXPECT_THROW(copy.read_value_block(stream, 17), platform::EReadError) << cut;
    // From a cut of 4 bytes on the stored number is complete, yet the target keeps 5. Fields must
    // not be taken over before the whole block has been read.
    EXPECT_EQ(copy.FehlerNummer, 5);
  }
  // A sender count far beyond the bytes left.
  std::vector<uint8_t> corrupt = whole;
  // The sender's count occupies bytes 5 to 8, behind the four-byte number and the severity byte.
  // The result is 0x7FFFFFFF, which the reader must reject against the bytes left.
  corrupt[5] = corrupt[6] = corrupt[7] = 0xFF;
  corrupt[8] = 0x7F;
  platform::TMemoryStream stream(corrupt);
  TPr_Error copy(nullptr);
  EXPECT_THROW(copy.read_value_block(stream, 17), platform::EReadError);
}

}  // namespace
}  // namespace objectlist
