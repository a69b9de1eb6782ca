#include "service/chat/refusalbody.h"

#include <QtCore/QJsonDocument>

#include <cstddef>
#include <cstdint>

// A refused login's body comes from the server and may be cut off anywhere: reading any
// start of any body must not crash and always gives a text to show, and a whole JSON
// object reads the same whether or not it is taken for cut off.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString whole = vardix::chat::refusalText(body, false);
    const QString cutOff = vardix::chat::refusalText(body, true);
    if (whole.isEmpty() || cutOff.isEmpty())
        __builtin_trap();
    if (QJsonDocument::fromJson(body).isObject() && whole != cutOff)
        __builtin_trap();
    return 0;
}
