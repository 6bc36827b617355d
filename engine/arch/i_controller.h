#pragma once
// What a controller (a view or a scene component that drives the game) may do with its architecture:
// get systems, models and utilities, send commands and events, and register for events. The class
// that implements it supplies GetArchitecture.

#include "engine/arch/rules.h"

namespace engine::arch {

class IController : public IBelongToArchitecture,
                    public CanGetSystem<IController>,
                    public CanGetModel<IController>,
                    public CanGetUtility<IController>,
                    public CanSendCommand<IController>,
                    public CanSendEvent<IController>,
                    public CanRegisterEvent<IController> {};

}  // namespace engine::arch
