/*
 * Checks that CAN message groups survive being exported to a DBC file and imported again, for both
 * receive and transmit groups. Each round seeds a generator, fills a group with random messages
 * and, in step with it, builds a second group predicting what the import should return. The
 * prediction is not a plain copy: numbers pass through ten-digit text, missing names are replaced
 * by generated ones, and a signal tied to a known channel keeps neither its own name nor units.
 * The group is then exported, read back and compared with the prediction as a whole. The rounds
 * share one catalogue and one temporary file, both checked before the first round.
 */
#include "dbctestsupport.h"
#include "loadedcatalogue.h"
#include "messagelog.h"
#include "service/candatabase/dbcconventions.h"
#include "service/candatabase/dbcfiles.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtTest/QTest>

#include <google/protobuf/util/message_differencer.h>

#include <cmath>

using namespace vardix::dbc;

namespace {

// Seeds run from 1 to this number, so every run tests the same groups and a reported seed is
// enough to rebuild a failing one.
constexpr int Rounds = 150;

// Random configurations as the editor keeps them: signals of 1 to 64 bits inside an 8-byte
// frame in both byte orders, factors and offsets of many digits, names that are DBC
// identifiers or none, and channels of the catalogue.
class GroupMaker
{
public:
    // The seed fixes the whole sequence of draws. Adding, removing or reordering a draw in any
    // method changes what the existing seeds produce.
    GroupMaker(quint32 seed, const QList<ChannelRecord> &channels) : m_random(seed), m_channels(channels) {}

    void fillSignal(api::SignalConfig &signal)
    {
        const int length = bounded(1, 64);
        const bool bigEndian = m_random.bounded(2) == 1;
        signal.set_length(length);
        signal.set_endianness(bigEndian ? api::BigEndian : api::LittleEndian);
        // The least significant bit such that every bit falls within bytes 0 to 7.
        const int lastStart = 64 - length;
        // In big-endian order the least significant bit is sent last, so length - 1 bits must come
        // before it. A length of 12 gives lastStart 52 and an index from 11 to 63. This value is
        // drawn for little-endian signals too, which then draw their own start from 0 to 52.
        const int sequential = bounded(0, lastStart) + length - 1; // transmission index of the LSB
        signal.set_bitstart(bigEndian ? int(transmissionIndex(sequential)) : bounded(0, lastStart));
        signal.set_issigned(m_random.bounded(2) == 1);
        signal.set_factor(randomNumber());
        signal.set_offset(randomNumber());
        // Covers the three ways a signal gets its identity: a catalogue channel, a name and units
        // of its own, or neither. expectedSignal has a matching outcome for each.
        switch (m_random.bounded(3)) {
        case 0:
            // Needs a non-empty channel list, since there is no index to draw from an empty one.
            signal.set_channelid(m_channels.at(bounded(0, int(m_channels.size()) - 1)).id.raw());
            break;
        case 1:
            signal.set_dbcsignalname(identifier().toStdString());
            signal.set_dbcunits("u" + std::to_string(m_random.bounded(100)));
            break;
        default:
            break; // named SIG_<id>_<start>
        }
    }

    // A template because receive and transmit configurations are separate types that share these
    // setters. One name in four is left empty to exercise the generated message name. There may be
    // no signals at all, and as they are drawn independently, two may overlap.
    template<typename Config>
    void fillMessage(Config &message)
    {
        message.set_name(m_random.bounded(4) == 0 ? std::string() : identifier().toStdString());
        const int signalCount = bounded(0, 4);
        for (int i = 0; i < signalCount; ++i)
            fillSignal(*message.add_signalconfigs());
    }

    // Both ends are included, hence the + 1: bounded(1, 5) can return 5. Callers must keep high at
    // or above low.
    int bounded(int low, int high) { return low + int(m_random.bounded(quint32(high - low + 1))); }

