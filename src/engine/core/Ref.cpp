#include "engine/core/Ref.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace fk {
namespace {

constexpr int vacant = 0;

std::vector<std::uint32_t> freeSlots;
int lastId = 0;

} // namespace

std::vector<int> Object::slots;

Object::Object() : id(lastId = lastId % std::numeric_limits<int>::max() + 1) {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back(id);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
        slots[slot] = id;
    }
}

Object::~Object() {
    slots[slot] = vacant;
    freeSlots.push_back(slot);
}

void ThrowNullReference(const std::type_info& pointerType) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
    throw std::logic_error(fmt::format("Null reference ({})", name ? name.get() : pointerType.name()));
}

} // namespace fk
