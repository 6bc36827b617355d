#pragma once
// Generic helpers over arrays, lists, maps and sequences: emptiness tests, random picks, weighted
// choice, sampling without repetition, searches, copies with an element inserted or removed, and
// iteration shortcuts. "Absent" collections are passed as null pointers; the overloads that take
// a reference never see one. Random picks use the engine's integer range (engine::Random), weighted
// choice and sampling the shared double generator (MyCommonConstants::SystemRandom).

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "foundation/my_common_constants.h"
#include "engine/core/random.h"

class MyCollections {
  template <class R>
  using Element = std::ranges::range_value_t<R>;

  static constexpr std::string_view kTag = "MyCollections";

  template <class R>
  static int Count(const R& source) {
    if constexpr (std::ranges::sized_range<const R>) {
      return static_cast<int>(std::ranges::size(source));
    } else {
      return static_cast<int>(std::ranges::distance(source));
    }
  }

  template <class R>
  static const Element<R>& At(const R& source, int index) {
    if (index < 0 || index >= Count(source)) throw std::out_of_range("Index was out of range.");
    if constexpr (std::ranges::random_access_range<const R>) {
      return std::ranges::begin(source)[index];
    } else {
      return *std::ranges::next(std::ranges::begin(source), index);
    }
  }

 public:
  // --- Emptiness -------------------------------------------------------------------------------

