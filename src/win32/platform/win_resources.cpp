#include "win32/platform/win_resources.h"

#include "win32/platform/windows_api.h"

#include <cstring>

#include "win32/platform/wide_text.h"

namespace wiz::win32 {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Bytes between the start of the DIB and its pixels: header, bit masks of a
// BITMAPINFOHEADER with BI_BITFIELDS, and the colour table.
std::size_t PixelOffset(const unsigned char* dib, std::size_t size) {
    std::uint32_t header = Le32(dib);
    if (header == 12) {  // BITMAPCOREHEADER: RGBTRIPLE colours, always a full table
        std::uint16_t bits = Le16(dib + 10);
        return 12 + (bits <= 8 ? (std::size_t{1} << bits) * 3 : 0);
    }
    if (size < 40) return header;
    std::uint16_t bits = Le16(dib + 14);
    std::uint32_t compression = Le32(dib + 16);
    std::uint32_t used = Le32(dib + 32);
    std::size_t offset = header;
    if (header == 40 && (compression == BI_BITFIELDS || compression == 6 /* BI_ALPHABITFIELDS */))
        offset += compression == BI_BITFIELDS ? 12 : 16;
    std::size_t colours = used != 0 ? used : (bits <= 8 ? std::size_t{1} << bits : 0);
    return offset + colours * 4;
}

}  // namespace

std::string BmpFromDib(const unsigned char* dib, std::size_t size) {
    if (size < 12) return {};
    std::size_t offset = PixelOffset(dib, size);
    if (offset > size) return {};
    std::string bmp = "BM";
    Put32(bmp, static_cast<std::uint32_t>(14 + size));
    Put32(bmp, 0);  // two reserved words
    Put32(bmp, static_cast<std::uint32_t>(14 + offset));
    bmp.append(reinterpret_cast<const char*>(dib), size);
    return bmp;
}

std::string WinResources::LoadString(std::uint32_t id) {
    // A string table entry holds at most 4097 characters.
    std::wstring buf(4100, L'\0');
    int n = LoadStringW(GetModuleHandleW(nullptr), id, buf.data(), static_cast<int>(buf.size()));
    if (n <= 0) return {};
    buf.resize(static_cast<std::size_t>(n));
    return Utf8(buf);
}

bool WinResources::LoadBitmap(const std::string& name, std::string* bmp) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC res = FindResourceW(module, Wide(name).c_str(), MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    if (!res) return false;
    HGLOBAL loaded = LoadResource(module, res);
    DWORD size = SizeofResource(module, res);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0) return false;
    std::string bytes = BmpFromDib(static_cast<const unsigned char*>(data), size);
    if (bytes.empty()) return false;
    *bmp = std::move(bytes);
    return true;
}

}  // namespace wiz::win32
