#pragma once
// Control groups and picture helpers that several pages share: the
// " Détails : " box naming the adapter and the network, the movie player
// (a strip of frames played on the event loop) and the page pictures.
#include <cstdint>
#include <string>

#include "ui/animated_bitmap.h"
#include "ui/control.h"

namespace wiz::pages {

// Movies are strips of 8 frames of 200 x 120 in one row.
inline constexpr int kMovieColumns = 8;
inline constexpr int kMovieWidth = 200;
inline constexpr int kMovieHeight = 120;
inline constexpr std::uint32_t kMovieFrameMs = 125;

// What a data label shows when there is nothing to name.
inline constexpr const char* kNoData = "-";

struct DetailsBox {
    ui::GroupBox* GB_WPS_Info = nullptr;
    ui::Label* LWPS_Info_DeviceData = nullptr;
    ui::Label* LWPS_Info_SSIDData = nullptr;
};

// The " Détails : " group box at `top`, across the page, with both data labels at "-".
DetailsBox AddDetailsBox(ui::Control& page, int top);

// A movie player named "FlashPlayer", centred across the page at `top`, still.
ui::AnimatedBitmap& AddFlashPlayer(ui::Control& page, int top);
// Loads the movie of that resource into the player (it stays still).
void LoadMovie(ui::AnimatedBitmap& player, const std::string& resource);
void StartMovie(ui::AnimatedBitmap& player);
void StopMovie(ui::AnimatedBitmap& player);

// Loads a page picture through the skin folder (file key) or the resource.
void LoadPicture(ui::Picture& picture, const std::string& key, const std::string& resource);

}  // namespace wiz::pages
