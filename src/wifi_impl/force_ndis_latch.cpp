#include "wifi_impl/force_ndis_latch.h"

#include "shell/session.h"

namespace wiz::wifi {

namespace {
// The session keeps the latch: a new run starts with it unset.
struct Latch {
    bool set = false;
};
bool& Set() { return shell::CurrentSession().Part<Latch>().set; }
}  // namespace

bool ForceNDISLatch() { return Set(); }
void SetForceNDISLatch() { Set() = true; }

}  // namespace wiz::wifi
