/*
 * Follows popups through presenting and dismissing and checks the order of the control lock, the
 * four popup events and the completion of the operation. The fixture resets the architecture,
 * registers its listeners with the new one and writes the template; a test then makes popups,
 * starts operations and steps the host. Everything lands in one trace, so the order between lock
 * and events is checked along with their presence.
 */
#include "flow/ui_popup_base.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "flow/object_base.h"
#include "flow/reference_loader.h"
#include "flow/resources_loader.h"
#include "flow/tests/view_fixture.h"
#include "flow/transtion.h"
#include "state/game_architecture.h"

namespace Framework::testing {
namespace {

class UIPopupSample : public UIPopupBase<UIPopupSample> {};
class UIPopupOther : public UIPopupBase<UIPopupOther> {};
class ParticleSample : public ObjectBase<ParticleSample> {};

// Compares addresses only and never follows the pointers, so it gives a stable name to whichever
// popup the event carries.
std::string NameOf(const IViewController* controller, const IViewController* first) {
  return controller == first ? "first" : "other";
}

// Popups from a packaged template, with the lock changes and the popup events in the trace.
class UIPopupBaseTest : public ViewTest {
 protected:
  UIPopupBaseTest() {
    GameArchitecture::ResetForTests();
    engine::Tweens::Clear();
    {
      engine::LogCapture quiet;  // the game root misses the launcher's timer here
      architecture = MossfoldDHE::Interface();
    }
    ControlManager::onLockChanged().Add([](bool locked) { Record(locked ? "lock on" : "lock off"); });
    Listen<UIPopupWillAppearEvent>("will-appear");
    Listen<UIPopupDidAppearEvent>("did-appear");
    Listen<UIPopupWillDisappearEvent>("will-disappear");
    Listen<UIPopupDidDisappearEvent>("did-disappear");
    host.WriteResource("HotfixUI/UIPopupSample.json",
                       R"({"name": "UIPopupSample", "children": [{"name": "View"}]})");
    popupUI = engine::GameObject::Create("PopupUI");
  }
  ~UIPopupBaseTest() override {
    engine::Tweens::Clear();
    GameArchitecture::ResetForTests();
  }

  template <class E>
  void Listen(std::string name) {
    // `name` is copied into the handler, but `first` is read through `this` when the event
    // arrives. That is why the listeners can be registered before any popup exists.
    architecture->RegisterEvent<E>(std::function<void(const E&)>(
        [this, name](const E& e) { Record(name + " " + NameOf(e.viewController, first)); }));
  }

  template <class P>
  std::shared_ptr<P> MakePopup() {
    auto popup = P::Create();
    auto loader = std::make_shared<ResourcesLoader>("HotfixUI/UIPopupSample.prefab", popupUI);
    loader->isResourcesAsset = true;
    popup->loader(loader);
    // The first popup made in a test becomes "first", whether or not it is ever presented; later
    // ones show as "other".
    if (!first) first = popup.get();
    return popup;
  }

