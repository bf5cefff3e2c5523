#pragma once
// The registry layer under the About box's System Information button: the three registry calls it needs,
// behind an interface, so that tests (and systems without a registry) can put their own in place.
//
//   frmAbout::GetKeyValue --> SystemRegistry().OpenKey / QueryValue / CloseKey --> advapi32 on Windows
//                                                                              --> nothing found elsewhere
//
// Results are the registry's own codes: 0 (ERROR_SUCCESS) for success, any other value a failure.

#include <cstdint>
#include <string>

namespace talmeo {

inline constexpr std::uint32_t HKeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t RegistryTypeText = 1;  // REG_SZ
inline constexpr std::uint32_t RegistryTypeDword = 4; // REG_DWORD
inline constexpr long RegistrySuccess = 0;
inline constexpr long RegistryNotFound = 2; // ERROR_FILE_NOT_FOUND

using RegistryKey = std::uintptr_t;

class RegistryApi {
public:
    virtual ~RegistryApi() = default;
    // RegOpenKeyExA: opens KeyName under the root key Root; on success RetKey is the open key.
    virtual long OpenKey(std::uint32_t Root, const std::string& KeyName, std::uint32_t Options,
                         std::uint32_t Access, RegistryKey& RetKey) = 0;
    // RegQueryValueExA: reads value ValueName into Buffer, at most Size bytes; on success RetType is
    // the value's type and Size the bytes written. A value larger than the buffer fails.
    virtual long QueryValue(RegistryKey Key, const std::string& ValueName, std::uint32_t& RetType,
                            unsigned char* Buffer, std::uint32_t& Size) = 0;
    // RegCloseKey: closes a key that OpenKey opened.
    virtual long CloseKey(RegistryKey Key) = 0;
};

// The registry in use: the Windows registry on Windows, elsewhere one that holds no key.
RegistryApi& SystemRegistry();

// Puts Replacement in place of the system's registry (nullptr restores it). The caller keeps Replacement
// alive while it is in place.
void ReplaceSystemRegistry(RegistryApi* Replacement);

} // namespace talmeo
