/*
 * Gives sandbox components the container that MossfoldDHE::Interface() returns, whichever
 * component asks.
 */
#include "sandbox/sandbox_mono_behaviour.h"

#include "state/mossfold_dhe.h"

namespace Sandbox {

engine::arch::IArchitecture* SandboxMonoBehaviour::GetArchitecture() const { return MossfoldDHE::Interface(); }

}  // namespace Sandbox
