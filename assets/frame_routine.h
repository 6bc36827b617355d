#pragma once
// A routine advanced once per frame by its runner until it ends; the queue's download routine and
// the downloaders' request routines take this form so that any frame-driven runner can host them.

namespace OSTREL::Addressable {

class FrameRoutine {
 public:
  virtual ~FrameRoutine() = default;
  // Runs up to the next frame wait; false once the routine has ended.
  virtual bool MoveNext() = 0;
};

}  // namespace OSTREL::Addressable
