/*
 * Builds the wizard's pages from a table, keeps each on a hidden tab and moves the user between
 * them. InitManager stores the links to the main window and starts the building: the first page
 * comes at once, the others one per timer turn, or earlier when a switch or a lookup needs them.
 * GOFrame does the switching: it asks both pages, fires their events, sets the buttons and changes
 * the tab. All of this rests on registry_, where a page's position must equal the index of its
 * tab. Release ends the building and empties the registry.
 */
#include "wizard/frame_manager.h"

#include "base/text.h"
#include "base/installed_loop.h"

namespace wiz::wizard {

namespace {
TFm_Frame_Manager* g_manager = nullptr;

ui::GlassButton& MakeButton(ui::Control& bar, const char* name, const char* caption, int left, bool visible) {
    ui::GlassButton& b = bar.Add<ui::GlassButton>(name, caption);
    b.SetBounds(left, 4, 100, 32);
    b.SetVisible(visible);
    return b;
}
}  // namespace

TFm_Frame_Manager* FrameManager() { return g_manager; }

// The object must come from new: the constructor hands this to bar_parent in a unique_ptr, and
// from then on the parent owns it.
TFm_Frame_Manager::TFm_Frame_Manager(ui::Control& bar_parent)
    : ui::Panel(nullptr, "Fm_Frame_Manager", ui::Kind::Frame) {
    g_manager = this;
    SetBounds(0, 0, 473, 41);
    SetAlign(ui::Align::Client);
    SetColor(ui::kWhite);
    Panel = &Add<ui::Panel>("Panel");
    Panel->SetBounds(0, 0, 473, 41);
    Panel->SetAlign(ui::Align::Client);
    Panel->SetColor(ui::kWhite);
    // Each button is 100 wide: Previous covers 120 to 220 and Next starts at 221, so the two sit
    // side by side, and Cancel ends at 465 in the 473 wide bar.
    BSupport = &MakeButton(*Panel, "BSupport", "Support Technique", 8, false);
    BPrev = &MakeButton(*Panel, "BPrev", "< Précédent", 120, false);
    BNext = &MakeButton(*Panel, "BNext", "Suivant >", 221, true);
    BCancel = &MakeButton(*Panel, "BCancel", "Annuler", 365, true);
    BPrev->OnClick = [this](ui::Control&) { BPrevClick(); };
    BNext->OnClick = [this](ui::Control&) { BNextClick(); };
    BCancel->OnClick = [this](ui::Control&) { BCancelClick(); };
    shell::LoadBuiltIn(LangLinked);
    LangLinked.OnCaption = [this](const std::string& control, const std::string& caption) {
        if (ui::Control* c = Find(control)) c->SetCaption(caption);
    };
    // The manager sits in the main window's button bar.
    bar_parent.Adopt(std::unique_ptr<ui::Control>(this));
    if (ui::Form* f = OwnerForm()) {
        // Enter counts as a click on Next only while the button shows and is enabled, so a
        // protection that disables the buttons blocks the key too.
        f->OnEnterKey = [this](ui::Form&) {
            if (BNext->Showing() && BNext->Enabled()) BNext->UserClick();
        };
        f->OnEscapeKey = [this](ui::Form&) {
            if (BCancel->Showing() && BCancel->Enabled()) BCancel->UserClick();
        };
    }
}

TFm_Frame_Manager::~TFm_Frame_Manager() {
    if (g_manager == this) g_manager = nullptr;
}

void TFm_Frame_Manager::InitManager(ui::Form* master_form, TraceChannel* master_code_site,
                                    shell::LangDispatcher* dispatcher, ui::PageControl* page_control, ui::Label* title,
                                    const std::vector<PageSpec>* pages, const Navigation* navigation) {
    master_form_ = master_form;
    title_ = title;
    page_specs_ = pages;
    navigation_ = navigation;
    master_code_site_ = master_code_site;
    dispatcher_ = dispatcher;
    page_control_ = page_control;
    CodeSite.SetEnabled(master_code_site && master_code_site->Enabled());
    CodeSite.Send("Frame Manager : CodeSite Activated", CodeSite.Enabled());
    if (dispatcher) dispatcher->Link(&LangLinked);
    // registry_created_ is part of Initialized(), so it must be set before the test below; with a
    // null form or page control no page is built.
    registry_.clear();
    registry_created_ = true;
    if (Initialized()) Initialize_Frames();
}

void TFm_Frame_Manager::Initialize_Frames() {
    TraceScope scope(CodeSite, "Frame Manager - Initialize_Frames");
    if (!page_specs_) {
        CodeSite.Error("Frame Manager - No page to create");
        return;
    }
    // The first page (the welcome page) now, so that it shows at once; each
    // other page in a loop turn of its own, in the table's order, so that no
    // handler holds the loop for all of them.
    next_spec_ = 0;
    if (!page_specs_->empty()) CreateNextPage();
    if (page_control_ && page_control_->PageCount() > 0) {
        page_control_->SetActivePageIndex(0);
        // Tab 0 is active already, so with Page_Welcome first in the table GOFrame finds source
        // and target equal: it skips the checks, shows Next and Cancel and fires the two display
        // events.
        GOFrame("Page_Welcome", false, true, true, false, false);
    }
    ScheduleNextPage();
}

void TFm_Frame_Manager::CreateNextPage() {
    // Callers must make sure an entry is left. The index moves on first, so an entry is used once
    // even when Build_Frame turns its page down; pending_ then still owns the page and the reset
    // below destroys it.
    const PageSpec& spec = (*page_specs_)[next_spec_++];
    CodeSite.Send(spec.creation_trace);
    std::unique_ptr<TFm_Page> page = spec.create();
    TFm_Page* raw = page.get();
    raw->InitFrame(master_code_site_, dispatcher_, this);
    raw->InitFrameEvents();
    // The tab takes the page (the main window owns it through its page control).
    pending_ = std::move(page);
    Build_Frame(raw, spec.name);
    pending_.reset();
}

// Each callback builds one page and arms the timer again until next_spec_ reaches the table's
// size: with 12 entries, at most 11 turns follow the first page.
void TFm_Frame_Manager::ScheduleNextPage() {
    if (!page_specs_ || next_spec_ >= page_specs_->size()) return;
    // A timer, not a posted event: painting and the user's input come first.
    page_builder_.Start(*InstalledLoop(), 0, false, [this] {
        CreateNextPage();
        ScheduleNextPage();
    });
}

void TFm_Frame_Manager::CreateRemainingPages() {
    if (!page_specs_ || next_spec_ >= page_specs_->size()) return;
    // A callback still waiting would call CreateNextPage with the index already at the end of the
    // table.
    page_builder_.Stop();
    while (next_spec_ < page_specs_->size()) CreateNextPage();
}

void TFm_Frame_Manager::Build_Frame(TFm_Page* page, const std::string& page_name) {
    TraceScope scope(CodeSite, "Frame Manager - Build_Frame");
    if (!Initialized()) {
        CodeSite.Error("Frame Manager - Not Initialized");
        return;
    }
    CodeSite.Send("Building Frame : " + page->Name() + " in Page : " + page_name);
    ui::TabSheet& tab = page_control_->AddSheet(page_name);
    tab.SetTabVisible(false);
    // A page fresh from CreateNextPage passes from pending_ to the tab, which owns it from here
    // on; the plain pointer stays valid. A page that already has a parent is moved under the tab
    // instead.
    if (pending_.get() == page) {
        tab.Adopt(std::move(pending_));
    } else if (page->Parent()) {
        page->SetParent(&tab);
    }
    page->SetAlign(ui::Align::Client);
    page->SetBounds(0, 0, page_control_->Bounds().width, page_control_->Bounds().height);
    tab.SetDoubleBuffered(true);
    page->SetDoubleBuffered(true);
    page->SetVisible(true);
    CodeSite.Send("Add Frame " + page->Name() + " in Pos : " + std::to_string(registry_.size()));
    // Added together with its tab and without owning the page: ActivePageName and GOFrame use a
    // tab index as a registry position, so the two orders must agree.
    registry_.emplace_back(page_name, page);
}

std::string TFm_Frame_Manager::ActivePageName() const {
    if (!page_control_) return {};
    int c = page_control_->ActivePageIndex();
    // The index can be negative when no tab is active, and after Release the registry is empty
    // while the tabs remain; both give an empty name.
    if (c < 0 || c >= static_cast<int>(registry_.size())) return {};
    return registry_[static_cast<std::size_t>(c)].first;
}

const std::vector<std::pair<std::string, TFm_Page*>>& TFm_Frame_Manager::Pages() {
    CreateRemainingPages();
    return registry_;
}

TFm_Page* TFm_Frame_Manager::PageByName(const std::string& name) {
    CreateRemainingPages();
    for (auto& [n, p] : registry_)
        if (SameText(n, name)) return p;
    return nullptr;
}

void TFm_Frame_Manager::TraceButtons() {
    CodeSite.Send("Next Visible", BNext->Visible());
    CodeSite.Send("Prev Visible", BPrev->Visible());
    CodeSite.Send("Cancel Visible", BCancel->Visible());
}

void TFm_Frame_Manager::Shown(int t) {
    ++pages_shown_;
    OnPageShown.Emit(registry_[static_cast<std::size_t>(t)].first);
}

void TFm_Frame_Manager::GOFrame(const std::string& name, bool show_prev, bool show_next, bool show_cancel,
                                bool cancel_is_quit, bool forced) {
    TraceScope scope(CodeSite, "Frame Manager - GOFrame");
    // Navigation input waits while the switch runs: a click during a check
    // that pumps the loop would start a switch inside this one.
    struct Protection {
        // The destructor gives the protection back on every return below, refusals included.
        explicit Protection(TFm_Frame_Manager& m) : m(m) { m.Protect(true); }
        ~Protection() { m.Protect(false); }
        Protection(const Protection&) = delete;
        Protection& operator=(const Protection&) = delete;
        TFm_Frame_Manager& m;
    } protection(*this);
    CodeSite.Send("Forced Mode (none Canexit / CanEnter Call)", forced);
    if (!page_control_ || page_control_->PageCount() == 0) {
        CodeSite.Error("None TabSheet in MasterPageControl");
        return;
    }
    int c = page_control_->ActivePageIndex();
    if (c >= 0 && c < static_cast<int>(registry_.size()))
        CodeSite.Send("Source Name = " + registry_[static_cast<std::size_t>(c)].first);
    CodeSite.Send("Target Name = " + name);
    auto find = [&] {
        for (std::size_t i = 0; i < registry_.size(); ++i)
            if (SameText(registry_[i].first, name)) return static_cast<int>(i);
        return -1;
    };
    int t = find();
    if (t < 0 && page_specs_ && next_spec_ < page_specs_->size()) {
        // A page not built yet: it and those before it now, in the table's
        // order; the rest go on being built in loop turns of their own.
        page_builder_.Stop();
        while (t < 0 && next_spec_ < page_specs_->size()) {
            CreateNextPage();
            t = find();
        }
        ScheduleNextPage();
    }
    if (t < 0) {
        CodeSite.Warning("Target Page \"" + name + "\" Not Found");
        return;
    }
    if (c < 0 || c >= static_cast<int>(registry_.size())) {
        CodeSite.Error("None TabSheet in MasterPageControl");
        return;
    }
    IFm_Qd* target = registry_[static_cast<std::size_t>(t)].second;
    IFm_Qd* current = registry_[static_cast<std::size_t>(c)].second;
    if (!target) {
        CodeSite.Error("Targeted Frame is not \"IFm_Qd Type\"");
        return;
    }
    if (!current) CodeSite.Warning("Current Frame is not \"IFm_Qd Type\"");
    ui::Control* sender = master_form_;

    // Compared by component name, not registry name. The page is shown anew without checks or
    // enter and exit events, and Cancel keeps its caption, as cancel_is_quit is not looked at
    // here.
    if (current && current->Frame_Name() == target->Frame_Name()) {
        CodeSite.Send("Stay on same Frame !");
        BPrev->SetVisible(show_prev);
        BNext->SetVisible(show_next);
        BCancel->SetVisible(show_cancel);
        TraceButtons();
        if (target->OnBeforeDisplay()) target->OnBeforeDisplay()(sender);
        if (target->OnAfterDisplay()) target->OnAfterDisplay()(sender);
        Shown(t);
        return;
    }
    if (!forced) {
        // The checks may pump the loop; a page's own timer or button may
        // switch meanwhile. That switch wins: this one is dropped.
        const std::uint64_t shown_before = pages_shown_;
        auto overtaken = [&] {
            if (pages_shown_ == shown_before) return false;
            CodeSite.Send("Page switch dropped : another switch took place meanwhile");
            return true;
        };
        if (current && !current->CanExit()) {
            CodeSite.Send("Page switch refused by Current page : " + registry_[static_cast<std::size_t>(c)].first);
            if (ui::TabSheet* tab = page_control_->Page(c)) tab->Repaint();
            return;
        }
        if (overtaken()) return;
        if (!target->CanEnter()) {
            CodeSite.Send("Page switch refused by Next page : " + name);
            return;
        }
        if (overtaken()) return;
        // A forced switch skips these two events as well as the checks.
        if (current && current->OnExit()) current->OnExit()(sender);
        if (target->OnEnter()) target->OnEnter()(sender);
    }
    // The switch's buttons first, then the target's display preparation, so
    // that what a page sets up for itself there (the check page hides Next)
    // is what shows with it from the start.
    BPrev->SetVisible(show_prev);
    BNext->SetVisible(show_next);
    BCancel->SetVisible(show_cancel);
    // BCancelClick compares this caption with Button_Quit to tell quitting from cancelling, so
    // both places must use the same key.
    BCancel->SetCaption(Str(cancel_is_quit ? "Button_Quit" : "Button_Cancel"));
    if (target->OnBeforeDisplay()) target->OnBeforeDisplay()(sender);
    TraceButtons();
    CodeSite.Send("Switching Page...");
    page_control_->SetActivePageIndex(t);
    Shown(t);
    if (target->OnAfterDisplay()) target->OnAfterDisplay()(sender);
    // The handler may itself have moved on to another page.
    if (ui::TabSheet* tab = page_control_->ActivePage()) tab->Repaint();
}

void TFm_Frame_Manager::SetTitlePage(const std::string& text) {
    TraceScope scope(CodeSite, "Frame Manager - SetTitlePage");
    if (title_ && master_form_) title_->SetCaption(text);
}

void TFm_Frame_Manager::Buttons_Protection(bool protect) {
    Protect(protect);
    CodeSite.Send("Protection Activated", protect);
}

// Counts the holders: with one protection for a connection and one for a switch the count is 2,
// and the end of the switch leaves 1, so the buttons stay disabled. Giving back at zero is
// ignored, so the count cannot go negative.
void TFm_Frame_Manager::Protect(bool protect) {
    if (protect) {
        ++protections_;
    } else if (protections_ > 0) {
        --protections_;
    }
    const bool enabled = protections_ == 0;
    for (ui::GlassButton* b : {BNext, BPrev, BSupport, BCancel}) b->SetEnabled(enabled);
    Panel->Repaint();
}

void TFm_Frame_Manager::Release() {
    TraceScope scope(CodeSite, "Frame Manager - Release");
    // The timer stops first, so that it builds no page after the release. The tabs still own the
    // pages afterwards, but the registry no longer lists them, and the used-up table keeps lookups
    // from building more.
    page_builder_.Stop();
    if (page_specs_) next_spec_ = page_specs_->size();  // the pages not built yet never will be
    for (auto& [name, page] : registry_)
        if (page) page->ReleaseFrame();
    registry_.clear();
}

}  // namespace wiz::wizard
