/*
 * Gives each object an id and a slot in the shared table, which is how a Ref can tell that its
 * target is gone without touching its memory. Slots are reused, but a new id is stamped on them
 * each time, so an old Ref to a reused slot no longer matches.
 */
#include "engine/core/Ref.h"

#include "engine/core/BlockPool.h"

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
// Ready before any dynamic initialization, so that global objects can be allocated from it too.
constinit BlockPool pool;

} // namespace

std::vector<int> Object::slots;

// Ids run from 1 to the largest int and then start at 1 again, without overflowing and without
// ever being 0, the mark of a vacant slot.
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
    // This runs after the destructors of derived classes, so a Ref still finds the object while
    // those are at work.
    slots[slot] = vacant;
    freeSlots.push_back(slot);
    ++destroyed;
}

void* Object::operator new(std::size_t size) {
    return pool.Take(size);
}

void Object::operator delete(void* block, std::size_t size) {
    pool.GiveBack(block, size);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    constexpr std::string_view ours = "fk::";
    return name.starts_with(ours) ? name.substr(ours.size()) : name;
}

void ThrowNullReference(const std::type_info& pointerType) {
    throw std::logic_error(fmt::format("Null reference ({})", TypeName(pointerType)));
}

} // namespace fk
