/*
 * Switches linked objects on and off together, and moves a balloon to its next look at each click
 * on its slot.
 */
#include "scenes/p105_snowpark/bar_desk.h"

#include "scenes/p105_snowpark/balloon_looks.h"

void AssociatedDisplay::Show(bool on) {
  for (const engine::Ref<engine::GameObject>& go : associatedGO)
    if (go) go->SetActive(on);
}

void ClickBarDeskBalloon::Start() {
  if (!balloonSlot) return;
  // The listener holds a Ref and not a bare this, so a click after the balloon is destroyed does
  // nothing.
  engine::Ref<ClickBarDeskBalloon> self = this;
  balloonSlot->onClick().AddListener([self] {
    if (self) self->Click();
  });
}

void ClickBarDeskBalloon::Click() {
  // balloonIndex starts at 1, so the first click shows look 2.
  balloonIndex = BalloonLooks::Next(balloonIndex);
  _balloonSkin = BalloonLooks::Show(balloonSA.Get(), kSkinPrefix, balloonIndex, parPrefix, parPos ? parPos.Get() : transform());
}

void ClickBarDeskBalloon::GetRequiredAssets(std::vector<std::string>& assets) {
  BalloonLooks::AppendEffects(parPrefix, assets);
}
