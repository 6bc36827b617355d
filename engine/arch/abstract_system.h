#pragma once
// The base of a system: game logic shared across scenes. It may get systems, models and utilities,
// send events and register for them; it does not send commands.

#include "engine/arch/architecture_member.h"
#include "engine/arch/rules.h"

namespace engine::arch {

class AbstractSystem : public ArchitectureMember<ISystem>,
                       public CanGetSystem<AbstractSystem>,
                       public CanGetModel<AbstractSystem>,
                       public CanGetUtility<AbstractSystem>,
                       public CanSendEvent<AbstractSystem>,
                       public CanRegisterEvent<AbstractSystem> {};

}  // namespace engine::arch
