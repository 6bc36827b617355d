#pragma once
// A fresh engine run and a fresh shared container per test; the archive root lies in the test
// host's persistent data folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/test_host.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

class GameRootTest : public ::testing::Test {
 protected:
  GameRootTest() { Reset(); }
  ~GameRootTest() override { Reset(); }

  static void Reset() {
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    MossfoldDHE::isDHEReady = false;
  }

  std::filesystem::path DataFolder() const { return host.Paths().persistentDataPath; }

  engine::testing::TestHost host;
};
