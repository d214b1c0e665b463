// What the WPS stack hands over after a push: the network's name (with or
// without the list's marker) and its key, of any bytes. The name shown never
// holds the marker, the filter's verdict does not depend on the letter case,
// the key's kind follows its characters, and the profile stored for the
// credentials (WPAPSK, TKIP, as the manager stores it) is well-formed and
// gives the name and the key back whenever XML can hold them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/text.h"
#include "fuzz_check.h"
#include "wlan/wlan_profile.h"
#include "wps_impl/jumpstart_rules.h"
#include "xml_allows.h"

using namespace wiz;
using fuzz::XmlAllows;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    wps::ApFilter filter;
    filter.prefix = in.ConsumeRandomLengthString(8);
    filter.exclude = in.ConsumeRandomLengthString(8);
    filter.priority = in.ConsumeRandomLengthString(8);
    filter.test_mode = in.ConsumeBool();
    const std::string name = in.ConsumeRandomLengthString(64);
    const std::string key = in.ConsumeRemainingBytesAsString();

    const std::string shown = wps::WithoutApMarker(name);
    FUZZ_CHECK(shown.size() <= name.size());
    if (wps::HasApMarker(name)) FUZZ_CHECK(shown.size() + 6 == name.size() || name.size() <= 6);
    else FUZZ_CHECK(shown == name);
    FUZZ_CHECK(wps::JudgeAp(filter, name) == wps::JudgeAp(filter, UpperCase(name)));
    const int key_type = wps::WpsKeyType(key);
    FUZZ_CHECK(key_type == (key.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos ? 0 : 1));

    const std::string doc = wlan::GenerateXMLProfile(shown, shown, wlan::kAuthWPAPSK, wlan::kEncryptionTKIP,
                                                     wlan::kConnectionAuto, wlan::kConnectionESS, true, false, key,
                                                     static_cast<std::uint8_t>(key_type));
    if (!XmlAllows(shown) || !XmlAllows(key)) return 0;
    sim::XmlElement root;
    std::string why;
    FUZZ_CHECK(sim::ParseXml(doc, &root, &why));
    const sim::XmlElement* ssid = root.Find("SSIDConfig/SSID/name");
    FUZZ_CHECK(ssid && ssid->text == shown);
    const sim::XmlElement* material = root.Find("MSM/security/sharedKey/keyMaterial");
    FUZZ_CHECK(material && material->text == key);
    const sim::XmlElement* type = root.Find("MSM/security/sharedKey/keyType");
    FUZZ_CHECK(type && type->text == (key_type == 1 ? "passPhrase" : "networkKey"));
    return 0;
}
