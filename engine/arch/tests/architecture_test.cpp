/*
 * Exercises containers, roots, members and commands together, mostly by comparing a shared journal
 * of lifecycle calls with the expected order. Small systems, models and commands write to that
 * journal or keep what they saw in a field. Three architectures cover registration from Init,
 * registration from a constructor and filling by several roots. Containers and counters are static
 * and outlive a test, so the fixture resets them around each one. The concepts at the end check at
 * compile time which abilities each kind of member has.
 */
#include "engine/arch/architecture.h"

#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/arch/abstract_command.h"
#include "engine/arch/abstract_model.h"
#include "engine/arch/abstract_system.h"
#include "engine/arch/architecture_proxy.h"
#include "engine/arch/i_controller.h"
#include "engine/core/log.h"

namespace archtest {

using namespace engine::arch;

// Call order across all members ends up in this one list, so a test can compare a whole start or
// stop sequence at once.
std::vector<std::string> journal;

struct MirrorBgmChangedEvent {
  int musicIndex = 0;
};
struct DirtySceneSaveEvent {
  std::vector<std::string> scenes;
};

class TimerSystem : public AbstractSystem {
 protected:
  void OnInit() override { journal.push_back("TimerSystem.OnInit"); }
  void OnDeinit() override { journal.push_back("TimerSystem.OnDeinit"); }
};

// Looks the timer up while it initialises, as systems do that depend on an earlier one.
class AssetSystem : public AbstractSystem {
 public:
  // Stays null until OnInit runs, and also afterwards if no TimerSystem was registered by then,
  // which makes it a probe for initialisation order.
  TimerSystem* timer = nullptr;

 protected:
  void OnInit() override {
    journal.push_back("AssetSystem.OnInit");
    // The member already has its architecture at this point; without one this lookup would throw.
    timer = GetSystem<TimerSystem>();
  }
};

// Subscribes for the whole run when initialised.
class ObjectSystem : public AbstractSystem {
 public:
  std::vector<std::string> written;

 protected:
  void OnInit() override {
    journal.push_back("ObjectSystem.OnInit");
    // The handle is dropped, so the subscription is not ended from here. The handler is private,
    // but its address is taken inside the class, which is allowed.
    RegisterEvent<DirtySceneSaveEvent>(this, &ObjectSystem::OnNeedSaveDirtyScenes);
  }
  void OnDeinit() override { journal.push_back("ObjectSystem.OnDeinit"); }

 private:
  void OnNeedSaveDirtyScenes(const DirtySceneSaveEvent& e) {
    // Appends rather than replaces, so an event delivered twice would show as four names instead
    // of two.
    written.insert(written.end(), e.scenes.begin(), e.scenes.end());
  }
};

class RootDataModel : public AbstractModel {
 public:
  // The outer braces fill the event and the inner ones its list, giving two scene names.
  void CheckDirtyObjectsAndWriteFile() { SendEvent(DirtySceneSaveEvent{{"P102", "P104"}}); }

 protected:
  void OnInit() override { journal.push_back("RootDataModel.OnInit"); }
  void OnDeinit() override { journal.push_back("RootDataModel.OnDeinit"); }
};

class SceneModel : public AbstractModel {
 protected:
  void OnInit() override { journal.push_back("SceneModel.OnInit"); }
};

// Serves as the registration type for FilePrefs, so lookups by interface and by concrete class can
// be told apart.
class IPrefs : public IUtility {
 public:
  virtual int GetInt() const = 0;
};

class FilePrefs : public IPrefs {
 public:
  int GetInt() const override { return 7; }
};

class MirrorBgmChangedCommand : public AbstractCommand {
 public:
  explicit MirrorBgmChangedCommand(int bgmIndex) : bgmIndex_(bgmIndex) {}

 protected:
  // The index travels from constructor to event: a command built with 3 makes listeners hear 3.
  void OnExecute() override { SendEvent(MirrorBgmChangedEvent{bgmIndex_}); }

 private:
  int bgmIndex_;
};

// Keeps what it did in a field for its sender, and sends a further command.
class PlayParticleCommand : public AbstractCommand {
 public:
  // Readable after the send only when the sender keeps the command in a variable, since a
  // temporary is gone by then.
  TimerSystem* particleObj = nullptr;

