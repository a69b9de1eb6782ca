// The window read in every shipped language: at the smallest and at the usual size the
// tool bar keeps all its items inside the window and none of its texts is cut, and the
// menus are as wide as their longest row. Screenshots of the tool bar stay in the build.

#include "journeytestcase.h"

#include "view/window/vxquickview.h"

#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

class LayoutJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void initTestCase() { startJourney(); }
    void cleanupTestCase() { stopJourney(); }

    void toolBarLiesInsideTheWindow_data();
    void toolBarLiesInsideTheWindow();
    void menuRowsAreReadWhole_data();
    void menuRowsAreReadWhole();

private:
    // Through File > Language, as a person switches.
    bool chooseLanguage(const QString &code);
    bool resizeWindow(QSize size);
};

namespace {

const QStringList shippedLanguages{"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"};
const QSize smallest(960, 540);
const QSize usual(1400, 1000);

const QStringList toolBarItems{"pauseButton", "telemetryStatus", "voiceStatus", "chatStatus", "chatButton"};

} // namespace

bool LayoutJourney::chooseLanguage(const QString &code)
{
    const QString row = QStringLiteral("language_") + code;
    if (!ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"), row}))
        return false;
    // The menu does not stay in the way of the pictures.
    return ui().waitPopupClosed(QStringLiteral("fileMenu"));
}

bool LayoutJourney::resizeWindow(QSize size)
{
    QQuickWindow &window = ui().window();
    window.resize(size);
    return ui().waitFor(
        [&] {
            const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
            return window.size() == size && toolBar && JourneyDriver::sceneRect(toolBar).right() == size.width();
        },
        QStringLiteral("the window at %1 x %2 (it is %3 x %4)")
            .arg(size.width()).arg(size.height()).arg(window.width()).arg(window.height()));
}

void LayoutJourney::toolBarLiesInsideTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");

    for (const QString &language : shippedLanguages) {
        QTest::addRow("%s at %dx%d", qPrintable(language), smallest.width(), smallest.height()) << language << smallest;
        if (language == QLatin1String("en") || language == QLatin1String("de"))
            QTest::addRow("%s at %dx%d", qPrintable(language), usual.width(), usual.height()) << language << usual;
    }
}

void LayoutJourney::toolBarLiesInsideTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(size));
    QTest::qWait(100);

    const QQuickItem *toolBar = ui().item(QStringLiteral("toolBar"));
    QVERIFY(toolBar);
    const QRectF window(QPointF(0, 0), QSizeF(size));
    const QRectF bar = JourneyDriver::sceneRect(toolBar);
    QVERIFY2(window.contains(bar), "the tool bar reaches out of the window");
    qreal leftEdge = bar.left();
    for (const QString &name : toolBarItems) {
        const QQuickItem *item = ui().item(name, toolBar);
        QVERIFY2(item, qPrintable(name + " is not shown"));
        const QRectF place = JourneyDriver::sceneRect(item);
        QVERIFY2(bar.contains(place), qPrintable(name + " lies outside the tool bar"));
        QVERIFY2(place.left() >= leftEdge - 0.5, qPrintable(name + " overlaps the item before it"));
        leftEdge = place.right();
    }
    // Neither the tool bar's texts nor the menu titles beside it are cut.
    const QStringList cut = ui().cutTexts(toolBar) + ui().cutTexts(ui().item(QStringLiteral("mainMenu")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    ui().screenshot(QStringLiteral("journey-toolbar-%1-%2x%3").arg(language).arg(size.width()).arg(size.height()));
}

void LayoutJourney::menuRowsAreReadWhole_data()
{
    QTest::addColumn<QString>("language");

    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LayoutJourney::menuRowsAreReadWhole()
{
    QFETCH(QString, language);

    JOURNEY_STEP(chooseLanguage(language));
    JOURNEY_STEP(resizeWindow(smallest));
    // The logger's rows that need a pause are drawn as they are while it runs.
    const QList<QStringList> menus{
        {"fileMenu"}, {"fileMenu", "languageMenu"}, {"loggerMenu"}, {"viewMenu"},
        {"viewMenu", "windowCountMenu"}, {"viewMenu", "windowTypeMenu"}, {"helpMenu"}};
    for (const QStringList &path : menus) {
        JOURNEY_STEP(ui().openMenu(path.first()));
        if (path.size() > 1) {
            JOURNEY_STEP(ui().hover(path.last(), ui().popup(path.first())));
            JOURNEY_STEP(ui().waitPopup(path.last()));
        }
        const QStringList cut = ui().cutTexts(ui().popup(path.last()));
        if (path == QStringList{"loggerMenu"})
            ui().screenshot(QStringLiteral("journey-loggermenu-%1").arg(language));
        for (qsizetype level = 0; level < path.size(); ++level)
            ui().pressKey(Qt::Key_Escape);
        JOURNEY_STEP(ui().waitPopupClosed(path.first()));
        QVERIFY2(cut.isEmpty(), qPrintable(path.join(QStringLiteral(" > ")) + QStringLiteral(": ")
                                           + cut.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(LayoutJourney)
#include "tst_journey_layout.moc"
