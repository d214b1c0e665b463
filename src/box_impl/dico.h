#pragma once
// The keyword dictionary: keywords and their values in two parallel lists,
// keywords looked up without regard to case. Operations answer with small
// result codes.
#include <string>
#include <vector>

#include "base/trace.h"

namespace wiz::box {

// Result codes of the dictionary's operations.
inline constexpr int kDicoCopied = 0;         // CopytoDico: every pair copied
inline constexpr int kDicoInserted = 3;       // InsertOrModif: appended at the end
inline constexpr int kDicoModified = 4;       // InsertOrModif: existing value replaced
inline constexpr int kDicoFound = 5;          // ReadDico2
inline constexpr int kDicoNotFound = 6;       // ReadDico2: value empty
inline constexpr int kDicoInvalidTarget = 7;  // CopytoDico: no target

class TDico {
public:
    // Traces on `channel` when given (CodeSiteObject), else on its own ("Dico").
    explicit TDico(TraceChannel* channel = nullptr) : CodeSiteObject(channel) {}
    TDico(const TDico&) = delete;
    TDico& operator=(const TDico&) = delete;

    static const char* Version() { return "TDico - release 1.02"; }
    TraceChannel* CodeSiteObject;

    int InsertOrModif(const std::string& keyword, const std::string& value);
    void DeleteAll();
    int ReadDico2(const std::string& keyword, std::string& value);
    void ReadDico3(const std::string& keyword, std::string& value);
    // Copies every pair into `target` (emptied first when `clear` is 1).
    int CopytoDico(TDico* target, int clear);

    const std::vector<std::string>& Keywords() const { return keywords_; }
    const std::vector<std::string>& Values() const { return values_; }

private:
    TraceChannel& Trace() { return CodeSiteObject ? *CodeSiteObject : own_trace_; }
    // Position of the keyword, or npos.
    std::size_t Find(const std::string& keyword) const;

    std::vector<std::string> keywords_;
    std::vector<std::string> values_;
    TraceChannel own_trace_{"Dico"};
};

}  // namespace wiz::box
