#pragma once
// The common page base: a frame (a panel of controls) that implements the
// page contract with the generic behaviour once. Pages derive from it and
// override the members where they depart from it.
#include <string>

#include "shell/lang_table.h"
#include "ui/control.h"
#include "wizard/page_contract.h"

namespace wiz::wizard {

class TFm_Frame_Manager;

class TFm_Page : public ui::Panel, public IFm_Qd {
public:
    // frame_name: the component name ("Fm_Welcome"); label: the trace label
    // ("Welcome"); category: the trace category ("Frame_Welcome"); module: the
    // string table ("TFm_Welcome").
    TFm_Page(std::string frame_name, std::string label, std::string category, std::string module);
    ~TFm_Page() override;

    void InitFrame(TraceChannel* master, shell::LangDispatcher* dispatcher, TFm_Frame_Manager* manager);

    bool CanExit() override;
    bool CanEnter() override;
    void InitFrameEvents() override;
    void DoOnBuild(ui::Control* sender) override;
    void DoOnEnter(ui::Control* sender) override;
    void DoOnExit(ui::Control* sender) override;
    void DoOnDisplay(ui::Control* sender) override;
    // Sets the title from "TitlePage"; pages extend it with their texts and pictures.
    void DoOnBeforeDisplay(ui::Control* sender) override;
    void DoOnAfterDisplay(ui::Control* sender) override;
    void ReleaseFrame() override;

    const TNotifyEvent& OnEnter() const override { return on_enter_; }
    const TNotifyEvent& OnExit() const override { return on_exit_; }
    const TNotifyEvent& OnBuild() const override { return on_build_; }
    const TNotifyEvent& OnDisplay() const override { return on_display_; }
    const TNotifyEvent& OnBeforeDisplay() const override { return on_before_display_; }
    const TNotifyEvent& OnAfterDisplay() const override { return on_after_display_; }
    TraceChannel* MasterCodeSite() const override { return master_code_site_; }
    shell::LangDispatcher* MasterLangDispatch() const override { return master_lang_dispatch_; }
    std::string Frame_Name() const override { return Name(); }

    void SetOnEnter(TNotifyEvent e) override { on_enter_ = std::move(e); }
    void SetOnExit(TNotifyEvent e) override { on_exit_ = std::move(e); }
    void SetOnBuild(TNotifyEvent e) override { on_build_ = std::move(e); }
    void SetOnDisplay(TNotifyEvent e) override { on_display_ = std::move(e); }
    void SetOnBeforeDisplay(TNotifyEvent e) override { on_before_display_ = std::move(e); }
    void SetOnAfterDisplay(TNotifyEvent e) override { on_after_display_ = std::move(e); }
    void SetMasterCodeSite(TraceChannel* t) override { master_code_site_ = t; }
    void SetMasterLangDispatch(shell::LangDispatcher* d) override { master_lang_dispatch_ = d; }
    void SetFrame_Name(const std::string& name) override { SetName(name); }

    shell::LangTable LangLinked;
    TraceChannel CodeSite;
    TFm_Frame_Manager* Manager() const { return manager_; }
    const std::string& Label() const { return label_; }

protected:
    // The page's named string.
    std::string Str(const std::string& key) const { return LangLinked.GetConfigString(key); }
    // "Frame <label> : Event : <name>"
    void TraceEvent(const std::string& name);
    // Sets the main window's page title from "TitlePage".
    void SetTitleFromTable();
    // The page's private flag, cleared by InitFrame.
    bool Flag = false;

private:
    std::string label_;
    TNotifyEvent on_enter_, on_exit_, on_build_, on_before_display_, on_after_display_, on_display_;
    TraceChannel* master_code_site_ = nullptr;
    shell::LangDispatcher* master_lang_dispatch_ = nullptr;
    TFm_Frame_Manager* manager_ = nullptr;
};

}  // namespace wiz::wizard
