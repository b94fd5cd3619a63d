#include "platform/dynamic_library.h"

#include <dlfcn.h>

#include <utility>

namespace platform {

namespace {

std::string LoaderError(const std::string& fallback) {
  const char* text = dlerror();
  return text != nullptr ? text : fallback;
}

}  // namespace

DynamicLibrary::~DynamicLibrary() {
  Free();
}

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), error_(std::move(other.error_)) {}

DynamicLibrary& DynamicLibrary::operator=(DynamicLibrary&& other) noexcept {
  if (this != &other) {
    Free();
    handle_ = std::exchange(other.handle_, nullptr);
    error_ = std::move(other.error_);
  }
  return *this;
}

bool DynamicLibrary::Load(const std::string& path) {
  Free();
  error_.clear();
  dlerror();
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    error_ = LoaderError(path + ": cannot be loaded");
    return false;
  }
  return true;
}

void DynamicLibrary::Free() {
  if (handle_ != nullptr) dlclose(std::exchange(handle_, nullptr));
}

void* DynamicLibrary::Symbol(const std::string& name) {
  error_.clear();
  if (handle_ == nullptr) {
    error_ = name + ": no library is loaded";
    return nullptr;
  }
  // A symbol may legitimately be null, so only the loader's error text tells failure apart.
  dlerror();
  void* address = dlsym(handle_, name.c_str());
  if (const char* text = dlerror(); text != nullptr) {
    error_ = text;
    return nullptr;
  }
  if (address == nullptr) error_ = name + ": symbol has no address";
  return address;
}

}  // namespace platform
