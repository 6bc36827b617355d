#pragma once
// The base of a model: state of the game. It may get utilities and send events, nothing more.

#include "engine/arch/architecture_member.h"
#include "engine/arch/rules.h"

namespace engine::arch {

class AbstractModel : public ArchitectureMember<IModel>,
                      public CanGetUtility<AbstractModel>,
                      public CanSendEvent<AbstractModel> {};

}  // namespace engine::arch