 protected:
  void OnExecute() override {
    particleObj = GetSystem<TimerSystem>();
    // A command sent from within a command finishes first: listeners have heard 9 before the outer
    // send returns.
    SendCommand(MirrorBgmChangedCommand(9));
  }
};

class ClickBlankCommand : public AbstractCommand {
 public:
  // Static because SendCommand<ClickBlankCommand>() builds the command itself, leaving the sender
  // no instance to inspect.
  static inline int executed = 0;

 protected:
  void OnExecute() override { ++executed; }
};

// The container's own Init registers; its registrations initialise on the spot.
class PlainArchitecture : public Architecture<PlainArchitecture> {
 protected:
  void Init() override {
    journal.push_back("Init begins");
    RegisterModel(std::make_unique<RootDataModel>());
    RegisterSystem(std::make_unique<TimerSystem>());
    // Has to follow TimerSystem: OnInit runs during this call and looks the timer up straight
    // away.
    RegisterSystem(std::make_unique<AssetSystem>());
    RegisterUtility<IPrefs>(std::make_unique<FilePrefs>());
    journal.push_back("Init ends");
  }
};

// Registers from its constructor, before the container is initialised: those wait unless asked.
class DeferringArchitecture : public Architecture<DeferringArchitecture> {
 public:
  // Of these four registrations only TimerSystem starts here. The other three wait until the
  // container's Init has finished.
  DeferringArchitecture() {
    RegisterSystem(std::make_unique<AssetSystem>());
    RegisterModel(std::make_unique<RootDataModel>());
    RegisterSystem(std::make_unique<TimerSystem>(), /*initImmediate=*/true);
    RegisterModel(std::make_unique<SceneModel>());
    journal.push_back("constructed");
  }

 protected:
  void Init() override {
    journal.push_back("Init begins");
    RegisterSystem(std::make_unique<ObjectSystem>());
    journal.push_back("Init ends");
  }
};

class SelfTouchingArchitecture : public Architecture<SelfTouchingArchitecture> {
 public:
  // Asks for the instance while that instance is still being constructed.
  SelfTouchingArchitecture() { Interface(); }

 protected:
  void Init() override {}
};

// A container shared by two roots.
class SharedArchitecture : public Architecture<SharedArchitecture> {
 protected:
  // Registers nothing itself, so what the shared container holds comes from its roots or from a
  // test. The journal line marks when the container's own Init ran.
  void Init() override { journal.push_back("container Init"); }
};

class LauncherRoot : public ArchitectureProxy<LauncherRoot, SharedArchitecture> {
 public:
  static inline int inits = 0;
  void Init() override {
    ++inits;
    journal.push_back("LauncherRoot.Init");
    RegisterUtility<IPrefs>(std::make_unique<FilePrefs>());
    // Goes through LauncherRoot::Interface again while Init is still running. The root is already
    // marked as registered, so this does not start a second Init.
    RegisterSystem(std::make_unique<TimerSystem>());
    journal.push_back("timer registered");
    RegisterSystem(std::make_unique<AssetSystem>());
  }
};

class GameRoot : public ArchitectureProxy<GameRoot, SharedArchitecture> {
 public:
  static inline int inits = 0;
  static inline TimerSystem* timer = nullptr;
  void Init() override {
    ++inits;
    journal.push_back("GameRoot.Init");
    RegisterSystem(std::make_unique<ObjectSystem>());
    RegisterModel(std::make_unique<RootDataModel>());
    RegisterModel(std::make_unique<SceneModel>());
    // Finds the timer only if LauncherRoot was used earlier; when GameRoot comes first, this stays
    // null.
    timer = GetSystem<TimerSystem>();
  }
};

// A root whose Init makes another root known.
class OuterRoot : public ArchitectureProxy<OuterRoot, SharedArchitecture> {
 public:
  static inline int inits = 0;
  void Init() override {
    ++inits;
    journal.push_back("OuterRoot.Init");
    // Access from inside a running Init: GameRoot's whole Init is expected to finish before the
    // next journal line is written.
    GameRoot::Interface();
    journal.push_back("OuterRoot.Init ends");
  }
};

// A scene component that drives the game through the game root.
class NpcList : public IController {
 public:
  std::vector<int> heard;
  // Asks the root on each call instead of keeping a pointer, so the first use starts the container
  // and a reset leaves nothing stale here.
  IArchitecture* GetArchitecture() const override { return GameRoot::Interface(); }
  void Start() { RegisterEvent<MirrorBgmChangedEvent>(this, &NpcList::OnBgm); }
  // No handle was kept, so the registration is identified by target and method, which must be the
  // same pair as in Start.
  void Destroy() { UnRegisterEvent<MirrorBgmChangedEvent>(this, &NpcList::OnBgm); }

