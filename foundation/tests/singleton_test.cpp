/*
 * Checks that a singleton is created on first use, initialised once per instance and dropped by
 * Release without a call to Dispose.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

namespace {

struct Store : Singleton<Store> {
  // Static, because the counts must outlive the instances they describe; the tests reset them
  // after releasing any leftover instance.
  static inline int inits = 0;
  static inline int disposes = 0;
  int value = 0;
  void Init() override {
    ++inits;
    value = 7;
  }
  void Dispose() override { ++disposes; }
};

TEST(Singleton, CreatesOnFirstUseAndRunsInitOnce) {
  Store::Release();
  Store::inits = 0;
  Store* first = Store::Instance();
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(Store::Instance(), first);
  EXPECT_EQ(Store::inits, 1);
}

TEST(Singleton, ReleaseMakesANewInstanceWithoutDispose) {
  Store::Release();
  Store::inits = 0;
  Store::disposes = 0;
  Store::Instance()->value = 99;
  Store::Release();
  EXPECT_EQ(Store::Instance()->value, 7);
  EXPECT_EQ(Store::inits, 2);
  EXPECT_EQ(Store::disposes, 0);
}

}  // namespace
