#include "platform/registry.h"

namespace wiz::platform {

const char* HiveName(Hive hive) {
    switch (hive) {
        case Hive::ClassesRoot: return "HKEY_CLASSES_ROOT";
        case Hive::CurrentUser: return "HKEY_CURRENT_USER";
        case Hive::LocalMachine: return "HKEY_LOCAL_MACHINE";
        case Hive::Users: return "HKEY_USERS";
        case Hive::CurrentConfig: return "HKEY_CURRENT_CONFIG";
        case Hive::PerformanceData: return "HKEY_PERFORMANCE_DATA";
        case Hive::DynData: return "HKEY_DYN_DATA";
    }
    return "?";
}

const char* ViewName(RegView view) {
    switch (view) {
        case RegView::Native: return "native";
        case RegView::Bits32: return "32-bit";
        case RegView::Bits64: return "64-bit";
    }
    return "?";
}

}  // namespace wiz::platform
