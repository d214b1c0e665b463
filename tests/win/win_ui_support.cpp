/*
 * Lets UI tests look at real windows, as pictures and as texts. ShootForm has the host save a form
 * to a bitmap file, reads it back through ReadPicture and repeats until enough colours show;
 * Picture then answers questions about its pixels. PictureFolder chooses and creates the place for
 * such files, from an environment variable or else the temporary folder. The window helpers return
 * captions as UTF-8. The fixture adds the UI host on top of the installed PC and takes it away
 * first.
 */
#include "win_ui_support.h"

#include <fstream>
#include <iterator>
#include <unordered_set>

#include "ui/ui_host.h"
#include "win32/platform/wide_text.h"

namespace wiz::win32::test {

namespace {

// Bounded wait for a window to paint: this many turns of 50 ms.
constexpr int kPaintTurns = 40;

// Reads a little-endian number, highest byte first: the bytes 36 00 00 00 (hex) give 54. The
// caller makes sure that the range lies inside b.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

std::wstring EnvVar(const wchar_t* name) {
    DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
    if (n == 0) return {};
    std::wstring value(n, L'\0');
    DWORD got = GetEnvironmentVariableW(name, value.data(), n);
    // The first call counts the terminating zero, the second does not: for a value of 6 characters
    // n is 7 and got is 6. If the value grew in between, got is not below n and the result is
    // empty.
    value.resize(got < n ? got : 0);
    return value;
}

// Under Wine a Unix path maps to a drive path; elsewhere the path stays.
std::wstring DosPath(const std::wstring& path) {
    if (path.empty() || path[0] != L'/') return path;
    using ToDosFn = WCHAR*(CDECL*)(LPCSTR);
    // Wine's kernel32 exports this function and Windows' own does not, so it is looked up at run
    // time and a null result leaves the path as it is.
    auto to_dos = reinterpret_cast<ToDosFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    if (!to_dos) return path;
    WCHAR* dos = to_dos(Utf8(path).c_str());
    if (!dos) return path;
    std::wstring out = dos;
    // The returned text is allocated on the process heap and belongs to the caller.
    HeapFree(GetProcessHeap(), 0, dos);
    return out;
}

void CreateFolders(const std::wstring& path) {
    // Starts at 3 to step over the drive root: "C:\a\b" creates "C:\a" at 4 and "C:\a\b" at 6. A
    // folder that exists already makes its call fail, which does no harm.
    for (std::size_t i = 3; i <= path.size(); ++i)
        if (i == path.size() || path[i] == L'\\') CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
}

struct TextsOf {
    std::vector<std::string>* out;
};

BOOL CALLBACK CollectText(HWND h, LPARAM lp) {
    if (IsWindowVisible(h)) reinterpret_cast<TextsOf*>(lp)->out->push_back(WindowText(h));
    return TRUE;
}

}  // namespace

void WinUiTest::SetUp() {
    WinPcTest::SetUp();
    ui::InstallHost(&host);
}

void WinUiTest::TearDown() {
    // The reverse of SetUp: the host is uninstalled while the PC below it is still in place.
    ui::InstallHost(nullptr);
    WinPcTest::TearDown();
}

int Picture::Colours(int left, int top, int w, int h) const {
    std::unordered_set<std::uint32_t> seen;
    // The rectangle is clipped at the right and bottom edges only, so left and top must not be
    // negative.
    for (int y = top; y < top + h && y < height; ++y)
        for (int x = left; x < left + w && x < width; ++x) seen.insert(At(x, y));
    return static_cast<int>(seen.size());
}

std::vector<std::uint32_t> Picture::Block(int left, int top, int w, int h) const {
    std::vector<std::uint32_t> out;
    for (int y = top; y < top + h && y < height; ++y)
        for (int x = left; x < left + w && x < width; ++x) out.push_back(At(x, y));
    return out;
}

// Accepts only uncompressed 24-bit bitmaps stored bottom row first; a top-down one has a negative
// height and is refused. On failure *out keeps its earlier contents.
bool ReadPicture(const std::string& path, Picture* out) {
    std::ifstream in(Wide(path).c_str(), std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return false;
    std::uint32_t offset = Le(b, 10, 4);
    int w = static_cast<int>(Le(b, 18, 4));
    int h = static_cast<int>(Le(b, 22, 4));
    if (Le(b, 28, 2) != 24 || Le(b, 30, 4) != 0 || w <= 0 || h <= 0) return false;
    // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 and takes 16.
    std::size_t stride = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    if (b.size() < offset + stride * static_cast<std::size_t>(h)) return false;
    out->width = w;
    out->height = h;
    out->pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        // Flips the rows, so that y = 0 is the top of the picture.
        std::size_t row = offset + stride * static_cast<std::size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::size_t p = row + static_cast<std::size_t>(x) * 3;
            // The file stores blue, green, red, so the value reads as 0xRRGGBB.
            out->pixels[static_cast<std::size_t>(y * w + x)] = Le(b, p, 3);
        }
    }
    return true;
}

std::string PictureFolder(const std::string& name) {
    std::wstring base = DosPath(EnvVar(L"WIZ_OUT_DIR"));
    if (base.empty()) {
        wchar_t temp[MAX_PATH + 1] = {};
        DWORD n = GetTempPathW(MAX_PATH, temp);
        base.assign(temp, n <= MAX_PATH ? n : 0);
    }
    while (!base.empty() && (base.back() == L'\\' || base.back() == L'/')) base.pop_back();
    std::wstring folder = base + L"\\" + Wide(name);
    CreateFolders(folder);
    return Utf8(folder);
}

bool ShootForm(Win32Host& host, EventLoop& loop, ui::Form& form, const std::string& path, int min_colours,
               Picture* out) {
    for (int turn = 0;; ++turn) {
        if (!host.SaveScreenshot(form, path) || !ReadPicture(path, out)) return false;
        // Also returns true when the turns run out with too few colours, after about 2 s of
        // waiting; a caller that depends on min_colours has to check the picture itself.
        if (out->Colours() >= min_colours || turn == kPaintTurns) return true;
        loop.PumpedWait(50);
    }
}

std::vector<std::string> VisibleChildTexts(HWND parent) {
    std::vector<std::string> texts;
    TextsOf collect{&texts};
    // Visits nested children as well as direct ones.
    EnumChildWindows(parent, &CollectText, reinterpret_cast<LPARAM>(&collect));
    return texts;
}

std::string WindowText(HWND hwnd) {
    int len = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
    // The extra character makes room for the terminating zero; the resize then drops it, along
    // with any excess if the caption became shorter.
    int got = GetWindowTextW(hwnd, text.data(), len + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return Utf8(text);
}

}  // namespace wiz::win32::test
