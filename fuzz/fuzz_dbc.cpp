#include "service/candatabase/dbcreader.h"
#include "service/candatabase/dbcwriter.h"

#include "messages.pb.h"

#include <QtCore/QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

bool sameLayout(const api::CanTxConfig &first, const api::CanTxConfig &second)
{
    if (first.canid() != second.canid() || first.extendedid() != second.extendedid() || first.name() != second.name()
        || first.signalconfigs_size() != second.signalconfigs_size())
        return false;
    for (int i = 0; i < first.signalconfigs_size(); ++i) {
        const api::SignalConfig &a = first.signalconfigs(i);
        const api::SignalConfig &b = second.signalconfigs(i);
        if (a.bitstart() != b.bitstart() || a.length() != b.length() || a.endianness() != b.endianness()
            || a.issigned() != b.issigned() || a.dbcsignalname() != b.dbcsignalname())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    return 0;
}

// A CAN database comes from other tools and is untrusted: whatever the bytes, reading must
// not crash or stall, and what it reads, written as a transmit group and read again,
// keeps its identifiers, names, bit layouts and signs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = vardix::dbc::decodeDbcText(QByteArrayView(data, qsizetype(size)));
    const vardix::dbc::ChannelNameIndex noChannels;
    const api::CanTxMessageGroup group = vardix::dbc::transmitGroup(vardix::dbc::readDbcMessages(text, noChannels));
    (void)vardix::dbc::readDbcValueTables(text);

    const QString written = vardix::dbc::dbcText(group, nullptr);
    const api::CanTxMessageGroup again =
        vardix::dbc::transmitGroup(vardix::dbc::readDbcMessages(vardix::dbc::decodeDbcText(written.toUtf8()), noChannels));
    if (again.configs_size() != group.configs_size())
        __builtin_trap();
    for (int i = 0; i < group.configs_size(); ++i) {
        if (!sameLayout(group.configs(i), again.configs(i)))
            __builtin_trap();
    }
    return 0;
}
