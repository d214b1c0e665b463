#pragma once
// The status page parser: reads the box's status page (lines "name = 'value';")
// into a TXBTHD_Data record, made with the parser and freed with it. Made for
// one parse and freed right after.
#include <memory>
#include <string>

#include "base/trace.h"
#include "box_impl/named_value_store.h"
#include "box_impl/xbthd_data.h"
#include "shell/lang_table.h"

namespace wiz::box {

// The only section of the parser's stores.
inline constexpr const char* kPageSection = "Section";

class TDM_XBTHD_Tools {
public:
    TDM_XBTHD_Tools();
    ~TDM_XBTHD_Tools();
    TDM_XBTHD_Tools(const TDM_XBTHD_Tools&) = delete;
    TDM_XBTHD_Tools& operator=(const TDM_XBTHD_Tools&) = delete;

    // Parses the page (UTF-8) into the record: its value lines into a store
    // seeded from "Data.ini" beside the program, the keys in order with their
    // defaults and flag rules, the channels, the LEDs last. An empty text
    // does nothing. The box's key fields are registered as secrets first.
    void SetPageContent(const std::string& text);
    const std::string& PageContent() const { return page_content_; }
    TXBTHD_Data& XBTHD_Data() { return *data_; }

    // Writes the name and value of one "name = 'value';" line to the store;
    // false when the line has no "=" or no name.
    static bool AddLineToINI(const std::string& line, const std::string& section, TNamedValueStore& store);
    // The ten LED flags from the record's LED value (a store seeded from
    // "Led.ini").
    void ParseLeds(TXBTHD_Data& data);
    // One channel value, cut at the record's item separator.
    void ParseStream(const std::string& value, TStreamData& stream);

    shell::LangTable LangModule{"TDM_XBTHD_Tools"};
    TraceChannel CodeSite{"XBTHD_Tools"};

private:
    std::string page_content_;
    std::unique_ptr<TXBTHD_Data> data_;
};

}  // namespace wiz::box
