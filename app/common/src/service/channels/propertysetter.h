#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// The one setter rule of every QML-exposed property: compare, store, emit the
// change signal with the stored value, and tell the caller whether anything
// changed. Assigning the value a property already holds (typical of QML
// bindings re-evaluating) therefore triggers nothing.
//
// Equality is the type's own operator==, which gives exactly the wanted rule:
//  - floating point: NaN never equals anything (setting NaN always counts as a
//    change) and +0.0 equals -0.0;
//  - QList: same shared data, or same length and equal elements in order;
//  - object pointers: the same object.
//
// A change signal without an argument is emitted without one.
//
// Usage inside a setter slot:
//     return updateProperty(m_pattern, pattern, this, &BossModelFilter::patternChanged);
template <typename T, typename Object, typename Signal>
bool updateProperty(T &member, std::type_identity_t<T> value, Object *object, Signal changed)
{
    if (member == value)
        return false;
    member = std::move(value);
    if constexpr (std::is_invocable_v<Signal, Object *, const T &>)
        std::invoke(changed, object, std::as_const(member));
    else
        std::invoke(changed, object);
    return true;
}
