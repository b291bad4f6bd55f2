#pragma once

#include "platform/packages/server_client/binary_form.h"

namespace Sample {

/// What the sample's screens ask for: "profile", "mail" or "bag"; any other command is a failure. The server stores
/// nothing, so every player has the same.
Ref<Wire::WireObject> GameData(std::string_view command);

}  // namespace Sample
