#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/exception.h"

namespace platform {

namespace {

int pipe_ends[2] = {-1, -1};

void WriteSignalByte(int signal_number) {
  const int saved = errno;  // the interrupted code may be about to read it
  const char byte = static_cast<char>(signal_number);
  // A full pipe already holds a request to end: this one may be lost.
  [[maybe_unused]] const ssize_t written = ::write(pipe_ends[1], &byte, 1);
  errno = saved;
}

}  // namespace

int CatchTerminationSignals() {
  if (pipe_ends[0] < 0 && ::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
    throw Exception("The pipe for the termination signals cannot be made");
  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (const int signal_number : {SIGTERM, SIGHUP}) ::sigaction(signal_number, &action, nullptr);
  return pipe_ends[0];
}

}  // namespace platform
