#include "platform/message_hook.h"

#include <atomic>
#include <cstdio>

namespace platform {

namespace {

void WriteToStderr(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

std::atomic<MessageHook> current_hook{nullptr};

}  // namespace

MessageHook SetMessageHook(MessageHook hook) {
  return current_hook.exchange(hook);
}

void ReportMessage(const std::string& text) {
  MessageHook hook = current_hook.load();
  (hook != nullptr ? hook : WriteToStderr)(text);
}

}  // namespace platform
