/*
 * Runs page changes of LoadSceneSystem against fake services and checks the order of their steps,
 * the input lock, the callbacks and the analytics. FakeServices writes the calls it receives into
 * a journal and plays the part of the loaded scene, entering the page at once and reporting it
 * ready some frames later. The fixture drives both sides: a frame calls Tick for the fake scene
 * and then host.Step for the system. Tests compare the journal or parts of it, so the order of
 * lines is part of what they check.
 */
#include "state/load_scene_system.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "state/scene_model.h"
#include "state/tests/game_root_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Adds nothing of its own; it gives the page-change routine a concrete behaviour to run on.
class LoaderHost : public engine::Behaviour {};

std::string Colour(const engine::Color& c) {
  std::ostringstream out;
  out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
  return out.str();
}

// Every service writes what it is asked into one journal; waits take a known number of frames, and
// the loaded scene reports itself as the page base class does: entered at once, ready some frames
// later.
class FakeServices : public IPageChangeServices {
 public:
  explicit FakeServices(SceneModel* scenes) : scenes(scenes) {
    host = engine::GameObject::Create("[Loading]")->AddComponent<LoaderHost>();
  }

  bool HasDownloader() override { return downloader; }
  // Journalled even when nothing is missing, so a test can tell whether the system asked at all.
  std::vector<std::string> GetNeedDownloadAssetBundleNames(PageNumber page) override {
    journal.push_back("need bundles " + PageNumberName(page));
    return missingBundles;
  }
  bool IsDownloading(const std::string& name) override { return downloading == name; }
  void ShowDownloadingHint() override { journal.push_back("hint"); }
  void DownloadRequiredAssets(const std::string& name, PageNumber) override { journal.push_back("download " + name); }
  engine::Behaviour* RoutineHost() override { return host; }
  void SetInputLocked(bool locked) override {
    journal.push_back(locked ? "lock" : "unlock");
    inputLocked = locked;
  }
  void ClearClickLockers() override { journal.push_back("clear click locks"); }
  // The start colour is written only when the fade sets one; otherwise the line begins at "to".
  // std::to_string gives six decimals, so 0.35 becomes "0.350000" and is cut to "0.35".
  engine::Wait Fade(bool fromStart, engine::Color start, engine::Color end, float seconds) override {
    journal.push_back("fade " + (fromStart ? Colour(start) + " " : std::string()) + "to " + Colour(end) + " " +
                      std::to_string(seconds).substr(0, 4));
    return engine::WaitForSeconds{seconds};
  }
  engine::Wait DismissAllViews() override {
    journal.push_back("dismiss views");
    return engine::NextFrame{};
  }
  engine::Wait PresentCurtain() override {
    journal.push_back("present curtain");
    return engine::NextFrame{};
  }
  engine::Wait DismissCurtain() override {
    journal.push_back("dismiss curtain");
    return engine::NextFrame{};
  }
  engine::Wait LoadScene(const std::string& sceneName, bool* failed) override {
    // The priority is noted at the moment of the call, which shows that it was raised before
    // loading began.
    journal.push_back("load " + sceneName + (highPriority ? " (high)" : ""));
    // A failing scene reports through the flag and never enters its page, so the scene model keeps
    // the previous one.
    if (failingScene == sceneName) {
      *failed = true;
      return engine::NextFrame{};
    }
    // Reverses GetSceneName: the first four characters of "P102Scene" give back P102. Page names
    // of another length would not survive this.
    PageNumber page = *ParsePageNumber(sceneName.substr(0, 4));
    scenes->EnterScene(page);
    readyIn = framesToReady;
    readyPage = page;
    return engine::NextFrame{};
  }
  std::string GetSceneName(PageNumber page) override { return PageNumberName(page) + "Scene"; }
  void SetHighBackgroundLoadingPriority(bool high) override { highPriority = high; }
  // Counts down as it is asked: with adFrames at 2 it answers true twice and then false.
  bool IsAdPlaying() override { return adFrames-- > 0; }
  void KillAllTweens() override { journal.push_back("kill tweens"); }
  void PlaySound(const std::string& name) override { journal.push_back("sound " + name); }
  void SettlePagePlayTime() override { journal.push_back("settle play time"); }
  int GetPagePlayTime(const std::string&) override { return 42; }
  void ResetPagePlayTime() override { journal.push_back("reset play time"); }
  void Track(const std::string& name, const std::vector<std::string>& values) override {
    std::string line = "track " + name;
    for (const std::string& v : values) line += " " + v;
    journal.push_back(line);
  }

  // One frame of the new scene's own start-up.
  void Tick() {
    // With readyIn at 3, three calls count down to 0 and the fourth reports ready, leaving -1. The
    // check for >= 0 then keeps it idle, so ready is reported once for a load.
    if (readyIn >= 0 && readyIn-- == 0) scenes->SetSceneReady(readyPage, true);
  }

