#include "service/chat/chatline.h"
#include "service/chat/chatmessagemodel.h"

#include <cstddef>
#include <cstdint>

// Every chat line from the server is untrusted: whatever the bytes, reading must not
// crash, and a line that reads becomes one history row that shows what was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<vardix::chat::ChatLine> line = vardix::chat::readIncomingLine(bytes);
    if (!line)
        return 0;
    ChatMessageModel history;
    history.addMessage({line->senderName, line->messageText, false});
    const QModelIndex row = history.index(0, 0);
    if (history.rowCount() != 1
        || history.data(row, ChatMessageModel::SenderNameRole).toString() != line->senderName
        || history.data(row, ChatMessageModel::TextRole).toString() != line->messageText)
        __builtin_trap();
    return 0;
}
