#pragma once
// Module string tables and their dispatcher. Every module (window, page,
// data module) has a table of sections ("stCaptions", "stStrings", ...)
// mapping keys to values; code reads "stStrings" by key at the moment of use.
// Keys compare without regard to case; a missing key reads as empty. The
// dispatcher loads an override file into every linked table, those linked
// after the file was loaded included.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace wiz::shell {

inline constexpr const char* kStrings = "stStrings";
inline constexpr const char* kCaptions = "stCaptions";

// A line break inside a value, as values hold it.
inline constexpr const char* kLineBreak = "\r\n";

class LangTable {
public:
    explicit LangTable(std::string module);
    ~LangTable();
    LangTable(const LangTable&) = delete;
    LangTable& operator=(const LangTable&) = delete;

    const std::string& Module() const { return module_; }
    // Value of a key in a section; empty when missing.
    std::string Get(const std::string& section, const std::string& key) const;
    bool Has(const std::string& section, const std::string& key) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    // The named string of the module ("stStrings").
    std::string GetConfigString(const std::string& key) const { return Get(kStrings, key); }
    // Entries of a section in stored order.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

    // The dispatcher the table is linked to; null when none.
    class LangDispatcher* Dispatcher() const {
        return dispatcher_;
    }

    // Called for every "stCaptions" entry an override brings (control, caption).
    std::function<void(const std::string& control, const std::string& caption)> OnCaption;

private:
    friend class LangDispatcher;
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::vector<Entry> entries;                                               // in stored order
        std::unordered_map<std::string, std::size_t, TextHash, TextEqual> index;  // entries by key, case ignored
    };
    // The entry of the key in the section, or null.
    const Entry* Find(const std::string& section, const std::string& key) const;
    std::string module_;
    std::unordered_map<std::string, Section, TextHash, TextEqual> sections_;  // by name, case ignored
    class LangDispatcher* dispatcher_ = nullptr;                              // the dispatcher it is linked to, if any
};

// An entry of an override file or of the built-in tables.
struct LangEntry {
    std::string module;
    std::string section;
    std::string key;
    std::string value;
};

// Text form (".sil" and the built-in tables): UTF-8; "[Module]" and "{Section}"
// lines; "Key=Value" with ^n (line break), ^s (space), ^^ (caret). A UTF-16
// text with its byte-order mark reads as the same text; a text that is not
// UTF-8 reads as code page 1252; a NUL byte refuses the whole file.
bool ParseSil(const std::string& text, std::vector<LangEntry>* entries, std::string* error);
// Stored form (".sib"): code page 1252; "[Module]" and "{Section}" lines;
// entries "Key" 0x01 "Value" 0x01 CR LF; a line break inside a value is 0x19 0x1A.
// A UTF-16 byte-order mark or a NUL byte refuses the whole file.
bool ParseSib(const std::string& bytes, std::vector<LangEntry>* entries, std::string* error);
std::string WriteSib(const std::vector<LangEntry>& entries);
std::string WriteSil(const std::vector<LangEntry>& entries);

// Links module tables and loads the override file into them. The entries of
// the last override are remembered: a table linked later (a window or a
// module created after start-up) receives them when it is linked. The
// dispatcher and its tables may end in either order: a table that ends
// unlinks itself, and a dispatcher that ends unlinks every table.
class LangDispatcher {
public:
    LangDispatcher() = default;
    ~LangDispatcher();
    LangDispatcher(const LangDispatcher&) = delete;
    LangDispatcher& operator=(const LangDispatcher&) = delete;

    // Links a table (moving it from another dispatcher) and applies the
    // remembered override entries of its module to it.
    void Link(LangTable* table);
    void Unlink(LangTable* table);
    int ActiveLanguage() const { return language_; }
    void SetActiveLanguage(int language) { language_ = language; }
    const std::string& FileName() const { return file_name_; }

    // Applies the entries to every linked table of their module, remembers
    // them for tables linked later, and remembers the file's path.
    void Apply(const std::vector<LangEntry>& entries, const std::string& path);
    const std::vector<LangTable*>& Tables() const { return tables_; }
    const std::vector<LangEntry>& Overrides() const { return overrides_; }
    // Applies the remembered override entries of the table's module again.
    void ApplyOverrides(LangTable& table) const { ApplyTo(table, overrides_); }

private:
    static void ApplyTo(LangTable& table, const std::vector<LangEntry>& entries);
    std::vector<LangTable*> tables_;
    std::vector<LangEntry> overrides_;
    int language_ = 1;
    std::string file_name_;
};

// The built-in tables compiled into the program.
const std::vector<LangEntry>& BuiltInEntries();
// Fills a table with the built-in values of its module; a linked table keeps
// the override entries of its dispatcher in force.
void LoadBuiltIn(LangTable& table);

}  // namespace wiz::shell
