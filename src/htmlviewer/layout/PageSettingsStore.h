#pragma once
// The viewer's page defaults kept in the per-user settings store, one value each under a key.
#include <string_view>

#include "common/RegistryStore.h"
#include "htmlviewer/layout/Page.h"

namespace htmlviewer {

// Reads the settings kept under key; values that are missing or not numbers keep the defaults
// given, and the result is clamped as THtmlPage::Apply does. A stored font name that is exactly
// the viewer's own default was never chosen by the user (it is what a first run offered for
// editing), so it follows the defaults given as well.
TPageSettings ReadPageSettings(const common::TRegistryStore& store, std::string_view key,
                               const TPageSettings& defaults = {});
// Writes every setting under key (the store still needs a Flush).
void WritePageSettings(common::TRegistryStore& store, std::string_view key, const TPageSettings& settings);
// True when the store holds no settings under key yet.
bool NoPageSettings(const common::TRegistryStore& store, std::string_view key);

}  // namespace htmlviewer
