#include "scenes/p154_salon/salon_start_up.h"

#include "scenes/p154_salon/custom_action_photo_booth.h"
#include "scenes/shared/toy_kit.h"

void SalonStartUp::Run() {
  ToyKit::RegisterToy<CustomActionPhotoBooth>("CustomActionPhotoBooth");
}
