/*
 * Drives a SceneModel from a started game root through page changes, readiness flags and enter
 * counts, and checks the state, events and stored preferences that follow. The tests share one
 * fixture, which starts the roots in SetUp and borrows the model from them, so the first
 * expectations in a test describe the model's starting state.
 */
#include "state/scene_model.h"

#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "state/tests/game_root_fixture.h"

namespace {

class SceneModelTest : public GameRootTest {
 protected:
  void SetUp() override {
    GameRootTest::SetUp();
    model = StartRoots()->GetModel<SceneModel>();
  }
  SceneModel* model = nullptr;
};

}  // namespace

TEST_F(SceneModelTest, FollowsThePagesEntered) {
  EXPECT_EQ(model->currentScene(), PageNumber::None);
  EXPECT_EQ(model->lastScene(), PageNumber::None);
  std::vector<std::string> seen;
  model->onWillGotoScene.Add([&](PageNumber p) { seen.push_back("will " + PageNumberName(p)); });
  model->onEnterScene.Add([&](PageNumber p) {
    // Built inside the handler, so the text freezes the state at the moment of the event: last and
    // current page have already shifted, and the announced page is already back to None.
    seen.push_back("enter " + PageNumberName(p) + " from " + PageNumberName(model->lastScene()) + " now " +
                   PageNumberName(model->currentScene()) + " going " +
                   PageNumberName(model->willGotoScene()));
  });
  model->EnterScene(PageNumber::P100);
  model->WillGotoScene(PageNumber::P101);
  EXPECT_EQ(model->willGotoScene(), PageNumber::P101);
  model->EnterScene(PageNumber::P101);
  EXPECT_EQ(model->lastScene(), PageNumber::P100);
  EXPECT_EQ(model->currentScene(), PageNumber::P101);
  EXPECT_EQ(seen, (std::vector<std::string>{"enter P100 from None now P100 going None", "will P101",
                                            "enter P101 from P100 now P101 going None"}));
}

TEST_F(SceneModelTest, ReadinessDefaultsToReadyAndDrivesTheProgress) {
  std::vector<float> told;
  model->progress.Register([&](const float& v) { told.push_back(v); });
  EXPECT_EQ(model->progress.Value(), 1.0f);
  EXPECT_TRUE(model->GetSceneReady(PageNumber::P104));
  model->SetSceneReady(PageNumber::P104, false);
  EXPECT_FALSE(model->GetSceneReady(PageNumber::P104));
  EXPECT_TRUE(model->GetSceneReady(PageNumber::P105));
  EXPECT_EQ(model->progress.Value(), 0.0f);
  model->SetSceneReady(PageNumber::P104, true);
  EXPECT_TRUE(model->GetSceneReady(PageNumber::P104));
  // Registering does not deliver the current value: told holds the 0 and the 1 of the two changes,
  // not the 1 present at the start.
  EXPECT_EQ(told, (std::vector<float>{0.0f, 1.0f}));
}

TEST_F(SceneModelTest, EnterCountsLiveInThePreferences) {
  EXPECT_EQ(model->GetEnterSceneCount(PageNumber::P102), 0);
  model->EnterScene(PageNumber::P102);
  EXPECT_EQ(model->GetEnterSceneCount(PageNumber::P102), 1);
  // The key is a fixed prefix plus the page's name, so changing either loses counts already
  // stored.
  EXPECT_EQ(engine::Prefs::GetInt("DataPage_EnterPageCount_P102"), 1);
  model->EnterScene(PageNumber::P100);
  model->EnterScene(PageNumber::P102);
  EXPECT_EQ(model->GetEnterSceneCount(PageNumber::P102), 2);
  EXPECT_EQ(model->GetEnterSceneCount(PageNumber::P100), 1);
  // One entry so far plus 5 gives 6, and the new total is returned.
  EXPECT_EQ(model->IncrementEnterSceneCount(PageNumber::P100, 5), 6);
  model->SetEnterSceneCount(PageNumber::Pet, 9);
  EXPECT_EQ(engine::Prefs::GetInt("DataPage_EnterPageCount_Pet"), 9);
}
