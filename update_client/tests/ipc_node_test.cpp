/*
 * Lets IPC nodes talk to each other through mailslots in a temporary folder. Messages sent by the
 * client node are collected by polling the receiving node, then compared for number, sender,
 * recipient, type and payload. Other tests cover failed sends, switched-off sending, a name
 * already in use, and the worker thread that moves messages into a shared list and has a callback
 * run on the test's own thread.
 */
#include "update_client/ipc_node.h"

#include <gtest/gtest.h>

#include "update_client/ipc_thread.h"
#include "update_client/tests/test_support.h"

namespace update_client {
namespace {

using test_support::PostedCalls;
using test_support::ScopedEnv;
using test_support::TempFolder;
using test_support::WaitUntil;

// Members are built in the order of declaration and destroyed in reverse. The folder therefore
// exists before the variable names it, and both outlast the two nodes.
class IPCNodeTest : public ::testing::Test {
 protected:
  // Waits until the node has received count messages in all.
  static std::vector<TIPCMessage> Receive(TIPCNode& node, size_t count) {
    // Lives outside the lambda so that messages arriving over several polls add up. After a
    // timeout the shorter list is still returned, so callers check its size before they index it.
    std::vector<TIPCMessage> messages;
    EXPECT_TRUE(WaitUntil([&] {
      node.GetMessages(messages);
      return messages.size() >= count;
    }));
    return messages;
  }

  TempFolder folder_;
  ScopedEnv env_{"BRIMLOW_MAILSLOT_DIR", folder_.path()};
  TUpdateIPCNode client_{"ClientNode", false};
  TUpdateIPCNode service_{"ServiceNode", true};
};

TEST_F(IPCNodeTest, TypedSendsArriveWithRunningNumbers) {
  client_.SetDefaultRecipient("ServiceNode");
  const JsonObject job = {{"size", 10}};
  EXPECT_TRUE(client_.Send(1001001));
  EXPECT_TRUE(client_.Send(1004001, true));
  EXPECT_TRUE(client_.Send(1004002, int32_t{7}));
  // The explicit std::string matters: a bare literal is a pointer, and C++ prefers turning that
  // into bool over building a string.
  EXPECT_TRUE(client_.Send(1004003, std::string("abc")));
  EXPECT_TRUE(client_.Send(1004004, &job));
  // The cast gives the null pointer the type that selects the JSON overload. A null object travels
  // as an empty payload, and a send to a named recipient draws on the same running number, here 6.
  EXPECT_TRUE(client_.Send("ServiceNode", 1004005, static_cast<const JsonObject*>(nullptr)));

  const std::vector<TIPCMessage> expected = {
      {1, "ClientNode", "ServiceNode", 1001001, {}},
      {2, "ClientNode", "ServiceNode", 1004001, {0x01}},
      {3, "ClientNode", "ServiceNode", 1004002, {0x07, 0x00, 0x00, 0x00}},
      {4, "ClientNode", "ServiceNode", 1004003, {'a', 0, 'b', 0, 'c', 0}},
      // {"size":10}: 11 characters, 22 bytes.
      {5, "ClientNode", "ServiceNode", 1004004, {'{', 0, '"', 0, 's', 0, 'i', 0, 'z', 0, 'e', 0,
                                                 '"', 0, ':', 0, '1', 0, '0', 0, '}', 0}},
      {6, "ClientNode", "ServiceNode", 1004005, {}},
  };
  EXPECT_EQ(Receive(service_, expected.size()), expected);
}

TEST_F(IPCNodeTest, FailedConnectionUsesUpNoNumber) {
  EXPECT_FALSE(client_.Send("Nobody", 1));
  EXPECT_EQ(client_.GetLastError(), ENOENT);
  EXPECT_EQ(client_.GetLastErrorMessage(), "No such file or directory");
  // Reaches "ServiceNode" although the case differs. It carries ID 1 because the failed send above
  // did not use up a number.
  EXPECT_TRUE(client_.Send("servicenode", 2));
  const auto messages = Receive(service_, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].ID, 1u);
  EXPECT_EQ(messages[0].MessageType, 2);
}

// Sends of raw bytes to the default recipient stop after a failure, while typed sends go on
// trying. Of the four sends here, 1 and 2 fail, 3 and 4 arrive.
TEST_F(IPCNodeTest, FailedDefaultSendBarsDefaultSendsUntilRecipientIsSetAgain) {
  int send_errors = 0;
  client_.SetOnSendError([&](TUpdateIPCNode& node) {
    EXPECT_EQ(&node, &client_);
    ++send_errors;
  });
  client_.SetDefaultRecipient("Late");
  EXPECT_FALSE(client_.Send(1, TBytes{}));
  EXPECT_EQ(send_errors, 1);

  TUpdateIPCNode late("Late", false);
  // The recipient exists by now, yet the mark left by the first failure still refuses the send,
  // and the error callback is called for it as well.
  EXPECT_FALSE(client_.Send(2, TBytes{}));  // no attempt while marked
  EXPECT_EQ(send_errors, 2);
  EXPECT_TRUE(client_.Send(3));  // typed sends keep trying
  EXPECT_EQ(send_errors, 2);
  // Setting the recipient removes the mark, even with the name unchanged.
  client_.SetDefaultRecipient("Late");
  EXPECT_TRUE(client_.Send(4, TBytes{}));

  const auto messages = Receive(late, 2);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].MessageType, 3);
  EXPECT_EQ(messages[1].MessageType, 4);
}