  // Owned by the container, not by this object.
  SceneModel* scenes;
  LoaderHost* host = nullptr;
  Lines journal;
  bool downloader = false;
  std::vector<std::string> missingBundles;
  std::string downloading;
  std::string failingScene;
  bool inputLocked = false;
  bool highPriority = false;
  int adFrames = 0;
  // Copied into readyIn when a scene loads, so it must be set before the load to have an effect.
  int framesToReady = 3;
  // -1 means that no scene is starting up.
  int readyIn = -1;
  PageNumber readyPage = PageNumber::None;
};

// Starts both roots and puts the fake services in place of real ones. The system shares ownership
// of the fake, which keeps the raw pointer valid until the destructor clears the services.
class PageChangeTest : public GameRootTest {
 protected:
  PageChangeTest() {
    engine::arch::IArchitecture* arch = StartRoots();
    system = arch->GetSystem<LoadSceneSystem>();
    scenes = arch->GetModel<SceneModel>();
    auto made = std::make_shared<FakeServices>(scenes);
    fake = made.get();
    LoadSceneSystem::SetServices(made);
  }
  // The services are held statically, so they would otherwise reach into the next test with a
  // pointer to a scene model that is gone.
  ~PageChangeTest() override { LoadSceneSystem::SetServices(nullptr); }

  // Frames until the change is over (or the limit).
  void RunChange(int limit = 600) {
    // Runs at least one frame even if nothing is loading. The limit keeps a change that never ends
    // from hanging the test; the assertions on isLoading then fail instead.
    for (int i = 0; i < limit && (system->isLoading() || i == 0); ++i) {
      fake->Tick();
      host.Step(1);
    }
  }
  // Enters a page without journal lines, as if the child were on it.
  void StandOn(PageNumber page) {
    // Mode -1 sends no enter record, and the rest of the journal is cleared once the page is
    // reached.
    system->GotoScene(page, -1, false);
    RunChange();
    fake->journal.clear();
  }

  LoadSceneSystem* system = nullptr;
  SceneModel* scenes = nullptr;
  FakeServices* fake = nullptr;
};

TEST_F(PageChangeTest, AChangeRunsItsStepsInOrderWithInputLockedThroughout) {
  StandOn(PageNumber::P101);
  // Keeps the change waiting while an ad plays; the steps must still come out in the same order.
  fake->adFrames = 2;
  bool succeeded = false;
  engine::LogCapture log;
  system->GotoScene(PageNumber::P102, 3, true, [&] { succeeded = true; });
  // The success callback fires before GotoScene returns, so it means that the change was accepted,
  // not that the page has been reached.
  EXPECT_TRUE(succeeded);
  EXPECT_TRUE(system->isLoading());
  EXPECT_TRUE(system->isPreloading());
  EXPECT_EQ(scenes->willGotoScene(), PageNumber::None) << "told after the fade";
  RunChange();

  // No "need bundles" line appears because the fake has no downloader. Lock precedes the first
  // fade and unlock follows the last. The first pair of fades hides the arrival of the curtain,
  // the second its departure, and the enter record waits until input is free again.
  EXPECT_EQ(fake->journal, (Lines{
                               "settle play time",
                               "track leave P101 42",
                               "reset play time",
                               "kill tweens",
                               "lock",
                               "fade (1,1,1,0) to (1,1,1,1) 0.35",
                               "dismiss views",
                               "present curtain",
                               "fade to (1,1,1,0) 0.35",
                               "load P102Scene (high)",
                               "fade (1,1,1,0) to (1,1,1,1) 0.35",
                               "dismiss curtain",
                               "fade to (1,1,1,0) 0.35",
                               "unlock",
                               "clear click locks",
                               "track enter P102 3",
                           }));
  EXPECT_FALSE(system->isLoading());
  EXPECT_FALSE(system->isPreloading());
  EXPECT_FALSE(fake->inputLocked);
  EXPECT_FALSE(fake->highPriority) << "the loading priority is given back";
  EXPECT_EQ(scenes->currentScene(), PageNumber::P102);
  EXPECT_TRUE(log.Contains("GotoPage:P102"));
  EXPECT_TRUE(log.Contains("Function_Loading1"));
  EXPECT_TRUE(log.Contains("Function_Loading2"));
  EXPECT_TRUE(log.Contains("Wait until P102 ready"));
}

TEST_F(PageChangeTest, TheTargetIsNotReadyUntilItsSceneSaysSoAndPreloadingEndsThen) {
  StandOn(PageNumber::P101);
  // A long start-up leaves many frames in which the page is entered but not yet ready.
  fake->framesToReady = 20;
  system->GotoScene(PageNumber::P103, 2, false);
  bool sawWillGoto = false, sawNotReady = false;
  // Steps by hand instead of using RunChange, because these states exist only in the middle of a
  // change and have to be looked at between frames.
  for (int i = 0; i < 600 && system->isLoading(); ++i) {
    if (scenes->willGotoScene() == PageNumber::P103) sawWillGoto = true;
    if (!scenes->GetSceneReady(PageNumber::P103)) {
      sawNotReady = true;
      EXPECT_TRUE(system->isPreloading());
      EXPECT_TRUE(fake->inputLocked);
    }
    fake->Tick();
    host.Step(1);
  }
  // These two flags prove that the loop really met both states; without them its inner checks
  // could pass by never running.
  EXPECT_TRUE(sawWillGoto);
  EXPECT_TRUE(sawNotReady);
  EXPECT_EQ(scenes->willGotoScene(), PageNumber::None) << "the entered page clears it";
  EXPECT_FALSE(system->isLoading());
}

