// List shuffling for question sets, answer buttons and index arrays.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>

namespace velmora {

class Utility {
 public:
  // Fisher-Yates from the end with a fresh generator seeded from the clock: every order
  // is equally likely, and no state is shared between callers.
  template <class List>
  static void ShuffleList(List& list) {
    std::mt19937 generator(Seed());
    std::size_t n = list.size();
    while (n > 1) {
      std::uniform_int_distribution<std::size_t> draw(0, n - 1);
      std::size_t k = draw(generator);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

  // Seeds for generators that a drawing operation creates for itself. Mixes the clock
  // with a counter so two generators made in the same tick still differ.
  static std::uint32_t Seed();
};

// Two values held together.
template <class T1, class T2>
struct Pair {
  Pair(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}
  T1 First;
  T2 Second;
};

}  // namespace velmora
