#include "presenter/configuration/messagefiles.h"

#include "presenter/configuration/configurationpresenter.h"
#include "service/localfiles/localfile.h"

#include "messages_quillarc.pb.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>

namespace {

// A damaged file is moved aside before anything can write over it.
void keepDamagedFile(const QString &fileName)
{
    const QString kept = fileName + QStringLiteral(".bad");
    QFile::remove(kept);
    if (QFile::rename(fileName, kept))
        qWarning() << "Client configuration could not be read; kept as" << kept;
    else
        qWarning() << "Client configuration could not be read, nor kept as" << kept;
}

} // namespace

namespace vardix::configuration {

bool readMessageFromFile(const QString &fileName, const std::shared_ptr<google::protobuf::Message> &message)
{
    if (!message)
        return false;
    const localfiles::FileBytes file = localfiles::readRegularFile(fileName, MaxMessageFileSize);
    if (file.status != localfiles::FileBytes::Status::Read)
        return false;
    const QByteArray &bytes = file.bytes;
    const std::unique_ptr<google::protobuf::Message> fresh(message->New());
    if (!fresh->ParseFromArray(bytes.constData(), int(bytes.size())))
        return false;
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

void attachClientConfiguration(ConfigurationPresenter &presenter, const QString &fileName)
{
    const auto config = std::make_shared<api::QuillarcClientConfig>();
    if (QFile::exists(fileName) && !readMessageFromFile(fileName, config))
        keepDamagedFile(fileName);
    presenter.setBinaryClientConfiguration(config);
    QObject::connect(&presenter, &ConfigurationPresenter::configChanged, &presenter,
                     [fileName](const ConfigurationPresenter::MessagePointer &message) {
                         if (dynamic_cast<const api::QuillarcClientConfig *>(message.get()))
                             writeMessageToFile(fileName, message);
                     });
}

} // namespace vardix::configuration
