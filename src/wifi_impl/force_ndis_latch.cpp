#include "wifi_impl/force_ndis_latch.h"

namespace wiz::wifi {

namespace {
bool g_latch = false;
}

bool ForceNDISLatch() { return g_latch; }
void SetForceNDISLatch() { g_latch = true; }
void ResetForceNDISLatch() { g_latch = false; }

}  // namespace wiz::wifi