  template <std::ranges::range R>
  static bool IsNullOrEmpty(const R& source) {
    return std::ranges::begin(source) == std::ranges::end(source);
  }
  template <std::ranges::range R>
  static bool IsNullOrEmpty(const R* source) {
    return source == nullptr || IsNullOrEmpty(*source);
  }
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }

  template <class R>
  static bool NotNullOrEmpty(const R& source) {
    return !IsNullOrEmpty(source);
  }

  // --- Random picks ----------------------------------------------------------------------------

  // A uniformly chosen element; an empty collection is a caller error (std::out_of_range).
  template <std::ranges::range R>
  static const Element<R>& GetRandom(const R& source) {
    return At(source, engine::Random::Range(0, Count(source)));
  }

  // Forward Fisher-Yates in place; returns the list it was given.
  template <class L>
  static L& Shuffle(L& list) {
    for (int i = 0; i < Count(list) - 1; ++i) SwapInPlace(list, i, engine::Random::Range(i, Count(list)));
    return list;
  }

  // sampleNumber distinct elements, every subset equally likely, kept in list order.
  template <std::ranges::range L>
  static std::vector<Element<L>> ExclusiveSample(const L& list, int sampleNumber) {
    int count = Count(list);
    if (count < sampleNumber)
      throw std::out_of_range("Cannot sample more elements than what the source collection contains");
    if (sampleNumber < 0) throw std::overflow_error("Arithmetic operation resulted in an overflow.");
    std::vector<Element<L>> result;
    result.reserve(static_cast<size_t>(sampleNumber));
    int taken = 0;
    int i = 0;
    for (auto it = std::ranges::begin(list); taken < sampleNumber && i < count; ++it, ++i) {
      double u = MyCommonConstants::SystemRandom().NextDouble();
      if (u < static_cast<double>(sampleNumber - taken) / static_cast<double>(count - i)) {
        result.push_back(*it);
        ++taken;
      }
    }
    return result;
  }

  // An index chosen with probability weight / total; weights of 0 or less never win. -1 when no
  // element can be chosen (empty, or every weight 0 or less).
  template <std::ranges::range R, class F>
  static int GetWeightedRandomIndex(const R& source, F&& weightSelector) {
    std::vector<double> sums;
    double total = 0;
    for (const auto& element : source) {
      double w = static_cast<double>(std::invoke(weightSelector, element));
      total += w > 0 ? w : 0;
      sums.push_back(total);
    }
    double roll = MyCommonConstants::SystemRandom().NextDouble() * total;
    for (size_t i = 0; i < sums.size(); ++i)
      if (sums[i] > roll) return static_cast<int>(i);
    return -1;
  }

  // The element at GetWeightedRandomIndex; no choosable element is a caller error (out_of_range).
  template <std::ranges::range R, class F>
  static const Element<R>& GetWeightedRandom(const R& source, F&& weightSelector) {
    return At(source, GetWeightedRandomIndex(source, std::forward<F>(weightSelector)));
  }

  // --- Searches --------------------------------------------------------------------------------

  template <std::ranges::range R, class P>
  static int FirstIndex(const R& source, P&& predicate) {
    int i = 0;
    for (const auto& element : source) {
      if (std::invoke(predicate, element)) return i;
      ++i;
    }
    return -1;
  }

  template <std::ranges::random_access_range L, class P>
  static int LastIndex(const L& list, P&& predicate) {
    for (int i = Count(list) - 1; i >= 0; --i)
      if (std::invoke(predicate, std::ranges::begin(list)[i])) return i;
    return -1;
  }

  template <std::ranges::range R, class T>
  static int IndexOfItem(const R* source, const T& item) {
    if (source == nullptr) {
      engine::Log::Error("IndexOfItem Caused: source collection is null");
      return -1;
    }
    return FirstIndex(*source, [&item](const auto& element) { return element == item; });
  }
  template <std::ranges::range R, class T>
  static int IndexOfItem(const R& source, const T& item) {
    return IndexOfItem(&source, item);
  }

  // desiredPosition wrapped into [0, length); -1 (logged) for an absent or empty array.
  template <std::ranges::range A>
  static int NextIndexInCircle(const A* array, int desiredPosition) {
    if (IsNullOrEmpty(array)) {
      engine::Log::Error("NextIndexInCircle Caused: source array is null or empty");
      return -1;
    }
    int length = Count(*array);
    return ((desiredPosition % length) + length) % length;
  }
  template <std::ranges::range A>
  static int NextIndexInCircle(const A& array, int desiredPosition) {
    return NextIndexInCircle(&array, desiredPosition);
  }

  // --- Aggregates ------------------------------------------------------------------------------

  // The element with the greatest key, the later one on ties; the default value (logged) for an
  // absent or empty sequence.
  template <std::ranges::range R, class K>
  static Element<R> MaxBy(const R* source, K&& keySelector) {
    return FoldBy(source, keySelector, "MaxBy", [](const auto& a, const auto& b) { return a > b; });
  }
  template <std::ranges::range R, class K>
  static Element<R> MaxBy(const R& source, K&& keySelector) {
    return MaxBy(&source, std::forward<K>(keySelector));
  }
  template <std::ranges::range R, class K>
  static Element<R> MinBy(const R* source, K&& keySelector) {
    return FoldBy(source, keySelector, "MinBy", [](const auto& a, const auto& b) { return a < b; });
  }
  template <std::ranges::range R, class K>
  static Element<R> MinBy(const R& source, K&& keySelector) {
    return MinBy(&source, std::forward<K>(keySelector));
  }

  // Same length and every element of first found in second (membership, not multiplicity). Two
  // absent or empty sequences match; exactly one absent or empty does not.
  template <std::ranges::range A, std::ranges::range B>
  static bool ContentsMatch(const A* first, const B* second) {
    return ContentsMatchBy(first, second, std::identity{});
  }
  template <std::ranges::range A, std::ranges::range B>
  static bool ContentsMatch(const A& first, const B& second) {
    return ContentsMatch(&first, &second);
  }

  template <class M, std::ranges::range B>
  static bool ContentsMatchKeys(const M* source, const B* check) {
    return ContentsMatchBy(source, check, [](const auto& entry) -> const auto& { return entry.first; });
  }
  template <class M, std::ranges::range B>
  static bool ContentsMatchKeys(const M& source, const B& check) {
    return ContentsMatchKeys(&source, &check);
  }
  template <class M, std::ranges::range B>
  static bool ContentsMatchValues(const M* source, const B* check) {
    return ContentsMatchBy(source, check, [](const auto& entry) -> const auto& { return entry.second; });
  }
  template <class M, std::ranges::range B>
  static bool ContentsMatchValues(const M& source, const B& check) {
    return ContentsMatchValues(&source, &check);
  }

  // --- Array copies ----------------------------------------------------------------------------

  // A copy without the element at index; the array itself (logged) for an index outside it.
  template <class T>
  static std::vector<T> RemoveAt(const std::vector<T>& array, int index) {
    if (index < 0) {
      engine::Log::Error("Index is less than zero. Array is not modified");
      return array;
    }
    if (index >= static_cast<int>(array.size())) {
      engine::Log::Error("Index exceeds array length. Array is not modified");
      return array;
    }
    std::vector<T> result;
    result.reserve(array.size() - 1);
    result.insert(result.end(), array.begin(), array.begin() + index);
    result.insert(result.end(), array.begin() + index + 1, array.end());
    return result;
  }

  // A copy with one default-valued element at index (index == length appends it).
  template <class T>
  static std::vector<T> InsertAt(const std::vector<T>& array, int index) {
    if (index < 0) {
      engine::Log::Error("Index is less than zero. Array is not modified");
      return array;
    }
    if (index > static_cast<int>(array.size())) {
      engine::Log::Error("Index exceeds array length. Array is not modified");
      return array;
    }
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.begin() + index);
    result.push_back(T{});
    result.insert(result.end(), array.begin() + index, array.end());
    return result;
  }

  // --- In-place edits --------------------------------------------------------------------------

  // An index outside the list is a caller error (std::out_of_range) and changes nothing.
  template <class L>
  static L& SwapInPlace(L& list, int index1, int index2) {
    auto first = At(list, index1);
    auto second = At(list, index2);
    std::ranges::begin(list)[index1] = std::move(second);
    std::ranges::begin(list)[index2] = std::move(first);
    return list;
  }

  template <class L, class F>
  static L& FillBy(L& list, F&& factory) {
    for (int i = 0; i < Count(list); ++i) std::ranges::begin(list)[i] = std::invoke(factory, i);
    return list;
  }

  // --- Maps ------------------------------------------------------------------------------------

  // The stored value of key, storing `value` (or factory(key), or factory(key, argument)) first
  // when the key is absent. A factory is only called for an absent key.
  template <class M, class K, class V>
    requires(!std::invocable<V, const K&>)
  static typename M::mapped_type& GetOrAdd(M& map, const K& key, V&& value) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::forward<V>(value)).first;
    return it->second;
  }
  template <class M, class K, class F>
    requires std::invocable<F, const K&>
  static typename M::mapped_type& GetOrAdd(M& map, const K& key, F&& factory) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::invoke(factory, key)).first;
    return it->second;
  }
  template <class M, class K, class F, class A>
    requires std::invocable<F, const K&, const A&>
  static typename M::mapped_type& GetOrAdd(M& map, const K& key, F&& factory, const A& argument) {
    auto it = map.find(key);
    if (it == map.end()) it = map.emplace(key, std::invoke(factory, key, argument)).first;
    return it->second;
  }

  // --- Iteration -------------------------------------------------------------------------------

  // Calls the action on each element in order, with the position from 0 when it takes two
  // arguments; results are discarded. Returns the sequence it was given.
  template <std::ranges::range R, class F>
  static R& ForEach(R& source, F&& action) {
    int index = 0;
    for (auto& element : source) {
      if constexpr (std::invocable<F&, decltype(element), int>) {
        std::invoke(action, element, index);
      } else {
        std::invoke(action, element);
      }
      ++index;
    }
    return source;
  }

  // A sequence of the one value (an array rather than std::views::single, whose range concepts
  // clang 14 cannot check in libstdc++ 12).
  template <class T>
  static std::array<T, 1> SingleToEnumerable(T value) {
    return {std::move(value)};
  }

 private:
  // ContentsMatch on the projection of each element of first (a map's keys or values, say).
  template <class A, class B, class P>
  static bool ContentsMatchBy(const A* first, const B* second, P project) {
    bool firstEmpty = IsNullOrEmpty(first);
    bool secondEmpty = IsNullOrEmpty(second);
    if (firstEmpty || secondEmpty) return firstEmpty && secondEmpty;
    if (Count(*first) != Count(*second)) return false;
    for (const auto& element : *first)
      if (std::ranges::find(*second, project(element)) == std::ranges::end(*second)) return false;
    return true;
  }

  template <class R, class K, class Keep>
  static Element<R> FoldBy(const R* source, K& keySelector, std::string_view name, Keep keepChoice) {
    if (IsNullOrEmpty(source)) {
      engine::Log::Error(std::string(name) + " Caused: source collection is null or empty");
      return Element<R>{};
    }
    auto it = std::ranges::begin(*source);
    Element<R> choice = *it;
    for (++it; it != std::ranges::end(*source); ++it) {
      if (!keepChoice(std::invoke(keySelector, choice), std::invoke(keySelector, *it))) choice = *it;
    }
    return choice;
  }
};
