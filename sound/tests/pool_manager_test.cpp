/*
 * Checks how PoolManager moves audio objects between its active and inactive lists. Spawn takes
 * the object released last, or makes a new scene object under the given root if none is usable,
 * and UnSpawn accepts only what is active. A reused object comes back with its local position at
 * zero.
 */
#include "sound/pool_manager.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "sound/audio_object.h"
#include "sound_test_support.h"

using namespace QVLibraryUnitySound;

class PoolManagerTest : public sound_test::SoundTest {
 protected:
  // Must stay above pool, whose initializer reads this object's transform.
  engine::GameObject* host = engine::GameObject::Create("QV_Audio_2D");
  PoolManager pool{host->transform()};
};

TEST_F(PoolManagerTest, TheObjectReleasedLastIsReusedFirst) {
  std::shared_ptr<AudioObject> a = pool.Spawn();
  std::shared_ptr<AudioObject> b = pool.Spawn();
  std::shared_ptr<AudioObject> c = pool.Spawn();
  EXPECT_EQ(host->transform()->ChildCount(), 3);
  for (const auto& object : {a, b, c}) pool.UnSpawn(object);
  // Moved while it lies in the pool, so that the reuse has a position to reset.
  c->Owner()->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(pool.Spawn(), c);
  EXPECT_EQ(c->Owner()->transform()->LocalPosition(), engine::Vector3::Zero());
  EXPECT_EQ(pool.Spawn(), b);
  EXPECT_EQ(host->transform()->ChildCount(), 3);  // no scene object made for a reuse
}

TEST_F(PoolManagerTest, DestroyedObjectsAreDroppedWhenTheyComeUpForReuse) {
  std::shared_ptr<AudioObject> a = pool.Spawn();
  std::shared_ptr<AudioObject> b = pool.Spawn();
  pool.UnSpawn(a);
  pool.UnSpawn(b);
  engine::Object::DestroyImmediate(a->Owner());
  engine::Object::DestroyImmediate(b->Owner());
  // One Spawn drops both dead entries, not just the first. The test still holds a and b, so the
  // new object cannot share their address.
  std::shared_ptr<AudioObject> fresh = pool.Spawn();
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_TRUE(fresh->MakeSureObject());
  EXPECT_TRUE(pool.InactiveList().empty());
  EXPECT_EQ(pool.ActiveList(), std::vector<std::shared_ptr<AudioObject>>{fresh});
}

TEST_F(PoolManagerTest, OnlyAnObjectInUseGoesBack) {
  std::shared_ptr<AudioObject> a = pool.Spawn();
  pool.UnSpawn(a);
  // A second entry for the same object would let two later spawns hand it out twice.
  pool.UnSpawn(a);
  EXPECT_EQ(pool.InactiveList().size(), 1u);
  // Same root and same pool, but never spawned by it, so it is not in the active list.
  auto stranger = std::make_shared<AudioObject>(host->transform(), &pool);
  pool.UnSpawn(stranger);
  EXPECT_EQ(pool.InactiveList().size(), 1u);
  EXPECT_TRUE(pool.ActiveList().empty());
}

TEST_F(PoolManagerTest, ANewObjectPlaysNothingAndItsFiltersAndWatcherAreOff) {
  std::shared_ptr<AudioObject> object = pool.Spawn();
  EXPECT_EQ(object->Owner()->transform()->Parent(), host->transform());
  EXPECT_EQ(object->Owner()->Name(), AudioObject::kIdleName);
  EXPECT_FALSE(object->GetAudioSource()->isPlaying());
  EXPECT_FALSE(object->GetAudioSource()->playOnAwake());
  // The filters and the trigger exist from the start and are merely disabled.
  EXPECT_FALSE(object->LowPassFilter()->Enabled());
  EXPECT_FALSE(object->HighPassFilter()->Enabled());
  EXPECT_FALSE(object->Owner()->GetComponent<OnDestroyTrigger>()->Enabled());
}
