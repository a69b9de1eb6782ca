#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

// A settings store of its own for every test function: QSettings keeps what one
// QSettings object wrote for every other one in the process, so a store that shows what
// a later run reads from the file must be one this process never touched before.
inline void useFreshSettingsStore()
{
    static int store = 0;
    QCoreApplication::setOrganizationName(QStringLiteral("VardixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Store%1").arg(++store));
}

// Puts the store's file in place as a run before this one left it: every value as text.
inline bool writeStoreFile(const QByteArray &iniText)
{
    const QString fileName = QSettings().fileName();
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(iniText) == iniText.size();
}

inline bool storeFileExists()
{
    return QFileInfo::exists(QSettings().fileName());
}
