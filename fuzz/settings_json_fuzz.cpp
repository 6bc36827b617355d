// A settings document (JSON), here the asset-delivery settings.
#include "assets/addressable_settings.h"
#include "engine/core/json_fields.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(settings_json) {
  OSTREL::Addressable::AddressableSettings settings;
  (void)engine::OverwriteFromJsonText(input, settings, "Fuzz");
}
