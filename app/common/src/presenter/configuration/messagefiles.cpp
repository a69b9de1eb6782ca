/*
 * Loads and saves protobuf messages as whole files and ties the client configuration to one of
 * them. At start-up the file is read into a new message, the message is mounted on the presenter,
 * and from then on each published client configuration is written back. Reading reports its
 * failure to the caller as text, while writing logs it.
 */
#include "presenter/configuration/messagefiles.h"

#include "presenter/configuration/configurationpresenter.h"
#include "service/localfiles/localfile.h"

#include "messages_quillarc.pb.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>

namespace {

// Moved aside before anything can write over it; the user hears of it once, at the
// start that found it.
QString setAsideDamagedClientConfiguration(const QString &fileName, const QString &reason)
{
    const std::optional<vardix::localfiles::SetAsideCopy> kept = vardix::localfiles::setAside(fileName);
    QString told =
        QCoreApplication::translate("MessageFiles", "The grids and pages could not be read (%1) and start afresh.")
            .arg(reason);
    if (kept)
        told += vardix::localfiles::whereKept(*kept);
    else
        told += QCoreApplication::translate("MessageFiles",
                                            " The old file could not be kept: the next change replaces it.");
    return told;
}

} // namespace

namespace vardix::configuration {

bool readMessageFromFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message,
                         QString *reason)
{
    // Gives the reason only to a caller that asked for one, and returns false so that a refusal is
    // a single return statement.
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!message)
        return refuse(QString());
    const localfiles::FileBytes file = localfiles::readRegularFile(fileName, MaxMessageFileSize);
    if (file.status != localfiles::FileBytes::Status::Read)
        return refuse(file.error);
    const QByteArray &bytes = file.bytes;
    // New gives an empty message of the same concrete type. A failed parse can leave part of the
    // content behind, and that part dies with this object.
    const std::unique_ptr<google::protobuf::Message> fresh(message->New());
    // The cast to int cannot overflow, because the size limit of 67108864 bytes is far below the
    // largest int.
    if (!fresh->ParseFromArray(bytes.constData(), int(bytes.size())))
        return refuse(QCoreApplication::translate("MessageFiles", "the file is damaged"));
    // Exchanges the contents without a copy; the old content is freed together with fresh.
    message->GetReflection()->Swap(message.get(), fresh.get());
    return true;
}

bool writeMessageToFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message)
{
    std::string bytes;
    if (!message || !message->SerializeToString(&bytes)) {
        qInfo() << "Failed to serialize message for" << fileName;
        return false;
    }
    // fromRawData does not copy, so bytes must outlive the call.
    const vardix::localfiles::WriteOutcome outcome = vardix::localfiles::replaceWhole(
        fileName, QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    switch (outcome.status) {
    case vardix::localfiles::WriteOutcome::Status::Written:
        break;
    case vardix::localfiles::WriteOutcome::Status::NotOpened:
        qInfo() << "Failed to open file for writing" << fileName;
        return false;
    case vardix::localfiles::WriteOutcome::Status::NotWritten:
        qInfo() << "Failed to write file" << fileName << outcome.reason;
        return false;
    }
    return true;
}

std::optional<QString> attachClientConfiguration(ConfigurationPresenter &presenter, const QString &fileName)
{
    const auto config = std::make_shared<api::QuillarcClientConfig>();
    std::optional<QString> told;
    // A missing file is the normal first start and tells the user nothing. After a failed read
    // config is still empty, as readMessageFromFile leaves it untouched.
    if (QString reason; QFile::exists(fileName) && !readMessageFromFile(fileName, config, &reason))
        told = setAsideDamagedClientConfiguration(fileName, reason);
    presenter.setBinaryClientConfiguration(config);
    // Connected after the mounting, so that a configChanged sent during it would not write the
    // file back. The presenter as context ends the connection with its life, and the file name is
    // captured by value because the lambda outlives this call.
    QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                     [fileName](const ConfigurationPresenter::MessagePointer &message) {
                         // The signal carries other messages as well; the cast lets only client
                         // configurations through and also stops a null pointer.
                         if (dynamic_cast<const api::QuillarcClientConfig *>(message.get()))
                             writeMessageToFile(fileName, message);
                     });
    return told;
}

} // namespace vardix::configuration
