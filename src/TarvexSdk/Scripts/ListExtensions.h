#pragma once

#include "TarvexSdk/Prelude.h"

#include <numeric>

/// Draws and splits of any sequence, which is never changed.
namespace TarvexSdk::ListExtensions {

namespace Detail {

template <class List>
std::vector<ElementOf<List>> Copied(const List& list) {
    return {std::begin(list), std::end(list)};
}

/// Moves `count` elements, drawn at random, to the front.
template <class T>
void DrawToFront(std::vector<T>& list, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        std::swap(list[i], list[i + Random::Index(list.size() - i)]);
}

} // namespace Detail

/// One element; the type's default (none, 0) for an empty sequence.
template <class List>
ElementOf<List> RandomOrDefault(const List& list) {
    return std::empty(list) ? ElementOf<List>{}
                            : *std::next(std::begin(list), Random::Index(std::size(list)));
}

/// That many different elements in the order drawn; the whole sequence, in its own order, when it has no
/// more.
template <class List>
std::vector<ElementOf<List>> Randoms(const List& list, int count) {
    auto drawn = Detail::Copied(list);
    const auto wanted = std::size_t(std::max(count, 0));
    if (wanted < drawn.size()) {
        Detail::DrawToFront(drawn, wanted);
        drawn.erase(drawn.begin() + std::ptrdiff_t(wanted), drawn.end());
    }
    return drawn;
}

/// All elements in random order. With `hardRandom` none stays in its place, unless it is the only one.
template <class List>
std::vector<ElementOf<List>> Shuffle(const List& list, bool hardRandom = false) {
    std::vector<std::size_t> places(std::size(list));
    std::iota(places.begin(), places.end(), 0);
    std::vector<std::size_t> order = places;
    do
        Detail::DrawToFront(order, order.size());
    while (hardRandom && order.size() > 1 && !std::ranges::equal(order, places, std::not_equal_to()));

    std::vector<ElementOf<List>> shuffled;
    shuffled.reserve(order.size());
    for (const std::size_t place : order)
        shuffled.push_back(*std::next(std::begin(list), place));
    return shuffled;
}

/// Consecutive batches of `batchCount` elements, the last one with what is left.
template <class List>
std::vector<std::vector<ElementOf<List>>> Batch(const List& list, int batchCount) {
    if (batchCount >= std::ssize(list))
        return {Detail::Copied(list)};
    std::vector<std::vector<ElementOf<List>>> batches;
    for (const auto& element : list) {
        if (batches.empty() || std::ssize(batches.back()) >= batchCount)
            batches.emplace_back();
        batches.back().push_back(element);
    }
    return batches;
}

} // namespace TarvexSdk::ListExtensions
