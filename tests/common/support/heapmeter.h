#pragma once

// Counts what the process holds through operator new (protobuf messages and arenas,
// standard containers and strings, Qt's objects; not QByteArray or QList, which take
// their memory with malloc), so a test can check how much a call allocates or keeps
// without timing or the noise of the resident set size.
//
// It replaces the global operator new and delete: include it in exactly one source
// file of a test executable.

#include <QtCore/QtGlobal>

#include <malloc.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace heapmeter {

inline std::atomic<qint64> liveBytes{0};
inline std::atomic<qint64> peakBytes{0};

inline void count(void *block)
{
    const qint64 live = liveBytes += qint64(malloc_usable_size(block));
    qint64 peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
}

// Nothing when the memory is not there.
inline void *allocate(std::size_t size) noexcept
{
    void *block = std::malloc(size == 0 ? 1 : size);
    if (block)
        count(block);
    return block;
}

inline void *allocate(std::size_t size, std::align_val_t alignment) noexcept
{
    void *block = nullptr;
    if (posix_memalign(&block, std::max(std::size_t(alignment), sizeof(void *)), size == 0 ? 1 : size) != 0)
        return nullptr;
    count(block);
    return block;
}

inline void *orThrow(void *block)
{
    if (!block)
        throw std::bad_alloc();
    return block;
}

inline void release(void *block) noexcept
{
    if (!block)
        return;
    liveBytes -= qint64(malloc_usable_size(block));
    std::free(block);
}

} // namespace heapmeter

// Every form, the non-throwing and the aligned ones too: one left to the library (or to
// the sanitizer, which replaces them all) would hand this delete a block it did not
// allocate, or go uncounted.
void *operator new(std::size_t size)
{
    return heapmeter::orThrow(heapmeter::allocate(size));
}
void *operator new[](std::size_t size)
{
    return heapmeter::orThrow(heapmeter::allocate(size));
}
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return heapmeter::allocate(size);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return heapmeter::allocate(size);
}
void *operator new(std::size_t size, std::align_val_t alignment)
{
    return heapmeter::orThrow(heapmeter::allocate(size, alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment)
{
    return heapmeter::orThrow(heapmeter::allocate(size, alignment));
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return heapmeter::allocate(size, alignment);
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept
{
    return heapmeter::allocate(size, alignment);
}
void operator delete(void *block) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block) noexcept
{
    heapmeter::release(block);
}
void operator delete(void *block, std::size_t) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block, std::size_t) noexcept
{
    heapmeter::release(block);
}
void operator delete(void *block, const std::nothrow_t &) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block, const std::nothrow_t &) noexcept
{
    heapmeter::release(block);
}
void operator delete(void *block, std::align_val_t) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block, std::align_val_t) noexcept
{
    heapmeter::release(block);
}
void operator delete(void *block, std::size_t, std::align_val_t) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block, std::size_t, std::align_val_t) noexcept
{
    heapmeter::release(block);
}
void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept
{
    heapmeter::release(block);
}
void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept
{
    heapmeter::release(block);
}

// The bytes held from its construction on: what a call kept, and the most it held at once.
class HeapMeter
{
public:
    HeapMeter() : m_start(heapmeter::liveBytes) { heapmeter::peakBytes = m_start; }

    qint64 kept() const { return heapmeter::liveBytes - m_start; }
    qint64 peak() const { return heapmeter::peakBytes - m_start; }

private:
    qint64 m_start;
};
