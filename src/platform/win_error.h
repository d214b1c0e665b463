#pragma once
// Windows error codes that the platform interfaces return (the same numbers
// as the system's, so traces read the same on every backend).
#include <cstdint>

namespace wiz::platform {

using WinError = std::int32_t;

inline constexpr WinError kErrorSuccess = 0;
inline constexpr WinError kErrorFileNotFound = 2;
inline constexpr WinError kErrorPathNotFound = 3;
inline constexpr WinError kErrorAccessDenied = 5;
inline constexpr WinError kErrorInvalidHandle = 6;
inline constexpr WinError kErrorNotEnoughMemory = 8;
inline constexpr WinError kErrorInvalidData = 13;
inline constexpr WinError kErrorWriteFault = 29;
inline constexpr WinError kErrorNotSupported = 50;
inline constexpr WinError kErrorInvalidParameter = 87;
inline constexpr WinError kErrorInsufficientBuffer = 122;
inline constexpr WinError kErrorInvalidName = 123;
inline constexpr WinError kErrorAlreadyExists = 183;
inline constexpr WinError kErrorBadPathname = 161;
inline constexpr WinError kErrorKeyDeleted = 1018;
inline constexpr WinError kErrorResourceTypeNotFound = 1813;

}  // namespace wiz::platform
