#pragma once
// GoogleTest's Notification for the win32-thread MinGW, whose standard library
// has no std::mutex or std::condition_variable (GoogleTest's own Windows
// mutex and threads are used otherwise). Force-included before GoogleTest's
// headers, with GTEST_HAS_NOTIFICATION_=1. Only GoogleTest's thread helpers
// use it, so a plain spin is enough.
#include <atomic>

namespace testing::internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true); }
    void WaitForNotification() {
        while (!notified_.load()) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
