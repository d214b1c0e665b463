#include "pages/driver_dates.h"

#include <optional>

#include "base/text.h"
#include "platform/await_call.h"
#include "platform/device_installer.h"
#include "platform/pc.h"

namespace wiz::pages {

namespace {

// The longest wait for the device list.
constexpr std::uint32_t kListBoundMs = 30000;
// ERROR_TIMEOUT, traced when the list does not come.
constexpr platform::WinError kErrorTimeout = 1460;

// Reads 1 to `max_digits` digits from `text` at `pos`.
std::optional<int> Digits(const std::string& text, std::size_t& pos, std::size_t max_digits) {
    std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < max_digits) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    if (pos == start) return std::nullopt;
    return value;
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1 January 1970 of a valid civil date.
std::int32_t DayNumber(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

}  // namespace

std::optional<std::int32_t> DriverDateDay(const std::string& text) {
    const std::string t = Trim(text);
    std::size_t pos = 0;
    std::optional<int> month = Digits(t, pos, 2);
    if (!month || pos >= t.size() || t[pos++] != '-') return std::nullopt;
    std::optional<int> day = Digits(t, pos, 2);
    if (!day || pos >= t.size() || t[pos++] != '-') return std::nullopt;
    const std::size_t year_start = pos;
    std::optional<int> year = Digits(t, pos, 4);
    if (!year || pos != t.size() || pos - year_start != 4) return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
    return DayNumber(*year, *month, *day);
}

DriverCheck CheckNetDrivers(const std::string& reference, TraceChannel& trace) {
    DriverCheck check;
    const std::optional<std::int32_t> reference_day = DriverDateDay(reference);
    trace.Send("Reference Driver Date = " + reference);
    if (!reference_day) trace.Warning("Reference Driver Date not a date : every dated driver passes");

    platform::DeviceInstaller* installer = ThePc().devices;
    std::optional<platform::DeviceListAnswer> set;
    if (installer) {
        set = platform::AwaitCall<platform::DeviceListAnswer>(
            [&](auto done) { return installer->ListPresent(platform::kNetAdapterClassGuid, std::move(done)); },
            kListBoundMs);
    }
    if (wiz::Loop().Terminated()) {
        check.ending = true;
        return check;
    }
    if (!set || set->error != platform::kErrorSuccess) {
        trace.Warning("Error listing network devices = " + std::to_string(set ? set->error : kErrorTimeout));
        return check;
    }
    for (const platform::DeviceRecord& device : set->devices) {
        if (!SameText(device.setup_class, "Net")) continue;
        const std::string& name = device.description;
        const std::optional<std::int32_t> day = DriverDateDay(device.driver_date);
        bool accepted;
        if (!day) {
            accepted = true;  // no usable date
        } else {
            const bool recent = !reference_day || *day >= *reference_day;
            accepted = recent && !ContainsText(name, "JUMPSTART");
        }
        trace.Send(name + " - Driver Date = " + device.driver_date + (accepted ? " : accepted" : " : rejected"));
        if (accepted) check.accepted.push_back(name);
    }
    return check;
}

}  // namespace wiz::pages
