#pragma once
// The base of every manager that must be a scene component: the one instance of T lives on its own
// object named after T, under the persistent root "Boot". Extra instances found in loaded scenes
// are destroyed with a warning; during shutdown Instance gives none.

#include <string>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "foundation/initializer.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
 public:
  // T's class name without namespaces or template arguments.
  static std::string SimpleTypeName();

  // The live instance: found in the loaded scenes or created under "Boot" on demand; none while T
  // is being destroyed.
  static T* Instance();

  // Does nothing: reading Instance and calling Startup forces creation at a chosen moment.
  void Startup() {}

  virtual void Init() {}
  virtual void Dispose() {}

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  static inline engine::Ref<T> mInstance;
  static inline engine::Ref<engine::GameObject> parent;
};

template <class T>
std::string MonoSingleton<T>::SimpleTypeName() {
  std::string name = engine::ComponentTypeOf<T>().name;
  name = name.substr(0, name.find('<'));
  size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

template <class T>
T* MonoSingleton<T>::Instance() {
  if (T* live = mInstance.Get()) return live;
  if (Initializer::GetSingletonStatus<T>()) return nullptr;
  if (!parent) {
    engine::GameObject* boot = engine::GameObject::Find("Boot");
    parent = boot ? boot : engine::GameObject::Create("Boot");
  }
  if (T* found = engine::Object::FindObjectOfType<T>()) {
    mInstance = found;
  } else {
    engine::GameObject* holder = engine::GameObject::Create(SimpleTypeName());
    // Adding the component runs its creation hook, which makes it the instance.
    T* created = holder->AddComponent<T>();
    mInstance = created;
    if (engine::GameObject* root = parent.Get()) holder->transform()->SetParent(root->transform(), false);
  }
  if (engine::Application::IsPlaying() && parent) engine::Object::DontDestroyOnLoad(parent.Get());
  return mInstance.Get();
}

template <class T>
void MonoSingleton<T>::Awake() {
  T* self = static_cast<T*>(this);
  if (!mInstance) mInstance = self;
  for (T* other : engine::Object::FindObjectsOfType<T>()) {
    if (other == mInstance.Get()) continue;
    engine::Transform* holder = other->transform()->Parent();
    engine::Transform* own = transform()->Parent();
    int children = own ? own->ChildCount() : 0;
    engine::Log::Warning("Destroy unused instances of " + SimpleTypeName() + "   Boot has/have " +
                         std::to_string(children) + " child(ren)");
    if (holder && holder->ChildCount() == 1) {
      engine::Object::Destroy(holder->gameObject());
    } else {
      engine::Object::Destroy(other->gameObject());
    }
  }
  if (engine::Application::IsPlaying()) {
    if (engine::Transform* up = transform()->Parent()) engine::Object::DontDestroyOnLoad(up->gameObject());
  }
  // Every component that wakes runs Init, a duplicate that has just been scheduled for
  // destruction included (it goes at the end of the frame).
  Init();
}

template <class T>
void MonoSingleton<T>::OnDestroy() {
  if (mInstance.Get() != static_cast<T*>(this)) return;
  Initializer::SetToIsDestroying<T>();
  Dispose();
  mInstance.Reset();
}

template <class T>
void MonoSingleton<T>::OnApplicationQuit() {
  if (mInstance.Get() == static_cast<T*>(this)) Initializer::SetToIsDestroying<T>();
}
