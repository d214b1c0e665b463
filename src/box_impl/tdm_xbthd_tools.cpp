#include "box_impl/tdm_xbthd_tools.h"

#include "base/text.h"
#include "box_impl/key_fields.h"
#include "box_impl/seed_file.h"
#include "box_impl/split_pieces.h"
#include "shell/main_window_links.h"

namespace wiz::box {

namespace {

// What marks a line that carries a value.
constexpr char kValueMark[] = "= '";
// Where a value ends when more follows on its line.
constexpr char kValueEnd[] = "';";

}  // namespace

TDM_XBTHD_Tools::TDM_XBTHD_Tools() : data_(std::make_unique<TXBTHD_Data>()) {
    shell::LoadBuiltIn(LangModule);
    if (shell::MainWindow().dispatcher) shell::MainWindow().dispatcher->Link(&LangModule);
}

TDM_XBTHD_Tools::~TDM_XBTHD_Tools() = default;

bool TDM_XBTHD_Tools::AddLineToINI(const std::string& line, const std::string& section, TNamedValueStore& store) {
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    std::string name = Trim(std::string_view(line).substr(0, eq));
    if (name.empty()) return false;
    std::string value = Trim(std::string_view(line).substr(eq + 1));
    std::size_t end = value.find(kValueEnd);
    if (end != std::string::npos) value = Trim(std::string_view(value).substr(0, end));
    std::erase(value, '\'');
    store.WriteString(section, name, value);
    return true;
}

void TDM_XBTHD_Tools::SetPageContent(const std::string& text) {
    if (text.empty()) return;
    page_content_ = text;
    TNamedValueStore store;
    store.LoadIni(ReadSeedFile("Data.ini"));
    for (const std::string& line : SplitPieces(text, "\n"))
        if (ContainsText(line, kValueMark)) AddLineToINI(line, kPageSection, store);
    // Before anything is read out of the store.
    RegisterKeyFields(store, kPageSection);

    TXBTHD_Data& d = *data_;
    for (const PageKey& key : PageKeys()) {
        switch (key.kind) {
            case PageKey::Kind::Text: d.*key.text = store.ReadString(kPageSection, key.name, key.rule); break;
            case PageKey::Kind::Flag:
                d.*key.flag = SameText(store.ReadString(kPageSection, key.name, ""), key.rule);
                break;
            case PageKey::Kind::Stream: ParseStream(store.ReadString(kPageSection, key.name, ""), d.*key.stream); break;
        }
    }
    ParseLeds(d);
}

void TDM_XBTHD_Tools::ParseLeds(TXBTHD_Data& data) {
    data.Leds.fill(false);
    if (data.sLedGetStatus.empty()) {
        CodeSite.Error("Error = Led Info vide");
        return;
    }
    std::string entries = ReplaceText(data.sLedGetStatus, data.gItemSepChar, "=");
    TNamedValueStore store;
    store.LoadIni(ReadSeedFile("Led.ini"));
    for (const std::string& entry : SplitPieces(entries, data.gLineSepChar)) AddLineToINI(entry, kPageSection, store);
    for (std::size_t i = 0; i < kLedNames.size(); ++i)
        data.Leds[i] = SameText(store.ReadString(kPageSection, kLedNames[i], ""), "on");
}

void TDM_XBTHD_Tools::ParseStream(const std::string& value, TStreamData& stream) {
    for (std::string& field : stream.Fields) field.clear();
    std::vector<std::string> items = SplitPieces(value, data_->gItemSepChar);
    if (items.empty()) {
        CodeSite.Send("Stream Data : Rien");
        return;
    }
    if (items.size() != 6 && items.size() != 8) CodeSite.Warning("Data Stream : nb entrée incorrect");
    // Fewer than six items fill nothing: the record would lack its mandatory items.
    if (items.size() < 6) return;
    std::size_t used = items.size() == 8 ? 8 : 6;
    for (std::size_t i = 0; i < used; ++i) stream.Fields[i] = items[i];
}

}  // namespace wiz::box
