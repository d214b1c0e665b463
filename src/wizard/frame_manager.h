#pragma once
// The page manager: creates every wizard page once on its own hidden tab of
// the main window's page control, switches between pages (GOFrame), owns the
// navigation buttons and sets the page title. Where the buttons lead and what
// quitting does come from the navigation table the program's assembly gives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/signal.h"
#include "base/trace.h"
#include "shell/lang_table.h"
#include "ui/control.h"
#include "ui/form.h"
#include "wizard/navigation.h"
#include "wizard/page.h"

namespace wiz::wizard {

// A page the manager creates: its registry name, the trace line of its
// creation, and how to create it. The program's assembly gives the table.
struct PageSpec {
    const char* name;
    const char* creation_trace;
    std::unique_ptr<TFm_Page> (*create)();
};

class TFm_Frame_Manager : public ui::Panel {
public:
    explicit TFm_Frame_Manager(ui::Control& bar_parent);
    ~TFm_Frame_Manager() override;

    // `title` shows the page titles; `pages` lists the pages to create, in
    // order; `navigation` says where the buttons lead and what quitting does.
    void InitManager(ui::Form* master_form, TraceChannel* master_code_site, shell::LangDispatcher* dispatcher,
                     ui::PageControl* page_control, ui::Label* title, const std::vector<PageSpec>* pages,
                     const Navigation* navigation);
    void Initialize_Frames();
    void Build_Frame(TFm_Page* page, const std::string& page_name);
    void GOFrame(const std::string& name, bool show_prev, bool show_next, bool show_cancel, bool cancel_is_quit,
                 bool forced);
    void SetTitlePage(const std::string& text);
    // On: the navigation buttons (hidden ones too) are disabled; off: they
    // are enabled again once no other protection holds. Protections nest:
    // every switch holds one while it runs (its checks may pump the loop for
    // seconds), the Wi-Fi manager one during a connection.
    void Buttons_Protection(bool protect);
    bool ButtonsProtected() const { return protections_ > 0; }
    void Release();

    // Button handlers and finishing actions (through the navigation table).
    void BNextClick();
    void BPrevClick();
    void BCancelClick();
    void ManageAirnookDesktopShortcut(bool remove);
    // Steps `from` to 5 of the finishing actions (1: start page, 2: shortcut,
    // 3: assistant, 4: tray agent, 5: end); without a table, only the end.
    void FinishingActions(int from);

    // The registry name of the active tab ("" when none).
    std::string ActivePageName() const;
    // Both first build the pages not built yet.
    TFm_Page* PageByName(const std::string& name);  // case ignored
    const std::vector<std::pair<std::string, TFm_Page*>>& Pages();
    bool Initialized() const { return master_form_ && page_control_ && registry_created_; }

    ui::Panel* Panel;
    ui::GlassButton* BSupport;
    ui::GlassButton* BPrev;
    ui::GlassButton* BNext;
    ui::GlassButton* BCancel;
    shell::LangTable LangLinked{"TFm_Frame_Manager"};
    TraceChannel CodeSite{"Frame_Manager", false};

    // Told the page's registry name after every switch that showed a page
    // (a switch to the page already showing tells it again).
    Signal<const std::string&> OnPageShown;

    ui::Form* MasterForm() const { return master_form_; }
    TraceChannel* MasterCodeSite() const { return master_code_site_; }
    shell::LangDispatcher* MasterLangDispatch() const { return dispatcher_; }
    ui::PageControl* MasterPageControl() const { return page_control_; }

private:
    std::string Str(const std::string& key) const { return LangLinked.GetConfigString(key); }
    void TraceButtons();
    // Takes or gives back one protection and enables the buttons accordingly.
    void Protect(bool protect);
    // The page shown by the switch at registry position t.
    void Shown(int t);
    ui::Form* master_form_ = nullptr;
    TraceChannel* master_code_site_ = nullptr;
    shell::LangDispatcher* dispatcher_ = nullptr;
    ui::PageControl* page_control_ = nullptr;
    ui::Label* title_ = nullptr;
    const std::vector<PageSpec>* page_specs_ = nullptr;
    const Navigation* navigation_ = nullptr;
    bool registry_created_ = false;
    std::vector<std::pair<std::string, TFm_Page*>> registry_;
    std::unique_ptr<TFm_Page> pending_;  // a created page until its tab takes it
    // Creates the page of the next entry of the table.
    void CreateNextPage();
    // The next page in a later loop turn.
    void ScheduleNextPage();
    // Every page not built yet, now (a switch or a reader needs them).
    void CreateRemainingPages();
    std::size_t next_spec_ = 0;  // the table's next page to build
    ScopedTimer page_builder_;
    int protections_ = 0;
    // Switches that showed a page so far: a switch whose checks let another
    // one show a page meanwhile gives way to it.
    std::uint64_t pages_shown_ = 0;
};

// The manager while it exists.
TFm_Frame_Manager* FrameManager();

}  // namespace wiz::wizard
