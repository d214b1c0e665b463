#include "wifi_impl/profile_template.h"

#include "base/placeholders.h"
#include "base/xml_escape.h"

namespace wiz::wifi {

std::string FillProfileTemplate(const std::string& document, const std::string& profile_name, const std::string& ssid,
                                const std::string& key) {
    return FillPlaceholders(document, {
                                          {"%profilename%", XmlEscape(profile_name)},
                                          {"%SSID%", XmlEscape(ssid)},
                                          {"%key%", XmlEscape(key)},
                                      });
}

}  // namespace wiz::wifi