TEST_F(IPCNodeTest, SendMessagesOffOpensNoMailslot) {
  client_.SetDefaultRecipient("ServiceNode");
  client_.SetSendMessages(false);
  EXPECT_FALSE(client_.Send(1));
  EXPECT_FALSE(client_.Send(1, true));
  EXPECT_FALSE(client_.Send("Nobody", 1, std::string("x")));
  EXPECT_EQ(client_.GetLastError(), 0);  // "Nobody" was never tried
  client_.SetSendMessages(true);
  EXPECT_TRUE(client_.Send(5));
  const auto messages = Receive(service_, 1);
  ASSERT_EQ(messages.size(), 1u);
  // The three sends refused while sending was off took no number.
  EXPECT_EQ(messages[0].ID, 1u);
}

TEST_F(IPCNodeTest, CheckForServerSendsNothing) {
  EXPECT_TRUE(TUpdateIPCNode::CheckForServer("ServiceNode"));
  EXPECT_FALSE(TUpdateIPCNode::CheckForServer("Nobody"));
  // Garbage first: a datagram that is no message is dropped.
  TMailslotClient raw("ServiceNode");
  ASSERT_TRUE(raw.Connect());
  ASSERT_TRUE(raw.Send({0x01, 0x02}));
  ASSERT_TRUE(client_.Send("ServiceNode", 9));
  const auto messages = Receive(service_, 1);
  // Neither the check for the server nor the two garbage bytes may show up as a message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].MessageType, 9);
}

TEST_F(IPCNodeTest, NodeWhoseNameIsTakenKeepsTheError) {
  // The constructor does not throw when the name is in use; the failure has to be read from the
  // node afterwards.
  TUpdateIPCNode second("ServiceNode", true);
  EXPECT_EQ(second.GetLastError(), EADDRINUSE);
  EXPECT_EQ(second.GetLastErrorMessage(), "Address already in use");
}

TEST_F(IPCNodeTest, WorkerHandsMessagesToTheMainThread) {
  TIPCMessageList shared;
  PostedCalls posted;
  std::vector<TIPCMessage> taken;
  // Declared after the list, the queue and the vector it works with, so it is destroyed before
  // them.
  TIPCThread thread(service_, shared, posted.Queue());
  EXPECT_EQ(thread.GetSleepIntervall(), 1000u);
  thread.SetSleepIntervall(5);
  thread.SetOnMessages([&] {
    // The worker fills the same list, hence the lock. Clearing it after the moves keeps emptied
    // messages from being taken again.
    std::lock_guard lock(shared.Monitor);
    for (auto& message : shared.Items) taken.push_back(std::move(message));
    shared.Items.clear();
  });
  thread.Start();

  client_.SetDefaultRecipient("ServiceNode");
  for (int32_t type = 1; type <= 3; ++type) ASSERT_TRUE(client_.Send(type, type * 10));
  EXPECT_TRUE(WaitUntil([&] {
    // Callbacks run in here, on the test's thread, which is why taken itself needs no lock.
    posted.RunAll();
    return taken.size() >= 3;
  }));
  ASSERT_EQ(taken.size(), 3u);
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(taken[i].ID, i + 1);
    EXPECT_EQ(PayloadToInt32(taken[i].Data), static_cast<int32_t>(i + 1) * 10);
  }
  thread.Terminate();
  EXPECT_TRUE(thread.GetTerminated());
}

TEST_F(IPCNodeTest, WorkerThatNeverStartedEndsCleanly) {
  TIPCMessageList shared;
  // Without Start() there is no thread to wait for, so the destructor has to return by itself,
  // even with a null queue.
  TIPCThread thread(service_, shared, nullptr);
  EXPECT_FALSE(thread.GetTerminated());
}

}  // namespace
}  // namespace update_client
