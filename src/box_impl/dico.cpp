#include "box_impl/dico.h"

#include "base/text.h"

namespace wiz::box {

std::size_t TDico::Find(const std::string& keyword) const {
    for (std::size_t i = 0; i < keywords_.size(); ++i)
        if (SameText(keywords_[i], keyword)) return i;
    return std::string::npos;
}

int TDico::InsertOrModif(const std::string& keyword, const std::string& value) {
    std::size_t at = Find(keyword);
    if (at == std::string::npos) {
        keywords_.push_back(keyword);
        values_.push_back(value);
        Trace().Send("Value have been inserted at the end of list");
        return kDicoInserted;
    }
    // The values may be a script's credentials: the trace names the keyword only.
    Trace().Send("Modifie value : " + keyword);
    values_[at] = value;
    return kDicoModified;
}

void TDico::DeleteAll() {
    keywords_.clear();
    values_.clear();
}

int TDico::ReadDico2(const std::string& keyword, std::string& value) {
    std::size_t at = Find(keyword);
    if (at == std::string::npos) {
        value.clear();
        Trace().Send("Key Word Not Found => value =\"\"");
        return kDicoNotFound;
    }
    value = values_[at];
    return kDicoFound;
}

void TDico::ReadDico3(const std::string& keyword, std::string& value) { ReadDico2(keyword, value); }

int TDico::CopytoDico(TDico* target, int clear) {
    if (!target) {
        Trace().Send(") - CopytoDico : inavlid dico Param");
        return kDicoInvalidTarget;
    }
    // A dictionary copied into itself already holds every pair; emptying it
    // first would lose them all.
    if (target == this) return kDicoCopied;
    if (clear == 1) target->DeleteAll();
    for (std::size_t i = 0; i < keywords_.size(); ++i) target->InsertOrModif(keywords_[i], values_[i]);
    return kDicoCopied;
}

}  // namespace wiz::box
