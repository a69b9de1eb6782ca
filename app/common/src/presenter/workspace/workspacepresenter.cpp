#include "presenter/workspace/workspacepresenter.h"

#include "presenter/configuration/configurationpresenter.h"
#include "presenter/configuration/messagefiles.h"
#include "presenter/settings/settingsinterface.h"
#include "service/catalogue/channelmanagercommon.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <QtCore/QDebug>

namespace {

constexpr const char *PreferencesField = "preferences";
constexpr const char *ChannelPreferencesField = "channelPreferencesDb";

// The singular text or bytes field of that name; null when the type has none, so that a
// foreign type whose field of the name holds something else is never read or written as text.
const google::protobuf::FieldDescriptor *textField(const google::protobuf::Message &message, const char *name)
{
    const google::protobuf::FieldDescriptor *field = message.GetDescriptor()->FindFieldByName(name);
    if (!field || field->is_repeated() || field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_STRING)
        return nullptr;
    return field;
}

void setBytes(google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field,
              const QByteArray &bytes)
{
    message.GetReflection()->SetString(&message, field, std::string(bytes.constData(), std::size_t(bytes.size())));
}

QByteArray bytesOf(const google::protobuf::Message &message, const google::protobuf::FieldDescriptor *field)
{
    return QByteArray::fromStdString(message.GetReflection()->GetString(message, field));
}

} // namespace

WorkspacePresenter::WorkspacePresenter(ConfigurationPresenter *configuration, SettingsInterface *settings,
                                       ChannelManagerCommon *channels, QObject *parent)
    : QObject(parent)
    , m_configuration(configuration)
    , m_settings(settings)
    , m_channels(channels)
{
}

void WorkspacePresenter::loadFromFile(const QUrl &path)
{
    const ConfigurationPresenter::MessagePointer live = m_configuration->clientMessage();
    // Parsed into a message of its own: swapped into the live one, it would free the
    // sub-messages the models point into before the presenter re-points them, while the
    // settings import below already has QML reading those models.
    ConfigurationPresenter::MessagePointer loaded(live ? live->New() : nullptr);
    if (!vardix::configuration::readMessageFromFile(path.toLocalFile(), loaded)) {
        qInfo() << "Unable to load workspace file" << path.toLocalFile();
        return;
    }
    if (const auto *field = textField(*loaded, PreferencesField)) {
        m_settings->importSettingsFromString(QString::fromUtf8(bytesOf(*loaded, field)));
        loaded->GetReflection()->ClearField(loaded.get(), field);
    }
    if (const auto *field = textField(*loaded, ChannelPreferencesField)) {
        m_channels->setPreferencesDatabaseFromBytes(bytesOf(*loaded, field));
        loaded->GetReflection()->ClearField(loaded.get(), field);
    }
    m_configuration->setBinaryClientConfiguration(loaded);
}

void WorkspacePresenter::saveToFile(const QUrl &path)
{
    const ConfigurationPresenter::MessagePointer live = m_configuration->clientMessage();
    const QString settings = m_settings->exportSettingsToString();
    ConfigurationPresenter::MessagePointer copy;
    if (live) {
        copy.reset(live->New());
        copy->CopyFrom(*live);
        if (const auto *field = textField(*copy, PreferencesField))
            setBytes(*copy, field, settings.toUtf8());
        if (const auto *field = textField(*copy, ChannelPreferencesField))
            setBytes(*copy, field, m_channels->getPreferencesDatabaseAsBytes());
    }
    vardix::configuration::writeMessageToFile(path.toLocalFile(), copy);
}
