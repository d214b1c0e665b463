#include "shell/form_dialer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "base/text.h"
#include "platform/pc.h"
#include "shell/main_window_links.h"
#include "shell/session.h"
#include "shell/skin.h"

namespace wiz::shell {

ui::Form*& DialerSlot() { return CurrentSession().open_dialer; }

// Owns the windows, in the session: the open one and those closed but not freed yet.
struct DialerOwner {
    static std::vector<std::unique_ptr<TFrmDialer>>& All() { return CurrentSession().dialers; }
    static TFrmDialer* Make() {
        // Numbered across sessions: a window's freeing, posted to the loop, never meets another's.
        static std::uint64_t serial = 0;
        All().push_back(std::unique_ptr<TFrmDialer>(new TFrmDialer()));
        All().back()->serial_ = ++serial;
        return All().back().get();
    }
    static void Free(std::uint64_t serial) {
        auto& all = All();
        auto it = std::find_if(all.begin(), all.end(), [serial](auto& p) { return p->serial_ == serial; });
        if (it == all.end()) return;
        std::unique_ptr<TFrmDialer> gone = std::move(*it);
        all.erase(it);
        if (DialerSlot() == gone.get()) DialerSlot() = nullptr;
    }
    static void FreeAll() {
        while (!All().empty()) Free(All().back()->serial_);
    }
};

namespace {

ui::Label& StepLabel(ui::Control& parent, const char* name, const char* caption, int top) {
    ui::Label& l = parent.Add<ui::Label>(name, caption);
    l.SetBounds(36, top, 290, 16);
    return l;
}

ui::AnimatedBitmap& StepImage(ui::Control& parent, const char* name, int top) {
    ui::AnimatedBitmap& img = parent.Add<ui::AnimatedBitmap>(name);
    img.SetBounds(12, top, 16, 16);
    img.SetColumns(3);
    img.SetRows(1);
    return img;
}

}  // namespace

TFrmDialer& TFrmDialer::Create() {
    if (auto* open = dynamic_cast<TFrmDialer*>(DialerSlot())) return *open;
    TFrmDialer* form = DialerOwner::Make();
    DialerSlot() = form;
    return *form;
}

TFrmDialer::TFrmDialer() : ui::Form("FrmDialer", "Assistant de connexion WiFi") {
    SetBounds(0, 0, 383, 331);
    SetPosition(ui::FormPosition::DesktopCenter);
    SetStayOnTop(true);
    SetSkin(ResourceBitmap("DialerSkin"));

    LTitle = &AddWindowTitle(*this, "LTitle", "Assistant de connexion WiFi");

    Dialer_GBDetails = &Add<ui::GroupBox>("Dialer_GBDetails", " Détails : ");
    Dialer_GBDetails->SetBounds(20, 48, 345, 57);
    Dialer_LDeviceName = &Dialer_GBDetails->Add<ui::Label>("Dialer_LDeviceName", "Périphérique WiFi utilisé :");
    Dialer_LDeviceName->SetBounds(12, 18, 150, 14);
    Dialer_EDeviceName = &Dialer_GBDetails->Add<ui::Label>("Dialer_EDeviceName", "?");
    Dialer_EDeviceName->SetBounds(168, 18, 170, 14);
    Dialer_LAPName = &Dialer_GBDetails->Add<ui::Label>("Dialer_LAPName", "Identifiant du réseau WiFi :");
    Dialer_LAPName->SetBounds(12, 36, 150, 14);
    Dialer_EAPName = &Dialer_GBDetails->Add<ui::Label>("Dialer_EAPName", "?");
    Dialer_EAPName->SetBounds(168, 36, 170, 14);

    Dialer_GBSteps = &Add<ui::GroupBox>("Dialer_GBSteps", " Etapes : ");
    Dialer_GBSteps->SetBounds(20, 112, 345, 169);
    ui::Control& steps = *Dialer_GBSteps;
    Dialer_IMg_InitDevice = &StepImage(steps, "Dialer_IMg_InitDevice", 20);
    Dialer_LInitDevice = &StepLabel(steps, "Dialer_LInitDevice", "Initialisation du périphérique WiFi", 20);
    Dialer_Img_Wep = &StepImage(steps, "Dialer_Img_Wep", 42);
    Dialer_LConfigWep = &StepLabel(steps, "Dialer_LConfigWep", "Configuration de la clé WiFi", 42);
    Dialer_Img_Wep->SetVisible(false);
    Dialer_LConfigWep->SetVisible(false);
    Dialer_Img_SSID = &StepImage(steps, "Dialer_Img_SSID", 64);
    Dialer_LSSID = &StepLabel(steps, "Dialer_LSSID", "Liaison avec la borne", 64);
    Dialer_Img_DHCP = &StepImage(steps, "Dialer_Img_DHCP", 86);
    Dialer_LDHCP = &StepLabel(steps, "Dialer_LDHCP", "Obtention de l'adresse IP", 86);
    Dialer_LDHCP_ProgressBar = &steps.Add<ui::Label>("Dialer_LDHCP_ProgressBar", "Délai restant :");
    Dialer_LDHCP_ProgressBar->SetBounds(32, 124, 297, 14);
    PB_DHCP = &steps.Add<ui::ProgressBar>("PB_DHCP");
    PB_DHCP->SetBounds(32, 144, 297, 17);

    Dialer_IMgList = ResourceBitmap("DialerStates");

    Dialer_BOK = &Add<ui::GlassButton>("Dialer_BOK", "OK");
    Dialer_BOK->SetBounds(72, 289, 100, 32);
    Dialer_BCancel = &Add<ui::GlassButton>("Dialer_BCancel", "Arrêter...");
    Dialer_BCancel->SetBounds(216, 289, 100, 32);
    Dialer_BOK->SetEnabled(false);
    Dialer_BCancel->SetEnabled(false);
    Dialer_BOK->OnClick = [this](ui::Control&) { Dialer_BOKClick(); };
    Dialer_BCancel->OnClick = [this](ui::Control&) { Dialer_BCancelClick(); };
    OnCloseQuery = [this](ui::Form&) { return FormCloseQuery(); };
    OnClose = [this](ui::Form&) { FormClose(); };

    LoadBuiltIn(Strings);
    Strings.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
        else if (SameText(control, Name())) SetCaption(caption);
    };
    if (MainWindow().dispatcher) MainWindow().dispatcher->Link(&Strings);
    FormCreate();
}

void TFrmDialer::FormCreate() {
    KeepGoing = true;
    MayClose = false;
    SetShapeMask(ResourceBitmap("DialerShaper"));
}

void TFrmDialer::SetStepState(ui::AnimatedBitmap& image, int state) {
    if (state < 0) {
        image.SetBitmap(nullptr);
        return;
    }
    if (image.GetBitmap() != Dialer_IMgList) image.SetBitmap(Dialer_IMgList);
    image.SetActivePicture(state);
}

void TFrmDialer::Dialer_BOKClick() {
    MayClose = true;
    Close();
}

void TFrmDialer::Dialer_BCancelClick() {
    MayClose = true;
    KeepGoing = false;
    Dialer_BCancel->SetEnabled(false);
}

bool TFrmDialer::FormCloseQuery() { return MayClose; }

void TFrmDialer::FormClose() {
    if (DialerSlot() == this) DialerSlot() = nullptr;
    // Freed once the handler that closed it has returned (the window's Release).
    std::uint64_t serial = serial_;
    Loop().Post([serial] { DialerOwner::Free(serial); });
}

void FreeFrmDialers() { DialerOwner::FreeAll(); }

}  // namespace wiz::shell
