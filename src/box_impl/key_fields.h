#pragma once
// The box's key fields on its status page: the Wi-Fi keys and any other key
// or password value. They never reach an output.
#include <string>

#include "box_impl/named_value_store.h"

namespace wiz::box {

// Whether a value of that name is a key field: the four Wi-Fi keys, and any
// name holding "key", "pass", "pwd" or "psk" (case ignored).
bool IsKeyField(const std::string& name);
// Registers the key field values of the section as secrets: every non-empty
// Wi-Fi key, and the other key fields of three characters or more.
void RegisterKeyFields(const TNamedValueStore& store, const std::string& section);

}  // namespace wiz::box
