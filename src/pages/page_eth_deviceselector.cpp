#include "pages/page_eth_deviceselector.h"

namespace wiz::pages {

TFm_Eth_DeviceSelector::TFm_Eth_DeviceSelector() : wizard::TFm_Page("Fm_Eth_DeviceSelector", "Eth_DeviceSelector", "Frame_Eth_DeviceSelector", "TFm_Eth_DeviceSelector") {}

}  // namespace wiz::pages
