#include "platform/memorypages.h"

#include <sys/mman.h>

namespace vardix {

ProvidedMemory::ProvidedMemory(std::size_t bytes)
{
    void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    m_data = mapped;
    m_size = bytes;
    // Either may be refused (no large pages, or a kernel before 5.14): the pages then come
    // as they are first written, as ever.
    madvise(m_data, m_size, MADV_HUGEPAGE);
    madvise(m_data, m_size, MADV_POPULATE_WRITE);
}

ProvidedMemory::~ProvidedMemory()
{
    if (m_data)
        munmap(m_data, m_size);
}

} // namespace vardix
