// A run-time library for the DynamicLibrary tests: one function to bind and call.

extern "C" int brimlow_sample_twice(int value) {
  return 2 * value;
}
