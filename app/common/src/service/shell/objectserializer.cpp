/*
 * Saves a QObject's properties as a JSON file in one folder and loads them back, walking the
 * meta-object both ways with the property names as keys. Each operation first turns the name into
 * a path through pathOf and gives up when that comes back empty. Loading goes by the object's
 * properties, so surplus keys are ignored and missing ones leave their property alone.
 */
#include "service/shell/objectserializer.h"

#include "service/container/packagedconfig.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QMetaProperty>

namespace {

// Functions of a QML object and other script values have no place in a file.
bool isScriptValue(const QVariant &value)
{
    // Comparing the type's name avoids a dependency on the QML module; qstrcmp also accepts the
    // null name an invalid variant may have.
    return qstrcmp(value.typeName(), "QJSValue") == 0;
}

} // namespace

ObjectSerializer::ObjectSerializer(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

QString ObjectSerializer::pathOf(const QString &name) const
{
    // The name comes from QML: it must not reach outside the folder.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(0))) {
        qWarning().noquote() << "[ObjectSerializer] Refused the name" << name;
        return {};
    }
    return m_folder + QLatin1Char('/') + name;
}

void ObjectSerializer::save(QObject *object, const QString &name)
{
    const QString path = pathOf(name);
    if (!object || path.isEmpty())
        return;
    QJsonObject json;
    const QMetaObject *meta = object->metaObject();
    // Counting from 0 takes in inherited properties, so objectName is saved and loaded too;
    // dynamic properties are not part of the meta-object and stay out.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(object);
        // An invalid value is stored as null, which load skips.
        if (!isScriptValue(value))
            json.insert(QString::fromLatin1(property.name()), QJsonValue::fromVariant(value));
    }
    // The container reports its own failures.
    vardix::container::writePackagedFile(path, QJsonDocument(json).toJson(QJsonDocument::Indented));
}

bool ObjectSerializer::load(QObject *object, const QString &name)
{
    const QString path = pathOf(name);
    if (!object || path.isEmpty())
        return false;
    const PackagedFileData file = vardix::container::readPackagedFile(path);
    if (!file.ok)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.data, &error);
    // Tested before the first write, so a file that does not parse leaves the object untouched.
    if (error.error != QJsonParseError::NoError)
        return false;
    // When the top level is an array this object is empty: nothing is written and the result is
    // still true.
    const QJsonObject json = document.object();
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QJsonValue value = json.value(QString::fromLatin1(property.name()));
        // A write the property refuses leaves it as it was.
        if (!value.isNull() && !value.isUndefined())
            property.write(object, value.toVariant());
    }
    // Tells that the file was read and parsed, not that every property took its value.
    return true;
}

void ObjectSerializer::clear(const QString &name)
{
    // Removing a file that does not exist merely fails, so a name that was never saved can be
    // cleared.
    if (const QString path = pathOf(name); !path.isEmpty())
        QFile::remove(path);
}
