#pragma once
// The stand-in server's COM objects (jumpstart_abi.h) over the platform
// objects of a WPS stack (the simulated one): each call converts and forwards.
#include "win32/platform/jumpstart_abi.h"

#include "platform/wps_com.h"

namespace wiz::jumpstart_standin {

// A new API object or profile store of `stack`, asked for by `iid`.
HRESULT NewApiObject(platform::WpsCom& stack, REFIID iid, void** out);
HRESULT NewProfileStoreObject(platform::WpsCom& stack, REFIID iid, void** out);

}  // namespace wiz::jumpstart_standin