 private:
  void OnBgm(const MirrorBgmChangedEvent& e) { heard.push_back(e.musicIndex); }
};

}  // namespace archtest

namespace {

using namespace archtest;

// Resets on both sides of a test, so it neither inherits a started container nor leaves one
// behind.
class ArchitectureTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

  static void Reset() {
    PlainArchitecture::ResetForTests();
    DeferringArchitecture::ResetForTests();
    SharedArchitecture::ResetForTests();
    // Comes after the container resets, because those run OnDeinit, which writes to the journal.
    journal.clear();
    LauncherRoot::inits = GameRoot::inits = OuterRoot::inits = 0;
    // The timer belonged to the container that was just reset, so the old pointer must not be
    // carried on.
    GameRoot::timer = nullptr;
    ClickBlankCommand::executed = 0;
  }
};

using Journal = std::vector<std::string>;

TEST_F(ArchitectureTest, WhatTheContainersInitRegistersIsInitialisedOnTheSpot) {
  IArchitecture* arch = PlainArchitecture::Interface();
  EXPECT_EQ(journal, (Journal{"Init begins", "RootDataModel.OnInit", "TimerSystem.OnInit",
                              "AssetSystem.OnInit", "Init ends"}));
  // Both sides would also be equal if both were null; that the timer is really found is checked in
  // the getter test.
  EXPECT_EQ(arch->GetSystem<AssetSystem>()->timer, arch->GetSystem<TimerSystem>());
  EXPECT_EQ(PlainArchitecture::Interface(), arch);
  EXPECT_EQ(journal.size(), 5u);  // the second access initialises nothing
}

// Initialisation order differs from registration order. AssetSystem is registered first but starts
// last, after both waiting models, while ObjectSystem starts inside Init ahead of all the waiting
// members.
TEST_F(ArchitectureTest, RegistrationsBeforeInitialisationWaitModelsFirst) {
  DeferringArchitecture::Interface();
  EXPECT_EQ(journal,
            (Journal{"TimerSystem.OnInit", "constructed", "Init begins", "ObjectSystem.OnInit", "Init ends",
                     "RootDataModel.OnInit", "SceneModel.OnInit", "AssetSystem.OnInit"}));
  // The waiting system found the one registered after it, being initialised last.
  IArchitecture* arch = DeferringArchitecture::Interface();
  EXPECT_EQ(arch->GetSystem<AssetSystem>()->timer, arch->GetSystem<TimerSystem>());
}

TEST_F(ArchitectureTest, ARegistrationAfterInitialisationRunsOnInitBeforeItReturns) {
  IArchitecture* arch = PlainArchitecture::Interface();
  journal.clear();
  auto system = std::make_unique<ObjectSystem>();
  ObjectSystem* raw = system.get();
  arch->RegisterSystem(std::move(system));
  // The journal was cleared after the container started, so this single line comes from the
  // registration itself.
  EXPECT_EQ(journal, (Journal{"ObjectSystem.OnInit"}));
  EXPECT_TRUE(raw->Initialized());
  EXPECT_EQ(raw->startType(), EStartType::START);
  EXPECT_EQ(raw->GetArchitecture(), arch);
}

