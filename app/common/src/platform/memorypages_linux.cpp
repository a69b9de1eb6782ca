#include "platform/memorypages.h"

#include <sys/mman.h>

namespace vardix {

LargePageMemory::LargePageMemory(std::size_t bytes)
{
    void *mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return;
    m_data = mapped;
    m_size = bytes;
    // May be refused (no large pages): the pages then come a small one at a time.
    madvise(m_data, m_size, MADV_HUGEPAGE);
}

LargePageMemory::~LargePageMemory()
{
    if (m_data)
        munmap(m_data, m_size);
}

} // namespace vardix