    quint32 standardId() { return m_random.bounded(0x800u); }
    // The generator's upper bound is exclusive, so adding 1 lets the mask value itself be drawn.
    quint32 extendedId() { return m_random.bounded(ExtendedIdMask + 1); }

private:
    // Returns 1 to 13 characters. Digits are appended to the alphabet only after the first
    // character, because an identifier may not start with one; the + 9 makes the last digit the
    // highest index.
    QString identifier()
    {
        static const QString first = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_");
        QString name(first.at(bounded(0, int(first.size()) - 1)));
        const int extra = bounded(0, 12);
        for (int i = 0; i < extra; ++i)
            name += (first + "0123456789").at(bounded(0, int(first.size()) + 9));
        return name;
    }

    // 0, a whole number, or a fraction of up to 15 significant digits in either sign.
    double randomNumber()
    {
        switch (m_random.bounded(4)) {
        case 0:
            return 0.0;
        case 1:
            return bounded(-1000, 1000);
        default:
            return (m_random.generateDouble() - 0.5) * std::pow(10.0, bounded(-6, 6));
        }
    }

    QRandomGenerator m_random;
    // Held by reference, so the list must outlive the maker.
    const QList<ChannelRecord> &m_channels;
};

// What a number written with ten significant digits reads back as.
double throughText(double value)
{
    // For example, 1234.56789012 becomes 1234.56789. Comparing with the unrounded value would
    // fail, as the tests compare doubles exactly.
    return QString::number(value, 'g', 10).toDouble();
}

// The signal as the reader gives it back from what the writer wrote.
api::SignalConfig expectedSignal(const api::SignalConfig &written, quint32 messageId, const ChannelManager &catalogue)
{
    api::SignalConfig expected;
    expected.set_bitstart(written.bitstart());
    expected.set_length(written.length());
    expected.set_endianness(written.endianness());
    expected.set_issigned(written.issigned());
    // Rounding sits between the two conversions because the text holds the converted factor;
    // rounding the original could give different last digits.
    expected.set_factor(configFactor(throughText(dbcFactor(written.factor()))));
    // The offset changes sign on the way out and again on the way back, so 2.5 passes through the
    // text as -2.5. Subtracting from 0.0 instead of negating keeps a zero offset from turning into
    // negative zero.
    expected.set_offset(0.0 - throughText(-written.offset()));
    const QString variableName = catalogue.variableName(written.channelid());
    // A channel the catalogue can name comes back as its id alone, so the early return leaves the
    // signal name and units unset.
    if (!variableName.isEmpty()) {
        expected.set_channelid(written.channelid());
        return expected;
    }
    // The generated name uses the message id in decimal, unlike the hexadecimal in expectedName.
    // For id 427 and start 8 it is SIG_427_8, while the message becomes MSG_1ab.
    const std::string name = written.dbcsignalname().empty()
                                 ? QStringLiteral("SIG_%1_%2").arg(messageId).arg(written.bitstart()).toStdString()
                                 : written.dbcsignalname();
    expected.set_dbcsignalname(name);
    expected.set_dbcunits(written.dbcunits());
    return expected;
}

std::string expectedName(const std::string &name, quint32 messageId)
{
    return name.empty() ? "MSG_" + QString::number(messageId, 16).toStdString() : name;
}

} // namespace

class DbcRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void receiveGroups();
    void transmitGroups();

private:
    // The export is given the URL form and the imports the plain path; both must name the same
    // file.
    QString file() const { return QUrl::fromLocalFile(m_folder.filePath("trip.dbc")).toString(); }
    QString path() const { return m_folder.filePath("trip.dbc"); }

    std::unique_ptr<LoadedCatalogue> m_catalogue;
    QTemporaryDir m_folder;
};

// Qt Test runs this first and skips the test functions if it fails, so they use m_catalogue
// without checking it.
void DbcRoundTripTest::initTestCase()
{
    m_catalogue = std::make_unique<LoadedCatalogue>();
    QVERIFY(m_catalogue->prepared);
    QVERIFY(m_folder.isValid());
}

