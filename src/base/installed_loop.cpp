/*
 * Keeps one process-wide loop pointer, not owned here, null until set.
 */
#include "base/installed_loop.h"

namespace wiz {

namespace {
EventLoop* g_loop = nullptr;
}

EventLoop* InstalledLoop() { return g_loop; }
void SetInstalledLoop(EventLoop* loop) { g_loop = loop; }

}  // namespace wiz
