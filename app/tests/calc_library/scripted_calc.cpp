// A calculation library for the driver's tests, copied into a temporary dll folder under the
// name of the library it stands in for. Each call appends that file name to the file named by
// APP_TEST_CALC_LOG and then does what the script says for this call:
//   APP_TEST_CALC_<name without .so> = comma-separated steps, one per call, the last repeating
//   a number  answer it and leave the stream alone (-1 is the library-failure value)
//   answer    replace the stream by the bytes of the file APP_TEST_CALC_ANSWER, answer 0
//   junk      replace the stream by bytes that are no object list, answer 0
//   empty     resize the stream to nothing, answer 0
//   cheat     claim a shorter size without resize, answer 0
// No script answers 0. With APP_TEST_CALC_RECEIVED set, the bytes each call received are kept
// there as "<file name>-<call>.bin". The call count comes from the log, so nothing is kept in
// the library.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/runtime_abi.h"

namespace {

std::string own_file_name() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&calc), &info) == 0 || info.dli_fname == nullptr) return "?";
  const std::string path = info.dli_fname;
  return path.substr(path.find_last_of('/') + 1);
}

// How many calls of this library the log holds.
int calls_logged(const char* Log, const std::string& Name) {
  FILE* file = std::fopen(Log, "r");
  if (file == nullptr) return 0;
  int count = 0;
  char line[256];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (Name + "\n" == line) ++count;
  }
  std::fclose(file);
  return count;
}

std::string step_for_call(const std::string& Script, int Call) {
  std::string step;
  size_t start = 0;
  for (int i = 0; i <= Call; ++i) {
    const size_t end = Script.find(',', start);
    step = Script.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return step;
}

bool read_file(const char* Path, std::string& Bytes) {
  FILE* file = Path != nullptr ? std::fopen(Path, "rb") : nullptr;
  if (file == nullptr) return false;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) Bytes.append(buffer, n);
  std::fclose(file);
  return true;
}

void keep_received(const CalcStream& Stream, const std::string& Name, int Call) {
  const char* folder = std::getenv("APP_TEST_CALC_RECEIVED");
  if (folder == nullptr) return;
  const std::string path = std::string(folder) + "/" + Name + "-" + std::to_string(Call) + ".bin";
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(Stream.bytes, 1, Stream.size, file);
    std::fclose(file);
  }
}

}  // namespace

extern "C" BRIMLOW_RUNTIME_EXPORT int32_t calc(CalcStream* stream) noexcept {
  try {
    const std::string name = own_file_name();
    const std::string base = name.substr(0, name.find('.'));
    const char* log = std::getenv("APP_TEST_CALC_LOG");
    const int call = log != nullptr ? calls_logged(log, name) : 0;
    if (log != nullptr) {
      if (FILE* file = std::fopen(log, "a")) {
        std::fprintf(file, "%s\n", name.c_str());
        std::fclose(file);
      }
    }
    keep_received(*stream, name, call);
    const char* script = std::getenv(("APP_TEST_CALC_" + base).c_str());
    const std::string step = script != nullptr ? step_for_call(script, call) : "0";
    if (step == "answer") {
      std::string answer;
      if (!read_file(std::getenv("APP_TEST_CALC_ANSWER"), answer)) return BRIMLOW_CALC_FAILED;
      if (stream->resize(stream, answer.size()) != 0) return BRIMLOW_CALC_FAILED;
      std::memcpy(stream->bytes, answer.data(), answer.size());
      return 0;
    }
    if (step == "junk") {
      const char junk[] = "this is not an object list";
      if (stream->resize(stream, sizeof junk) != 0) return BRIMLOW_CALC_FAILED;
      std::memcpy(stream->bytes, junk, sizeof junk);
      return 0;
    }
    if (step == "empty") return stream->resize(stream, 0) != 0 ? BRIMLOW_CALC_FAILED : 0;
    if (step == "cheat") {
      stream->size /= 2;
      return 0;
    }
    return static_cast<int32_t>(std::strtol(step.c_str(), nullptr, 10));
  } catch (...) {
    return BRIMLOW_CALC_FAILED;
  }
}
