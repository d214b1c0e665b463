#include "win32/ui/bmp_file.h"

#include "win32/platform/wide_text.h"

namespace wiz::win32 {

bool WriteBmp24(const std::string& path, int width, int height, const void* bits) {
    if (width <= 0 || height <= 0) return false;
    DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    DWORD image = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(ih);
    fh.bfSize = fh.bfOffBits + image;
    ih.biSize = sizeof(ih);
    ih.biWidth = width;
    ih.biHeight = height;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biCompression = BI_RGB;
    ih.biSizeImage = image;
    ih.biXPelsPerMeter = ih.biYPelsPerMeter = 2835;
    HANDLE f =
        CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD done = 0;
    bool ok = WriteFile(f, &fh, sizeof(fh), &done, nullptr) && done == sizeof(fh) &&
              WriteFile(f, &ih, sizeof(ih), &done, nullptr) && done == sizeof(ih) &&
              WriteFile(f, bits, image, &done, nullptr) && done == image;
    CloseHandle(f);
    if (!ok) DeleteFileW(Wide(path).c_str());
    return ok;
}

}  // namespace wiz::win32
