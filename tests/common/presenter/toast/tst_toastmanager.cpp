// Every request becomes one signal, with the defaults filled in.

#include "presenter/toast/toastmanager.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>

class ToastManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void showEmitsTheRequest_data();
    void showEmitsTheRequest();
    void identicalRequestsAreNotMerged();
    void theInstanceIsOne();
};

using Show = std::function<void(ToastManager &)>;
// Needed for the function to be a column of the data table.
Q_DECLARE_METATYPE(Show)

void ToastManagerTest::showEmitsTheRequest_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("durationMs");

    // With only a message given, the type falls back to 3 and the duration to 6000 ms. The numbers
    // are spelled out so that a changed default or a renumbered type fails.
    QTest::newRow("message only") << Show([](ToastManager &t) { t.show(QStringLiteral("m")); }) << 3 << 6000;
    QTest::newRow("with a type") << Show([](ToastManager &t) { t.show(QStringLiteral("m"), ToastManager::Error); })
                                 << 2 << 6000;
    QTest::newRow("with a duration")
        << Show([](ToastManager &t) { t.show(QStringLiteral("m"), ToastManager::Warning, 100); }) << 1 << 100;
    // The manager does not clamp: -5 arrives as -5, so whoever receives the signal has to deal
    // with negative durations.
    QTest::newRow("negative duration passed on")
        << Show([](ToastManager &t) { t.show(QStringLiteral("m"), ToastManager::Success, -5); }) << 0 << -5;
}

void ToastManagerTest::showEmitsTheRequest()
{
    QFETCH(Show, show);
    QFETCH(int, type);
    QFETCH(int, durationMs);
    // A manager of its own for each data row, not instance(), keeps the count free of other
    // requests.
    ToastManager toasts;
    QSignalSpy requested(&toasts, &ToastManager::toastRequested);

    show(toasts);

    QCOMPARE(requested.count(), 1);
    // Message, type and duration are compared together, which also fixes their order in the
    // signal.
    QCOMPARE(requested.at(0), (QVariantList{QStringLiteral("m"), type, durationMs}));
}

void ToastManagerTest::identicalRequestsAreNotMerged()
{
    ToastManager toasts;
    QSignalSpy requested(&toasts, &ToastManager::toastRequested);

    toasts.show(QStringLiteral("same"));
    toasts.show(QStringLiteral("same"));

    QCOMPARE(requested.count(), 2);
}

void ToastManagerTest::theInstanceIsOne()
{
    QCOMPARE(&ToastManager::instance(), &ToastManager::instance());
    // Without a parent, no other QObject deletes the shared instance.
    QCOMPARE(ToastManager::instance().parent(), nullptr);
}

QTEST_GUILESS_MAIN(ToastManagerTest)
#include "tst_toastmanager.moc"
