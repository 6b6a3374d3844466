#include "Desktop/ResidentDriver.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace Desktop::ResidentDriver {

#if __has_feature(address_sanitizer)

namespace {

/// Mesa's drivers live in a folder of their own, whichever library loaded them.
int KeepIfDriver(dl_phdr_info* module, std::size_t, void*) {
    const std::string_view path = module->dlpi_name ? module->dlpi_name : "";
    if (path.find("/dri/") != path.npos)
        dlopen(module->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

} // namespace

void KeepLoaded() {
    dl_iterate_phdr(KeepIfDriver, nullptr);
}

#else

void KeepLoaded() {}

#endif

} // namespace Desktop::ResidentDriver