// Which analytics and sounds a change sends, by where it starts and its entry mode.
TEST_F(PageChangeTest, LeaveAndEnterRecordsDependOnThePageLeftAndTheEntryMode) {
  struct Case {
    const char* what;
    PageNumber from;  // None: the first change after launch
    int mode;
    Lines expected;
  };
  // The cases share one system, so the launch case has to come first: after it a page has been
  // entered and the first change cannot be repeated. Its mode is not passed on, but the expected
  // record shows that the first scene enters with 1. Leaving P008 stops a sound and sends no leave
  // record, and mode -1 suppresses the enter record alone.
  const std::vector<Case> cases = {
      {"first page", PageNumber::None, 1, {"track enter P100 1"}},
      {"from the doodling studio", PageNumber::P008, 2, {"sound P008Doodling_Eraser_Stop", "track enter P100 2"}},
      {"mode -1", PageNumber::P101, -1, {"track leave P101 42"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.from != PageNumber::None) StandOn(c.from);
    fake->journal.clear();
    if (c.from == PageNumber::None)
      system->GotoFirstScene();
    else
      system->GotoScene(PageNumber::P100, c.mode, true);
    RunChange();
    Lines records;
    for (const std::string& line : fake->journal)
      if (line.starts_with("track") || line.starts_with("sound")) records.push_back(line);
    EXPECT_EQ(records, c.expected);
    if (c.from == PageNumber::None) {
      // Nothing is on screen to cover at launch, so the change goes without one.
      EXPECT_EQ(std::count(fake->journal.begin(), fake->journal.end(), "present curtain"), 0) << "no curtain";
    }
  }
}

TEST_F(PageChangeTest, AMissingBundleStartsItsDownloadInsteadOfTheChange) {
  fake->downloader = true;
  fake->missingBundles = {"p104_bundle"};
  int failures = 0, successes = 0;
  system->GotoScene(PageNumber::P104, 6, true, [&] { ++successes; }, [&] { ++failures; });
  // The whole journal is these two lines: no lock, fade or load happened, so the child stays where
  // they are.
  EXPECT_EQ(fake->journal, (Lines{"need bundles P104", "download P104"}));
  // The running download is looked up by page name, not by bundle name.
  fake->downloading = "P104";
  system->GotoScene(PageNumber::P104, 6, true, [&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(fake->journal.back(), "hint") << "a running download shows the hint";
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(successes, 0);
  EXPECT_FALSE(system->isLoading());

  fake->missingBundles.clear();
  // Passes no failure callback, so that argument may be left out.
  system->GotoScene(PageNumber::P104, 6, true, [&] { ++successes; });
  EXPECT_EQ(successes, 1) << "once the bundles are there the change goes ahead";
  RunChange();
  EXPECT_EQ(scenes->currentScene(), PageNumber::P104);
}

TEST_F(PageChangeTest, ASecondChangeDuringAChangeIsDroppedAndReportsFailure) {
  StandOn(PageNumber::P101);
  system->GotoScene(PageNumber::P102, 3, true);
  // Brings the first change partway, so that the second request meets it while it is still
  // running.
  host.Step(2);
  bool succeeded = false, failed = false;
  system->GotoScene(PageNumber::P103, 3, true, [&] { succeeded = true; }, [&] { failed = true; });
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(failed);
  RunChange();
  // The first change must finish undisturbed, and the single load line shows that the dropped
  // request was not queued for later.
  EXPECT_EQ(scenes->currentScene(), PageNumber::P102);
  EXPECT_EQ(std::count_if(fake->journal.begin(), fake->journal.end(),
                          [](const std::string& l) { return l.starts_with("load "); }),
            1);
}

TEST_F(PageChangeTest, AFailedLoadReturnsToThePreviousPageAndUnlocks) {
  StandOn(PageNumber::P101);
  // Matches the name built by GetSceneName, so P105 fails while the way back to P101 still loads.
  fake->failingScene = "P105Scene";
  engine::LogCapture log;
  system->GotoScene(PageNumber::P105, 3, true);
  RunChange();
  EXPECT_FALSE(system->isLoading()) << "the change ends";
  EXPECT_FALSE(fake->inputLocked);
  EXPECT_EQ(scenes->currentScene(), PageNumber::P101) << "back where the child was";
  EXPECT_TRUE(log.Contains("cannot load the scene of P105"));
  // The last six lines begin at the second load, the one that brings P101 back. From there the
  // change closes with its normal steps, so the curtain goes and input is unlocked even after a
  // failure.
  Lines tail(fake->journal.end() - 6, fake->journal.end());
  EXPECT_EQ(tail, (Lines{"load P101Scene (high)", "fade (1,1,1,0) to (1,1,1,1) 0.35", "dismiss curtain",
                         "fade to (1,1,1,0) 0.35", "unlock", "clear click locks"}))
      << "no enter record for a page never entered";
}

}  // namespace
