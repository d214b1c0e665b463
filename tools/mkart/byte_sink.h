/*
 * Collects header fields as bytes, low byte first whatever the host's order: u32(0x01020304)
 * appends 04 03 02 01. bytes() exposes the live buffer, which callers may extend or move out.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace wiz::mkart {

// Little-endian integer output for the file headers.
class ByteSink {
public:
    void u8(std::uint32_t v) { bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF)); }
    void u16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace wiz::mkart
