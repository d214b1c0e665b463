#include "bmp_writer.h"

#include "byte_sink.h"

#include <fstream>
#include <utility>

namespace wiz::mkart {

namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 40;
constexpr std::uint32_t pixels_per_metre = 2835; // 72 dpi

} // namespace

std::vector<std::uint8_t> encode_bmp(const Image& img)
{
    const auto w = static_cast<std::uint32_t>(img.width());
    const auto h = static_cast<std::uint32_t>(img.height());
    const std::uint32_t row = (w * 3 + 3) & ~3u;
    const std::uint32_t data_size = row * h;
    const std::uint32_t offset = file_header_size + info_header_size;

    ByteSink out;
    out.u8('B');
    out.u8('M');
    out.u32(offset + data_size);
    out.u32(0);
    out.u32(offset);

    out.u32(info_header_size);
    out.u32(w);
    out.u32(h); // positive height: bottom-up
    out.u16(1);
    out.u16(24);
    out.u32(0); // BI_RGB
    out.u32(data_size);
    out.u32(pixels_per_metre);
    out.u32(pixels_per_metre);
    out.u32(0);
    out.u32(0);

    for (int y = img.height() - 1; y >= 0; --y) {
        for (int x = 0; x < img.width(); ++x) {
            const Color c = img.at(x, y);
            out.u8(c.b);
            out.u8(c.g);
            out.u8(c.r);
        }
        for (std::uint32_t pad = w * 3; pad < row; ++pad) {
            out.u8(0);
        }
    }
    return std::move(out.bytes());
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

} // namespace wiz::mkart
