// Help pages open as the documentation site's address followed by the page's id.

#include "presenter/shell/helppresenter.h"

#include <QtGui/QDesktopServices>
#include <QtTest/QTest>

// Checks which address a help page opens at, without starting a browser: while a test runs,
// UrlRecorder takes the place of the system's handler for https and keeps the addresses it is
// given. The data rows feed one page id at a time through HelpPresenter, and a separate test looks
// at the built-in base address.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

class HelpPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void openAppendsTheIdToTheBase_data();
    void openAppendsTheIdToTheBase();
    void theDefaultSiteIsSecureAndEndsInASlash();
};

void HelpPresenterTest::openAppendsTheIdToTheBase_data()
{
    QTest::addColumn<QString>("helpId");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("page") << QStringLiteral("functions/imu") << QUrl(QStringLiteral("https://docs.test/functions/imu"));
    QTest::newRow("another page") << QStringLiteral("functions/switch-logic")
                                  << QUrl(QStringLiteral("https://docs.test/functions/switch-logic"));
    // The space in the id comes out as %20, so the id need not be encoded beforehand.
    QTest::newRow("tolerant") << QStringLiteral("functions/a b") << QUrl(QStringLiteral("https://docs.test/functions/a%20b"));
}

void HelpPresenterTest::openAppendsTheIdToTheBase()
{
    QFETCH(QString, helpId);
    QFETCH(QUrl, expected);
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    HelpPresenter help(QStringLiteral("https://docs.test/"));

    help.open(helpId);

    // Unset before the comparison: a failing QCOMPARE returns at once and would leave the handler
    // pointing at the destroyed local recorder.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(recorder.opened, QList<QUrl>{expected});
}

void HelpPresenterTest::theDefaultSiteIsSecureAndEndsInASlash()
{
    const QUrl site(HelpPresenter::defaultBaseUrl());
    QCOMPARE(site.scheme(), QStringLiteral("https"));
    QVERIFY(site.host().endsWith(QStringLiteral(".example")));
    // The id follows the base directly, so the slash must already be there.
    QVERIFY(HelpPresenter::defaultBaseUrl().endsWith(u'/'));
}

QTEST_MAIN(HelpPresenterTest)
#include "tst_helppresenter.moc"
