#pragma once
// A fresh engine run and a fresh shared container per test; the archive root lies in the test
// host's persistent data folder.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/testing/test_host.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/game_data_host.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"

class GameRootTest : public ::testing::Test {
 protected:
  GameRootTest() { Reset(); }
  ~GameRootTest() override { Reset(); }

 public:
  // Also for fixtures that cannot derive from this one.
  static void Reset() {
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    Mossfold::SetAddressableSystemRegistration(nullptr);
    MossfoldDHE::isDHEReady = false;
    MossfoldDHE::timer = nullptr;
    GameDataHost::SetReachabilityProvider(nullptr);
  }

 protected:
  // Both roots in the start-up order: the launcher's first, then the game root.
  static engine::arch::IArchitecture* StartRoots() {
    Mossfold::Interface();
    return MossfoldDHE::Interface();
  }

  std::filesystem::path DataFolder() const { return host.Paths().persistentDataPath; }

  engine::testing::TestHost host;
};
