/*
 * Holds a share of one configuration message and tells listeners when it is swapped or dropped.
 * The raw pointers handed out do not keep the message alive, so listeners must fetch new ones on
 * messageChanged.
 */
#include "presenter/configuration/configroot.h"

ConfigRoot::ConfigRoot(int type, const QString &package, const google::protobuf::EnumDescriptor *descriptorAnchor,
                       QObject *parent)
    : QObject(parent), m_package(package), m_descriptorAnchor(descriptorAnchor), m_type(type)
{
}

google::protobuf::Message *ConfigRoot::message() const
{
    return m_message.get();
}

void ConfigRoot::setMessage(std::shared_ptr<google::protobuf::Message> message)
{
    // Stored before the signal, so a handler that resolves its path again already reads the new
    // message. Passing null leaves the root invalid, as clearMessage does.
    m_message = std::move(message);
    emit messageChanged();
}

void ConfigRoot::clearMessage()
{
    m_message.reset();
    emit messageChanged();
}

bool ConfigRoot::isValid() const
{
    return m_message != nullptr;
}

int ConfigRoot::type() const
{
    return m_type;
}

QString ConfigRoot::package() const
{
    return m_package;
}

const google::protobuf::EnumDescriptor *ConfigRoot::descriptorAnchor() const
{
    return m_descriptorAnchor;
}

std::shared_ptr<google::protobuf::Message> ConfigRoot::sharedMessage() const
{
    return m_message;
}

google::protobuf::Message *ConfigRoot::mutableMessage() const
{
    Q_ASSERT(m_message);
    return m_message.get();
}
