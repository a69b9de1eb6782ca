/*
 * Checks the fonts built into the application: that each one loads under its family name, that
 * installing them sets the defaults, and that scripts they lack are drawn by a fallback font. The
 * tests share the process-wide font database and application font. Installing happens inside the
 * tests that need it, once per data row in the last one. That last test depends on the fallback
 * font being present on the system.
 */
#include "service/shell/applicationfonts.h"

#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>
#include <QtTest/QtTest>

class TestApplicationFonts : public QObject
{
    Q_OBJECT

private slots:
    // Registers the font resources by hand before the first test, as those linked in from a static
    // library are not registered on their own; the :/fonts paths rely on it.
    void initTestCase() { Q_INIT_RESOURCE(quillarc_fonts); }

    void everyResourceLoads_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("family");

        // The order counts too, because the paths are compared as a list with those the
        // application names.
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
        // Keeps this table and the application's own list in step: a font added, removed or moved
        // in only one of them fails here.
        QCOMPARE(vardix::applicationfonts::resourcePaths(), paths);
    }

    void everyResourceLoads()
    {
        QFETCH(QString, path);
        QFETCH(QString, family);

        // Gives -1 when the file is missing or cannot be read as a font.
        const int id = QFontDatabase::addApplicationFont(path);
        QVERIFY2(id != -1, qPrintable(path));
        // One file may report several families, so the expected one only has to be among them.
        QVERIFY2(QFontDatabase::applicationFontFamilies(id).contains(family),
                 qPrintable(QFontDatabase::applicationFontFamilies(id).join(u", ")));
    }

    void installSetsTheApplicationDefaults()
    {
        vardix::applicationfonts::install();

        const QStringList families = QFontDatabase::families();
        QVERIFY(families.contains(QStringLiteral("Inter")));
        QVERIFY(families.contains(QStringLiteral("Inconsolata")));
        // QFontInfo tells which font is really used for a request, so this proves that asking for
        // "monospace" ends at Inconsolata.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("monospace"))).family(), QStringLiteral("Inconsolata"));

        const QFont font = QGuiApplication::font();
        QCOMPARE(font.family(), QStringLiteral("Inter"));
        // pixelSize() is -1 for a font sized in points, so this also proves that the size was set
        // in pixels.
        QCOMPARE(font.pixelSize(), 13);
        QVERIFY(!font.italic());
        // family() above only repeats the name asked for; this checks that the match is Inter as
        // well.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
    }

    // The shipped fonts hold Latin, Greek and Cyrillic only; the language menu and the
    // translations also write Hangul, kana and Chinese, which the font the installer
    // brings draws, whatever other fonts the system has.
    void otherScriptsDrawInTheInstalledFallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("drawnBy");

        QTest::newRow("Korean") << "Korean (한국어)" << "WenQuanYi Micro Hei";
        QTest::newRow("Japanese") << "日本語 (Japanese) テレメトリ切断" << "WenQuanYi Micro Hei";
        QTest::newRow("Chinese") << "中文 (Mandarin) 遥测已断开" << "WenQuanYi Micro Hei";
        QTest::newRow("Russian") << "Russian (Русский)" << "Inter";
    }

    void otherScriptsDrawInTheInstalledFallback()
    {
        QFETCH(QString, text);
        QFETCH(QString, drawnBy);
        vardix::applicationfonts::install();

        // Laying out the text makes Qt choose a font for each part of it; the glyph runs then tell
        // which font draws what.
        QTextLayout layout(text, QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();

        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            // Glyph index 0 is the one a font uses for a character it does not have.
            QVERIFY2(!glyphs.contains(0u), qPrintable(run.rawFont().familyName() + QStringLiteral(" misses a glyph")));
            families.append(run.rawFont().familyName());
        }
        // Latin letters and spaces come from Inter even in the mixed rows. "Korean (한국어)" gives
        // Inter and the fallback, and leaves only the fallback once Inter is taken out. With
        // duplicates gone, removing one entry is enough.
        families.removeDuplicates();
        families.removeOne(QStringLiteral("Inter"));
        // A text drawn by Inter alone leaves an empty list.
        QCOMPARE(families, drawnBy == u"Inter" ? QStringList() : QStringList{drawnBy});
    }
};

// Fonts need a QGuiApplication, so the variant without a GUI will not do here.
QTEST_MAIN(TestApplicationFonts)
#include "tst_applicationfonts.moc"