TEST_F(ArchitectureTest, GettersFindExactlyTheRegistrationTypeAndKind) {
  IArchitecture* arch = PlainArchitecture::Interface();
  EXPECT_NE(arch->GetSystem<TimerSystem>(), nullptr);
  EXPECT_EQ(arch->GetSystem<ObjectSystem>(), nullptr);  // never registered
  EXPECT_EQ(arch->GetModel<TimerSystem>(), nullptr);    // a system, not a model
  ASSERT_NE(arch->GetUtility<IPrefs>(), nullptr);       // by the interface it was registered as
  EXPECT_EQ(arch->GetUtility<IPrefs>()->GetInt(), 7);
  // FilePrefs is the class of the stored object, but the key is IPrefs, and the lookup does not
  // consider inheritance.
  EXPECT_EQ(arch->GetUtility<FilePrefs>(), nullptr);
  EXPECT_EQ(arch->GetModel(typeid(RootDataModel)), arch->GetModel<RootDataModel>());
  // Here the type is found, but its registration carries no model pointer, so the result is null.
  // The same goes for IPrefs below.
  EXPECT_EQ(arch->GetModel(typeid(TimerSystem)), nullptr);
  EXPECT_EQ(arch->GetModel(typeid(IPrefs)), nullptr);
}

TEST_F(ArchitectureTest, ASecondInstanceOfATypeIsRefusedButStillInitialised) {
  IArchitecture* arch = PlainArchitecture::Interface();
  TimerSystem* first = arch->GetSystem<TimerSystem>();
  journal.clear();
  engine::LogCapture log;
  auto second = std::make_unique<TimerSystem>();
  // Taken before the move, because the refused instance can no longer be reached by type
  // afterwards.
  TimerSystem* raw = second.get();
  arch->RegisterSystem(std::move(second));
  EXPECT_TRUE(log.Contains("Already registered type:archtest::TimerSystem"));
  EXPECT_EQ(arch->GetSystem<TimerSystem>(), first);
  EXPECT_EQ(journal, (Journal{"TimerSystem.OnInit"}));
  EXPECT_TRUE(raw->Initialized());
  // Two are TimerSystem and AssetSystem, both from the container's Init.
  EXPECT_EQ(arch->GetAllSystems().size(), 2u);  // the refused one is not listed
}

TEST_F(ArchitectureTest, AllModelsAndAllSystemsComeInRegistrationOrder) {
  // GameRoot goes first on purpose: its ObjectSystem then precedes the launcher's TimerSystem and
  // AssetSystem in the list.
  IArchitecture* arch = GameRoot::Interface();
  LauncherRoot::Interface();
  std::vector<IModel*> models = arch->GetAllModels();
  ASSERT_EQ(models.size(), 2u);
  EXPECT_EQ(models[0], arch->GetModel<RootDataModel>());
  EXPECT_EQ(models[1], arch->GetModel<SceneModel>());
  std::vector<ISystem*> systems = arch->GetAllSystems();
  ASSERT_EQ(systems.size(), 3u);
  EXPECT_EQ(systems[0], arch->GetSystem<ObjectSystem>());
  EXPECT_EQ(systems[1], arch->GetSystem<TimerSystem>());
  EXPECT_EQ(systems[2], arch->GetSystem<AssetSystem>());
}

TEST_F(ArchitectureTest, ACommandRunsWhenSentAndSendsItsEvent) {
  IArchitecture* arch = PlainArchitecture::Interface();
  std::vector<int> heard;
  arch->RegisterEvent<MirrorBgmChangedEvent>(
      [&](const MirrorBgmChangedEvent& e) { heard.push_back(e.musicIndex); });

  MirrorBgmChangedCommand command(3);
  arch->SendCommand(command);
  // The command keeps its architecture after the send, as its sender can see.
  EXPECT_EQ(command.GetArchitecture(), arch);
  EXPECT_EQ(heard, (std::vector<int>{3}));

  PlayParticleCommand particle;
  arch->SendCommand(particle);
  EXPECT_EQ(particle.particleObj, arch->GetSystem<TimerSystem>());
  // The 9 comes from the command nested in PlayParticleCommand, and the 3 is still there from the
  // first send.
  EXPECT_EQ(heard, (std::vector<int>{3, 9}));

  arch->SendCommand<ClickBlankCommand>();
  arch->SendCommand(ClickBlankCommand());
  // One run from the form that builds the command and one from the temporary.
  EXPECT_EQ(ClickBlankCommand::executed, 2);
}

TEST_F(ArchitectureTest, ACommandUsedBeforeItIsSentIsACallerError) {
  PlainArchitecture::Interface();
  // That the container is running makes no difference; this command was never given an
  // architecture, so the lookup throws.
  PlayParticleCommand notSent;
  EXPECT_THROW(notSent.GetSystem<TimerSystem>(), std::logic_error);
}

