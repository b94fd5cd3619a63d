#pragma once
// A run-time library loaded by path: load, bind symbols by name, free. Failures never throw
// and never crash: they answer false or nullptr and leave the loader's own text in Error().
// The library is freed when the object goes, on every path.

#include <string>

namespace platform {

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  ~DynamicLibrary();
  DynamicLibrary(DynamicLibrary&& other) noexcept;
  DynamicLibrary& operator=(DynamicLibrary&& other) noexcept;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // Frees any library loaded before. Every symbol the library needs is resolved here, so a
  // library that loads never fails later for a missing dependency.
  bool Load(const std::string& path);
  bool IsLoaded() const { return handle_ != nullptr; }
  void Free();

  // The address of the named symbol; nullptr when it is missing or nothing is loaded.
  void* Symbol(const std::string& name);

  // Symbol cast to a function type: Bind<int(int)>("twice").
  template <typename Function>
  Function* Bind(const std::string& name) {
    return reinterpret_cast<Function*>(Symbol(name));
  }

  // Why the last Load or Symbol failed; empty after a success.
  const std::string& Error() const { return error_; }

 private:
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace platform
