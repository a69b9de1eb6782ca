#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// Keeps the properties of any object (a QML object or singleton included) in a file of
// one folder, as JSON inside the packaged container: compressed, encrypted and tagged,
// so that the file cannot be read or edited as text and a changed file is refused.
// A name is one plain file name inside the folder; any other name is refused.
class ObjectSerializer : public QObject
{
    Q_OBJECT

public:
    ObjectSerializer(const QString &folder, QObject *parent = nullptr);

public slots:
    // Every property with a JSON form, inherited ones included; script values are left out.
    void save(QObject *object, const QString &name);
    // Writes back each property the file names with a non-null value; properties that
    // refuse the value are skipped. False for a missing, changed or unreadable file and
    // for text that is no JSON.
    bool load(QObject *object, const QString &name);
    // Deletes the file.
    void clear(const QString &name);

private:
    // The file of a name, or nothing for a name that is no plain file name.
    QString pathOf(const QString &name) const;

    const QString m_folder;
};
