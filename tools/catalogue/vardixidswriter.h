#pragma once

#include <QtCore/QString>

class QSqlDatabase;

// Writes the QML singleton VardixIds from a channel catalogue: one constant
// per channel and event ("id" + variable name), the instance indices, the
// devices, and one constant per value of every catalogue enumeration.
namespace vardix::vardixidswriter {

// The singleton's text, or an empty text with error set when the catalogue
// cannot be read or would give names that are not unique QML identifiers.
QString qml(const QSqlDatabase &catalogue, QString *error);

} // namespace vardix::vardixidswriter
