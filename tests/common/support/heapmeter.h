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

#include <atomic>
#include <cstdlib>
#include <new>

namespace heapmeter {

inline std::atomic<qint64> liveBytes{0};
inline std::atomic<qint64> peakBytes{0};

inline void *allocate(std::size_t size)
{
    void *block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    const qint64 live = liveBytes += qint64(malloc_usable_size(block));
    qint64 peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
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

void *operator new(std::size_t size)
{
    return heapmeter::allocate(size);
}
void *operator new[](std::size_t size)
{
    return heapmeter::allocate(size);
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
