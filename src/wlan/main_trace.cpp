#include "wlan/main_trace.h"

#include "shell/main_window_links.h"

namespace wiz::wlan {

TraceChannel& MainTrace() {
    static TraceChannel fallback("Main", false);
    return shell::MainTrace(fallback);
}

}  // namespace wiz::wlan
