// The sanitizer settings every fuzz target starts with (ASAN_OPTIONS given at the start still
// wins). A freed block waits in ASan's quarantine before its memory is handed out again; with
// the default 256 MB, the few MB a target frees per input keep moving the quarantine through
// fresh pages, and the page faults and shadow poisoning cost the packer a fifth of its time.
// 16 MB still holds the memory of several whole inputs, so a use after free within one input
// is found as before. A target that frees far less per input sets a smaller quarantine
// (BRIMLOW_FUZZ_QUARANTINE_MB, see its CMakeLists.txt): at 16 MB, every block it handed out
// again came back from memory long out of the cache.
// Every allocation and free recorded its caller's stack, 30 frames, only for a report's
// "allocated by" and "freed by" lines: the walks and their table took a sixth of the
// calculation targets' time. Nothing is found the less without them, and scripts/fuzz.sh
// runs a finding once more with the stacks recorded, for the full report.
#ifndef BRIMLOW_FUZZ_QUARANTINE_MB
#define BRIMLOW_FUZZ_QUARANTINE_MB 16
#endif
#define BRIMLOW_TEXT_OF(value) #value
#define BRIMLOW_TEXT(value) BRIMLOW_TEXT_OF(value)

extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=" BRIMLOW_TEXT(BRIMLOW_FUZZ_QUARANTINE_MB) ":malloc_context_size=0";
}
