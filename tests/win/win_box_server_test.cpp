// The box status reader on the real PC (WinHTTP under Wine) against the
// box's stand-in web server, the native tools/boxserver on 127.0.0.1: the
// status page with the line and the web up, the web down, an answer held
// back beyond the reader's 5 s bound, an error page, and a port where nothing
// listens. tests/e2e/box_http.sh starts the servers and passes their
// addresses in WIZ_BOX_URLS ("name=URL;..."); without it there is nothing
// to reach and the test is skipped. Elapsed times are printed, not asserted.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "box_impl/tdm_box_tools.h"
#include "shell/form_wait.h"
#include "shell/lang_table.h"
#include "win_ui_support.h"

namespace wiz::win32::test {
namespace {

std::map<std::string, std::string> BoxUrls() {
    std::map<std::string, std::string> urls;
    const char* text = std::getenv("WIZ_BOX_URLS");
    std::string rest = text ? text : "";
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string item = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        std::size_t eq = item.find('=');
        if (eq != std::string::npos) urls[item.substr(0, eq)] = item.substr(eq + 1);
    }
    return urls;
}

// The wait window of CheckADSL needs the Win32 renderer.
class BoxReaderOnRealPc : public WinUiTest {
protected:
    void TearDown() override {
        shell::Close_FormWait();
        WinUiTest::TearDown();
    }
};

TEST_F(BoxReaderOnRealPc, ReadsTheBoxServer) {
    std::map<std::string, std::string> urls = BoxUrls();
    if (urls.empty()) GTEST_SKIP() << "no box server: tests/e2e/box_http.sh runs this";
    struct Case {
        const char* name;
        bool answered, line, web;
    };
    const Case cases[] = {
        {"answer", true, true, true},    {"noweb", true, true, false},
        {"slow", false, false, false},  // held back 7 s: the reader gives up at 5 s
        {"error", true, false, false},  // status 500: an answer, but no values
        {"closed", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(urls.count(c.name), 1u);
        box::TDM_BoxTools reader;
        reader.LangModule.Set(shell::kStrings, "Param_URL_QS_Halvar", urls[c.name]);
        DWORD t0 = GetTickCount();
        bool answered = reader.Process_QS_HTTP();
        DWORD took = GetTickCount() - t0;
        EXPECT_EQ(answered, c.answered);
        EXPECT_FALSE(reader.ReaderBusy);
        EXPECT_EQ(reader.CheckADSL(), c.line);
        EXPECT_EQ(reader.CheckWeb(), c.web);
        std::printf("[ timing ] %s: Process_QS_HTTP %s after %lu ms\n", c.name, answered ? "true" : "false",
                    static_cast<unsigned long>(took));
    }
}

}  // namespace
}  // namespace wiz::win32::test
