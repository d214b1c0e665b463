/*
 * Answers WQL queries from tables held in memory. A query is logged and evaluated as soon as it is
 * made, and only the finished answer waits in the loop, so rows that change meanwhile do not alter
 * it. Evaluation runs through the connection checks, the fault rules, the parser, the class lookup
 * and the property names in that order, and the first failure decides the error. SetLoop must come
 * before the first query, because the answer is delivered through that loop.
 */
#include "sim/sim_wmi.h"

#include <utility>

#include "sim/sim_call.h"
#include "sim/sim_wql.h"

namespace wiz::sim {

using platform::WinError;
using platform::WmiAnswer;
using platform::WmiInstance;

namespace {

// The properties of the network adapters' class that a row may leave out
// (read as empty) and a query may still name.
constexpr const char* kNetworkAdapterProperties[] = {
    "AdapterType", "Description", "DeviceID", "GUID", "Index", "MACAddress", "Name",
    "NetConnectionID", "NetConnectionStatus", "NetEnabled", "PhysicalAdapter", "PNPDeviceID",
};

// The pointer leads into the row and holds only while the row is unchanged; null means the
// instance lacks the property.
const WmiValue* ValueOf(const WmiRow& row, std::string_view property) {
    for (const auto& [name, value] : row)
        if (SameText(name, property)) return &value;
    return nullptr;
}

// The property's name as the class spells it, or empty when the class has no such property.
std::string PropertyName(const std::string& class_name, const std::vector<WmiRow>& rows, std::string_view asked) {
    // The fixed list comes first, so a query may name these properties even when no adapter row
    // carries them or there is no row at all.
    if (SameText(class_name, kNetworkAdapterClass))
        for (const char* p : kNetworkAdapterProperties)
            if (SameText(p, asked)) return p;
    // Other classes have no fixed list: a property exists if at least one row carries it. With an
    // empty table, naming a property is an invalid query, while selecting all properties gives an
    // empty answer.
    for (const WmiRow& row : rows)
        for (const auto& [name, value] : row)
            if (SameText(name, asked)) return name;
    return {};
}

// A whole number of the query ("-12"); false for anything else.
bool WholeNumber(std::string_view s, std::int64_t* out) {
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.remove_prefix(1);
    // Eighteen digits stay below the 64-bit limit of about 9.22e18, so the sum below cannot
    // overflow. A lone "-" is empty by now and fails here.
    if (s.empty() || s.size() > 18) return false;
    std::int64_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    *out = negative ? -n : n;
    return true;
}

// Whether a value equals a literal of the query; false in `*typed` when the
// literal cannot stand for a value of that kind (a type mismatch).
bool Equals(const WmiValue& value, const WqlCondition& c, bool* typed) {
    // The kind of the row's value decides how the literal is read: "5" is compared as text with a
    // text, and as the number 5 with a number.
    switch (value.kind) {
        case WmiValue::Kind::Text:
            return SameText(value.text, c.value);
        case WmiValue::Kind::Number: {
            std::int64_t n = 0;
            if (!WholeNumber(c.value, &n)) {
                *typed = false;
                return false;
            }
            return n == value.number;
        }
        case WmiValue::Kind::Boolean:
            // Only the two words count as Boolean literals; "1" is a type mismatch.
            if (SameText(c.value, "true")) return value.boolean;
            if (SameText(c.value, "false")) return !value.boolean;
            *typed = false;
            return false;
    }
    return false;
}

WmiAnswer Failed(WinError error) {
    WmiAnswer a;
    a.error = error;
    return a;
}

// Any other name, even the PC's own, is taken for a remote computer and ends in
// kRpcServerUnavailable.
bool LocalComputer(const std::string& computer) {
    return computer.empty() || computer == "." || SameText(computer, "localhost");
}

}  // namespace

std::string WmiValue::AsText() const {
    switch (kind) {
        case Kind::Text:
            return text;
        case Kind::Number:
            return std::to_string(number);
        case Kind::Boolean:
            return boolean ? "true" : "false";
    }
    return {};
}

// The reference leads into tables_, so a later call that adds another class may invalidate it;
// fill the rows before asking for the next table.
std::vector<WmiRow>& SimWmi::Table(const std::string& class_name) {
    for (auto& [name, rows] : tables_)
        if (SameText(name, class_name)) return rows;
    tables_.emplace_back(class_name, std::vector<WmiRow>());
    return tables_.back().second;
}

void SimWmi::SetSource(const std::string& class_name, std::function<std::vector<WmiRow>()> source) {
    // Removing the old entry first keeps at most one source for a class, and makes an empty
    // function a plain removal.
    std::erase_if(sources_, [&](const auto& s) { return SameText(s.first, class_name); });
    if (source) sources_.emplace_back(class_name, std::move(source));
}

bool SimWmi::Rows(const std::string& class_name, std::vector<WmiRow>* rows) const {
    // The adapters' class exists even without a source or a row, so a query on it gives no
    // instances instead of an invalid class.
    bool known = SameText(class_name, kNetworkAdapterClass);
    for (const auto& [name, source] : sources_)
        if (SameText(name, class_name)) {
            known = true;
            std::vector<WmiRow> more = source();
            rows->insert(rows->end(), more.begin(), more.end());
        }
    for (const auto& [name, table] : tables_)
        if (SameText(name, class_name)) {
            known = true;
            rows->insert(rows->end(), table.begin(), table.end());
        }
    return known;
}

platform::CallHandle SimWmi::Query(const platform::WmiQuery& query, std::function<void(WmiAnswer)> done) {
    // An overlong text is logged cut to the limit, but Answer still gets the whole of it and
    // refuses it.
    queries.push_back(query.wql.size() <= kMaxQueryBytes ? query.wql : query.wql.substr(0, kMaxQueryBytes));
    // The capture calls Answer right here, not when the timer ends, so fault rules are also
    // checked at the moment of the call.
    return CompleteLater(*loop_, answer_ms,
                         [answer = Answer(query), done = std::move(done)]() mutable { done(std::move(answer)); });
}

WmiAnswer SimWmi::Answer(const platform::WmiQuery& query) {
    // Connecting to the namespace.
    if (!available) return Failed(kClassNotRegistered);
    if (WinError e = faults_.Check("Wmi.Connect", query.name_space)) return Failed(e);
    if (!LocalComputer(query.computer)) return Failed(kRpcServerUnavailable);
    if (!SameText(query.name_space, "root\\CIMV2")) return Failed(kWbemInvalidNamespace);
    // The computer is known to be local by now, and WMI takes no user name or password for a local
    // connection.
    if (!query.user.empty() || !query.password.empty()) return Failed(kWbemLocalCredentials);
    // The query.
    if (error != 0) return Failed(error);
    if (WinError e = faults_.Check("Wmi.Query", query.wql)) return Failed(e);
    WqlSelect select;
    if (query.wql.size() > kMaxQueryBytes || !ParseWql(query.wql, &select)) return Failed(kWbemInvalidQuery);
    std::vector<WmiRow> rows;
    if (!Rows(select.class_name, &rows)) return Failed(kWbemInvalidClass);
    std::vector<std::string> properties;
    for (const std::string& asked : select.properties) {
        // The answer carries the class's spelling: asking the adapters' class for "description"
        // gives values named "Description".
        std::string name = PropertyName(select.class_name, rows, asked);
        if (name.empty()) return Failed(kWbemInvalidQuery);
        properties.push_back(name);
    }
    // Checked before the rows are walked, so an unknown name fails the query even when no row
    // would have reached that condition.
    for (const WqlCondition& c : select.conditions)
        if (PropertyName(select.class_name, rows, c.property).empty()) return Failed(kWbemInvalidQuery);

    WmiAnswer answer;
    for (const WmiRow& row : rows) {
        bool match = true;
        for (const WqlCondition& c : select.conditions) {
            const WmiValue* v = ValueOf(row, c.property);
            bool typed = true;
            // A property the instance lacks (null) equals nothing.
            if (!v || !Equals(*v, c, &typed)) match = false;
            // A mismatch fails the whole query, not just this row: comparing a numeric Index with
            // "abc" gives no instances at all.
            if (!typed) return Failed(kWbemInvalidQuery);
            // Conditions after the first one that fails are not looked at for this row, nor are
            // the types of their literals.
            if (!match) break;
        }
        if (!match) continue;
        WmiInstance instance;
        if (select.all_properties) {
            // Selecting everything gives just the properties this row carries, so instances of one
            // class may differ in length.
            for (const auto& [name, value] : row) instance.values.emplace_back(name, value.AsText());
        } else {
            // Named properties come in the order of the query, and one that the row lacks is given
            // as an empty text, so the instances line up.
            for (const std::string& name : properties) {
                const WmiValue* v = ValueOf(row, name);
                instance.values.emplace_back(name, v ? v->AsText() : std::string());
            }
        }
        answer.instances.push_back(std::move(instance));
    }
    return answer;
}

}  // namespace wiz::sim