TEST_F(ArchitectureTest, SystemsAndModelsTalkThroughEvents) {
  IArchitecture* arch = GameRoot::Interface();
  arch->GetModel<RootDataModel>()->CheckDirtyObjectsAndWriteFile();
  EXPECT_EQ(arch->GetSystem<ObjectSystem>()->written, (std::vector<std::string>{"P102", "P104"}));
  arch->ClearAllEvent();
  arch->GetModel<RootDataModel>()->CheckDirtyObjectsAndWriteFile();
  // The second send reaches nobody. ObjectSystem subscribes in OnInit, which does not run again,
  // so the count stays at the two names from before.
  EXPECT_EQ(arch->GetSystem<ObjectSystem>()->written.size(), 2u);
}

TEST_F(ArchitectureTest, AControllerUnregisteredOnDestroyHearsNoMore) {
  NpcList list;
  // The first use of GameRoot in this test, so subscribing also starts the container and runs the
  // root's Init.
  list.Start();
  list.SendCommand(MirrorBgmChangedCommand(1));
  list.Destroy();
  list.SendCommand(MirrorBgmChangedCommand(2));
  // The 2 was sent after Destroy and is missing, which shows that unregistering by target and
  // method found the right entry.
  EXPECT_EQ(list.heard, (std::vector<int>{1}));
  EXPECT_NE(list.GetModel<SceneModel>(), nullptr);
}

TEST_F(ArchitectureTest, ARootsFirstAccessRunsItsInitExactlyOnce) {
  IArchitecture* arch = LauncherRoot::Interface();
  EXPECT_EQ(LauncherRoot::inits, 1);
  // Each registration in Init went through Interface and initialised on the spot.
  EXPECT_EQ(journal, (Journal{"container Init", "LauncherRoot.Init", "TimerSystem.OnInit", "timer registered",
                              "AssetSystem.OnInit"}));
  EXPECT_EQ(LauncherRoot::Interface(), arch);
  EXPECT_EQ(LauncherRoot::inits, 1);
}

TEST_F(ArchitectureTest, RootsShareOneContainerAndInitInTheOrderOfFirstUse) {
  IArchitecture* launcher = LauncherRoot::Interface();
  IArchitecture* game = GameRoot::Interface();
  EXPECT_EQ(game, launcher);
  EXPECT_EQ(game, SharedArchitecture::Interface());
  // Holds because LauncherRoot ran first; GameRoot's Init could then find the timer another root
  // had registered.
  EXPECT_EQ(GameRoot::timer, launcher->GetSystem<TimerSystem>());
  EXPECT_EQ(journal, (Journal{"container Init", "LauncherRoot.Init", "TimerSystem.OnInit", "timer registered",
                              "AssetSystem.OnInit", "GameRoot.Init", "ObjectSystem.OnInit",
                              "RootDataModel.OnInit", "SceneModel.OnInit"}));
  EXPECT_EQ(LauncherRoot::inits + GameRoot::inits, 2);
}

TEST_F(ArchitectureTest, OperationsOnARootGoToItsContainer) {
  IArchitecture* arch = LauncherRoot::Interface();
  GameRoot root;  // an instance of its own, as any root object
  // The lookup passes through GameRoot::Interface, so this first call also makes GameRoot known to
  // the container.
  EXPECT_EQ(root.GetSystem<TimerSystem>(), arch->GetSystem<TimerSystem>());
  root.RegisterModel(std::make_unique<SceneModel>());
  EXPECT_NE(arch->GetModel<SceneModel>(), nullptr);
  std::vector<int> heard;
  root.RegisterEvent<MirrorBgmChangedEvent>(
      [&](const MirrorBgmChangedEvent& e) { heard.push_back(e.musicIndex); });
  arch->SendCommand(MirrorBgmChangedCommand(5));
  EXPECT_EQ(heard, (std::vector<int>{5}));
}

