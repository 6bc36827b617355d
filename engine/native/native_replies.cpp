/*
 * Carries replies from the posting threads to the main thread through one mutex-guarded queue.
 * Post fills it and hooks delivery into the frame; Deliver empties it in one swap and sends
 * outside the lock. A reply posted while Deliver is sending therefore waits for the next delivery.
 */
#include "engine/native/native_replies.h"

#include <deque>
#include <mutex>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/message.h"

namespace engine {

namespace {

struct Reply {
  std::string objectName;
  std::string methodName;
  std::string text;
};

struct Queue {
  std::mutex mutex;
  std::deque<Reply> replies;
};

// Built on first use, which the language makes thread-safe, so the first Post may come from
// several threads at once.
Queue& Replies() {
  static Queue queue;
  return queue;
}

void DeliverHook() { NativeReplies::Deliver(); }

}  // namespace

void NativeReplies::Post(std::string objectName, std::string methodName, std::string text) {
  // The hook is added with the first reply: an engine that never hears from a host pays nothing.
  Engine::AddPhaseHook(Engine::Phase::AfterUpdate, &DeliverHook);
  Queue& queue = Replies();
  std::lock_guard lock(queue.mutex);
  queue.replies.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

int NativeReplies::Deliver() {
  std::deque<Reply> taken;
  {
    Queue& queue = Replies();
    // Held only for the swap: a receiver that posts from its handler would otherwise deadlock on
    // this mutex.
    std::lock_guard lock(queue.mutex);
    taken.swap(queue.replies);
  }
  int delivered = 0;
  for (const Reply& reply : taken) {
    // Looked up at delivery, so the object may be created after its reply was posted.
    GameObject* target = GameObject::Find(reply.objectName);
    if (!target) {
      Log::Error("Native", "no object " + reply.objectName + " for the reply " + reply.text);
      continue;
    }
    SendMessage(target, reply.methodName, reply.text);
    ++delivered;
  }
  return delivered;
}

int NativeReplies::Pending() {
  Queue& queue = Replies();
  std::lock_guard lock(queue.mutex);
  return static_cast<int>(queue.replies.size());
}

void NativeReplies::Clear() {
  Queue& queue = Replies();
  std::lock_guard lock(queue.mutex);
  queue.replies.clear();
}

}  // namespace engine
