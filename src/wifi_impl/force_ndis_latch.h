#pragma once
// The forced direct-driver latch: set by the first Start_WiFiAPI that sees
// the forced NDIS switch and kept for the rest of the run (the session),
// across managers.
namespace wiz::wifi {

bool ForceNDISLatch();
void SetForceNDISLatch();

}  // namespace wiz::wifi
