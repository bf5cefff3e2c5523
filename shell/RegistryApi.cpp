/*
 * Routes registry reads through one RegistryApi. On Windows each call goes to the Win32 registry
 * functions, and elsewhere every call answers RegistryNotFound. SystemRegistry returns the unowned
 * replacement set by ReplaceSystemRegistry when there is one, and the platform object otherwise.
 */
#include <talmeo/shell/RegistryApi.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace talmeo {
namespace {

#ifdef _WIN32
// For example, 0x80000002 becomes 0xFFFFFFFF80000002 as a 64-bit handle, because the value passes
// through the signed LONG before it is widened.
HKEY ToHkey(std::uint32_t Root) {
    // The predefined roots are sign-extended 32-bit values (HKEY_LOCAL_MACHINE is (HKEY)(LONG)0x80000002).
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(Root))));
}

class WindowsRegistry final : public RegistryApi {
public:
    long OpenKey(std::uint32_t Root, const std::string& KeyName, std::uint32_t Options, std::uint32_t Access,
                 RegistryKey& RetKey) override {
        HKEY Opened = nullptr;
        const LONG Result = RegOpenKeyExA(ToHkey(Root), KeyName.c_str(), Options, Access, &Opened);
        // RetKey is written only on success, and the Win32 status is returned as is, ERROR_SUCCESS
        // being 0.
        if (Result == ERROR_SUCCESS)
            RetKey = reinterpret_cast<RegistryKey>(Opened);
        return Result;
    }
    long QueryValue(RegistryKey Key, const std::string& ValueName, std::uint32_t& RetType,
                    unsigned char* Buffer, std::uint32_t& Size) override {
        DWORD Type = 0;
        // Size goes in as the buffer's capacity and comes back as the byte count the call reports;
        // RetType is set even when the call fails.
        DWORD Bytes = Size;
        const LONG Result =
            RegQueryValueExA(reinterpret_cast<HKEY>(Key), ValueName.c_str(), nullptr, &Type, Buffer, &Bytes);
        RetType = Type;
        Size = Bytes;
        return Result;
    }
    long CloseKey(RegistryKey Key) override { return RegCloseKey(reinterpret_cast<HKEY>(Key)); }
};
using PlatformRegistry = WindowsRegistry;
#else
// A system without the Windows registry: no key can be opened.
class AbsentRegistry final : public RegistryApi {
public:
    long OpenKey(std::uint32_t, const std::string&, std::uint32_t, std::uint32_t, RegistryKey&) override {
        return RegistryNotFound;
    }
    long QueryValue(RegistryKey, const std::string&, std::uint32_t&, unsigned char*,
                    std::uint32_t&) override {
        return RegistryNotFound;
    }
    long CloseKey(RegistryKey) override { return RegistryNotFound; }
};
using PlatformRegistry = AbsentRegistry;
#endif

RegistryApi* Replaced = nullptr;

} // namespace

RegistryApi& SystemRegistry() {
    static PlatformRegistry Platform;
    return Replaced != nullptr ? *Replaced : Platform;
}

void ReplaceSystemRegistry(RegistryApi* Replacement) {
    Replaced = Replacement;
}

} // namespace talmeo
