#pragma once
// A fresh shared container per test, with its archive root and key and value preferences in the
// test's own folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/prefs.h"
#include "state/app_environment.h"
#include "state/archive_data_setting.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/tests/test_folder.h"

class GameRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    AppEnvironment::SetPersistentDataPath(folder.string());
    engine::Prefs::Open(folder / "prefs.json");
  }
  void TearDown() override { Reset(); }

  static void Reset() {
    GameArchitecture::ResetForTests();
    ArchiveDataSetting::SetSource(nullptr);
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    MossfoldDHE::isDHEReady = false;
  }

  std::filesystem::path folder = FreshTestFolder();
};
