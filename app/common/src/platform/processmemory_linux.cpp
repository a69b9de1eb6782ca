/*
 * Takes the page counts the kernel reports in /proc/self/statm and multiplies them by the page
 * size; residentMemoryBytes reuses the same reading.
 */
#include "platform/processmemory.h"

#include <cstdio>

#include <unistd.h>

namespace vardix {

std::optional<ProcessMemory> processMemory()
{
    // statm: total, resident, shared, text, library, data + stack, dirty; all in pages.
    std::FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return std::nullopt;
    long long pages[6] = {};
    const int read = std::fscanf(statm, "%lld %lld %lld %lld %lld %lld", &pages[0], &pages[1], &pages[2], &pages[3],
                                 &pages[4], &pages[5]);
    std::fclose(statm);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Fields that were not read are still 0 and would pass for real figures, so a partial line
    // gives no result at all.
    if (read != 6 || pageSize <= 0)
        return std::nullopt;
    // With 4096-byte pages, 2560 resident pages give 10485760 bytes.
    return ProcessMemory{pages[1] * pageSize, pages[5] * pageSize};
}

qint64 residentMemoryBytes()
{
    const std::optional<ProcessMemory> memory = processMemory();
    return memory ? memory->residentBytes : 0;
}

} // namespace vardix
