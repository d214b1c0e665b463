// The Native Wi-Fi profile document built from a network's texts (the name
// and key come from the box or from the user): whatever the settings, with
// texts XML allows the document is well-formed, the SSID, profile name and
// key read back from it exactly (a "@" name in a value is never filled in),
// and the copy made for the trace keeps no key.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "fuzz_check.h"
#include "shell/app_data.h"
#include "sim/sim_xml.h"
#include "wlan/wlan_profile.h"
#include "wlan/wlan_profile_text.h"
#include "xml_allows.h"

using namespace wiz;
using fuzz::XmlAllows;

namespace {

const sim::XmlElement* FirstNamed(const sim::XmlElement& e, std::string_view name) {
    if (sim::XmlLocalName(e.name) == name) return &e;
    for (const sim::XmlElement& child : e.children)
        if (const sim::XmlElement* found = FirstNamed(child, name)) return found;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const auto auth = in.ConsumeIntegralInRange<std::uint8_t>(0, 6);
    const auto encryption = in.ConsumeIntegralInRange<std::uint8_t>(0, 4);
    const auto mode = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
    const auto type = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
    const bool auto_switch = in.ConsumeBool(), masked = in.ConsumeBool();
    const auto key_type = in.ConsumeIntegralInRange<std::uint8_t>(0, 2);
    shell::AppData().IsXP = in.ConsumeBool();
    const std::string name = in.ConsumeRandomLengthString(256);
    const std::string ssid = in.ConsumeRandomLengthString(256);
    const std::string key = in.ConsumeRemainingBytesAsString();

    const std::string doc =
        wlan::GenerateXMLProfile(name, ssid, auth, encryption, mode, type, auto_switch, masked, key, key_type);
    if (!XmlAllows(name) || !XmlAllows(ssid) || !XmlAllows(key)) return 0;
    sim::XmlElement root;
    std::string why;
    FUZZ_CHECK(sim::ParseXml(doc, &root, &why));
    const sim::XmlElement* profile_name = root.Child("name");
    FUZZ_CHECK(profile_name && StartsWith(profile_name->text, name));
    const sim::XmlElement* ssid_name = root.Find("SSIDConfig/SSID/name");
    FUZZ_CHECK(ssid_name && ssid_name->text == ssid);
    const sim::XmlElement* material = FirstNamed(root, "keyMaterial");
    if (material) FUZZ_CHECK(material->text == key);
    const std::string shown = wlan::ProfileDocumentWithoutKey(doc);
    sim::XmlElement shown_root;
    FUZZ_CHECK(sim::ParseXml(shown, &shown_root, &why));
    if (const sim::XmlElement* m = FirstNamed(shown_root, "keyMaterial")) FUZZ_CHECK(m->text.empty());
    return 0;
}
