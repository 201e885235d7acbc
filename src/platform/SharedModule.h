// Loading shared objects (Libraries, the matrix library) and looking up their
// exported functions: the handheld's LoadLibrary / GetProcAddress.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class DeviceFileSystem;

class SharedModule {
public:
    SharedModule() = default;
    ~SharedModule() { unload(); }
    SharedModule(SharedModule&& other) noexcept;
    SharedModule& operator=(SharedModule&& other) noexcept;
    SharedModule(const SharedModule&) = delete;
    SharedModule& operator=(const SharedModule&) = delete;

    // Loads the file at a host path with every symbol bound now and kept
    // local (RTLD_NOW | RTLD_LOCAL). A relative path is taken from the current
    // folder, never searched for on the library path. The file must be a
    // regular file holding a whole ELF shared object of this machine's word
    // size and byte order, every segment and header table inside it: a cut
    // copy is refused before the system loader maps it (touching its missing
    // pages would end the process). On failure isLoaded() is false and
    // error() says why (the path and the reason).
    static SharedModule load(const std::filesystem::path& hostPath);
    // The same for a device path ("\Program Files\Sumora\Trig.dll").
    static SharedModule load(const DeviceFileSystem& files, std::u16string_view devicePath);

    bool isLoaded() const { return handle_ != nullptr; }
    // Why the last load or lookup failed; empty after success.
    const std::string& error() const { return error_; }

    // The address of an exported symbol, or nullptr (error() then says why).
    void* symbol(const char* name);
    template <class Function>
    Function function(const char* name) {
        return reinterpret_cast<Function>(symbol(name));
    }

    // Unloads the module; symbols taken from it must not be used afterwards.
    void unload();

private:
    void* handle_ = nullptr;
    std::string error_;
};
