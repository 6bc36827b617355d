/*
 * Presents popups in a stepped host, clicks their buttons by name and checks what follows. The
 * usual path is to serve a small view tree, present the popup, step until it is shown and the
 * control lock is free, click, then step until it has gone. Waiting for the lock matters because a
 * popup is locked while it comes in and again while it goes out. The fixtures for the broken-file,
 * magazine and photo popups add their own content on top of PopupTest. Answers and page changes
 * are checked one frame after the click, when they must be absent, and again once the popup has
 * left.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "config/common_template.h"
#include "config/memory_table_byte_source.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/pages/tests/popup_fixture.h"
#include "flow/pages/ui_downloading.h"
#include "flow/pages/ui_popup_file_broken.h"
#include "flow/pages/ui_popup_low_memory.h"
#include "flow/pages/ui_popup_magazine_pop.h"
#include "flow/pages/ui_popup_need_download.h"
#include "flow/pages/ui_popup_net_error.h"
#include "flow/pages/ui_popup_photo.h"
#include "flow/transtion.h"

namespace flow_test {
namespace {

using Framework::ControlManager;
using Framework::Transtion;

// An empty behaviour that gives a test a component to start a coroutine on when no popup
// controller is involved.
class RoutineHost : public engine::Behaviour {};

TEST_F(PopupTest, LowMemoryOpensLockedUnderThePopupLayerAndConfirmClosesIt) {
  ServeContent(UIPopupLowMemory::kPrefabPath, Template("UIPopupLowMemory", {"Confirm"}));
  auto popup = UIPopupLowMemory::Create();
  popup->Present(Transtion::UIPopupScaleIn);
  host.Step();
  EXPECT_TRUE(ControlManager::isLocked()) << "touches wait while the popup loads and comes in";
  // The popup counts as ready only when the lock is released; a click before that would land while
  // it is still coming in.
  ASSERT_TRUE(StepUntil([&] { return !ControlManager::isLocked(); }));
  engine::GameObject* shown = Shown("UIPopupLowMemory");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->transform()->LocalPosition(), engine::Vector3(0, 0, 0)) << "back from its parking place";

  Click(shown, "Confirm");
  host.Step();
  EXPECT_TRUE(ControlManager::isLocked()) << "locked again while it goes out";
  // The popup's disappearance and the release of the lock are awaited separately, so the test does
  // not demand that both happen in the same frame.
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupLowMemory") == nullptr; }));
  ASSERT_TRUE(StepUntil([&] { return !ControlManager::isLocked(); }));
}

// Feeds the channel table from memory, so that each case can decide which channels have a store
// address.
class FileBrokenTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // Only the address of the member is handed over, so it has to be uninstalled before the
    // fixture is destroyed.
    ITableByteSource::Install(&tables);
    host.WriteResource("HotfixUI/UIPopupFileBroken.json",
                       R"({"name": "UIPopupFileBroken", "children": [{"name": "View", "children": [
                           {"name": "Download"}, {"name": "Cancel"}]}]})");
  }
  void TearDown() override {
    ITableByteSource::Install(nullptr);
    // The table is static state shared by tests; resetting it keeps this test's rows out of the
    // next one.
    CommonTemplateByte::ResetForTesting();
    PopupTest::TearDown();
  }
  // Replaces the whole table with one row per (channel, address) pair. The reset comes after the
  // bytes are stored, so the next lookup reads the new rows instead of those of an earlier case.
  void SetRows(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::vector<CommonTemplate> table;
    for (const auto& [channel, url] : rows) {
      CommonTemplate row;
      row.key = channel;
      row.THIS_APP_STORE_URL_LONG = url;
      table.push_back(row);
    }
    tables.SetPackaged(CommonTemplateByte::PackagedPath(), CommonTemplateByte::ToBytes(table));
    CommonTemplateByte::ResetForTesting();
  }
  // Returns null when the popup does not show in time, which callers must assert before clicking.
  // The controller is not kept here, yet the buttons of this popup still work.
  engine::GameObject* Open() {
    UIPopupFileBroken::Create()->Present(Transtion::UIPopupScaleIn);
    StepUntil([&] { return !ControlManager::isLocked() && Shown("UIPopupFileBroken"); });
    return Shown("UIPopupFileBroken");
  }

  MemoryTableByteSource tables;
};

TEST_F(FileBrokenTest, DownloadOpensTheChannelsStorePageAndStaysOpen) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string opened;
    bool missingRowLogged;
  };
  // The lookup goes from the channel's own row to the OPPO row to an empty address. The channel is
  // GOOGLE_PLAY in every case, so a table with only HUAWEI reaches the last step.
  const std::vector<Case> cases = {
      {"the channel's row", {{"GOOGLE_PLAY", "https://gp"}, {"OPPO", "https://oppo"}}, "https://gp", false},
      {"no row for the channel: the OPPO row", {{"OPPO", "https://oppo"}}, "https://oppo", true},
      {"neither: an empty address", {{"HUAWEI", "https://hw"}}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRows(c.rows);
    native.channel = "GOOGLE_PLAY";
    native.openedUrls.clear();
    log.Clear();
    engine::GameObject* shown = Open();
    ASSERT_NE(shown, nullptr);
    Click(shown, "Download");
    host.Step(30);
    // Exactly one address must be opened. In the last case that is a list holding one empty
    // string, not an empty list: the open call is still made.
    EXPECT_EQ(native.openedUrls, std::vector<std::string>{c.opened}) << "not inside the app";
    // The log line tells that the channel's row is missing, so it is expected even when the OPPO
    // row supplies the address.
    EXPECT_EQ(log.Contains("Null [GOOGLE_PLAY] channelInfo"), c.missingRowLogged);
    EXPECT_EQ(Shown("UIPopupFileBroken"), shown) << "the popup stays open";
    // Download leaves the popup open, so it is destroyed by hand; otherwise the next case could
    // find this one by name.
    engine::Object::DestroyImmediate(shown);
  }
}

TEST_F(FileBrokenTest, CancelQuitsTheApplication) {
  engine::GameObject* shown = Open();
  ASSERT_NE(shown, nullptr);
  // Checked before the click, so a request left over from elsewhere cannot make the test pass.
  EXPECT_FALSE(engine::Application::QuitRequested());
  Click(shown, "Cancel");
  EXPECT_TRUE(engine::Application::QuitRequested());
}

// The popups whose answer goes back to the presenter once they have gone.
TEST_F(PopupTest, AnswersReachThePresenterOnlyAfterThePopupHasGone) {
  host.WriteResource("HotfixUI/UIPopupNeedDownload.json",
                     R"({"name": "UIPopupNeedDownload", "children": [{"name": "View", "children": [
                         {"name": "CloseBtn"}, {"name": "Download"}]}]})");
  host.WriteResource("HotfixUI/UIPopupNetError.json",
                     R"({"name": "UIPopupNetError", "children": [{"name": "View", "children": [{"name": "Retry"}]}]})");
  struct Case {
    const char* popup;
    const char* button;
    const char* answer;  // empty: no callback set
  };
  const Case cases[] = {{"UIPopupNeedDownload", "Download", "confirm"}, {"UIPopupNeedDownload", "CloseBtn", "cancel"},
                        {"UIPopupNetError", "Retry", "retry"},          {"UIPopupNeedDownload", "Download", ""},
                        {"UIPopupNetError", "Retry", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.button);
    std::vector<std::string> answers;
    // Builds a callback that records one word. It holds answers by reference, so it may only run
    // within this loop pass, and the pass therefore waits for the popup to be gone before it ends.
    auto note = [&answers](const char* what) { return [&answers, what] { answers.push_back(what); }; };
    // The cases without a callback check that a button still closes the popup when nobody listens
    // for the answer.
    const bool set = *c.answer != '\0';
    if (std::string(c.popup) == "UIPopupNeedDownload") {
      auto popup = UIPopupNeedDownload::Create();
      // Both callbacks are set whichever button is pressed, so a click that reached the wrong one
      // would record the other word.
      if (set) popup->onConfirm = note("confirm"), popup->onCancel = note("cancel");
      popup->Present(Transtion::UIPopupScaleIn);
      ASSERT_TRUE(StepUntil([&] { return Shown(c.popup) && !ControlManager::isLocked(); }));
      Click(Shown(c.popup), c.button);
      host.Step();
      EXPECT_TRUE(answers.empty()) << "not before the popup has gone";
      ASSERT_TRUE(StepUntil([&] { return Shown(c.popup) == nullptr && !ControlManager::isLocked(); }));
      // Two further frames let an answer arrive after the popup's object has gone, and would also
      // reveal a second one.
      host.Step(2);
    } else {
      auto popup = UIPopupNetError::Create();
      if (set) popup->onRetryClick = note("retry");
      popup->Present(Transtion::UIPopupScaleIn);
      ASSERT_TRUE(StepUntil([&] { return Shown(c.popup) && !ControlManager::isLocked(); }));
      EXPECT_EQ(Shown(c.popup)->transform()->LocalPosition(), engine::Vector3(0, 0, 0));
      Click(Shown(c.popup), c.button);
      host.Step();
      EXPECT_TRUE(answers.empty());
      ASSERT_TRUE(StepUntil([&] { return Shown(c.popup) == nullptr && !ControlManager::isLocked(); }));
      host.Step(2);
    }
    // Comparing whole lists also rules out a repeated answer: pressing CloseBtn must give exactly
    // one "cancel".
    EXPECT_EQ(answers, set ? std::vector<std::string>{c.answer} : std::vector<std::string>{});
  }
}

// Serves the magazine popup and a page picture for P105 only, which makes any other target page a
// case without a picture.
class MagazineTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::GameObject* templ = Template("UIPopupMagazinePop", {"CloseBtn", "EnterButton", "Scene"});
    ServeContent(UIPopupMagazinePop::kPrefabPath, templ);
    ServeContent("Contents/Common/Prefabs/UI/MagazinePop/P105.prefab", engine::ObjectTemplate::Create("SnowPark"));
  }
  // The caller must keep the returned controller for as long as it wants the buttons to work; once
  // it is released, a click does nothing.
  std::shared_ptr<UIPopupMagazinePop> Open(PageNumber gotoPage) {
    auto popup = UIPopupMagazinePop::Create();
    popup->gotoPage = gotoPage;
    popup->Present();
    StepUntil([&] { return Shown("UIPopupMagazinePop") && !ControlManager::isLocked(); });
    return popup;
  }
  // The search result is used unchecked, so the popup must be showing and must contain a part of
  // that name.
  engine::GameObject* Part(const std::string& name) const {
    return TransformUtility::GetChildByNameRecursively(Shown("UIPopupMagazinePop")->transform(), name)->gameObject();
  }
};

TEST_F(MagazineTest, TheEnterButtonShowsOnlyOutsideThePageAndThePagePictureGoesUnderScene) {
  struct Case {
    PageNumber current;
    PageNumber gotoPage;
    bool enterShown;
    bool picture;
  };
  // In the second case the current page is already the target, so the button hides but the picture
  // stays. In the third, P103 has no picture served, so Scene stays empty while the button still
  // shows.
  const Case cases[] = {{PageNumber::P101, PageNumber::P105, true, true},
                        {PageNumber::P105, PageNumber::P105, false, true},
                        {PageNumber::P101, PageNumber::P103, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(PageNumberName(c.current) + " to " + PageNumberName(c.gotoPage));
    scenes->EnterScene(c.current);
    auto popup = Open(c.gotoPage);
    ASSERT_NE(Shown("UIPopupMagazinePop"), nullptr);
    EXPECT_EQ(Part("EnterButton")->ActiveSelf(), c.enterShown);
    engine::Transform* scene = Part("Scene")->transform();
    // A fatal check, since the lines below read child 0.
    ASSERT_EQ(scene->ChildCount(), c.picture ? 1 : 0);
    if (c.picture) {
      // The picture must sit exactly on Scene, with no offset or scale of its own.
      EXPECT_EQ(scene->GetChild(0)->LocalPosition(), engine::Vector3(0, 0, 0));
      EXPECT_EQ(scene->GetChild(0)->LocalScale(), engine::Vector3(1, 1, 1));
    }
    engine::Object::DestroyImmediate(Shown("UIPopupMagazinePop"));
  }
}

TEST_F(MagazineTest, EnterGoesToThePageAfterThePopupHasGone) {
  scenes->EnterScene(PageNumber::P101);
  auto popup = Open(PageNumber::P105);
  Click(Shown("UIPopupMagazinePop"), "EnterButton");
  host.Step();
  EXPECT_TRUE(pageChange->gotos.empty());
  // Stepping stops at the first frame with a recorded page change, so finding the popup gone on
  // the next line proves the order: first closed, then the change.
  ASSERT_TRUE(StepUntil([&] { return !pageChange->gotos.empty(); }));
  EXPECT_EQ(Shown("UIPopupMagazinePop"), nullptr);
  EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P105);
  EXPECT_EQ(pageChange->gotos[0].entryMode, 7);
  EXPECT_TRUE(pageChange->gotos[0].showLoadingCurtain);
}

TEST_F(MagazineTest, WithoutATargetPageEnterOnlyClosesAndCloseSoundsFirst) {
  auto popup = Open(PageNumber::None);
  Click(Shown("UIPopupMagazinePop"), "EnterButton");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") == nullptr; }));
  // Extra frames give a late page change the chance to show up before its absence is checked.
  host.Step(5);
  EXPECT_TRUE(pageChange->gotos.empty());

  // The same controller is presented again, now with a target, so the missing page change after
  // CloseBtn is due to the button and not to a missing page.
  popup->gotoPage = PageNumber::P105;
  popup->Present();
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") && !ControlManager::isLocked(); }));
  Click(Shown("UIPopupMagazinePop"), "CloseBtn");
  // Checked before any frame is stepped: the sound plays within the click itself. The earlier
  // press of EnterButton added no entry.
  EXPECT_EQ(sounds.played, std::vector<std::string>{"CommonUI_Close"});
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupMagazinePop") == nullptr; }));
  host.Step(5);
  EXPECT_TRUE(pageChange->gotos.empty());
}

TEST_F(MagazineTest, AClickOnAPopupWhoseControllerIsGoneDoesNothing) {
  scenes->EnterScene(PageNumber::P101);
  // The returned controller is dropped at once, so nothing in the test keeps it alive when the
  // button is clicked.
  Open(PageNumber::P105);
  Click(Shown("UIPopupMagazinePop"), "EnterButton");
  host.Step(60);
  EXPECT_TRUE(pageChange->gotos.empty());
  EXPECT_NE(Shown("UIPopupMagazinePop"), nullptr);
}

TEST_F(MagazineTest, ANewerRequestCancelsTheWaitingPageChange) {
  scenes->EnterScene(PageNumber::P101);
  auto popup = Open(PageNumber::P105);
  Click(Shown("UIPopupMagazinePop"), "EnterButton");
  // One frame starts the dismissal but is too short for it to finish, so its page change is still
  // waiting when the popup is presented again.
  host.Step();
  popup->Present();
  host.Step(120);
  EXPECT_TRUE(pageChange->gotos.empty()) << "the cancelled dismiss runs no page change";
  EXPECT_NE(Shown("UIPopupMagazinePop"), nullptr);
}

class PhotoTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::GameObject* templ = Template("UIPopupPhoto", {"Close"});
    // The picture is added by hand under View, because the popup needs an Image component there to
    // put the photo on.
    engine::GameObject* photo = engine::GameObject::Create("Photo", templ->transform()->Find("View"));
    photo->AddComponent<engine::Image>();
    ServeContent(UIPopupPhoto::kPrefabPath, templ);
  }
  // Valid only while the popup shows, and the pointer must not be used after it closes.
  engine::Image* Picture() const {
    return TransformUtility::GetChildByNameRecursively(Shown("UIPopupPhoto")->transform(), "Photo")
        ->gameObject()
        ->GetComponent<engine::Image>();
  }
};

TEST_F(PhotoTest, APopupWhosePresenterKeptNoControllerClosesAndLetsItGo) {
  // A weak pointer watches the controller's lifetime without extending it. The inner block then
  // drops the only strong reference the test holds.
  std::weak_ptr<UIPopupPhoto> controller;
  {
    auto popup = UIPopupPhoto::Create();
    controller = popup;
    popup->Present(UIPopupPhoto::FadeIn);
  }
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") && !ControlManager::isLocked(); }));
  host.Step(5);
  ASSERT_FALSE(controller.expired()) << "kept while it shows";
  Click(Shown("UIPopupPhoto"), "Close");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") == nullptr && !ControlManager::isLocked(); }));
  host.Step(5);
  EXPECT_TRUE(controller.expired()) << "let go once closed";
}

TEST_F(PhotoTest, ShowsThePhotoFileOrKeepsTheTemplatesPicture) {
  // Width and height differ, so a sprite with the two swapped would be noticed.
  engine::Texture2D source(6, 4, engine::TextureFormat::RGBA32, false);
  const std::string path = (std::filesystem::path(engine::Application::PersistentDataPath()) / "P004/photo1.png").string();

  auto popup = UIPopupPhoto::Create();
  popup->photoPath = path;
  popup->Present(UIPopupPhoto::FadeIn);
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") && !ControlManager::isLocked(); }));
  // A missing file is no failure: the popup opens as usual and the image keeps what its template
  // had, here no sprite.
  EXPECT_EQ(Picture()->sprite(), nullptr) << "there is no file yet";
  Click(Shown("UIPopupPhoto"), "Close");
  EXPECT_EQ(sounds.played, std::vector<std::string>{"CommonUI_Close"});
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") == nullptr && !ControlManager::isLocked(); }));

  ASSERT_TRUE(engine::WriteFileAtomic(path, source.EncodeToPNG()));
  // The path is unchanged and the controller is the same, so the photo can only appear if the file
  // is looked up again on each presentation.
  popup->Present(UIPopupPhoto::FadeIn);
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") && !ControlManager::isLocked(); }));
  engine::Sprite* sprite = Picture()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 6.0f);
  EXPECT_EQ(sprite->rect().height, 4.0f);
  EXPECT_EQ(sprite->texture()->GetWrapMode(), engine::TextureWrapMode::Clamp);
  // A shown popup keeps its own controller until it is closed.
  Click(Shown("UIPopupPhoto"), "Close");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIPopupPhoto") == nullptr && !ControlManager::isLocked(); }));
}

TEST_F(PhotoTest, FadeInScalesTheViewUpWithOutSineEasing) {
  engine::GameObject* go = engine::GameObject::Create("Photo");
  engine::GameObject* view = engine::GameObject::Create("View", go->transform());
  // The transition runs on a bare object with a View child, apart from any popup, so its curve can
  // be measured directly.
  engine::RoutineHandle handle =
      engine::GameObject::Create("Runner")->AddComponent<RoutineHost>()->StartCoroutine(UIPopupPhoto::FadeIn(go));
  // No frame has been stepped yet: the routine must hide the view as soon as it starts, or it
  // would flash at full size.
  EXPECT_NEAR(view->transform()->LocalScale().x, Transtion::kHiddenScale, 1e-6);
  EXPECT_TRUE(log.Contains("UIPopupScaleIn"));
  host.StepSeconds(0.15f);
  const float half = view->transform()->LocalScale().x;
  // Half way through, out-sine has covered sin(45°), about 0.71 of the way, where a linear ramp
  // would have covered 0.5; the bound of 0.6 tells them apart.
  EXPECT_GT(half, 0.6f) << "out-sine is past two thirds at half time";
  EXPECT_LT(half, 1.0f) << "and never overshoots";
  host.StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(view->transform()->LocalScale().x, 1.0f);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(PopupTest, DownloadingLeavesByItselfThreeSecondsAfterAppearingOrAtOnceOnOK) {
  ServeContent(UIDownloading::kPrefabPath, Template("UIDownloading", {"OK"}));
  auto notice = UIDownloading::Create();
  notice->Present(Transtion::UIFadeIn);
  ASSERT_TRUE(StepUntil([&] { return notice->isLoaded() && !notice->isAppearing() && Shown("UIDownloading"); }));
  // The times add up from the moment of appearing: still opaque after 1.9 seconds, part way
  // through the fade after 2.5.
  host.StepSeconds(1.9f);
  ASSERT_NE(Shown("UIDownloading"), nullptr);
  auto* group = Shown("UIDownloading")->transform()->Find("View")->gameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "fully visible for two seconds";
  host.StepSeconds(0.6f);
  EXPECT_LT(group->alpha, 1.0f);
  EXPECT_GT(group->alpha, 0.0f);
  // group belongs to the shown object and must not be read after this wait.
  ASSERT_TRUE(StepUntil([&] { return Shown("UIDownloading") == nullptr; }, 64));
  EXPECT_TRUE(log.Contains("UIDownloadingFadeOut"));

  notice->Present(Transtion::UIFadeIn);
  ASSERT_TRUE(StepUntil([&] { return Shown("UIDownloading") != nullptr && !notice->isAppearing(); }));
  host.Step();
  // Cleared so that the next check sees only the second exit. The log name tells the two apart:
  // the timed one is UIDownloadingFadeOut, the button's is UIPopupScaleOut.
  log.Clear();
  Click(Shown("UIDownloading"), "OK");
  ASSERT_TRUE(StepUntil([&] { return Shown("UIDownloading") == nullptr; }, 40));
  EXPECT_TRUE(log.Contains("UIPopupScaleOut"));
}

}  // namespace
}  // namespace flow_test
