#pragma once

#include <cstddef>

namespace vardix {

// A block of fresh memory, zeroed, to be written whole, with all its pages provided at
// once where the system can, in large pages where it has them. Otherwise the first write
// to each page waits while the system provides that page, one at a time, which on a
// virtual machine costs many times as much as one request for them all. Without the
// memory to give, the block is empty (no data, size 0).
class ProvidedMemory
{
public:
    explicit ProvidedMemory(std::size_t bytes);
    ~ProvidedMemory();

    ProvidedMemory(const ProvidedMemory &) = delete;
    ProvidedMemory &operator=(const ProvidedMemory &) = delete;

    void *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    void *m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace vardix