void DbcRoundTripTest::receiveGroups()
{
    const MessageLog quiet;
    for (quint32 seed = 1; seed <= Rounds; ++seed) {
        GroupMaker maker(seed, m_catalogue->fixed());
        api::CanRxMessageGroup written;
        api::CanRxMessageGroup expected;
        const int messageCount = maker.bounded(1, 5);
        for (int i = 0; i < messageCount; ++i) {
            api::CanRxConfig &message = *written.add_configs();
            const bool extended = maker.bounded(0, 1) == 1;
            // A receive message carries the extended flag inside its id. The unsigned value is
            // kept for the generated names, while the field stores it as signed.
            const quint32 id = extended ? ExtendedIdFlag | maker.extendedId() : maker.standardId();
            message.set_canid(qint32(id));
            maker.fillMessage(message);
            api::CanRxConfig &back = *expected.add_configs();
            back.set_canid(message.canid());
            back.set_name(expectedName(message.name(), id));
            for (const api::SignalConfig &signal : message.signalconfigs())
                *back.add_signalconfigs() = expectedSignal(signal, id, m_catalogue->manager);
        }
        QVERIFY(exportDbc(written, file(), &m_catalogue->manager));
        const std::shared_ptr<api::CanRxMessageGroup> read = importDbcAsRxGroup(path(), &m_catalogue->manager, "trip");
        QVERIFY2(read, qPrintable(QStringLiteral("seed %1").arg(seed)));
        // The group name comes from the last import argument; the written group has none.
        expected.set_name("trip");
        // Repeated fields are compared in order, so messages and signals must also come back in
        // the order they were added.
        QVERIFY2(google::protobuf::util::MessageDifferencer::Equals(*read, expected),
                 qPrintable(QStringLiteral("seed %1\n%2\n%3").arg(seed).arg(toText(*read), toText(expected))));
    }
}

void DbcRoundTripTest::transmitGroups()
{
    const MessageLog quiet;
    for (quint32 seed = 1; seed <= Rounds; ++seed) {
        GroupMaker maker(seed, m_catalogue->fixed());
        api::CanTxMessageGroup written;
        api::CanTxMessageGroup expected;
        const int messageCount = maker.bounded(1, 5);
        for (int i = 0; i < messageCount; ++i) {
            api::CanTxConfig &message = *written.add_configs();
            const bool extended = maker.bounded(0, 1) == 1;
            message.set_canid(qint32(extended ? maker.extendedId() : maker.standardId()));
            message.set_extendedid(extended);
            // Drawn independently of the signals, so it may be too short to hold them; it must
            // still come back unchanged.
            message.set_length(maker.bounded(0, 64));
            message.set_triggertype(api::Periodic10Hz); // not written: read back as 50 Hz
            maker.fillMessage(message);
            // Transmit messages keep the extended flag in a field of its own, so it is merged in
            // here to give generated names the same form of id as in receiveGroups.
            const quint32 id = quint32(message.canid()) | (extended ? ExtendedIdFlag : 0);
            api::CanTxConfig &back = *expected.add_configs();
            back.set_canid(message.canid());
            back.set_extendedid(extended);
            back.set_length(message.length());
            back.set_triggertype(api::Periodic50Hz);
            back.set_name(expectedName(message.name(), id));
            for (const api::SignalConfig &signal : message.signalconfigs())
                *back.add_signalconfigs() = expectedSignal(signal, id, m_catalogue->manager);
        }
        QVERIFY(exportDbc(written, file(), &m_catalogue->manager));
        const std::shared_ptr<api::CanTxMessageGroup> read = importDbcAsTxGroup(path(), &m_catalogue->manager, "trip");
        QVERIFY2(read, qPrintable(QStringLiteral("seed %1").arg(seed)));
        expected.set_name("trip");
        QVERIFY2(google::protobuf::util::MessageDifferencer::Equals(*read, expected),
                 qPrintable(QStringLiteral("seed %1\n%2\n%3").arg(seed).arg(toText(*read), toText(expected))));
    }
}

// Runs without a GUI application. The moc file has to be included because the Q_OBJECT class is
// declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(DbcRoundTripTest)
#include "tst_dbcroundtrip.moc"
