/*
 * Drives the loading curtain through its real view hooks and checks what the scene model's
 * progress does to it. SetUp puts a single welcome row into an in-memory table and fetches the
 * audio system and scene model the curtain works with. Show builds the object tree by hand, hands
 * it over in a reference loader and steps frames until the curtain is loaded. After that a test
 * only sets the progress and reads the text, the icons and the sound gate, with no frame needed in
 * between.
 */
#include "flow/pages/loading_curtain.h"

#include <gtest/gtest.h>

#include "config/loading_template.h"
#include "config/memory_table_byte_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/reference_loader.h"
#include "state/audio_system.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace flow_test {
namespace {

// A curtain object with the named children of the template and `slots` icon slots, shown through
// a reference loader so the view framework runs its real hooks.
class LoadingCurtainTest : public GameRootTest {
 protected:
  void SetUp() override {
    ITableByteSource::Install(&tables);
    LoadingTemplate welcome;
    // The only row in the table, so a page such as P102 has none of its own and has to fall back
    // to this one.
    welcome.key = "P100_001";
    // Red, green and blue from 0 to 255: 51 / 255 gives the 0.2 blue that the tint test expects,
    // with alpha 1.
    welcome.BgMaterais = "255|0|51";
    welcome.LoadingIcon = "Handle";
    welcome.Default = "Ghost";
    // Four elements, one for each slot in Show(4) and one too many for Show(3).
    welcome.ElementIcon = "A|B|C|D";
    tables.SetPackaged(LoadingTemplateByte::PackagedPath(), LoadingTemplateByte::ToBytes(std::vector<LoadingTemplate>{welcome}));
    LoadingTemplateByte::ResetForTesting();
    arch = StartRoots();
    audio = arch->GetSystem<AudioSystem>();
    scenes = arch->GetModel<SceneModel>();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(scenes, nullptr);
  }
  void TearDown() override {
    // The curtain is still null if the test stopped before Show created it.
    if (curtain) curtain->AbnormalDismiss();
    LoadingTemplateByte::ResetForTesting();
    ITableByteSource::Install(nullptr);
  }

  engine::GameObject* Add(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>();
    return go;
  }

  void Show(int slots) {
    engine::GameObject* root = engine::GameObject::Create("LoadingCurtain");
    engine::GameObject* bar = Add("ProgressBar", root->transform());
    bar->AddComponent<engine::Image>();
    bar->GetComponent<engine::RectTransform>()->SetSizeDelta({400, 20});
    Add("Handle", bar->transform())->AddComponent<engine::Image>();
    text = Add("ProgressValue", bar->transform())->AddComponent<engine::Text>();
    engine::GameObject* panel = Add("IconPanel", root->transform());
    for (int i = 0; i < slots; ++i) {
      engine::GameObject* slot = Add("Slot", panel->transform());
      slot->SetActive(false);
      // The order matters: the tests read the placeholder as child 0 and the element as child 1 of
      // an icon.
      Add("Placeholder", slot->transform())->AddComponent<engine::Image>();
      Add("Element", slot->transform())->AddComponent<engine::Image>();
    }
    bg = Add("BG", root->transform())->AddComponent<engine::Image>();
    curtain = LoadingCurtain::Create();
    curtain->loader(std::make_shared<Framework::ReferenceLoader>(root));
    curtain->Present();
    // Loading may take several frames. The limit of ten makes a curtain that does not load fail
    // the test instead of looping on.
    for (int i = 0; i < 10 && !curtain->isLoaded(); ++i) host.Step();
    ASSERT_TRUE(curtain->isLoaded());
  }

  MemoryTableByteSource tables;
  engine::arch::IArchitecture* arch = nullptr;
  AudioSystem* audio = nullptr;
  SceneModel* scenes = nullptr;
  std::shared_ptr<LoadingCurtain> curtain;
  engine::Text* text = nullptr;
  engine::Image* bg = nullptr;
};

TEST_F(LoadingCurtainTest, ShowsTheWholePerCentBelowTheProgressAndOpensTheGateOnceAtOne) {
  scenes->progress.SetValue(0.0f);
  Show(4);
  EXPECT_FALSE(audio->SceneLoadedCanPlaySound) << "the curtain closes the gate";
  EXPECT_EQ(text->text, "0%");

  scenes->progress.SetValue(0.999f);
  // The per cent is cut off, not rounded: 99.9 shows as 99%, so 100% appears only once the
  // progress is 1.
  EXPECT_EQ(text->text, "99%");
  EXPECT_FALSE(audio->SceneLoadedCanPlaySound);

  scenes->progress.SetValue(1.0f);
  EXPECT_EQ(text->text, "100%");
  EXPECT_TRUE(curtain->hadshowall);
  EXPECT_TRUE(audio->SceneLoadedCanPlaySound);
  for (const auto& icon : curtain->icons()) {
    EXPECT_FALSE(icon->GetChild(0)->gameObject()->ActiveSelf());
    EXPECT_TRUE(icon->GetChild(1)->gameObject()->ActiveSelf());
  }

  // Reported again after the gate was closed by someone else: the curtain does not reopen it.
  audio->SceneLoadedCanPlaySound = false;
  // Going down and back up makes it a real change to 1 again, yet the gate opens only the first
  // time.
  scenes->progress.SetValue(0.5f);
  scenes->progress.SetValue(1.0f);
  EXPECT_FALSE(audio->SceneLoadedCanPlaySound);
}

TEST_F(LoadingCurtainTest, UsesTheWelcomeRowForEveryPageWithoutOneAndTintsTheBackground) {
  // Chosen before the curtain is shown, so the row is looked up for a page the table does not
  // have.
  scenes->WillGotoScene(PageNumber::P102);
  Show(4);
  EXPECT_EQ(curtain->icons().size(), 4u);
  EXPECT_FLOAT_EQ(bg->color.r, 1.0f);
  EXPECT_FLOAT_EQ(bg->color.g, 0.0f);
  EXPECT_FLOAT_EQ(bg->color.b, 0.2f);
  EXPECT_FLOAT_EQ(bg->color.a, 1.0f);
}

TEST_F(LoadingCurtainTest, MoreElementIconsThanSlotsFillTheSlotsAndAreLogged) {
  scenes->progress.SetValue(0.0f);
  // Capturing starts right before Show, so the single error counted comes from showing the curtain
  // and not from the setup.
  engine::LogCapture log;
  Show(3);
  EXPECT_EQ(curtain->icons().size(), 3u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  // The element without a slot must not keep the curtain from finishing: full progress still opens
  // the gate.
  scenes->progress.SetValue(1.0f);
  EXPECT_TRUE(audio->SceneLoadedCanPlaySound);
}

}  // namespace
}  // namespace flow_test
