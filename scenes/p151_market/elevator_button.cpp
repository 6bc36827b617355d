/*
 * Holds a download subscription under the button's object name from Start to OnDestroy, with
 * callbacks that do nothing, and adds the progress material to the required assets.
 */
#include "scenes/p151_market/elevator_button.h"

#include "engine/core/game_object.h"

void ElevatorButton::Start() {
  _subscription = std::make_unique<DownloadRequiredAssetsSubscription>(gameObject()->Name());
  // A progress display for a floor still downloading is not shown yet.
  _subscription->Subscribe([](DownloadRequiredAssetsCommand*, float) {}, [] {}, [](float) {},
                           [](DownloadRequiredAssetsSubscription::EErrorCode, std::function<void()>) {});
}

void ElevatorButton::OnDestroy() {
  // There is no subscription to end if Start never ran.
  if (_subscription) _subscription->Unsubscribe();
  _subscription.reset();
}

void ElevatorButton::GetRequiredAssets(std::vector<std::string>& assets) { assets.push_back(kProgressMaterial); }
