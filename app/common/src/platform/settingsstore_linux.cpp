#include "platform/settingsstore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>

namespace vardix {

void protectSettingsStore()
{
    // On Linux the store is an INI file; QSettings replaces it through a temporary file
    // that takes over the permissions of the file it replaces.
    const QString fileName = QSettings().fileName();
    constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile store(fileName);
    if (!store.exists()) {
        QDir().mkpath(QFileInfo(fileName).absolutePath());
        if (store.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
            store.close();
    }
    store.setPermissions(ownerOnly);
}

} // namespace vardix
