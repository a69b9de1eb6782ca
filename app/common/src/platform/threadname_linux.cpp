#include "platform/threadname.h"

#include <pthread.h>

namespace vardix {
namespace {

// The kernel's limit for a thread name, the terminating NUL excluded.
constexpr qsizetype MaxNameBytes = 15;

// The longest prefix of the UTF-8 text within the limit that does not end inside a character.
QByteArray cutToLimit(const QByteArray &utf8)
{
    if (utf8.size() <= MaxNameBytes)
        return utf8;
    qsizetype end = MaxNameBytes;
    while (end > 0 && (static_cast<unsigned char>(utf8.at(end)) & 0xC0) == 0x80)
        --end;
    return utf8.left(end);
}

} // namespace

void describeCurrentThread(const QString &description)
{
    QByteArray name = cutToLimit(description.toUtf8());
    name.replace('\0', ' ');
    // A cut before a space leaves none behind: "Data Stream RX Thread" reads "Data Stream RX".
    while (name.endsWith(' '))
        name.chop(1);
    pthread_setname_np(pthread_self(), name.constData());
}

} // namespace vardix
