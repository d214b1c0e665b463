#pragma once
// A scoped registration: a slot connected to a Signal, a handle the loop
// watches. It ends when the Connection is destroyed or disconnected; what it
// was connected to may go first, and the Connection is then harmless.
// Loop thread only.
#include <memory>
#include <utility>

namespace wiz {

// What a Connection ends (kept alive by whoever calls it, seen weakly by the Connection).
class Link {
public:
    virtual ~Link() = default;
    // After this the link is never called again.
    virtual void Unlink() = 0;
    virtual bool Linked() const = 0;
};

class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}
    ~Connection() { Disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : link_(std::move(other.link_)) { other.link_.reset(); }
    // Ends the registration held before.
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            link_ = std::move(other.link_);
            other.link_.reset();
        }
        return *this;
    }

    void Disconnect() {
        if (std::shared_ptr<Link> l = link_.lock()) l->Unlink();
        link_.reset();
    }
    bool Connected() const {
        std::shared_ptr<Link> l = link_.lock();
        return l && l->Linked();
    }

private:
    std::weak_ptr<Link> link_;
};

}  // namespace wiz
