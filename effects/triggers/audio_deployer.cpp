/*
 * On each enable, starts AudioCheck on the parent's active generators; the routine belongs to the
 * generator, not to this look.
 */
#include "effects/triggers/audio_deployer.h"

#include "effects/triggers/audio_generator.h"

void AudioDeployer::OnEnable() {
  engine::Transform* parent = transform()->Parent();
  if (!parent) return;
  for (AudioGenerator* generator : parent->gameObject()->GetComponents<AudioGenerator>())
    if (generator->gameObject()->ActiveInHierarchy()) generator->StartCoroutine(generator->AudioCheck());
}
