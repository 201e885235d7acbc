/*
 * Owns one dlopen handle and keeps the text of the last failure beside it. Loading by device path
 * maps the path and hands over to the host-path load; both return a module even on failure, so
 * callers must test it. A move passes the handle on and leaves the source unloaded, so a single
 * owner closes it.
 */
#include "platform/ModuleLoader.h"

#include <dlfcn.h>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"

namespace {

std::string lastLoaderError(const std::string& fallback) {
    // Reading dlerror also clears it, so the text is fetched once and copied before another loader
    // call can replace it.
    const char* e = ::dlerror();
    return e ? std::string(e) : fallback;
}

} // namespace

SharedModule::SharedModule(SharedModule&& other) noexcept : handle_(other.handle_), error_(std::move(other.error_)) {
    other.handle_ = nullptr;
}

SharedModule& SharedModule::operator=(SharedModule&& other) noexcept {
    if (this != &other) {
        // Addresses taken from the module held until now become invalid here.
        unload();
        handle_ = other.handle_;
        error_ = std::move(other.error_);
        other.handle_ = nullptr;
    }
    return *this;
}

SharedModule SharedModule::load(const std::filesystem::path& hostPath) {
    SharedModule m;
    if (hostPath.empty()) {
        m.error_ = "no module file named";
        return m;
    }
    std::error_code ec;
    // dlopen searches the library path for a name without a slash, so "x.so" is made absolute
    // first.
    std::filesystem::path full = std::filesystem::absolute(hostPath, ec);
    if (ec) full = hostPath;
    ::dlerror();
    m.handle_ = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m.handle_) m.error_ = lastLoaderError(full.string() + ": cannot be loaded");
    return m;
}

SharedModule SharedModule::load(const DeviceFileSystem& files, std::u16string_view devicePath) {
    auto host = files.hostPath(devicePath);
    if (!host) {
        SharedModule m;
        m.error_ = toUtf8(devicePath) + ": not a valid device path";
        return m;
    }
    return load(*host);
}

void* SharedModule::symbol(const char* name) {
    if (!handle_) {
        error_ = std::string(name ? name : "") + ": no module loaded";
        return nullptr;
    }
    ::dlerror();
    // With the error state cleared just before, a message found afterwards belongs to this lookup.
    void* address = ::dlsym(handle_, name);
    if (!address) {
        error_ = lastLoaderError(std::string(name) + ": symbol not found");
        return nullptr;
    }
    error_.clear();
    return address;
}

void SharedModule::unload() {
    if (handle_) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}
