/*
 * Ties a forage to its rack: Start looks the rack up and keeps a reference, through which
 * OnDestroy later takes the forage off the rack's list.
 */
#include "scenes/p106_horse/forage.h"

#include "foundation/transform_utility.h"
#include "scenes/p106_horse/forage_creator.h"

void Forage::Start() {
  if (creatorName.empty()) return;
  engine::Transform* rack = TransformUtility::Find(creatorName);
  ForageCreator* creator = rack ? rack->gameObject()->GetComponent<ForageCreator>() : nullptr;
  if (creator == nullptr) return;
  _creator = creator;
  creator->AddForage(this);
}

void Forage::OnDestroy() {
  if (ForageCreator* creator = _creator.Get()) creator->RemoveForage(this);
}
