#pragma once
// The plain single-instance holder for managers that need no scene object: created with T's
// parameterless constructor on first use, then Init runs once on it.

#include <memory>

template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  virtual void Init() {}
  virtual void Dispose() {}

  static T* Instance() {
    if (!m_instance) {
      m_instance = std::make_unique<T>();
      static_cast<Singleton<T>&>(*m_instance).Init();
    }
    return m_instance.get();
  }

  // Forgets the instance without running Dispose; the next Instance makes a new one.
  static void Release() { m_instance.reset(); }

 private:
  static inline std::unique_ptr<T> m_instance;
};