TEST_F(ArchitectureTest, ARootMadeKnownInsideAnotherRootsInitIsInitialisedOnce) {
  OuterRoot::Interface();
  EXPECT_EQ(OuterRoot::inits, 1);
  EXPECT_EQ(GameRoot::inits, 1);
  EXPECT_EQ(journal.front(), "container Init");
  EXPECT_EQ(journal[1], "OuterRoot.Init");
  EXPECT_EQ(journal[2], "GameRoot.Init");
  // GameRoot's lines all lie between OuterRoot's two, so the inner Init ran nested rather than
  // being put off.
  EXPECT_EQ(journal.back(), "OuterRoot.Init ends");
}

TEST_F(ArchitectureTest, ResetDeinitialisesSystemsThenModelsAndForgetsTheRoots) {
  LauncherRoot::Interface();
  GameRoot::Interface();
  journal.clear();
  SharedArchitecture::ResetForTests();
  // Systems stop in registration order, the launcher's before the game's, and models follow.
  // AssetSystem and SceneModel do not override OnDeinit and therefore leave no line.
  EXPECT_EQ(journal, (Journal{"TimerSystem.OnDeinit", "ObjectSystem.OnDeinit", "RootDataModel.OnDeinit"}));

  journal.clear();
  GameRoot::Interface();
  // One run before the reset and one after it: the reset cleared the root's registered flag, so
  // this access counts as a first one again.
  EXPECT_EQ(GameRoot::inits, 2);
  EXPECT_EQ(journal.front(), "container Init");
}

TEST_F(ArchitectureTest, AContainerReachingItselfFromItsConstructorIsACallerError) {
  EXPECT_THROW(SelfTouchingArchitecture::Interface(), std::logic_error);
}

TEST_F(ArchitectureTest, MembersLogUnderTheirClassName) {
  IArchitecture* arch = PlainArchitecture::Interface();
  // Capturing starts after the container is up, so the single entry expected below can only be the
  // warning.
  engine::LogCapture log;
  TimerSystem* timer = arch->GetSystem<TimerSystem>();
  EXPECT_EQ(timer->logTag(), "TimerSystem");
  timer->LogWarning("slow frame");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].line, "[TimerSystem] slow frame");
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
}

// Each kind of member reaches only what it is allowed to.
template <class X>
concept GetsSystems = requires(const X& x) {
  // A missing member makes the concept false instead of breaking the build, which is what lets the
  // asserts below test for absence. Using only a const reference lets X be an abstract class.
  x.template GetSystem<TimerSystem>();
};
template <class X>
concept GetsModels = requires(const X& x) {
  x.template GetModel<SceneModel>();
};
template <class X>
concept GetsUtilities = requires(const X& x) {
  x.template GetUtility<IPrefs>();
};
template <class X>
concept SendsCommands = requires(const X& x) {
  x.template SendCommand<ClickBlankCommand>();
};
template <class X>
concept SendsEvents = requires(const X& x) {
  x.SendEvent(MirrorBgmChangedEvent{});
};
template <class X>
concept RegistersEvents = requires(const X& x) {
  // The lambda fits only the std::function overload, as template deduction does not convert it to
  // a function pointer.
  x.template RegisterEvent<MirrorBgmChangedEvent>([](const MirrorBgmChangedEvent&) {});
};

// A system may look up everything and both send and receive events, but it cannot send commands.
static_assert(GetsSystems<AbstractSystem> && GetsModels<AbstractSystem> && GetsUtilities<AbstractSystem> &&
              !SendsCommands<AbstractSystem> && SendsEvents<AbstractSystem> &&
              RegistersEvents<AbstractSystem>);
// A model is the most restricted: it reaches utilities and sends events, and cannot look up
// systems or even other models.
static_assert(!GetsSystems<AbstractModel> && !GetsModels<AbstractModel> && GetsUtilities<AbstractModel> &&
              !SendsCommands<AbstractModel> && SendsEvents<AbstractModel> && !RegistersEvents<AbstractModel>);
// A command can do everything except subscribe.
static_assert(GetsSystems<AbstractCommand> && GetsModels<AbstractCommand> && GetsUtilities<AbstractCommand> &&
              SendsCommands<AbstractCommand> && SendsEvents<AbstractCommand> &&
              !RegistersEvents<AbstractCommand>);
// A controller has all six abilities.
static_assert(GetsSystems<IController> && GetsModels<IController> && GetsUtilities<IController> &&
              SendsCommands<IController> && SendsEvents<IController> && RegistersEvents<IController>);

}  // namespace
