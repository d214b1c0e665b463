#include "pages/page_parts.h"

#include "shell/load_graph.h"
#include "shell/skin.h"

namespace wiz::pages {

namespace {
constexpr int kPageWidth = 473;
constexpr int kMargin = 16;
}  // namespace

DetailsBox AddDetailsBox(ui::Control& page, int top) {
    DetailsBox d;
    d.GB_WPS_Info = &page.Add<ui::GroupBox>("GB_WPS_Info", " Détails : ");
    d.GB_WPS_Info->SetBounds(kMargin, top, kPageWidth - 2 * kMargin, 72);
    ui::Label& device = d.GB_WPS_Info->Add<ui::Label>("LWPS_Info_Device", "Périphérique WiFi utilisé :");
    device.SetBounds(12, 22, 180, 18);
    d.LWPS_Info_DeviceData = &d.GB_WPS_Info->Add<ui::Label>("LWPS_Info_DeviceData", kNoData);
    d.LWPS_Info_DeviceData->SetBounds(196, 22, 233, 18);
    ui::Label& ssid = d.GB_WPS_Info->Add<ui::Label>("LWPS_Info_SSID", "Identifiant du réseau WiFi :");
    ssid.SetBounds(12, 44, 180, 18);
    d.LWPS_Info_SSIDData = &d.GB_WPS_Info->Add<ui::Label>("LWPS_Info_SSIDData", kNoData);
    d.LWPS_Info_SSIDData->SetBounds(196, 44, 233, 18);
    for (ui::Label* data : {d.LWPS_Info_DeviceData, d.LWPS_Info_SSIDData}) {
        ui::Font f = data->GetFont();
        f.bold = true;
        data->SetFont(f);
    }
    return d;
}

ui::AnimatedBitmap& AddFlashPlayer(ui::Control& page, int top) {
    ui::AnimatedBitmap& player = page.Add<ui::AnimatedBitmap>("FlashPlayer");
    player.SetBounds((kPageWidth - kMovieWidth) / 2, top, kMovieWidth, kMovieHeight);
    player.SetColumns(kMovieColumns);
    player.SetRows(1);
    return player;
}

void LoadMovie(ui::AnimatedBitmap& player, const std::string& resource) {
    player.SetBitmap(shell::ResourceBitmap(resource));
    player.SetActivePicture(0);
}

void StartMovie(ui::AnimatedBitmap& player) { player.SetInterval(kMovieFrameMs); }

void StopMovie(ui::AnimatedBitmap& player) { player.SetInterval(0); }

void LoadPicture(ui::Picture& picture, const std::string& key, const std::string& resource) {
    ui::BitmapPtr bmp = picture.GetPicture();
    shell::LoadGraph(bmp, key, resource);
    picture.SetPicture(bmp);
}

}  // namespace wiz::pages
