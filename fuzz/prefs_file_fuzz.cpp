// The key and value preference file, as read from the device at start-up.
#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/core/prefs.h"
#include "engine/testing/test_host.h"
#include "fuzz/fuzz_target.h"

MOSSFOLD_FUZZ_TARGET(prefs_file) {
  static const std::filesystem::path folder = engine::testing::FreshTempFolder("prefs_fuzz");
  const std::filesystem::path file = folder / "prefs.json";
  (void)engine::WriteFileAtomic(file, input);
  engine::Prefs::Open(file);
  (void)engine::Prefs::GetInt("SunAndMoon_IsNight");
  (void)engine::Prefs::GetFloat("volume");
  (void)engine::Prefs::GetString("version");
  (void)engine::Prefs::HasKey("");
  engine::Prefs::SetString("fuzz", "value");
  (void)engine::Prefs::Save();
  engine::Prefs::Open(file);  // what Save wrote reads back
  engine::Prefs::DeleteAll();
}
