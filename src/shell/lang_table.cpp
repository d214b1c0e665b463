#include "shell/lang_table.h"

#include <algorithm>

#include "base/embedded_file.h"
#include "base/text.h"

namespace wiz {
extern const EmbeddedFile kEmbeddedStringTables[];
extern const std::size_t kEmbeddedStringTablesCount;
}  // namespace wiz

namespace wiz::shell {

LangTable::LangTable(std::string module) : module_(std::move(module)) {}

LangTable::~LangTable() {
    if (dispatcher_) dispatcher_->Unlink(this);
}

const LangTable::Entry* LangTable::Find(const std::string& section, const std::string& key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return nullptr;
    auto e = s->second.index.find(key);
    return e == s->second.index.end() ? nullptr : &s->second.entries[e->second];
}

std::string LangTable::Get(const std::string& section, const std::string& key) const {
    const Entry* e = Find(section, key);
    return e ? e->value : std::string();
}

bool LangTable::Has(const std::string& section, const std::string& key) const { return Find(section, key) != nullptr; }

void LangTable::Set(const std::string& section, const std::string& key, const std::string& value) {
    auto s = sections_.find(section);
    if (s == sections_.end()) s = sections_.emplace(section, Section{}).first;
    Section& entries = s->second;
    auto [e, added] = entries.index.emplace(key, entries.entries.size());
    // A key met again keeps its first spelling and place.
    if (added) entries.entries.push_back({key, value});
    else entries.entries[e->second].value = value;
}

std::vector<std::pair<std::string, std::string>> LangTable::Entries(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    auto s = sections_.find(section);
    if (s != sections_.end())
        for (const Entry& e : s->second.entries) out.emplace_back(e.key, e.value);
    return out;
}

namespace {

// Splits into lines at LF, dropping the CRs before it (a line ending in
// CR CR LF, as an editor that converted the line ends twice leaves it, ends
// there too): a value never ends with a CR, which its text form could not
// write back.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool IsHeader(const std::string& line, char open, char close) {
    return line.size() >= 2 && line.front() == open && line.back() == close;
}

std::string UnescapeSil(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] == '^' && i + 1 < v.size()) {
            char n = v[i + 1];
            if (n == 'n') {
                out += kLineBreak;
                ++i;
                continue;
            }
            if (n == 's') {
                out += ' ';
                ++i;
                continue;
            }
            if (n == '^') {
                out += '^';
                ++i;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

std::string EscapeSil(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        char c = v[i];
        if (c == '^') out += "^^";
        else if (c == '\r' && i + 1 < v.size() && v[i + 1] == '\n') {
            out += "^n";
            ++i;
        } else if (c == '\n') out += "^n";
        else if (c == ' ' && (i == 0 || i + 1 == v.size())) out += "^s";
        else out += c;
    }
    return out;
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Where the first NUL byte is; npos when none. No text file holds one.
std::size_t NulAt(std::string_view bytes) { return bytes.find('\0'); }

// Where the first byte that breaks UTF-8 is (a stray continuation byte, a
// sequence cut short, a two-byte overlong lead); npos for valid UTF-8.
std::size_t InvalidUtf8At(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (len == 0 || (len == 2 && c < 0xC2) || i + len > s.size()) return i;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return i;
        i += len;
    }
    return std::string_view::npos;
}

}  // namespace

bool ParseSil(const std::string& text, std::vector<LangEntry>* entries, std::string* error) {
    std::string body = text;
    if (std::optional<std::string> utf16 = Utf16WithBomToUtf8(text)) {
        // A text editor's "Unicode" form: read as the same text in UTF-8.
        if ((text.size() & 1) != 0) return Fail(error, "UTF-16 text cut inside a character");
        body = std::move(*utf16);
    } else if (StartsWith(body, "\xEF\xBB\xBF")) {
        body = body.substr(3);
    }
    if (std::size_t at = NulAt(body); at != std::string::npos)
        return Fail(error, "binary content (NUL byte at offset " + std::to_string(at) + ")");
    // Not UTF-8: a file saved as "ANSI" (code page 1252, as Notepad does on
    // a French Windows) reads as that text.
    if (InvalidUtf8At(body) != std::string::npos) body = Cp1252ToUtf8(body);
    std::string module, section = kStrings;
    int n = 0;
    for (const std::string& raw : Lines(body)) {
        ++n;
        std::string line = raw;
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (IsHeader(trimmed, '[', ']')) {
            module = trimmed.substr(1, trimmed.size() - 2);
            section = kStrings;
            continue;
        }
        if (IsHeader(trimmed, '{', '}')) {
            section = trimmed.substr(1, trimmed.size() - 2);
            continue;
        }
        std::size_t eq = line.find('=');
        if (eq == std::string::npos || module.empty()) {
            if (error) *error = "line " + std::to_string(n) + ": expected Key=Value inside a [Module]";
            return false;
        }
        entries->push_back({module, section, Trim(line.substr(0, eq)), UnescapeSil(line.substr(eq + 1))});
    }
    return true;
}

