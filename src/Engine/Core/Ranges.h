#pragma once

#include "Engine/Core/Math.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

/// Questions that rules ask of their lists. Where elements tie, the earlier one wins.
namespace Engine {

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<List&>()))>;

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Removes the first element that equals the value; false when there is none.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// A copy of the elements that pass the test.
template <class List, class Test>
std::vector<ElementOf<List>> Filtered(const List& list, Test test) {
    std::vector<ElementOf<List>> kept;
    for (const auto& element : list)
        if (std::invoke(test, element))
            kept.push_back(element);
    return kept;
}

/// Of a list of handles or pointers: the first that passes the test, or none.
template <class List, class Test>
ElementOf<List> FirstWhere(const List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? ElementOf<List>{} : *found;
}

/// Of a list of handles or pointers: the one with the least measure, or none.
template <class List, class Measure>
ElementOf<List> MinBy(const List& list, Measure measure) {
    const auto found = std::ranges::min_element(list, {}, measure);
    return found == std::end(list) ? ElementOf<List>{} : *found;
}

/// Of a list of handles to objects or components: the nearest to the point, or none.
template <class List>
ElementOf<List> Nearest(const List& list, Vec3 point) {
    return MinBy(list, [&](const auto& element) { return Distance(element->Position(), point); });
}

} // namespace Engine
