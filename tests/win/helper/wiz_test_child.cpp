// A small console program for the process tests:
//   wiz_test_child exit N        ends with exit code N
//   wiz_test_child wait MS PATH  writes PATH once running, stays alive MS milliseconds (at
//                                most 60 s), then ends with 0
//   wiz_test_child touch PATH    writes the file PATH (its own arguments, one a line; the
//                                file appears complete), then ends with 0
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win32/platform/windows_api.h"

namespace {

// Writes the arguments to `path` through a temporary name, so the file
// appears complete.
bool WriteArguments(const char* path, int argc, char** argv) {
    std::string part = std::string(path) + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return false;
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    std::fclose(f);
    return std::rename(part.c_str(), path) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "exit") == 0) return std::atoi(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "wait") == 0) {
        if (!WriteArguments(argv[3], argc, argv)) return 3;
        long ms = std::atol(argv[2]);
        Sleep(static_cast<DWORD>(ms < 0 ? 0 : (ms > 60000 ? 60000 : ms)));
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "touch") == 0) return WriteArguments(argv[2], argc, argv) ? 0 : 3;
    std::fprintf(stderr, "usage: wiz_test_child exit N | wait MS PATH | touch PATH\n");
    return 2;
}
