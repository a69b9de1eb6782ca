// The program's own catalogues as they ship: a language chosen in the menu shows at once
// in the menus and the tool bar of every open window, for every language the menu offers.

#include "programfixture.h"

#include "presenter/settings/settingspresenter.h"
#include "view/window/vxquickview.h"

#include <QtCore/QSettings>
#include <QtTest/QTest>

class TranslationsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ProgramFixture::prepareProcess(); }

private slots:
    void aLanguageChangeShowsInTheMenuAndToolBar_data();
    void aLanguageChangeShowsInTheMenuAndToolBar();

private:
    static QString viewMenuTitle(VxQuickView &window)
    {
        const auto *menu = window.rootObject()->findChild<QObject *>(QStringLiteral("viewMenu"));
        return menu ? menu->property("title").toString() : QString();
    }
};

void TranslationsTest::aLanguageChangeShowsInTheMenuAndToolBar_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("viewMenu");
    QTest::addColumn<QString>("telemetryStatus");

    QTest::newRow("de") << "de" << "Ansicht" << "Telemetrie getrennt";
    QTest::newRow("es") << "es" << "Ver" << "Telemetría desconectada";
    QTest::newRow("fr") << "fr" << "Affichage" << "Télémétrie déconnectée";
    QTest::newRow("it") << "it" << "Visualizza" << "Telemetria disconnessa";
    QTest::newRow("ja") << "ja" << "表示" << "テレメトリ切断";
    QTest::newRow("ko") << "ko" << "보기" << "텔레메트리 연결 끊김";
    QTest::newRow("pt") << "pt" << "Exibir" << "Telemetria desconectada";
    QTest::newRow("ru") << "ru" << "Вид" << "Телеметрия отключена";
    QTest::newRow("zh") << "zh" << "视图" << "遥测已断开";
}

void TranslationsTest::aLanguageChangeShowsInTheMenuAndToolBar()
{
    QFETCH(QString, locale);
    QFETCH(QString, viewMenu);
    QFETCH(QString, telemetryStatus);
    ProgramFixture fixture;
    QSettings().setValue(QStringLiteral("settings/locale"), QStringLiteral("en_GB"));
    QSettings().setValue(QStringLiteral("settings/windowCount"), 2);
    QuillarcProgram &program = fixture.start();
    VxQuickView &window1 = *program.windows().at(1);
    QCOMPARE(viewMenuTitle(window1), QStringLiteral("View"));

    program.services().settingsPresenter->set_locale(locale);

    for (const std::unique_ptr<VxQuickView> &window : program.windows()) {
        QCOMPARE(viewMenuTitle(*window), viewMenu);
        QCOMPARE(telemetryStatusText(*window), telemetryStatus);
    }

    // English is the texts as written.
    program.services().settingsPresenter->set_locale(QStringLiteral("en"));
    QCOMPARE(viewMenuTitle(window1), QStringLiteral("View"));
    QCOMPARE(telemetryStatusText(window1), QStringLiteral("Telemetry Disconnected"));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
