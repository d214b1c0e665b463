#pragma once
// What the check page needs from the box status reader: fetch the box's
// status page, then read the line state and the web flag from it. The reader
// lives for the whole run; the slot points at it (it does not own it).
namespace wiz::pages {

class BoxReaderView {
public:
    virtual ~BoxReaderView() = default;
    // Fetches the box's status page; true when the box answered.
    virtual bool Process_QS_HTTP() = 0;
    // The box's cable line is up.
    virtual bool CheckADSL() = 0;
    // The web is reachable through the box.
    virtual bool CheckWeb() = 0;
};

// The box status reader while it exists, else null.
inline BoxReaderView*& BoxReaderSlot() {
    static BoxReaderView* slot = nullptr;
    return slot;
}

}  // namespace wiz::pages
