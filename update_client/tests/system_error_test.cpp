#include "update_client/system_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace update_client {
namespace {

class TProbe : public TWinAPIConsumerPublic {
 public:
  const char* ClassName() const override { return "TProbe"; }
  using TWinAPIConsumer::HandleLastError;
};

TEST(WinAPIConsumerTest, StartsClearAndRaising) {
  TProbe probe;
  EXPECT_EQ(probe.GetLastError(), 0);
  EXPECT_EQ(probe.GetLastErrorMessage(), "");
  EXPECT_EQ(probe.GetLastErrorMessageFull(), "");
  EXPECT_TRUE(probe.GetRaiseExceptions());
}

struct ErrorCase {
  int code;
  const char* text;
  const char* method;  // nullptr: the form with a free text only
  const char* function;
  const char* message;
  const char* full;
};

// Codes and texts of glibc: ENOENT 2, EACCES 13, EADDRINUSE 98.
const ErrorCase kErrorCases[] = {
    {ENOENT, "", nullptr, nullptr, "No such file or directory",
     "Error: 2, No such file or directory"},
    {EACCES, "  Opening \t", nullptr, nullptr, "Permission denied",
     "Opening\r\nError: 13, Permission denied"},
    {EADDRINUSE, "", "StartServer", "CreateMailslot", "Address already in use",
     "TProbe.StartServer(): CreateMailslot (98, Address already in use)"},
    {ENOENT, " x ", "Connect", "CreateFile", "No such file or directory",
     "x\r\nTProbe.Connect(): CreateFile (2, No such file or directory)"},
};

TEST(WinAPIConsumerTest, RecordsCodeMessageAndLine) {
  for (const ErrorCase& c : kErrorCases) {
    SCOPED_TRACE(c.full);
    TProbe probe;
    probe.SetRaiseExceptions(false);
    errno = c.code;
    if (c.method == nullptr)
      probe.HandleLastError(c.text);
    else
      probe.HandleLastError(c.method, c.function, c.text);
    EXPECT_EQ(probe.GetLastError(), c.code);
    EXPECT_EQ(probe.GetLastErrorMessage(), c.message);
    EXPECT_EQ(probe.GetLastErrorMessageFull(), c.full);
  }
}

TEST(WinAPIConsumerTest, RaisesTheLineAfterRecordingIt) {
  TProbe probe;
  errno = ENOENT;
  try {
    probe.HandleLastError("Read", "ReadFile", "");
    FAIL() << "no exception";
  } catch (const EWinAPIException& e) {
    EXPECT_STREQ(e.ClassName(), "EWinAPIException");
    EXPECT_EQ(e.Message(), "TProbe.Read(): ReadFile (2, No such file or directory)");
  }
  EXPECT_EQ(probe.GetLastError(), ENOENT);
}

}  // namespace
}  // namespace update_client
