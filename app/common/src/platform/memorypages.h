#pragma once

#include <cstddef>

namespace vardix {

// A block of fresh memory, zeroed, to be written whole, in large pages where the system
// has them: its first writes wait while the system provides a large page each, not a
// small one each, which on a virtual machine costs many times as much for the same
// bytes. The pages come as they are first written, a few at a time, never all at once:
// while the system provides pages it keeps the other threads of the process from changing
// their memory, as any allocation may, and the window's thread waited seconds for the
// whole block of the largest recording. Without the memory to give, the block is empty
// (no data, size 0).
class LargePageMemory
{
public:
    explicit LargePageMemory(std::size_t bytes);
    ~LargePageMemory();

    LargePageMemory(const LargePageMemory &) = delete;
    LargePageMemory &operator=(const LargePageMemory &) = delete;

    void *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    void *m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace vardix
