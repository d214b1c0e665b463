#pragma once
// The application state record: the session's (shell/session.h), zero when
// the session starts, filled at start-up and read everywhere.
#include <cstdint>
#include <string>

namespace wiz::shell {

struct TAppData {
    bool IsNT = false;
    bool Is9x = false;
    bool IsNT4 = false;
    bool Is95 = false;
    bool Is98 = false;
    bool Is98SE = false;
    bool IsMe = false;
    bool Is2000 = false;
    bool IsXP = false;
    bool IsXPSP2 = false;
    bool IsXPSP2Plus = false;
    bool IsXPSP3 = false;
    bool IsVista = false;
    bool IsSeven = false;
    bool Is64Bits = false;
    bool HasSP1 = false;
    bool HasSP2 = false;
    bool HasSP3 = false;
    bool HasSP4 = false;
    bool FormOnTop = false;
    bool NativeMode = false;
    std::string ProductName;
    std::string PathExe;
    std::string RegKeyBase;
    std::string AppDataDir;
    std::string RegKeyProduct;
    std::string VersionMajor;
    std::string VersionMinor;
    std::string VersionRelease;
    std::string VersionBuild;
    std::string ISPName;
    std::string IconFile;
    bool ForceAdmin = false;
    bool TestMode = false;
    bool JumpStartMode = false;
    bool EthernetChosen = false;
    std::int32_t Iteration = 0;
    std::uint8_t PlayerMode = 0;
    bool ForceWEP = false;
    bool ForceNDIS = false;
};

// The current session's record.
TAppData& AppData();

// Player modes.
inline constexpr std::uint8_t kPlayerNone = 0;
inline constexpr std::uint8_t kPlayer1P = 1;
inline constexpr std::uint8_t kPlayer2P = 2;
inline constexpr std::uint8_t kPlayer3P = 3;

}  // namespace wiz::shell
