// The Wi-Fi manager's rules on their own: the box's default-name filter, the
// profile template's filling, the periodic update's counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/xml_check.h"
#include "wifi_impl/default_network_filter.h"
#include "wifi_impl/iteration_counter.h"
#include "wifi_impl/profile_template.h"

namespace wiz::wifi {
namespace {

TEST(DefaultNetworkFilter, PrefixSuffixExclusionCaseAndPosition) {
    struct Row {
        const char* prefix;
        const char* suffix;
        const char* exclude;
        bool test_mode;
        const char* ssid;
        bool passes;
    } rows[] = {
        // The shipped WPA values: the prefix, and not "_WEP".
        {"Pellbox_", "", "_WEP", false, "Pellbox_1A2B", true},
        {"Pellbox_", "", "_WEP", false, "Pellbox_1A2B_WEP", false},
        {"Pellbox_", "", "_WEP", false, "Neighbour", false},
        // The shipped WEP values: the prefix and "_WEP".
        {"Pellbox_", "_WEP", "", false, "Pellbox_1A2B_WEP", true},
        {"Pellbox_", "_WEP", "", false, "Pellbox_1A2B", false},
        {"Pellbox_", "_WEP", "", false, "Neighbour", false},
        // Letter case and position do not matter.
        {"Pellbox_", "", "_WEP", false, "myPELLBOX_x", true},
        {"Pellbox_", "", "_WEP", false, "pellbox_x_wep", false},
        {"Pellbox_", "_WEP", "", false, "_wep_PELLBOX_", true},
        // An empty prefix is never contained, unless the suffix is empty too.
        {"", "_WEP", "", false, "Pellbox_1A2B_WEP", false},
        {"", "_WEP", "", true, "Pellbox_1A2B_WEP", true},
        {"", "", "", false, "Neighbour", true},
        {"", "", "_WEP", false, "Neighbour_WEP", true},
        // Test mode lets every name through.
        {"Pellbox_", "", "_WEP", true, "Neighbour", true},
        {"Pellbox_", "", "_WEP", true, "Pellbox_1A2B_WEP", true},
    };
    for (const Row& r : rows) {
        DefaultNetworkFilter f{r.prefix, r.suffix, r.exclude, r.test_mode};
        EXPECT_EQ(f.Passes(r.ssid), r.passes)
            << r.ssid << " with [" << r.prefix << "][" << r.suffix << "][" << r.exclude << "] test " << r.test_mode;
    }
}

TEST(ProfileTemplate, PlaceholdersAnyCaseEveryOccurrenceEscapedValues) {
    struct Row {
        const char* document;
        const char* name;
        const char* ssid;
        const char* key;
        const char* filled;
    } rows[] = {
        {"<n>%profilename%</n><s>%SSID%</s><k>%key%</k>", "P", "S", "K", "<n>P</n><s>S</s><k>K</k>"},
        {"%ProfileName%|%ssid%|%KEY%|%Key%", "P", "S", "K", "P|S|K|K"},
        {"%SSID%%SSID%", "P", "Box", "K", "BoxBox"},
        {"<k>%key%</k>", "P", "S", "a&b<c", "<k>a&amp;b&lt;c</k>"},
        {"<s a=\"%SSID%\"/>", "P", "it's \"me\"", "K", "<s a=\"it&apos;s &quot;me&quot;\"/>"},
        // An inserted value is not searched again for placeholders.
        {"<s>%SSID%</s><k>%key%</k>", "P", "%key%", "K", "<s>%key%</s><k>K</k>"},
        {"no placeholder", "P", "S", "K", "no placeholder"},
        {"%ssid", "P", "S", "K", "%ssid"},
    };
    for (const Row& r : rows) EXPECT_EQ(FillProfileTemplate(r.document, r.name, r.ssid, r.key), r.filled) << r.document;
}

TEST(ProfileTemplate, AKeyWithXmlCharactersGivesAWellFormedDocumentThatCarriesIt) {
    const std::string tmpl =
        "<?xml version=\"1.0\"?>\r\n<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">\r\n"
        "<name>%profilename%</name><SSIDConfig><SSID><name>%SSID%</name></SSID></SSIDConfig>"
        "<MSM><security><sharedKey><keyMaterial>%key%</keyMaterial></sharedKey></security></MSM></WLANProfile>";
    for (const std::string key : {"a&b", "x<y", "<&>\"'", "&amp;", "]]>"}) {
        std::string doc = FillProfileTemplate(tmpl, "Box&<1>", "Box&<1>", key);
        std::string why;
        EXPECT_TRUE(test::WellFormedXml(doc, &why)) << key << ": " << why << "\n" << doc;
        EXPECT_EQ(test::XmlElementText(doc, "keyMaterial"), key);
        EXPECT_EQ(test::XmlElementText(doc, "name"), "Box&<1>");
    }
    // The checker itself refuses what the escaping prevents.
    std::string why;
    EXPECT_FALSE(test::WellFormedXml("<k>a&b</k>", &why));
    EXPECT_FALSE(test::WellFormedXml("<k>a<b</k>", &why));
    EXPECT_FALSE(test::WellFormedXml("<k>a</j>", &why));
}

TEST(IterationCounter, OneToSixtyOneThenTwoToSixtyOneWithTheWorkOnItsTicks) {
    std::int32_t counter = 0;
    std::vector<int> devices, networks;
    std::vector<std::int32_t> seen;
    for (int tick = 1; tick <= 130; ++tick) {
        TickWork work = AdvanceIteration(counter);
        seen.push_back(counter);
        if (work == TickWork::RefreshDevices) devices.push_back(tick);
        if (work == TickWork::RefreshNetworks) networks.push_back(tick);
    }
    EXPECT_EQ(devices, (std::vector<int>{23, 46, 83, 106}));
    EXPECT_EQ(networks, (std::vector<int>{27, 54, 87, 114}));
    // The tick that reaches 61 sets it back to 1 after its checks.
    EXPECT_EQ(seen[59], 60);
    EXPECT_EQ(seen[60], 1);   // tick 61
    EXPECT_EQ(seen[61], 2);   // tick 62
    EXPECT_EQ(seen[120], 1);  // tick 121, 60 ticks later
    EXPECT_EQ(counter, 10);
}

}  // namespace
}  // namespace wiz::wifi
