#pragma once

#include <QtCore/QJsonObject>

class QObject;
struct QMetaObject;

// The properties an object's class declares itself (not those of its base
// classes, nor of subclasses such as QML's) as JSON members named after them,
// and back. `declaringClass` is that class's static meta-object.
namespace vardix::plotconfig {

// One member per own property: numbers, true or false, or strings.
QJsonObject propertiesToJson(const QObject &object, const QMetaObject &declaringClass);

// Writes each such property that `json` has a member for through the property's
// setter, so its change signal fires on a change. A member of the wrong kind, or
// a number the property cannot hold, leaves the property as it was; members of
// other names are ignored.
void propertiesFromJson(QObject &object, const QMetaObject &declaringClass, const QJsonObject &json);

} // namespace vardix::plotconfig
