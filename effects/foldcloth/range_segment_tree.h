#pragma once
// Answers, for a key, which stored element equals it or which two neighbouring elements enclose
// it. The elements come in ascending order and compare themselves with a key
// (`int CompareTo(const K&) const`: positive when greater, 0 when equal, negative when smaller).
// A node holds the first and last element of its range and, unless it is a leaf of two, a left and
// a right child (and a middle one when built from four); children share their boundary elements,
// and the first leaf from the left whose closed range holds the key answers.

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace OSTREL::PointCache {

template <class T, class K>
class RangeSegmentTree {
 public:
  class Node {
   public:
    explicit Node(std::span<const T> x) {
      const size_t n = x.size();
      if (n < 2) return;  // no bounds, no children: it places no key
      min = &x.front();
      max = &x.back();
      if (n == 2) return;
      if (n % 2 == 1) {
        const size_t m = (n - 1) / 2;
        leftNode = std::make_unique<Node>(x.subspan(0, m + 1));
        rightNode = std::make_unique<Node>(x.subspan(m));
      } else if (n == 4) {
        leftNode = std::make_unique<Node>(x.subspan(0, 2));
        middleNode = std::make_unique<Node>(x.subspan(1, 2));
        rightNode = std::make_unique<Node>(x.subspan(2, 2));
      } else {
        const size_t m = n / 2;
        leftNode = std::make_unique<Node>(x.subspan(0, m + 1));
        rightNode = std::make_unique<Node>(x.subspan(m));
      }
    }

    bool FindRange(const K& value, const T*& exactValue, const T*& minValue, const T*& maxValue) const {
      if (leftNode) {
        if (leftNode->FindRange(value, exactValue, minValue, maxValue)) return true;
        if (middleNode && middleNode->FindRange(value, exactValue, minValue, maxValue)) return true;
        return rightNode->FindRange(value, exactValue, minValue, maxValue);
      }
      if (!min || !max) return false;
      if (min->CompareTo(value) > 0 || max->CompareTo(value) < 0) return false;
      if (min->CompareTo(value) == 0) {
        exactValue = min;
      } else if (max->CompareTo(value) == 0) {
        exactValue = max;
      } else {
        minValue = min;
        maxValue = max;
      }
      return true;
    }

    const T* min = nullptr;
    const T* max = nullptr;
    std::unique_ptr<Node> leftNode;
    std::unique_ptr<Node> middleNode;
    std::unique_ptr<Node> rightNode;
  };

  // The tree keeps its own copy of the elements.
  explicit RangeSegmentTree(std::vector<T> elements) : elements_(std::move(elements)) {
    root = std::make_unique<Node>(std::span<const T>(elements_));
  }

  // All three outputs start as none; false when the key lies outside every leaf.
  bool FindRange(const K& value, const T*& exact, const T*& min, const T*& max) const {
    exact = min = max = nullptr;
    return root ? root->FindRange(value, exact, min, max) : false;
  }

  const std::vector<T>& Elements() const { return elements_; }

  std::unique_ptr<Node> root;

 private:
  std::vector<T> elements_;
};

}  // namespace OSTREL::PointCache
