/*
 * Builds the labels that tie transferred bytes to their message type, from the unqualified name
 * for the clipboard and the package-qualified one for files.
 */
#include "presenter/configuration/transferformat.h"

#include <QtCore/QCoreApplication>

#include <google/protobuf/descriptor.h>

namespace vardix::configuration {

QString clipboardFormat(const google::protobuf::Descriptor &type)
{
    return QStringLiteral("application/") + QCoreApplication::applicationName().remove(u' ') + u'/'
           + QString::fromStdString(type.name());
}

QString fileHeader(const google::protobuf::Descriptor &type)
{
    return QString::fromStdString(type.full_name()) + QStringLiteral(" 1");
}

} // namespace vardix::configuration
