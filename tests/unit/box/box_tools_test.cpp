// The box status reader on the simulated PC, in virtual time: the fetch of
// the box's status page over the HTTP slice, its bound, one request at a
// time, and what the page says of the line and the web.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/trace.h"
#include "base/text.h"
#include "box_impl/tdm_box_tools.h"
#include "shell/application.h"
#include "sim/box_status_page.h"
#include "support/param_name.h"
#include "support/sim_wizard.h"

namespace wiz::test {
namespace {

using box::TDM_BoxTools;

// Whether a trace line holds the text.
bool Traced(const MemoryTraceSink& sink, const std::string& text) {
    for (const TraceLine& line : sink.lines)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

struct Fetch {
    bool got = false;
    bool line = false;
    bool web = false;
    std::uint64_t ms = 0;  // virtual time the fetch took
};

// One fetch and one parse, on a PC connected to the box or not.
Fetch FetchOn(SimWizard& w, TDM_BoxTools& reader, bool connected) {
    w.pc.box_link = [connected] { return connected; };
    Fetch f;
    const std::uint64_t t0 = w.pc.VirtualLoop()->Now();
    f.got = reader.Process_QS_HTTP();
    f.ms = w.pc.VirtualLoop()->Now() - t0;
    f.line = reader.CheckADSL();
    f.web = reader.CheckWeb();
    return f;
}

struct FetchCase {
    const char* what;
    std::string world;
    bool connected;
    bool got, line, web;
    const char* traced;  // a trace line expected, or ""
    std::uint64_t min_ms, max_ms;
};

class BoxFetch : public ::testing::TestWithParam<FetchCase> {};

TEST_P(BoxFetch, AnswersAsTheBoxIs) {
    const FetchCase& c = GetParam();
    SimWizard w(c.world);
    TDM_BoxTools reader;
    Fetch f = FetchOn(w, reader, c.connected);
    EXPECT_EQ(f.got, c.got) << c.what << "\n" << w.trace.Dump();
    EXPECT_EQ(f.line, c.line) << c.what;
    EXPECT_EQ(f.web, c.web) << c.what;
    EXPECT_GE(f.ms, c.min_ms) << c.what;
    EXPECT_LE(f.ms, c.max_ms) << c.what;
    if (*c.traced) {
        EXPECT_TRUE(Traced(w.trace, c.traced)) << c.what << "\n" << w.trace.Dump();
    }
    ASSERT_EQ(w.pc.http.requests.size(), 1u);
    EXPECT_EQ(w.pc.http.requests[0].url, "http://pellbox.home.arpa/quickstatus.htm");
    EXPECT_EQ(w.pc.http.requests[0].accept_language, "en, fr");
    EXPECT_FALSE(reader.ReaderBusy);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, BoxFetch,
    ::testing::Values(
        FetchCase{"line and Internet up", R"({"box": {"line": true, "internet": true}})", true, true, true, true, "",
                  150, 500},
        FetchCase{"Internet down", R"({"box": {"internet": false}})", true, true, true, false, "", 150, 500},
        FetchCase{"line down", R"({"box": {"line": false}})", true, true, false, false, "", 150, 500},
        FetchCase{"PC not connected to the box", "{}", false, false, false, false, "HTTP RequestDone Error = 12029",
                  150, 500},
        FetchCase{"answer slower than the bound", R"({"box": {"delay_ms": 6000}})", true, false, false, false,
                  "HTTP Get TimeOut (5s)", 5000, 5500},
        FetchCase{"answer just inside the bound", R"({"box": {"delay_ms": 4900}})", true, true, true, true, "", 4900,
                  5000},
        FetchCase{"answer at the end of a wait step", R"({"box": {"delay_ms": 500}})", true, true, true, true, "", 500,
                  1000},
        FetchCase{"HTTP error page", R"({"box": {"http_status": 500}})", true, true, false, false, "HTTP Status = 500",
                  150, 500},
        FetchCase{"redirect, not followed", R"({"box": {"http_status": 302, "status_page": "moved"}})", true, true,
                  false, false, "HTTP Status = 302", 150, 500},
        FetchCase{
            "page of the world, lower-case value",
            R"({"box": {"status_page": "sCmConnectivityState = 'operational';\nsInternetConnectivityState = 'allowed';\n"}})",
            true, true, true, true, "", 150, 500},
        FetchCase{"page of the world, no space before the apostrophe",
                  R"({"box": {"status_page": "sCmConnectivityState ='Operational';\n"}})", true, true, false, false, "",
                  150, 500},
        FetchCase{"box renamed in the world only", R"({"box": {"host": "boite.lan"}})", true, false, false, false,
                  "HTTP RequestDone Error = 12007", 0, 500}),
    [](const auto& info) { return ParamName(info.param.what); });

TEST(BoxTools, AFailedFetchKeepsTheLastPage) {
    SimWizard w;
    TDM_BoxTools reader;
    EXPECT_FALSE(reader.CheckWeb());  // before any parse
    Fetch first = FetchOn(w, reader, true);
    ASSERT_TRUE(first.got && first.line && first.web);
    EXPECT_EQ(reader.HTMLBox_Data, sim::DefaultBoxStatusPage(true, true));
    Fetch second = FetchOn(w, reader, false);
    EXPECT_FALSE(second.got);
    EXPECT_FALSE(reader.LastGetOK);
    EXPECT_EQ(reader.HTMLBox_Data, sim::DefaultBoxStatusPage(true, true));
    EXPECT_TRUE(second.line);
    EXPECT_TRUE(second.web);
}

TEST(BoxTools, NoPageYetMeansNoLine) {
    SimWizard w;
    TDM_BoxTools reader;
    EXPECT_FALSE(reader.CheckADSL());
    EXPECT_FALSE(reader.CheckWeb());
    EXPECT_TRUE(Traced(w.trace, "Error : Parsing HTML Data")) << w.trace.Dump();
}

TEST(BoxTools, ASecondCallWhileBusyReturnsAtOnce) {
    SimWizard w(R"({"box": {"delay_ms": 1200}})");
    w.pc.box_link = [] { return true; };
    TDM_BoxTools reader;
    SimLoop& loop = *w.pc.VirtualLoop();
    std::uint64_t inner_start = 0, inner_end = 0;
    bool inner_busy = false, inner_ok = true;
    Timer nested(loop, 300);
    nested.OnTimer = [&] {
        nested.SetEnabled(false);
        inner_busy = reader.ReaderBusy;
        inner_start = loop.Now();
        inner_ok = reader.Process_QS_HTTP();
        inner_end = loop.Now();
    };
    nested.SetEnabled(true);
    EXPECT_TRUE(reader.Process_QS_HTTP());
    EXPECT_TRUE(inner_busy);
    EXPECT_EQ(inner_start, 300u);
    EXPECT_EQ(inner_end, inner_start);
    EXPECT_FALSE(inner_ok);  // the outer request had not ended yet
    EXPECT_TRUE(Traced(w.trace, "Exit : HTTP already Processing...")) << w.trace.Dump();
    EXPECT_EQ(w.pc.http.requests.size(), 1u);
}

TEST(BoxTools, AnEmptyAddressMakesNoRequest) {
    SimWizard w;
    TDM_BoxTools reader;
    reader.LastGetOK = true;
    const std::uint64_t t0 = w.pc.VirtualLoop()->Now();
    reader.Get_URL_NetworkData2("   ");
    EXPECT_FALSE(reader.LastGetOK);
    EXPECT_FALSE(reader.ReaderBusy);
    EXPECT_EQ(w.pc.VirtualLoop()->Now(), t0);
    EXPECT_TRUE(w.pc.http.requests.empty());
    EXPECT_TRUE(Traced(w.trace, "URL Empty : ByPass Request")) << w.trace.Dump();
}

TEST(BoxTools, WithoutHttpOrWithAFailingStartTheFetchFails) {
    SimWizard w(R"({"faults": [{"call": "Http.Get", "error": 12029}]})");
    w.pc.box_link = [] { return true; };
    TDM_BoxTools reader;
    EXPECT_FALSE(reader.Process_QS_HTTP());
    EXPECT_TRUE(Traced(w.trace, "HTTP GET Failed !")) << w.trace.Dump();
    EXPECT_FALSE(reader.ReaderBusy);

    Pc no_http = ThePc();
    no_http.http = nullptr;
    InstallPc(no_http);
    EXPECT_FALSE(reader.Process_QS_HTTP());
    EXPECT_FALSE(reader.ReaderBusy);
    w.pc.Install();
}

// A box whose status page is the simulated box's page padded with blanks to
// `bytes` bytes.
std::string WorldWithPageOf(std::size_t bytes) {
    std::string page = sim::DefaultBoxStatusPage(true, true);
    page.resize(bytes, ' ');
    nlohmann::json world;
    world["box"]["status_page"] = page;
    return world.dump();
}

TEST(BoxTools, APageUpToTheBoundIsRead) {
    SimWizard w(WorldWithPageOf(box::kMaxPageBytes));
    TDM_BoxTools reader;
    Fetch f = FetchOn(w, reader, true);
    EXPECT_TRUE(f.got) << w.trace.Dump();
    EXPECT_TRUE(f.line);
    EXPECT_EQ(reader.HTMLBox_Data.size(), box::kMaxPageBytes);
    EXPECT_FALSE(Traced(w.trace, "TooLarge")) << w.trace.Dump();
}

TEST(BoxTools, ALongerAnswerIsAbortedAsItArrivesAndTheFetchFails) {
    SimWizard w(WorldWithPageOf(box::kMaxPageBytes + 1));
    TDM_BoxTools reader;
    const std::string last_page = "sCmConnectivityState = 'Operational';";
    reader.HTMLBox_Data = last_page;
    Fetch f = FetchOn(w, reader, true);
    EXPECT_FALSE(f.got);
    EXPECT_LE(f.ms, 500u);  // no wait for the bound of time
    EXPECT_TRUE(Traced(w.trace, "HTTP Get TooLarge (256 KB)")) << w.trace.Dump();
    // Aborted before its end: the transfer ends cancelled, not complete.
    EXPECT_TRUE(Traced(w.trace, "HTTP RequestDone Error = 12017")) << w.trace.Dump();
    // (Not compared with EXPECT_EQ: a failure would print 256 KB.)
    EXPECT_TRUE(reader.HTMLBox_Data == last_page) << "the last page was replaced";
    EXPECT_TRUE(f.line);  // read from the last page
    EXPECT_FALSE(reader.ReaderBusy);
}

// The page's bytes in UTF-16 with their byte-order mark.
std::string Utf16Page(const std::string& ascii, bool little_endian) {
    std::string bytes = little_endian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : ascii) bytes += little_endian ? std::string{c, '\0'} : std::string{'\0', c};
    return bytes;
}

// Pages in another form than the box's: each is read where its form says
// how, or gives the failure results (line and web down); the trace says
// which. The page received is kept as it came.
TEST(BoxTools, PagesInAnotherFormReadOrFailWithATraceLine) {
    const std::string good = sim::DefaultBoxStatusPage(true, true);
    std::string many_values;  // 100,000 value lines before the page's own
    for (int i = 0; i < 100000; ++i) many_values += "sExtra" + std::to_string(i) + " = 'x';\n";
    struct Case {
        const char* what;
        std::string page;
        bool line, web;
        const char* traced;  // "" for none of the form's lines
    } cases[] = {
        {"code page 1252, as the box sends", good, true, true, ""},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + good, true, true, "Page read as UTF-8"},
        {"UTF-8 without mark: read as code page 1252", "<p>\xC3\xA9t\xC3\xA9</p>\n" + good, true, true, ""},
        {"UTF-16 little-endian", Utf16Page(good, true), true, true, "Page read as UTF-16LE"},
        {"UTF-16 big-endian", Utf16Page(good, false), true, true, "Page read as UTF-16BE"},
        {"UTF-16 cut inside a character", Utf16Page(good, true) + "s", true, true, "Page read as UTF-16LE"},
        {"UTF-16 without its mark", Utf16Page(good, true).substr(2), false, false,
         "Error : Parsing HTML Data (NUL byte at offset 1)"},
        {"a NUL byte", "<html>" + std::string(1, '\0') + good, false, false,
         "Error : Parsing HTML Data (NUL byte at offset 6)"},
        {"100,000 value lines first", many_values + good, true, true, ""},
        {"100,000 blank lines, no value", std::string(100000, '\n'), false, false, "Error = Led Info vide"},
    };
    for (const Case& c : cases) {
        SimWizard w;
        TDM_BoxTools reader;
        reader.HTMLBox_Data = c.page;
        EXPECT_EQ(reader.CheckADSL(), c.line) << c.what;
        EXPECT_EQ(reader.CheckWeb(), c.web) << c.what;
        if (*c.traced) {
            EXPECT_TRUE(Traced(w.trace, c.traced)) << c.what << "\n" << w.trace.Dump();
        }
        EXPECT_FALSE(Traced(w.trace, "Page read as") && !*c.traced) << c.what;
        EXPECT_TRUE(reader.HTMLBox_Data == c.page) << c.what;
    }
}

// The same through the fetch: a page of the world with a NUL byte, and one
// of 100,000 lines (under the fetch's bound of bytes).
TEST(BoxTools, FetchedBadPagesGiveTheReadersResults) {
    const std::string good = sim::DefaultBoxStatusPage(true, true);
    struct Case {
        const char* what;
        std::string page;
        bool line;
        const char* traced;
    } cases[] = {
        {"NUL byte", good.substr(0, 10) + std::string(1, '\0') + good.substr(10), false,
         "Error : Parsing HTML Data (NUL byte at offset 10)"},
        {"100,000 lines", std::string(100000, '\n') + good, true, ""},
    };
    for (const Case& c : cases) {
        nlohmann::json world;
        world["box"]["status_page"] = c.page;
        SimWizard w(world.dump());
        TDM_BoxTools reader;
        Fetch f = FetchOn(w, reader, true);
        EXPECT_TRUE(f.got) << c.what << "\n" << w.trace.Dump();
        EXPECT_EQ(f.line, c.line) << c.what;
        EXPECT_EQ(f.web, c.line) << c.what;
        EXPECT_TRUE(reader.HTMLBox_Data == c.page) << c.what;
        if (*c.traced) {
            EXPECT_TRUE(Traced(w.trace, c.traced)) << c.what << "\n" << w.trace.Dump();
        }
    }
}

TEST(BoxTools, DestroyedMidRequestNothingArrivesAfter) {
    SimWizard w(R"({"box": {"delay_ms": 2000}})");
    w.pc.box_link = [] { return true; };
    auto reader = std::make_unique<TDM_BoxTools>();
    Timer kill(*w.pc.VirtualLoop(), 700);
    kill.OnTimer = [&] {
        kill.SetEnabled(false);
        reader.reset();
    };
    kill.SetEnabled(true);
    TDM_BoxTools* raw = reader.get();
    raw->Get_URL_NetworkData2("http://pellbox.home.arpa/quickstatus.htm");  // returns once the reader is gone
    EXPECT_EQ(reader, nullptr);
    w.Advance(3000);  // the answer would be due: no event reaches the freed reader
    EXPECT_EQ(w.pc.VirtualLoop()->Now(), 3700u);  // the fetch ended as the reader went
}

TEST(BoxTools, TheProgramEndingStopsTheWait) {
    SimWizard w(R"({"box": {"delay_ms": 3000}})");
    w.pc.box_link = [] { return true; };
    TDM_BoxTools reader;
    Timer quit(*w.pc.VirtualLoop(), 700);
    quit.OnTimer = [&] {
        quit.SetEnabled(false);
        shell::Application.Terminate();
    };
    quit.SetEnabled(true);
    EXPECT_FALSE(reader.Process_QS_HTTP());
    EXPECT_EQ(w.pc.VirtualLoop()->Now(), 700u);  // the wait ends as the program does
    EXPECT_FALSE(reader.ReaderBusy);
    EXPECT_TRUE(reader.HTMLBox_Data.empty());
}

TEST(BoxTools, NoTraceLineHoldsAKeyFieldOfThePage) {
    SimWizard w;
    TDM_BoxTools reader;
    Fetch f = FetchOn(w, reader, true);
    ASSERT_TRUE(f.got && f.line);
    // Even a careless trace of the page hides its keys.
    TraceChannel careless("Careless");
    careless.Send("page", reader.HTMLBox_Data);
    ASSERT_FALSE(w.trace.lines.empty());
    EXPECT_TRUE(Traced(w.trace, "<secret>")) << w.trace.Dump();
    for (const char* key : {"9E41C07B3A", "4C8E1F6A92D3B7", "5D2B8F1E60", "invite-K7q2Xm9w"}) {
        for (const TraceLine& line : w.trace.lines)
            EXPECT_EQ(line.text.find(key), std::string::npos) << line.category << ": " << line.text;
    }
    // The other values are no secrets.
    EXPECT_TRUE(Traced(w.trace, "Pellbox_Invite")) << w.trace.Dump();
}

}  // namespace
}  // namespace wiz::test
