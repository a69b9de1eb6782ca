#include "service/shell/applicationfonts.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>

class TestApplicationFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(quillarc_fonts); }

    void everyResourceLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");

        const std::pair<const char *, const char *> fonts[] = {
            {":/fonts/MaterialIconsOutlined-Regular.otf", "Material Icons Outlined"},
            {":/fonts/MaterialSymbolsOutlined.ttf", "Material Symbols Outlined"},
            {":/fonts/Exo2-VariableFont_wght.ttf", "Exo 2"},
            {":/fonts/Exo2-Italic-VariableFont_wght.ttf", "Exo 2"},
            {":/fonts/Inconsolata-VariableFont_wdth,wght.ttf", "Inconsolata"},
            {":/fonts/Inter-VariableFont_opsz,wght.ttf", "Inter"},
            {":/fonts/Inter-Italic-VariableFont_opsz,wght.ttf", "Inter"},
            {":/fonts/JetBrainsMono-VariableFont_wght.ttf", "JetBrains Mono"},
            {":/fonts/JetBrainsMono-Italic-VariableFont_wght.ttf", "JetBrains Mono"},
        };
        QStringList paths;
        for (const auto &[path, family] : fonts) {
            QTest::newRow(path) << QString::fromLatin1(path) << QString::fromLatin1(family);
            paths.append(QString::fromLatin1(path));
        }
        QCOMPARE(vardix::applicationfonts::resourcePaths(), paths);
    }

    void everyResourceLoads()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);

        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY2(id != -1, qPrintable(path));
        QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains(family),
                 qPrintable(QFontDatabase::applicationFontFamilies(id).join(u", ")));
    }

    void installSetsTheApplicationDefaults()
    {
        vardix::applicationfonts::install();

        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Inter")));
        QVERIFY(families.contains(QStringLiteral("Inconsolata")));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("monospace"))).family(), QStringLiteral("Inconsolata"));

        const QFont font = QGuiApplication::font();
        QCOMPARE(font.family(), QStringLiteral("Inter"));
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(!font.italic());
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
    }
};

QTEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
