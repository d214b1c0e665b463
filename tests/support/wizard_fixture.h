#pragma once
// The wizard fixture: a wizard started on the simulated PC with the welcome
// page shown, on a session of its own (a new start, a new session).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "base/path_utf8.h"
#include "pages/page_table.h"
#include "support/sim_wizard.h"
#include "wizard/frame_manager.h"

namespace wiz::test {

// A file on the simulated PC, with its folders.
inline void PutFile(SimWizard& on, const std::string& windows_path, const std::string& content = "") {
    std::filesystem::path real = PathFromUtf8(on.Real(windows_path));
    std::filesystem::create_directories(real.parent_path());
    std::ofstream(real, std::ios::binary) << content;
}

class WizardFixture : public ::testing::Test {
protected:
    ~WizardFixture() override { w.reset(); }

    // Starts the program and lets its start-up timer show the welcome page;
    // `setup` runs on the simulated PC, in the new session, before the program starts.
    void StartWizard(const std::string& world_json = "{}", const std::function<void(SimWizard&)>& setup = {}) {
        w.reset();  // one simulated PC at a time
        w = std::make_unique<SimWizard>(world_json);
        if (setup) setup(*w);
        w->StartOnWelcomePage();
        ASSERT_EQ(w->ActivePage(), "Page_Welcome");
    }

    wizard::TFm_Frame_Manager& M() { return Manager(); }

    // Straight to a page, without its checks, with these buttons.
    void ShowPage(const std::string& page, bool prev, bool next, bool cancel, bool quit) {
        M().GOFrame(page, prev, next, cancel, quit, true);
        ASSERT_EQ(w->ActivePage(), page);
    }

    template <class T>
    T& PageAs(const char* page_name) {
        return PageNamedAs<T>(page_name);
    }

    // Button states of the manager: previous, next, cancel shown.
    std::string Buttons() { return VisibleButtons(); }

    std::unique_ptr<SimWizard> w;
};

}  // namespace wiz::test
