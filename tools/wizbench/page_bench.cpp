#include "page_bench.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "base/secrets.h"
#include "base/text.h"
#include "box_impl/tdm_xbthd_tools.h"
#include "sim/box_status_page.h"

namespace wizbench {

std::string MakeStatusPage(std::size_t bytes, Filler filler) {
    std::string page = wiz::sim::DefaultBoxStatusPage(true, true);
    for (std::size_t n = 0; page.size() < bytes; ++n) {
        const std::string number = std::to_string(n);
        if (filler == Filler::KeyFields) page += "sGuestKey" + number + " = 'Cle-invite-" + number + "';\n";
        else if (n % 2) page += "sJournal" + number + " = 'Evenement " + number + "';\n";
        else page += "<p>Ligne " + number + " du journal de la Pellbox THD</p>\n";
    }
    page.resize(bytes);
    return page;
}

double ParseMilliseconds(const std::string& page, int repeats) {
    double best = 0;
    for (int i = 0; i < repeats; ++i) {
        // Each parse registers the page's key fields afresh.
        wiz::Secrets::Clear();
        const auto t0 = std::chrono::steady_clock::now();
        wiz::box::TDM_XBTHD_Tools parser;
        // As the reader hands its 8-bit page to the parser.
        parser.SetPageContent(wiz::Cp1252ToUtf8(page));
        // The reader's next trace line is the first to meet the page's secrets.
        wiz::Secrets::Redact("CmOperational = True");
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // The page's own values must come through, or the figure means nothing.
        if (!parser.XBTHD_Data().CmOperational || !parser.XBTHD_Data().Leds[0])
            throw std::runtime_error("the page did not parse as the simulated box's page");
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

}  // namespace wizbench
