// The settings store holds passwords: only its owner may read it, from its first write on.

#include "platform/settingsstore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtTest/QTest>

// The cases share one store file and run in the order declared: the last one expects the password
// that the rewrites before it left behind.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeIsOwnerOnlyFromTheStart();
    void rewritesKeepItOwnerOnly();
    void anExistingOpenStoreIsClosedToOthers();
};

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions storePermissions()
{
    // The user's own permission bits repeat the owner's on Linux; what matters are group and others.
    return QFileInfo(QSettings().fileName()).permissions()
        & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

} // namespace

// The two names decide which file a plain QSettings() opens, so they are set before its first use,
// and names of the test's own keep it off other stores. Removing the file left by an earlier run
// makes the first case start without a store.
void SettingsStoreTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VardixTest"));
    QCoreApplication::setApplicationName(QStringLiteral("SettingsStore"));
    QFile::remove(QSettings().fileName());
}

void SettingsStoreTest::storeIsOwnerOnlyFromTheStart()
{
    vardix::protectSettingsStore();

    // Nothing has been stored yet, so the file can only come from the call above.
    QVERIFY(QFileInfo::exists(QSettings().fileName()));
    QCOMPARE(storePermissions(), ownerOnly);
}

void SettingsStoreTest::rewritesKeepItOwnerOnly()
{
    for (int round = 0; round < 3; ++round) {
        QSettings store;
        store.setValue(QStringLiteral("settings/password"), QStringLiteral("secret %1").arg(round));
        // Forces the write now, so that the permissions checked below are those after this
        // rewrite.
        store.sync();
        QCOMPARE(store.status(), QSettings::NoError);
        QCOMPARE(storePermissions(), ownerOnly);
    }
}

void SettingsStoreTest::anExistingOpenStoreIsClosedToOthers()
{
    // Opens the store to group and others, as one made without protection might be.
    QFile::setPermissions(QSettings().fileName(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    vardix::protectSettingsStore();

    QCOMPARE(storePermissions(), ownerOnly);
    // Closing the store must keep its contents: rounds 0, 1 and 2 ran, so "secret 2" was written
    // last.
    QCOMPARE(QSettings().value(QStringLiteral("settings/password")).toString(), QStringLiteral("secret 2"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore_linux.moc"
