#pragma once
// The base of everything the engine tracks by identity: scene objects, their components and
// assets. Every object has an instance id and a generation-checked handle that weak references
// (engine::Ref) test on each use, so a destroyed object reads as none.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct Vector3;
struct Quaternion;

// A slot number and the generation the slot had when the object took it. The slot's generation
// moves on when the object is destroyed, so old handles stop matching.
struct ObjectHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object

  bool IsAlive() const;
  bool operator==(const ObjectHandle&) const = default;
};

namespace detail {
// The current generation of every handle slot; read inline by ObjectHandle::IsAlive.
inline std::vector<uint32_t> handleGenerations;
}  // namespace detail

inline bool ObjectHandle::IsAlive() const {
  return generation != 0 && index < detail::handleGenerations.size() &&
         detail::handleGenerations[index] == generation;
}

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // A component's name is its scene object's name.
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string_view name) { name_ = name; }
  int GetInstanceID() const { return instanceId_; }
  int GetHashCode() const { return instanceId_; }
  ObjectHandle Handle() const { return handle_; }
  // False once the object is destroyed. A deferred destroy takes effect at the end of the frame.
  bool IsAlive() const { return handle_.IsAlive(); }

  // Destroys the object at the end of the frame, or once `delaySeconds` of scaled time have
  // passed. A scene object goes with its children; a component leaves its object.
  static void Destroy(Object* object, float delaySeconds = 0.0f);
  // Destroys the object now. Its memory stays valid until no engine callback is running, so a
  // callback that destroys what its caller is iterating does not break the caller.
  static void DestroyImmediate(Object* object);
  // Keeps a root scene object (or the object of a component) across scene loads.
  static void DontDestroyOnLoad(Object* object);

  // Copies of a scene object or template with their children and components (through their
  // field lists); references inside the copied tree point to the copies. The copy's name gets
  // "(Clone)", and its behaviours wake as on creation. Without a parent the copy is a root of the
  // active scene; with one it keeps the original's local placement unless `worldPositionStays`.
  static GameObject* Instantiate(const GameObject* original);
  static GameObject* Instantiate(const GameObject* original, Transform* parent,
                                 bool worldPositionStays = false);
  static GameObject* Instantiate(const GameObject* original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent = nullptr);
  // The same for the object of a component; returns the matching component of the copy.
  template <class T>
  static T* Instantiate(const T* original) {
    return Matching<T>(original, InstantiateCopy(AsObject(original), nullptr, false, nullptr, nullptr));
  }
  template <class T>
  static T* Instantiate(const T* original, Transform* parent, bool worldPositionStays = false) {
    return Matching<T>(original,
                       InstantiateCopy(AsObject(original), parent, worldPositionStays, nullptr, nullptr));
  }
  template <class T>
  static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr) {
    return Matching<T>(original, InstantiateCopy(AsObject(original), parent, false, &position, &rotation));
  }

  // The first component of type T (an interface works too) whose object is active, searching the
  // loaded scenes in load order and then the kept objects, each object's components in order.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachSceneComponent(includeInactive, [&found](Object* component) {
      found = dynamic_cast<T*>(component);
      return found == nullptr;
    });
    return found;
  }
  // All of them, in the same order.
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> all;
    ForEachSceneComponent(includeInactive, [&all](Object* component) {
      if (T* t = dynamic_cast<T*>(component)) all.push_back(t);
      return true;
    });
    return all;
  }

  // Calls `visit` with every component of the loaded scenes and the kept objects (of active
  // objects only, unless `includeInactive`) until it returns false.
  static void ForEachSceneComponent(bool includeInactive, const std::function<bool(Object*)>& visit);

 protected:
  Object();

 private:
  friend struct ObjectAccess;
  template <class T>
  static const Object* AsObject(const T* p) {
    return p ? dynamic_cast<const Object*>(p) : nullptr;
  }
  // Copies the tree of `original` (a scene object, or the object of a component) and returns the
  // object of the copy that matches `original`.
  static Object* InstantiateCopy(const Object* original, Transform* parent, bool worldPositionStays,
                                 const Vector3* position, const Quaternion* rotation);
  template <class T>
  static T* Matching(const T*, Object* copy) {
    return copy ? dynamic_cast<T*>(copy) : nullptr;
  }

  // Ends the handle: every reference reads as none from now on.
  void MarkDestroyed();

  std::string name_;
  int instanceId_;
  ObjectHandle handle_;
};

// For engine code that keeps objects in its own stores.
struct ObjectAccess {
  static void MarkDestroyed(Object& object) { object.MarkDestroyed(); }
  // Back to the first instance id, for a fresh start with no object left.
  static void ResetInstanceIds();
};

}  // namespace engine
