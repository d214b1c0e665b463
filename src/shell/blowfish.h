// Blowfish, the 64-bit block cipher (16 rounds, keys of 1 to 56 bytes).
// Blocks are handled as two big-endian 32-bit halves. Byte strings are
// carried in std::string.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wiz::shell {

class BlowfishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The keyed cipher state: P-array and S-boxes after the key schedule.
class TBlowCore {
public:
    // Runs the key schedule; `key` must hold 1 to 56 bytes (checked by TBlowfish).
    void Init(std::string_view key);

    void EncipherHalves(std::uint32_t& left, std::uint32_t& right) const;
    void DecipherHalves(std::uint32_t& left, std::uint32_t& right) const;

private:
    std::uint32_t Round(std::uint32_t x) const;

    std::array<std::uint32_t, 18> p_{};
    std::array<std::array<std::uint32_t, 256>, 4> s_{};
};

enum class BlowfishMode {
    Ecb,  // codebook: each block on its own
    Cbc,  // chained: needs an initialisation vector
};

class TBlowfish {
public:
    static constexpr std::size_t kBlockSize = 8;
    using Block = std::array<std::uint8_t, kBlockSize>;

    void SetMode(BlowfishMode mode) { mode_ = mode; }
    BlowfishMode Mode() const { return mode_; }

    // Throws BlowfishError unless 1 <= key.size() <= 56.
    void SetKey(std::string_view key);
    void SetIV(const Block& iv);

    void EncipherBlock(Block& block) const;
    void DecipherBlock(Block& block) const;

    // Whole-block buffers in the selected mode; the size must be a multiple of 8.
    std::string EncipherBytes(std::string_view data) const;
    std::string DecipherBytes(std::string_view data) const;

    // Pads with n bytes of value n (1..8), enciphers, returns Base64 text.
    std::string EncipherBase64(std::string_view plain) const;
    // Decodes Base64, deciphers, then drops the padding: when the last byte n
    // is 1..8 the last n bytes go, otherwise only the last byte.
    std::string DecipherBase64(std::string_view text) const;

private:
    void CheckReady() const;

    TBlowCore core_;
    BlowfishMode mode_ = BlowfishMode::Ecb;
    bool hasKey_ = false;
    bool hasIV_ = false;
    Block iv_{};
};

}  // namespace wiz::shell
