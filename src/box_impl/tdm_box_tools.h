#pragma once
// The box status reader: fetches the box's status page over the PC's HTTP
// slice (one request at a time, 5 s and kMaxPageBytes at most, waiting with
// the loop pumped), keeps the last page received, and reads the line and web
// flags from it. Made once at start-up, it lives for the whole run.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/loop_scope.h"
#include "base/trace.h"
#include "box/box_status_reader.h"
#include "platform/http_fetch.h"
#include "shell/lang_table.h"

namespace wiz::box {

// How long a fetch waits for its end.
inline constexpr std::uint32_t kGetBoundMs = 5000;
// The largest page the reader takes. The box's status page is a few KB; a
// longer answer is no status page (whatever answers on the box's name is
// outside input): its transfer is aborted as soon as its bytes pass the
// bound, and the fetch fails ("HTTP Get TooLarge (256 KB)").
inline constexpr std::size_t kMaxPageBytes = 256 * 1024;

class TDM_BoxTools : public BoxStatusReader {
public:
    TDM_BoxTools();
    // Ends a request under way: none of its events arrives afterwards.
    ~TDM_BoxTools() override;
    TDM_BoxTools(const TDM_BoxTools&) = delete;
    TDM_BoxTools& operator=(const TDM_BoxTools&) = delete;

    // BoxStatusReader.
    // Fetches "Param_URL_QS_Halvar"; LastGetOK.
    bool Process_QS_HTTP() override;
    // Parses the last page; its line state, keeping its web flag as WebOK.
    bool CheckADSL() override;
    bool CheckWeb() override { return WebOK; }

    // One GET of `url`; its outcome in LastGetOK, the page in HTMLBox_Data.
    // A call while a request is under way returns at once.
    void Get_URL_NetworkData2(const std::string& url);

    // The last page received completely (8-bit text). Never traced: it
    // carries the box's keys.
    std::string HTMLBox_Data;
    bool ReaderBusy = false;
    bool LastGetOK = false;
    bool WebOK = false;

    shell::LangTable LangModule{"TDM_BoxTools"};
    TraceChannel CodeSite{"BoxTools"};

private:
    // What the fetch reports, and how the reader takes it.
    platform::HttpFetch::Handlers FetchReports();
    void DocumentEnded();
    void RequestDone(const platform::HttpOutcome& outcome);

    std::string Str(const std::string& key) const { return LangModule.GetConfigString(key); }

    // The request under way; its body kept up to kMaxPageBytes.
    platform::HttpFetch fetch_{FetchReports()};
    // Goes with the reader: a wait learns whether it still exists.
    LoopToken life_;
};

}  // namespace wiz::box
