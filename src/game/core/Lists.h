#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace fk {

template <class T>
bool Contains(const std::vector<T>& list, const T& wanted) {
    return std::ranges::find(list, wanted) != list.end();
}

/// Whether one of the references leads to that object.
template <class T>
bool Contains(const std::vector<Ref<T>>& list, const T& wanted) {
    return std::ranges::find(list, &wanted, &Ref<T>::Get) != list.end();
}

} // namespace fk
