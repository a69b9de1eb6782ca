// Both catalogues from the i18n folder beside the executable (tiny ones built for this
// test: de has both, fr only "common", ja only the program's), which one wins, and what
// a failed load leaves behind; and Qt's own catalogue from Qt's translations folder, which
// follows every language.

#include "messagelog.h"
#include "service/shell/translationloader.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

// Each test makes a loader of its own on the one application object the run shares, and reads the
// result back through QCoreApplication::translate. The tests stay independent because a loader
// takes its translators with it when it goes out of scope, which destroyingRemovesTheTranslators
// checks.
class TranslationLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void bothCataloguesLoadAndTheProgramsWins();
    void aMoreSpecificLocaleFindsTheLanguage();
    void theProgramsCatalogueMissing();
    void commonMissingLeavesTheProgramsAsItWas();
    void qtsOwnCatalogueFollowsTheLanguage_data();
    void qtsOwnCatalogueFollowsTheLanguage();
    void destroyingRemovesTheTranslators();

private:
    // translate() gives back the source text when no installed translator knows it, so an
    // unchanged text is how these tests see that a catalogue is absent.
    static QString translated(const char *source) { return QCoreApplication::translate("Probe", source); }
    // A word of Qt's own dialogs.
    static QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
};

void TranslationLoaderTest::bothCataloguesLoadAndTheProgramsWins()
{
    TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));
    const MessageLog log;

    QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));

    QCOMPARE(translated("Both"), QStringLiteral("beide (Programm)"));
    QCOMPARE(translated("Common only"), QStringLiteral("nur gemeinsam"));
    QCOMPARE(translated("Program only"), QStringLiteral("nur Programm"));
    // An exact comparison: the quotes and the doubled spaces belong to the expected text.
    QCOMPARE(log.infoMessages(),
             (QStringList{QStringLiteral("::- Loading Translations for  \"de_DE\"  ..."), QStringLiteral("::-- Success")}));
}

void TranslationLoaderTest::aMoreSpecificLocaleFindsTheLanguage()
{
    TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));

    // There is no catalogue for de_AT, so the texts must come from the one for de.
    QVERIFY(translations.load(QLocale(QStringLiteral("de_AT"))));

    QCOMPARE(translated("Both"), QStringLiteral("beide (Programm)"));
}

void TranslationLoaderTest::theProgramsCatalogueMissing()
{
    TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));
    // German first: had the failed load left the program's German catalogue installed, "Program
    // only" would still read "nur Programm" below.
    QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
    const MessageLog log;

    // False although the French "common" loads and is used: success needs both catalogues.
    QVERIFY(!translations.load(QLocale(QStringLiteral("fr_FR"))));

    QCOMPARE(translated("Both"), QStringLiteral("les deux (common)"));
    QCOMPARE(translated("Program only"), QStringLiteral("Program only"));
    QCOMPARE(log.infoMessages().last(), QStringLiteral("::--  \"quillarc\"  Failed"));
}

// As it is meant: without "common" the program's catalogue is not touched at all.
void TranslationLoaderTest::commonMissingLeavesTheProgramsAsItWas()
{
    TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));
    QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
    const MessageLog log;

    QVERIFY(!translations.load(QLocale(QStringLiteral("ja_JP"))));

    // The failed load has taken the German "common" away, so the source text shows, while the
    // program's German text stays.
    QCOMPARE(translated("Common only"), QStringLiteral("Common only"));
    QCOMPARE(translated("Program only"), QStringLiteral("nur Programm"));
    // The program's catalogue is reported as failed too, though ja has one: with "common" missing
    // it is not tried.
    QCOMPARE(log.infoMessages(),
             (QStringList{QStringLiteral("::- Loading Translations for  \"ja_JP\"  ..."),
                          QStringLiteral("::-- common Failed"), QStringLiteral("::--  \"quillarc\"  Failed")}));
}

void TranslationLoaderTest::qtsOwnCatalogueFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("German") << "de_DE" << "Abbrechen";
    QTest::newRow("French, the program's catalogue missing") << "fr_FR" << "Annuler";
    // The expected word equals the source text, so this row passes only once the Russian one is
    // gone.
    QTest::newRow("English") << "en_US" << "Cancel";
}

// Qt's texts change language however the program's catalogues fare.
void TranslationLoaderTest::qtsOwnCatalogueFollowsTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));
    // From another language, so that the change shows.
    translations.load(QLocale(QStringLiteral("ru_RU")));
    QCOMPARE(cancel(), QStringLiteral("Отмена"));

    // The result is not checked because it differs between the rows: true for de_DE, false for
    // fr_FR.
    translations.load(QLocale(locale));

    QCOMPARE(cancel(), expected);
}

void TranslationLoaderTest::destroyingRemovesTheTranslators()
{
    {
        // The block ends the loader's life before the comparisons, which then find no translator
        // and get the source texts back.
        TranslationLoader translations(QCoreApplication::instance(), QStringLiteral("quillarc"));
        QVERIFY(translations.load(QLocale(QStringLiteral("de_DE"))));
        QCOMPARE(cancel(), QStringLiteral("Abbrechen"));
    }

    QCOMPARE(translated("Both"), QStringLiteral("Both"));
    QCOMPARE(translated("Common only"), QStringLiteral("Common only"));
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(TranslationLoaderTest)
#include "tst_translationloader.moc"
