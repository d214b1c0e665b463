#include "box_impl/tdm_box_tools.h"

#include "base/routine_trace.h"
#include "base/text.h"
#include "box_impl/page_text.h"
#include "box_impl/tdm_xbthd_tools.h"
#include "platform/pc.h"
#include "shell/form_wait.h"
#include "shell/main_window_links.h"

namespace wiz::box {

TDM_BoxTools::TDM_BoxTools() {
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
    fetch_.KeepBody(kMaxPageBytes);
}

TDM_BoxTools::~TDM_BoxTools() { fetch_.Close(); }

bool TDM_BoxTools::Process_QS_HTTP() {
    Get_URL_NetworkData2(Str("Param_URL_QS_Halvar"));
    return LastGetOK;
}

void TDM_BoxTools::Get_URL_NetworkData2(const std::string& url) {
    // The reader may go during the wait: no exit line then.
    RoutineTrace scope(CodeSite, life_.Watch(), "BoxTools - Get_URL_NetworkData2");
    if (ReaderBusy) {
        CodeSite.Send("Exit : HTTP already Processing...");
        return;
    }
    LastGetOK = false;
    fetch_.Close();
    platform::HttpRequest request;
    request.url = url;
    request.accept_language = "en, fr";
    request.keep_alive = true;
    // The reader's own bound below ends the request; the client's is wider.
    request.timeout_ms = 2 * kGetBoundMs;
    if (Trim(url).empty()) {
        CodeSite.Send("URL Empty : ByPass Request");
        return;
    }
    CodeSite.Send("URL", url);
    ReaderBusy = true;
    if (platform::WinError e = fetch_.Start(request).error; e != platform::kErrorSuccess) {
        ReaderBusy = false;
        CodeSite.Error("HTTP GET Failed ! Error = " + std::to_string(e) + ". Status = 0");
        return;
    }
    const Liveness reader = life_.Watch();
    // Ends on the request's own events: the document's end or its outcome.
    const WaitEnd end = Loop().WaitUntil([&] { return reader.Gone() || !ReaderBusy; }, kGetBoundMs);
    if (reader.Gone()) return;  // the reader went meanwhile, its request with it
    if (end == WaitEnd::Ending) {
        CodeSite.Warning("BoxTools : the program ends, the request stops");
        ReaderBusy = false;
        fetch_.Close();
        return;
    }
    if (ReaderBusy) {
        CodeSite.Error("HTTP Get TimeOut (5s)");
        ReaderBusy = false;
        fetch_.Abort();
    } else if (fetch_.Busy()) {
        // The wait ended on the document's end: its outcome is the next
        // event on the loop; take it before the client closes.
        Loop().ProcessMessages();
        if (reader.Gone()) return;
    }
    ReaderBusy = false;
    // Closing the client ends its events.
    fetch_.Close();
}

platform::HttpFetch::Handlers TDM_BoxTools::FetchReports() {
    return {
        // No status page is that long: the fetch stops reading; the abort's
        // outcome ends the request as failed, the last page kept.
        .too_large = [this] { CodeSite.Error("HTTP Get TooLarge (" + std::to_string(kMaxPageBytes / 1024) + " KB)"); },
        .document_end = [this] { DocumentEnded(); },
        .done = [this](const platform::HttpOutcome& outcome) { RequestDone(outcome); },
        .closed = [this] { ReaderBusy = false; },
    };
}

void TDM_BoxTools::DocumentEnded() {
    ReaderBusy = false;
    if (std::optional<std::string> page = fetch_.TakeBody()) {
        HTMLBox_Data = std::move(*page);
    } else {
        HTMLBox_Data.clear();
        CodeSite.Error("Error : lecture Stream => HTMLBox_Data");
    }
}

void TDM_BoxTools::RequestDone(const platform::HttpOutcome& outcome) {
    ReaderBusy = false;
    LastGetOK = outcome.error == platform::kErrorSuccess;
    if (!LastGetOK)
        CodeSite.Error("HTTP RequestDone Error = " + std::to_string(outcome.error) +
                       ". Status = " + std::to_string(outcome.status));
    // An answer that is no page (an error, a redirect, which is never
    // followed): read as it is, its status said.
    else if (outcome.status < 200 || outcome.status > 299)
        CodeSite.Warning("HTTP Status = " + std::to_string(outcome.status));
}

bool TDM_BoxTools::CheckADSL() {
    TraceScope scope(CodeSite, "BoxTools - CheckADSL");
    shell::FormWaitScope wait(Str("MsgWait_CheckNetwork"));
    WebOK = false;
    if (!wait.Going()) return false;  // the program is ending
    if (HTMLBox_Data.empty()) {
        CodeSite.Error("Error : Parsing HTML Data");
        return false;
    }
    PageText page = DecodePage(HTMLBox_Data);
    if (!page.text) {
        // No text page: line and web read as down.
        CodeSite.Error("Error : Parsing HTML Data (NUL byte at offset " + std::to_string(page.nul_at) + ")");
        return false;
    }
    if (page.encoding != "CP1252") CodeSite.Warning("Page read as " + page.encoding);
    TDM_XBTHD_Tools parser;
    parser.SetPageContent(*page.text);
    bool line_up = parser.XBTHD_Data().CmOperational;
    WebOK = parser.XBTHD_Data().InternetAllowed;
    CodeSite.Send("CmOperational", line_up);
    CodeSite.Send("InternetAllowed", WebOK);
    return line_up;
}

}  // namespace wiz::box
