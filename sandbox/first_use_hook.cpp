/*
 * Keeps a single listener for the whole program: Set replaces the previous one, an empty function
 * removes it, and Raise calls it synchronously.
 */
#include "sandbox/first_use_hook.h"

#include <utility>

namespace Sandbox {

namespace {

FirstUseHook::Listener& Current() {
  static FirstUseHook::Listener listener;
  return listener;
}

}  // namespace

void FirstUseHook::Set(Listener listener) { Current() = std::move(listener); }

void FirstUseHook::Raise(SandboxObject* tool, SandboxSlot* receiver) {
  if (const Listener& listener = Current()) listener(tool, receiver);
}

}  // namespace Sandbox
