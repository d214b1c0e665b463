#pragma once
// The WMI query of the Ethernet set-up on Vista: the descriptions of the
// physical adapters that WMI reports as connected.
#include <string>
#include <vector>

#include "base/loop_scope.h"
#include "base/trace.h"
#include "shell/lang_table.h"

namespace wiz::netconfig {

class TDMWMI {
public:
    // `speak`: the trace switch of the module that creates it.
    explicit TDMWMI(bool speak);
    TDMWMI(const TDMWMI&) = delete;
    TDMWMI& operator=(const TDMWMI&) = delete;

    // Empties `list` and fills it with the "Description" of every instance
    // the query "Param_WMI_Request_Network" returns, in order. False when the
    // query is not set, fails, or returns no instance. At most 256
    // descriptions are kept.
    bool WMICheckDevices(std::vector<std::string>& list);

    shell::LangTable LangModule{"TDMWMI"};
    TraceChannel CodeSite{"DMWMI", false};

private:
    LoopToken life_;
};

}  // namespace wiz::netconfig
