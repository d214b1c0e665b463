#pragma once
// A file compiled into the program (see cmake/EmbedFiles.cmake).
#include <cstddef>
#include <string_view>

#define WIZ_ASM_STR2(x) #x
#define WIZ_ASM_STR(x) WIZ_ASM_STR2(x)
#define WIZ_ASM_NAME(sym) WIZ_ASM_STR(__USER_LABEL_PREFIX__) #sym

namespace wiz {

struct EmbeddedFile {
    const char* name;
    const unsigned char* data;
    std::size_t size;

    std::string_view Text() const { return {reinterpret_cast<const char*>(data), size}; }
};

}  // namespace wiz
