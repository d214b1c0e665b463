#pragma once
#include <cstdint>
#include <string>

#include "ui/control.h"
#include "wizard/page.h"

namespace wiz::pages {

// Page_Check: checks, one row after the other, that the box answers, that
// its line is up and that the web is reachable, through the box status
// reader. All three pass: the wizard moves on by itself; a failure explains
// and offers to run the test again.
class TFm_Check : public wizard::TFm_Page {
public:
    TFm_Check();

    // Waits, under the wait window, for the Wi-Fi link to carry traffic.
    bool CanEnter() override;
    // Resets the rows.
    void DoOnBeforeDisplay(ui::Control* sender) override;
    // Runs the three steps.
    void DoOnAfterDisplay(ui::Control* sender) override;
    void BRestart_TestClick();

    // One status row: a picture and a text.
    struct Row {
        ui::Picture* Img;
        ui::HtmlLabel* Text;
    };

    ui::Picture* Img_CheckBox;
    ui::HtmlLabel* HTML_Text_CheckBox;
    ui::Picture* Img_CheckDDSvc;
    ui::HtmlLabel* HTML_Text_CheckDDSvc;
    ui::Picture* Img_CheckDD;
    ui::HtmlLabel* HTML_Text_CheckDD;
    ui::PageControl* PageC;
    ui::TabSheet* TS_None;
    ui::TabSheet* TS_BoxError;
    ui::TabSheet* TS_ADSLError;
    ui::TabSheet* TS_WebError;
    ui::GlassButton* BRestart_Test;

private:
    // The Wi-Fi wait of the entry check, in milliseconds.
    std::uint32_t Wait4WiFiDelay() const;
    // A row's new text and its picture ("Check_OK" or "Warning").
    void SetRow(Row row, const std::string& text_key, const char* picture);
    void ShowRow(Row row, const std::string& text_key);
    // The sequence stops on a failed step: its explanation and the restart button.
    void ShowFailure(ui::TabSheet* sheet);
    Row BoxRow() const { return {Img_CheckBox, HTML_Text_CheckBox}; }
    Row LineRow() const { return {Img_CheckDDSvc, HTML_Text_CheckDDSvc}; }
    Row WebRow() const { return {Img_CheckDD, HTML_Text_CheckDD}; }
};

}  // namespace wiz::pages