bool ParseSib(const std::string& bytes, std::vector<LangEntry>* entries, std::string* error) {
    // The stored form is code page 1252: a UTF-16 file is another form, and
    // a NUL byte is in no stored table.
    if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF"))
        return Fail(error, "UTF-16 text, not the stored form (code page 1252)");
    if (std::size_t at = NulAt(bytes); at != std::string::npos)
        return Fail(error, "binary content (NUL byte at offset " + std::to_string(at) + ")");
    std::string module, section = kStrings;
    int n = 0;
    for (const std::string& raw : Lines(bytes)) {
        ++n;
        if (raw.empty()) continue;
        std::size_t sep = raw.find('\x01');
        if (sep == std::string::npos) {
            std::string line = Cp1252ToUtf8(Trim(raw));
            if (IsHeader(line, '[', ']')) {
                module = line.substr(1, line.size() - 2);
                section = kStrings;
            } else if (IsHeader(line, '{', '}')) {
                section = line.substr(1, line.size() - 2);
            } else {
                if (error) *error = "line " + std::to_string(n) + ": not a header nor an entry";
                return false;
            }
            continue;
        }
        std::size_t end = raw.find('\x01', sep + 1);
        if (end == std::string::npos || module.empty()) {
            if (error) *error = "line " + std::to_string(n) + ": entry without its closing separator or module";
            return false;
        }
        std::string value = raw.substr(sep + 1, end - sep - 1);
        std::string decoded;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] == '\x19' && i + 1 < value.size() && value[i + 1] == '\x1A') {
                decoded += kLineBreak;
                ++i;
            } else {
                decoded += value[i];
            }
        }
        entries->push_back({module, section, Cp1252ToUtf8(raw.substr(0, sep)), Cp1252ToUtf8(decoded)});
    }
    return true;
}

std::string WriteSib(const std::vector<LangEntry>& entries) {
    std::string out, module, section;
    bool in_section = false;  // an empty section name ("{}") is a section too
    for (const LangEntry& e : entries) {
        if (e.module != module) {
            module = e.module;
            in_section = false;
            out += Utf8ToCp1252("[" + module + "]") + "\r\n";
        }
        if (!in_section || e.section != section) {
            section = e.section;
            in_section = true;
            out += Utf8ToCp1252("{" + section + "}") + "\r\n";
        }
        std::string value;
        for (std::size_t i = 0; i < e.value.size(); ++i) {
            if (e.value[i] == '\r' && i + 1 < e.value.size() && e.value[i + 1] == '\n') {
                value += "\x19\x1A";
                ++i;
            } else if (e.value[i] == '\n') {
                value += "\x19\x1A";
            } else {
                value += e.value[i];
            }
        }
        out += Utf8ToCp1252(e.key) + "\x01" + Utf8ToCp1252(value) + "\x01\r\n";
    }
    return out;
}

std::string WriteSil(const std::vector<LangEntry>& entries) {
    std::string out, module, section;
    bool in_section = false;  // an empty section name ("{}") is a section too
    for (const LangEntry& e : entries) {
        if (e.module != module) {
            module = e.module;
            in_section = false;
            out += "[" + module + "]\n";
        }
        if (!in_section || e.section != section) {
            section = e.section;
            in_section = true;
            out += "{" + section + "}\n";
        }
        out += e.key + "=" + EscapeSil(e.value) + "\n";
    }
    return out;
}

LangDispatcher::~LangDispatcher() {
    for (LangTable* t : tables_) t->dispatcher_ = nullptr;
    tables_.clear();
}

void LangDispatcher::Link(LangTable* table) {
    if (table->dispatcher_ == this) return;
    if (table->dispatcher_) table->dispatcher_->Unlink(table);
    tables_.push_back(table);
    table->dispatcher_ = this;
    ApplyTo(*table, overrides_);
}

void LangDispatcher::Unlink(LangTable* table) {
    tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
    if (table->dispatcher_ == this) table->dispatcher_ = nullptr;
}

void LangDispatcher::ApplyTo(LangTable& table, const std::vector<LangEntry>& entries) {
    for (const LangEntry& e : entries) {
        if (!SameText(table.Module(), e.module)) continue;
        table.Set(e.section, e.key, e.value);
        if (SameText(e.section, kCaptions) && table.OnCaption) table.OnCaption(e.key, e.value);
    }
}

void LangDispatcher::Apply(const std::vector<LangEntry>& entries, const std::string& path) {
    overrides_ = entries;
    file_name_ = path;
    // A caption handler may create or end tables: go over a copy of the list,
    // skipping tables that left it meanwhile.
    std::vector<LangTable*> linked = tables_;
    for (LangTable* t : linked)
        if (std::find(tables_.begin(), tables_.end(), t) != tables_.end()) ApplyTo(*t, overrides_);
}

const std::vector<LangEntry>& BuiltInEntries() {
    static const std::vector<LangEntry> entries = [] {
        std::vector<LangEntry> all;
        for (std::size_t i = 0; i < kEmbeddedStringTablesCount; ++i) {
            std::string error;
            ParseSil(std::string(kEmbeddedStringTables[i].Text()), &all, &error);
        }
        return all;
    }();
    return entries;
}

namespace {

// The built-in entries of each module, in their order.
using EntriesByModule = std::unordered_map<std::string, std::vector<const LangEntry*>, TextHash, TextEqual>;

const EntriesByModule& BuiltInEntriesByModule() {
    static const EntriesByModule by_module = [] {
        EntriesByModule m;
        for (const LangEntry& e : BuiltInEntries()) m[e.module].push_back(&e);
        return m;
    }();
    return by_module;
}

}  // namespace

void LoadBuiltIn(LangTable& table) {
    auto entries = BuiltInEntriesByModule().find(table.Module());
    if (entries != BuiltInEntriesByModule().end())
        for (const LangEntry* e : entries->second) table.Set(e->section, e->key, e->value);
    if (LangDispatcher* d = table.Dispatcher()) d->ApplyOverrides(table);
}

}  // namespace wiz::shell
