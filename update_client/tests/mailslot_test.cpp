/*
 * Exercises mailslots that are Unix datagram sockets underneath. Start() gives a server a socket
 * file in the folder named by the environment variable; a client finds it by name, connects and
 * sends, and the server appends the datagrams to the caller's list. The tests cover order and
 * boundaries, size limits, error texts, file permissions and leftover socket files. The
 * non-blocking server is polled, since its queue may fill some time after a send.
 */
#include "update_client/mailslot.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "update_client/tests/test_support.h"

namespace update_client {
namespace {

using test_support::ScopedEnv;
using test_support::TempFolder;
using test_support::WaitUntil;

// Nothing here creates the "slots" subfolder, so a successful Start() also shows that a missing
// folder is no obstacle.
class MailslotTest : public ::testing::Test {
 protected:
  // Sends one datagram as a client does: create, connect, send, destroy.
  static bool SendTo(const std::string& name, const TBytes& data) {
    // The client is gone when this returns. What it sent stays queued at the server's socket and
    // can be read later.
    TMailslotClient client(name);
    return client.Connect() && client.Send(data);
  }

  TempFolder folder_;
  ScopedEnv env_{"BRIMLOW_MAILSLOT_DIR", folder_.path() + "/slots"};
};

TEST_F(MailslotTest, ServerReadsDatagramsInOrderWithTheirBoundaries) {
  TMailslotServer server("Pair", 0);
  ASSERT_TRUE(server.Start()) << server.GetLastErrorMessageFull();
  EXPECT_TRUE(server.GetReady());
  EXPECT_EQ(server.GetFullName(), "\\\\.\\mailslot\\Pair");

  // The empty datagram in the middle is a message of its own and must not be mistaken for the end
  // of the waiting data.
  const TBytes sent[] = {{1, 2, 3}, {}, TBytes(1000, 0xAB)};
  TMailslotClient client("pair");  // names are case-insensitive
  ASSERT_TRUE(client.Connect());
  for (const TBytes& data : sent) {
    uint32_t written = 0;
    EXPECT_TRUE(client.Send(data, written));
    EXPECT_EQ(written, data.size());
  }
  TByteArrayList received;
  EXPECT_TRUE(server.GetMessages(received));
  ASSERT_EQ(received.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(received[i], sent[i]);

  // Nothing waiting: true, nothing added.
  EXPECT_TRUE(server.GetMessages(received));
  EXPECT_EQ(received.size(), 3u);
}

TEST_F(MailslotTest, DatagramAboveMaximumSizeIsDiscarded) {
  // Four bytes still pass and five do not. With 0, as in the test above, 1000 bytes get through.
  TMailslotServer server("Small", 4);
  ASSERT_TRUE(server.Start());
  ASSERT_TRUE(SendTo("Small", {1, 2, 3, 4, 5}));
  ASSERT_TRUE(SendTo("Small", {1, 2, 3, 4}));

  TByteArrayList received;
  // The call ends at the oversized datagram and reports it. The valid one behind it stays queued
  // for the next call.
  EXPECT_FALSE(server.GetMessages(received));
  EXPECT_TRUE(received.empty());
  // EMSGSIZE is 90 in glibc.
  EXPECT_EQ(server.GetLastErrorMessageFull(),
            "TMailslotServer.Read(): ReadFile (90, Message too long)");
  EXPECT_TRUE(server.GetMessages(received));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], (TBytes{1, 2, 3, 4}));
}

TEST_F(MailslotTest, DatagramAboveWhatTheSystemTakesIsRefusedBySender) {
  TMailslotServer server("Big", 0);
  ASSERT_TRUE(server.Start());
  TMailslotClient client("Big");
  ASSERT_TRUE(client.Connect());
  // Starts at 7 so that the check below proves a failed send sets it to 0.
  uint32_t written = 7;
  EXPECT_FALSE(client.Send(TBytes(16 << 20, 1), written));
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(client.GetLastErrorMessageFull(),
            "TMailslotClient.Send(): WriteFile (90, Message too long)");
}

TEST_F(MailslotTest, ClientWithoutServerReportsIt) {
  TMailslotClient client("Nobody");
  EXPECT_FALSE(client.Connect());
  EXPECT_FALSE(client.GetReady());
  EXPECT_EQ(client.GetLastError(), ENOENT);
  EXPECT_EQ(client.GetLastErrorMessageFull(),
            "TMailslotClient.Connect(): CreateFile (2, No such file or directory)");
  EXPECT_FALSE(client.Send({1}));

  // Until this is switched on, failures come back as false; afterwards the same failed connection
  // throws.
  client.SetRaiseExceptions(true);
  EXPECT_THROW(client.Connect(), EWinAPIException);
}

TEST_F(MailslotTest, SocketFileLivesAsLongAsTheServer) {
  std::string path;
  {
    TMailslotServer server("Life", 0);
    EXPECT_FALSE(server.GetReady());
    ASSERT_TRUE(server.Start());
    path = server.GetSocketPath();
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // By default only the owner may write. The mask strips the file type bits from st_mode.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  struct stat info {};
  EXPECT_NE(stat(path.c_str(), &info), 0);
  TMailslotClient client("Life");
  EXPECT_FALSE(client.Connect());
  EXPECT_EQ(client.GetLastError(), ENOENT);
}

TEST_F(MailslotTest, EveryUserMayWriteToAServiceSlot) {
  TMailslotServer server("Service", 0);
  // Comes before Start(), which creates the socket file. On Linux, connecting to a Unix socket
  // needs write permission on that file, hence 0666 below.
  server.SetUseDefaultSecurityAttributes(false);
  ASSERT_TRUE(server.Start());
  struct stat info {};
  ASSERT_EQ(stat(server.GetSocketPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0666u);
}

TEST_F(MailslotTest, SlotOfAnEndedServerIsTakenOverButALiveOneIsNot) {
  // A socket file whose server ended without removing it.
  TMailslotServer probe("Stale", 0);
  const std::string path = probe.GetSocketPath();
  ASSERT_TRUE(probe.Start());
  {
    TMailslotServer second("Stale", 0);
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.GetLastErrorMessageFull(),
              "TMailslotServer.StartServer(): CreateMailslot (98, Address already in use)");
  }
  // Makes a socket file with nobody behind it: close() ends the socket but leaves the file. bind()
  // refuses a path that exists, so the file is made under a neighbouring name and then renamed
  // over the real one.
  const int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, (path + "x").c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  ASSERT_EQ(rename((path + "x").c_str(), path.c_str()), 0);  // replaces the live one's file

  TMailslotClient client("Stale");
  EXPECT_FALSE(client.Connect());
  // The file is there but no socket answers. This tells a leftover from a missing slot, and lets
  // the successor take the name over.
  EXPECT_EQ(client.GetLastError(), ECONNREFUSED);
  TMailslotServer successor("Stale", 0);
  EXPECT_TRUE(successor.Start()) << successor.GetLastErrorMessageFull();
  EXPECT_TRUE(SendTo("Stale", {9}));
}

TEST_F(MailslotTest, NameThatCannotBeASocketFails) {
  // A file name of 200 characters is allowed on Linux, but a socket address holds a path of only
  // 108 bytes.
  TMailslotServerNonBlocking server(std::string(200, 'n'), 0);
  EXPECT_FALSE(server.Start());
  // ENAMETOOLONG is 36 in glibc.
  EXPECT_EQ(server.GetLastErrorMessageFull(),
            "TMailslotServerNonBlocking.StartServer(): CreateMailslot (36, File name too long)");
  TByteArrayList received;
  EXPECT_FALSE(server.GetMessages(received));
}

TEST_F(MailslotTest, NonBlockingServerQueuesBackToBackDatagramsInOrder) {
  TMailslotServerNonBlocking server("Queue", 0);
  EXPECT_EQ(server.GetSleepIntervall(), 500u);
  ASSERT_TRUE(server.Start());
  TByteArrayList received = {{0xEE}};
  // Unlike the blocking server, this one returns false when nothing is waiting.
  EXPECT_FALSE(server.GetMessages(received));  // empty queue: list unchanged
  ASSERT_EQ(received.size(), 1u);

  ASSERT_TRUE(SendTo("Queue", {1}));
  ASSERT_TRUE(SendTo("Queue", {2, 2}));
  // Each poll appends what has arrived so far, so the entry put in beforehand counts towards the
  // three.
  ASSERT_TRUE(WaitUntil([&] {
    server.GetMessages(received);
    return received.size() >= 3;
  }));
  EXPECT_EQ(received, (TByteArrayList{{0xEE}, {1}, {2, 2}}));
}

TEST_F(MailslotTest, NonBlockingServerWithFailedStartStopsCleanly) {
  TMailslotServer holder("Held", 0);
  ASSERT_TRUE(holder.Start());
  TMailslotServerNonBlocking server("Held", 0);
  server.SetSleepIntervall(5);
  // The server is destroyed after a failed start, and that must neither hang nor disturb the
  // holder of the name.
  EXPECT_FALSE(server.Start());
  EXPECT_FALSE(server.GetReady());
  TByteArrayList received;
  EXPECT_FALSE(server.GetMessages(received));
}

}  // namespace
}  // namespace update_client
