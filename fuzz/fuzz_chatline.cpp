#include "service/chat/chatline.h"

#include <cstddef>
#include <cstdint>

// A line too long to take comes from the server and may hold anything: reading it with its
// strings cut must not crash, and whenever the whole line reads as a chat line whose sender
// fits within the cut, the cut line names the same sender.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr qsizetype cutAt = 8;
    const QByteArray utf8 = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString line = QString::fromUtf8(utf8);
    const auto cut = vardix::chat::readCutLine(line, cutAt);
    const auto whole = vardix::chat::readIncomingLine(line.toUtf8());
    if (whole && whole->senderName.size() <= cutAt && (!cut || cut->senderName != whole->senderName))
        __builtin_trap();
    return 0;
}
