#pragma once
// The Bullet world behind Physics, for the engine's own 3D bodies only.

class btDiscreteDynamicsWorld;

namespace engine {

btDiscreteDynamicsWorld& PhysicsDynamicsWorld();

}  // namespace engine
