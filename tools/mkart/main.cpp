// mkart - draws the programs' own bitmaps and icons.
//
// What it writes (into the directory given as the only argument):
//   - window masks FormShaper, DialogShaper, WaitShaper, DialerShaper,
//     LauncherShaper: white inside the window's outline, fuchsia FF00FF outside;
//   - window skins FormSkin, DialogSkin, WaitSkin, DialerSkin, LauncherSkin:
//     the same outlines, coloured, drawn under the windows' controls;
//   - page pictures WiFiOn, SSID_WEP, SSID_WPS, Key_WEP, Warning (also found as WARNING),
//     Warning_Assos, Check_OK, Poster;
//   - dialog icons dWarning, dInformation, dError;
//   - frame strips AnimWait (16 x 32x32), DialerStates (3 x 16x16) and the
//     movie stand-ins FLASHWPSLEDS, FLASHETHERNET, FLASH_2P (8 x 200x120);
//   - program icons wizconnect.ico and boxchooser.ico (32x32, 32-bit).
// Bitmaps are <resource name>.bmp: BITMAPINFOHEADER, bottom-up, in the
// smallest layout Windows reads (1 bit, 8 bits or RLE8 with a colour table;
// see bmp_writer.h). A picture drawn with more than 256 colours (anti-aliased
// edges, gradients) is first reduced to 256 (quantize.h), its fill colours
// kept exactly. Each file is read back with the programs' own decoder
// (src/ui/bmp_decode) and must give the stored picture's pixels. Pictures
// hold no words.
//
// Output is deterministic (no randomness, no clock, own sine), so the files in
// resources/art can be checked against a fresh run byte for byte.
//
// How to run:
//   c++ -std=c++20 -O2 -ffp-contract=off -Isrc -o mkart tools/mkart/*.cpp src/ui/bmp_decode.cpp
//   ./mkart resources/art
// scripts/check-art.sh does both into a temporary folder and compares.

#include "bmp_check.h"
#include "bmp_writer.h"
#include "icon_art.h"
#include "ico_writer.h"
#include "movie_art.h"
#include "page_art.h"
#include "quantize.h"
#include "window_art.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace wiz::mkart;

struct Artwork {
    std::string file;
    std::function<std::vector<std::uint8_t>()> encode;
};

// An empty result marks a bitmap that does not read back as drawn.
Artwork bitmap(std::string name, std::function<Image()> draw) {
    return Artwork{name + ".bmp", [draw = std::move(draw)] {
                       const Image img = limit_colours(draw());
                       std::vector<std::uint8_t> bytes = encode_bmp(img);
                       return decodes_to(bytes, img) ? bytes : std::vector<std::uint8_t>();
                   }};
}

Artwork icon(std::string file, std::function<Image()> draw) {
    return Artwork{std::move(file), [draw = std::move(draw)] { return encode_ico(draw()); }};
}

Artwork window_pair(std::string name, WindowKind kind, bool mask) {
    if (mask) {
        return bitmap(name + "Shaper", [kind] { return make_mask(kind); });
    }
    return bitmap(name + "Skin", [kind] { return make_skin(kind); });
}

std::vector<Artwork> catalogue() {
    std::vector<Artwork> all;
    const std::pair<const char*, WindowKind> windows[] = {{"Form", WindowKind::main},
                                                          {"Dialog", WindowKind::dialog},
                                                          {"Wait", WindowKind::wait},
                                                          {"Dialer", WindowKind::dialer},
                                                          {"Launcher", WindowKind::launcher}};
    for (const auto& [name, kind] : windows) {
        all.push_back(window_pair(name, kind, true));
        all.push_back(window_pair(name, kind, false));
    }
    all.push_back(bitmap("WiFiOn", make_wifi_on));
    all.push_back(bitmap("SSID_WEP", make_ssid_wep));
    all.push_back(bitmap("SSID_WPS", make_ssid_wps));
    all.push_back(bitmap("Key_WEP", make_key_wep));
    // Resource names ignore case: "WARNING" and "Warning" are one picture.
    all.push_back(bitmap("Warning", make_warning_filled));
    all.push_back(bitmap("Warning_Assos", make_warning_round));
    all.push_back(bitmap("Check_OK", make_check_ok));
    all.push_back(bitmap("Poster", make_poster));
    all.push_back(bitmap("dWarning", make_dialog_warning));
    all.push_back(bitmap("dInformation", make_dialog_information));
    all.push_back(bitmap("dError", make_dialog_error));
    all.push_back(bitmap("AnimWait", make_wait_spinner));
    all.push_back(bitmap("DialerStates", make_dialer_states));
    all.push_back(bitmap("FLASHWPSLEDS", make_wps_leds_movie));
    all.push_back(bitmap("FLASHETHERNET", make_ethernet_movie));
    all.push_back(bitmap("FLASH_2P", make_phone_movie));
    all.push_back(icon("wizconnect.ico", make_wizard_icon));
    all.push_back(icon("boxchooser.ico", make_launcher_icon));
    return all;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkart OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    int failures = 0;
    for (const Artwork& art : catalogue()) {
        const std::string path = dir + "/" + art.file;
        const std::vector<std::uint8_t> bytes = art.encode();
        if (bytes.empty()) {
            std::fprintf(stderr, "mkart: %s does not read back as drawn\n", art.file.c_str());
            ++failures;
        } else if (!write_file(path, bytes)) {
            std::fprintf(stderr, "mkart: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
