#pragma once
// Mesa unloads its driver when a test's last X connection closes. What the driver keeps for the
// process's lifetime is then reported as a leak of no module, which no suppression names; a test
// that ends its application keeps the driver's modules loaded instead.

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace cad::test_support {

inline void keep_gl_driver_loaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* Info, size_t, void*) {
        const std::string_view name = Info->dlpi_name != nullptr ? Info->dlpi_name : "";
        if (name.find("_dri.so") != std::string_view::npos ||
            name.find("libGLX_mesa") != std::string_view::npos ||
            name.find("libEGL_mesa") != std::string_view::npos) {
          // Only marks a module already loaded; the handle is never closed on purpose.
          dlopen(Info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
}

}  // namespace cad::test_support
