#include <gtest/gtest.h>

#include "state/game_commands.h"
#include "state/tests/game_root_fixture.h"

namespace {

class CommandsTest : public GameRootTest {
 protected:
  void SetUp() override {
    GameRootTest::SetUp();
    arch = StartRoots();
  }
  engine::arch::IArchitecture* arch = nullptr;
};

}  // namespace

TEST_F(CommandsTest, MirrorBgmChangedCarriesItsIndexAsTheMusicIndex) {
  std::vector<int> heard;
  arch->RegisterEvent<MirrorBgmChangedEvent>(
      [&](const MirrorBgmChangedEvent& e) { heard.push_back(e.musicIndex); });
  MirrorBgmChangedCommand command(3);
  EXPECT_EQ(command.bgmIndex(), 3);
  arch->SendCommand(command);
  EXPECT_EQ(heard, std::vector<int>{3});
}

TEST_F(CommandsTest, EachCommandSendsItsOwnEventWithItsPayload) {
  std::vector<std::string> heard;
  auto note = [&](const std::string& s) { heard.push_back(s); };
  arch->RegisterEvent<ClickAcousticsEvent>([&](const ClickAcousticsEvent&) { note("acoustics"); });
  arch->RegisterEvent<ClickBlankEvent>([&](const ClickBlankEvent&) { note("blank"); });
  arch->RegisterEvent<EnvironmentSoundCheckEvent>(
      [&](const EnvironmentSoundCheckEvent&) { note("environment"); });
  arch->RegisterEvent<PlayStageBgmEvent>([&](const PlayStageBgmEvent&) { note("stage bgm"); });
  arch->RegisterEvent<FacialListOpenChangedEvent>([&](const FacialListOpenChangedEvent& e) {
    note(std::string("facial ") + (e.isOpen ? "open" : "shut"));
  });
  arch->RegisterEvent<NpcListOpenChangedEvent>(
      [&](const NpcListOpenChangedEvent& e) { note(std::string("npc ") + (e.isOpen ? "open" : "shut")); });
  arch->RegisterEvent<StageChangedEvent>(
      [&](const StageChangedEvent& e) { note("stage " + std::to_string(e.stageIndex)); });
  arch->RegisterEvent<WeatherChangedEvent>(
      [&](const WeatherChangedEvent& e) { note("weather " + std::to_string(e.weatherIndex)); });
  auto* view = reinterpret_cast<IViewController*>(&heard);
  auto popup = [&](const char* step, IViewController* v) {
    note(std::string(step) + (v == view ? " view" : " other"));
  };
  arch->RegisterEvent<UIPopupWillAppearEvent>(
      [&](const UIPopupWillAppearEvent& e) { popup("will appear", e.viewController); });
  arch->RegisterEvent<UIPopupDidAppearEvent>(
      [&](const UIPopupDidAppearEvent& e) { popup("did appear", e.viewController); });
  arch->RegisterEvent<UIPopupWillDisappearEvent>(
      [&](const UIPopupWillDisappearEvent& e) { popup("will disappear", e.viewController); });
  arch->RegisterEvent<UIPopupDidDisappearEvent>(
      [&](const UIPopupDidDisappearEvent& e) { popup("did disappear", e.viewController); });

  arch->SendCommand(ClickAcousticsComand());
  arch->SendCommand(ClickBlankCommand());
  arch->SendCommand(EnvironmentSoundCheckCommand());
  arch->SendCommand(PlayStageBgmCommand());
  arch->SendCommand(FacialListOpenChangedCommand(true));
  arch->SendCommand(NpcListOpenChangedCommand(false));
  arch->SendCommand(StageChangedCommand(2));
  arch->SendCommand(WeatherChangedCommand(4));
  arch->SendCommand(UIPopupWillAppearEventCommand(view));
  arch->SendCommand(UIPopupDidAppearEventCommand(view));
  arch->SendCommand(UIPopupWillDisappearEventCommand(view));
  arch->SendCommand(UIPopupDidDisappearEventCommand(view));
  EXPECT_EQ(heard,
            (std::vector<std::string>{"acoustics", "blank", "environment", "stage bgm", "facial open",
                                      "npc shut", "stage 2", "weather 4", "will appear view",
                                      "did appear view", "will disappear view", "did disappear view"}));
}

TEST_F(CommandsTest, EventsGoOnlyToHandlersOfTheirExactType) {
  int snowGlobe = 0, instruments = 0, stopBgm = 0, baseOnly = 0;
  auto stop = [&](const P102StopBgmEvent&) { ++stopBgm; };
  arch->RegisterEvent<ClickSnowGlobeEvent>([&](const ClickSnowGlobeEvent&) { ++snowGlobe; });
  arch->RegisterEvent<PlayInstrumentsEvent>([&](const PlayInstrumentsEvent&) { ++instruments; });
  // One handler of the common type, registered for both derived events.
  arch->RegisterEvent<ClickSnowGlobeEvent>(std::function<void(const ClickSnowGlobeEvent&)>(stop));
  arch->RegisterEvent<PlayInstrumentsEvent>(std::function<void(const PlayInstrumentsEvent&)>(stop));
  arch->RegisterEvent<P102StopBgmEvent>([&](const P102StopBgmEvent&) { ++baseOnly; });

  arch->SendCommand(ClickSnowGlobeCommand());
  EXPECT_EQ(snowGlobe, 1);
  EXPECT_EQ(instruments, 0);
  EXPECT_EQ(stopBgm, 1);
  arch->SendCommand(PlayInstrumentsCommand());
  EXPECT_EQ(instruments, 1);
  EXPECT_EQ(stopBgm, 2);
  EXPECT_EQ(baseOnly, 0) << "the common type is never sent itself";
}

TEST_F(CommandsTest, AnUnregisteredHandlerHearsNoLaterSends) {
  int heard = 0;
  engine::arch::IUnRegister handle =
      arch->RegisterEvent<WeatherChangedEvent>([&](const WeatherChangedEvent&) { ++heard; });
  arch->SendCommand(WeatherChangedCommand(1));
  handle.UnRegister();
  arch->SendCommand(WeatherChangedCommand(2));
  arch->SendEvent(DirtySceneSaveEvent({"P102"}));  // nobody listens: dropped
  EXPECT_EQ(heard, 1);
}