  engine::arch::IArchitecture* architecture = nullptr;
  engine::GameObject* popupUI = nullptr;
  const IViewController* first = nullptr;
};

TEST_F(UIPopupBaseTest, LockedWhileComingAndGoingAndAnnouncedAtEachStep) {
  auto popup = MakePopup<UIPopupSample>();
  Watch(popup->Present(Transtion::UIPopupScaleIn), "present");
  EXPECT_TRUE(ControlManager::isLocked());
  // 25 frames cover the load and the scale-in, which takes 20 frames by itself.
  host.Step(25);
  EXPECT_EQ(Trace(),
            (Lines{"lock on", "will-appear first", "lock off", "did-appear first", "present complete"}));
  EXPECT_FALSE(ControlManager::isLocked());

  Trace().clear();
  Watch(popup->Dismiss(Transtion::UIPopupScaleOut), "dismiss");
  host.Step(25);
  // The lock mirrors the way in: it is released before did-appear when the popup comes, but after
  // did-disappear when it goes.
  EXPECT_EQ(Trace(), (Lines{"lock on", "will-disappear first", "did-disappear first", "lock off",
                            "dismiss complete"}));
  // The instance made from the template is gone from its parent, not just hidden.
  EXPECT_EQ(popupUI->transform()->ChildCount(), 0);
}

// The appear is stopped before DidAppear: the lock holds until the popup has unloaded.
TEST_F(UIPopupBaseTest, ForcedDismissDuringTheScaleInKeepsTheLockUntilUnloaded) {
  auto popup = MakePopup<UIPopupSample>();
  popup->Present(Transtion::UIPopupScaleIn);
  // Five frames bring the popup past its load and into the scale-in, which is far from its end.
  host.Step(5);
  Watch(popup->Dismiss({}, true), "dismiss");
  EXPECT_TRUE(ControlManager::isLocked());
  host.Step(5);
  // There is no did-appear and no "lock off" in the middle, yet will-disappear and did-disappear
  // still come, as will-appear had been sent.
  EXPECT_EQ(Trace(), (Lines{"lock on", "will-appear first", "will-disappear first", "did-disappear first",
                            "lock off", "dismiss complete"}));
}

TEST_F(UIPopupBaseTest, ForcedDismissDuringTheLoadReleasesTheLock) {
  auto popup = MakePopup<UIPopupSample>();
  popup->Present(Transtion::UIPopupScaleIn);
  // Dismissed in the same frame, before the view has loaded. No popup event is sent, since nothing
  // had begun to appear, but the lock taken by Present must still be given back.
  Watch(popup->Dismiss({}, true), "dismiss");
  host.Step(5);
  EXPECT_EQ(Trace(), (Lines{"lock on", "lock off", "dismiss complete"}));
  EXPECT_FALSE(ControlManager::isLocked());
}

TEST_F(UIPopupBaseTest, TwoPopupsHoldTheLockUntilBothAreOff) {
  auto a = MakePopup<UIPopupSample>();
  auto b = MakePopup<UIPopupOther>();
  a->Present(Transtion::UIPopupScaleIn);
  host.Step(25);
  b->Present(Transtion::UIPopupScaleIn);
  // The lock that `a` took to appear is already released. Now `b` coming and `a` going hold it
  // together, and only the later of the two to finish lets it go. A "lock off" for each of the
  // three operations would give 3.
  a->Dismiss(Transtion::UIPopupScaleOut);
  host.Step(10);
  EXPECT_TRUE(ControlManager::isLocked());
  host.Step(25);
  EXPECT_FALSE(ControlManager::isLocked());
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "lock off"), 2);  // once after a, once at the end
}

TEST_F(UIPopupBaseTest, ImmediatePresentAndDismissLockAndUnlockInOneCall) {
  auto popup = UIPopupSample::Create();
  // This popup does not come from MakePopup, so the test has to set `first` itself for the event
  // names to match.
  first = popup.get();
  popup->loader(std::make_shared<ReferenceLoader>(engine::GameObject::Create("Existing")));
  popup->AbnormalPresent();
  // No step is run: loading, events and both lock changes are over when the call returns.
  EXPECT_EQ(Trace(), (Lines{"lock on", "will-appear first", "lock off", "did-appear first"}));
  Trace().clear();
  popup->AbnormalDismiss();
  EXPECT_EQ(Trace(), (Lines{"lock on", "will-disappear first", "did-disappear first", "lock off"}));
}

TEST_F(UIPopupBaseTest, EachEventCarriesItsOwnPopup) {
  // `a` is made first and never presented, so an event with the wrong controller would read
  // "first".
  auto a = MakePopup<UIPopupSample>();
  auto b = MakePopup<UIPopupOther>();
  b->Present();
  host.Step(3);
  EXPECT_EQ(Trace(), (Lines{"lock on", "will-appear other", "lock off", "did-appear other"}));
}

TEST_F(UIPopupBaseTest, SceneObjectViewsNeitherLockNorAnnounce) {
  auto particle = ParticleSample::Create();
  particle->loader(std::make_shared<ReferenceLoader>(engine::GameObject::Create("Particle")));
  particle->Present(Transtion::UIFadeIn);
  host.Step(25);
  particle->Dismiss(Transtion::UIFadeOut);
  host.Step(25);
  // The view ran through a full fade in and out, so an empty trace means that neither the lock nor
  // a popup event was touched on the way.
  EXPECT_TRUE(Trace().empty());
  EXPECT_EQ(particle->logTag(), "ParticleSample");
}

}  // namespace
}  // namespace Framework::testing
