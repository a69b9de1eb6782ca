/*
 * Moves DBC data between files and protobuf messages. An export renders the group with dbcText and
 * commits the bytes through a QSaveFile. Every import goes through readDbcFile, which bounds the
 * size and decodes the text; messages then pass through importDbc into a receive or transmit
 * group, while value tables become numbered enumerations. Exports take a file URL, whereas imports
 * hand their fileName on as a plain path.
 */
#include "service/candatabase/dbcfiles.h"

#include "service/candatabase/dbcreader.h"
#include "service/candatabase/dbcwriter.h"
#include "service/localfiles/localfile.h"

#include "messages.pb.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>

#include <optional>

namespace {

using namespace vardix::dbc;
namespace localfiles = vardix::localfiles;

template<typename Group>
bool writeDbcFile(const Group &group, const QString &fileUrl, const ChannelManagerCommon *catalogue)
{
    // toLocalFile gives an empty string for anything but a file URL, a bare path included, and the
    // test below turns that into a failure.
    const QString fileName = QUrl(fileUrl).toLocalFile();
    QSaveFile file(fileName);
    // Unbuffered: Qt commits a buffered write that ran out of room as if it were whole.
    if (fileName.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Unbuffered)) {
        qWarning() << "Failed to open file for writing:" << fileUrl;
        return false;
    }
    const QByteArray bytes = dbcText(group, catalogue).toUtf8();
    // The commit is tried only after a full write; on an early return QSaveFile discards its
    // temporary file when it is destroyed.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "Failed to write DBC file:" << fileUrl << file.errorString();
        return false;
    }
    return true;
}

// The whole text of a DBC file, read at most MaxDbcFileSize bytes far.
std::optional<QString> readDbcFile(const QString &fileName)
{
    const localfiles::FileBytes file = localfiles::readRegularFile(fileName, MaxDbcFileSize);
    switch (file.status) {
    case localfiles::FileBytes::Status::Unreadable:
        qWarning() << "Cannot open DBC file:" << fileName;
        return std::nullopt;
    case localfiles::FileBytes::Status::TooLarge:
        qWarning() << "Cannot open DBC file:" << fileName << "larger than" << MaxDbcFileSize << "bytes";
        return std::nullopt;
    case localfiles::FileBytes::Status::Read:
        break;
    }
    // An empty file gives an empty text here, not nullopt, which is kept for failed reads.
    return decodeDbcText(file.bytes);
}

QString groupNameFor(const QString &fileName, const QString &groupName)
{
    // With no name passed, engine.v2.dbc gives engine.
    return groupName.isEmpty() ? QFileInfo(fileName).baseName() : groupName;
}

template<typename Group>
std::shared_ptr<Group> importGroup(const QString &fileName, const ChannelManagerCommon *catalogue,
                                   const QString &groupName, Group (*build)(QList<api::CanTxConfig>))
{
    QList<api::CanTxConfig> messages = importDbc(fileName, catalogue);
    // An empty list stands for an unreadable file as well as for one without usable messages, so
    // both end in a null group.
    if (messages.isEmpty()) {
        qWarning() << "Failed to parse DBC file:" << fileName;
        return nullptr;
    }
    auto group = std::make_shared<Group>(build(std::move(messages)));
    group->set_name(groupNameFor(fileName, groupName).toStdString());
    return group;
}

} // namespace

namespace vardix::dbc {

bool exportDbc(const api::CanRxMessageGroup &group, const QString &fileUrl, const ChannelManagerCommon *catalogue)
{
    return writeDbcFile(group, fileUrl, catalogue);
}

bool exportDbc(const api::CanTxMessageGroup &group, const QString &fileUrl, const ChannelManagerCommon *catalogue)
{
    return writeDbcFile(group, fileUrl, catalogue);
}

QList<api::CanTxConfig> importDbc(const QString &fileName, const ChannelManagerCommon *catalogue)
{
    const std::optional<QString> text = readDbcFile(fileName);
    if (!text)
        return {};
    // The index is a temporary that lives until readDbcMessages returns, long enough for the
    // reader that refers to it.
    return readDbcMessages(*text, ChannelNameIndex(catalogue));
}

std::shared_ptr<api::CanRxMessageGroup> importDbcAsRxGroup(const QString &fileName, const ChannelManagerCommon *catalogue,
                                                            const QString &groupName)
{
    return importGroup(fileName, catalogue, groupName, receiveGroup);
}

std::shared_ptr<api::CanTxMessageGroup> importDbcAsTxGroup(const QString &fileName, const ChannelManagerCommon *catalogue,
                                                            const QString &groupName)
{
    return importGroup(fileName, catalogue, groupName, transmitGroup);
}

api::UserEnums importDbcEnums(const QString &fileName, quint32 firstId)
{
    api::UserEnums enums;
    const std::optional<QString> text = readDbcFile(fileName);
    if (!text)
        return enums;
    // Ids run on without gaps: firstId 100 and three tables give 100, 101 and 102.
    quint32 id = firstId;
    for (api::UserEnum &enumeration : readDbcValueTables(*text)) {
        enumeration.set_id(id++);
        // Logged before the move below, after which the name and values can no longer be relied
        // on.
        qInfo() << "Extracted enum:" << QString::fromStdString(enumeration.name()) << "with"
                << enumeration.values_size() << "values (ID:" << enumeration.id() << ")";
        *enums.add_enums() = std::move(enumeration);
    }
    return enums;
}

} // namespace vardix::dbc
