// The program's own catalogues as they ship: a language chosen in the menu shows at once
// in the menus and the tool bar of every open window, for every language the menu offers;
// a start in another language shows the panels and dialogs in it too; notices raised in
// C++ are told in the language chosen; every message of every catalogue is translated; and
// a counted text takes the form its number asks for in each language.

#include "programfixture.h"

#include "presenter/plotdata/dataloggerpresenter.h"
#include "presenter/settings/settingspresenter.h"
#include "presenter/toast/toastmanager.h"
#include "service/catalogue/channelmanager.h"
#include "service/chat/textclient.h"
#include "service/telemetry/telemetryclient.h"
#include "view/window/vxquickview.h"
#include "waitceiling.h"

#include "datalogfile.capnp.h"
#include "filesizelimit.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <capnp/message.h>
#include <capnp/serialize-packed.h>
#include <kj/io.h>

#include <functional>
#include <limits>

namespace {

// Ages and their texts.
using AgeTexts = QMap<int, QString>;

struct CatalogueMessage {
    QString context;
    QString source;
    // One text, or one per plural form of a counted text.
    QStringList translations;
    QString type;
    bool counted = false;
};

// Every message of a .ts file as it stands in the file.
QList<CatalogueMessage> messagesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.append({context, {}, {}, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes"});
        } else if (messages.isEmpty()) {
            continue;
        } else if (xml.name() == u"source") {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!messages.last().counted)
                messages.last().translations.append(xml.readElementText());
        } else if (xml.name() == u"numerusform") {
            messages.last().translations.append(xml.readElementText());
        }
    }
    return messages;
}

// The numbered placeholders of a text, in order of their numbers.
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// The file patterns of a file-type filter's text, such as "(*.dlf)": a file dialog finds
// the files, and the extension to give a typed name, by them.
QStringList filePatternsOf(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*[^()]*\\)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    return found;
}

// The `text` of every object in the tree of `root`.
QStringList textsUnder(const QObject *root)
{
    QStringList texts;
    for (const QObject *object : root->findChildren<QObject *>()) {
        const QVariant text = object->property("text");
        if (text.isValid())
            texts.append(text.toString());
    }
    return texts;
}

QString appDataFile(const QString &name)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
}

// The locale the process finds itself started under (LANG, LC_ALL), for one test's length.
class SystemLocale
{
public:
    explicit SystemLocale(const QString &name)
    {
        if (!name.isEmpty())
            QLocale::setDefault(QLocale(name));
    }
    ~SystemLocale() { QLocale::setDefault(m_previous); }

    SystemLocale(const SystemLocale &) = delete;
    SystemLocale &operator=(const SystemLocale &) = delete;

private:
    const QLocale m_previous;
};

using ProgramAction = std::function<void(const ServiceRecord &, const QString &file)>;

// Records a sample, as the vehicle sends it, and saves the recording to `file`
// as the Logger menu does, waiting until the save is over.
void saveRecorded(const ServiceRecord &services, const QString &file)
{
    emit services.telemetryClient->liveValuesReceived(1000, LiveValues{{VardixId(0x0100F001), 1.0}});
    services.dataLoggerPresenter->set_paused(true);
    // A save that does not end shows in the toasts the test then counts.
    if (services.dataLoggerPresenter->saveToFile(QUrl::fromLocalFile(file)))
        static_cast<void>(QTest::qWaitFor([&] { return !services.dataLoggerPresenter->recordingFileBusy(); },
                                          vardix::testwait::ceilingMs));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A recording of `times` samples whose channels, numbered from 1, hold `values` values each.
QByteArray recordingBytes(uint times, uint channels, uint values)
{
    capnp::MallocMessageBuilder message;
    auto root = message.initRoot<vardix::recording::schema::DataLogFile>();
    root.initTimestamps(times);
    auto list = root.initChannels(channels);
    for (uint channel = 0; channel < channels; ++channel) {
        list[channel].setChannelId(channel + 1);
        list[channel].initValues(values);
    }
    kj::VectorOutputStream output;
    capnp::writePackedMessage(output, message);
    return QByteArray(reinterpret_cast<const char *>(output.getArray().begin()), qsizetype(output.getArray().size()));
}

// A database at `path` that holds a table of its own and no channel preferences.
bool writeForeignDatabase(const QString &path)
{
    const QString connection = QStringLiteral("foreign-database");
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(path);
        written = database.open() && QSqlQuery(database).exec(QStringLiteral("CREATE TABLE laps (id INTEGER)"));
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

ProgramAction loadingRecording(const QByteArray &bytes)
{
    return [bytes](const ServiceRecord &services, const QString &file) {
        QVERIFY(writeBytes(file, bytes));
        services.dataLoggerPresenter->loadFromFile(QUrl::fromLocalFile(file));
        QTRY_VERIFY_WITH_TIMEOUT(services.dataLoggerPresenter->loadingLogName().isEmpty(), vardix::testwait::ceilingMs);
    };
}

ProgramAction offeringCatalogue(const QByteArray &bytes)
{
    return [bytes](const ServiceRecord &services, const QString &) {
        services.channelManager->loadFixedChannelsFromDatabaseData(bytes);
    };
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { ProgramFixture::prepareProcess(); }

private slots:
    void aLanguageChangeShowsInTheMenuAndToolBar_data();
    void aLanguageChangeShowsInTheMenuAndToolBar();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();
    void eventAgesTakeTheFormOfTheirCount_data();
    void eventAgesTakeTheFormOfTheirCount();
    void aGermanStartShowsPanelsAndDialogsInGerman_data();
    void aGermanStartShowsPanelsAndDialogsInGerman();
    void noticesRaisedInCodeFollowTheLanguage_data();
    void noticesRaisedInCodeFollowTheLanguage();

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

// English is the language the texts are written in: its catalogues hold only the singular
// and plural of the counted texts, which the source gives as "%n second(s) ago".
void TranslationsTest::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("path");
    const QDir catalogues(QStringLiteral(QUILLARC_TRANSLATIONS_SOURCE_DIR));
    const QStringList programCatalogues = catalogues.entryList({QStringLiteral("quillarc_*.ts")});
    QVERIFY(programCatalogues.size() >= 10);
    for (const QString &programCatalogue : programCatalogues) {
        const QString language = programCatalogue.section(u'_', 1).section(u'.', 0, 0);
        for (const QString &name : {programCatalogue, QStringLiteral("common_%1.ts").arg(language)})
            QTest::newRow(qPrintable(name)) << catalogues.filePath(name);
    }
}

void TranslationsTest::everyMessageIsTranslated()
{
    QFETCH(QString, path);
    const bool english = path.endsWith(QStringLiteral("_en.ts"));
    const QList<CatalogueMessage> messages = messagesOf(path);
    QVERIFY2(!messages.isEmpty(), qPrintable(path));
    for (const CatalogueMessage &message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        QCOMPARE(message.counted, message.source.contains(QStringLiteral("%n")));
        if (english && !message.counted)
            continue;
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + message.type));
        QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
        for (const QString &translation : message.translations) {
            QVERIFY2(!translation.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(placeholdersOf(translation) == placeholdersOf(message.source),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
            QVERIFY2(!message.counted || translation.contains(QStringLiteral("%n")),
                     qPrintable(where + QStringLiteral(" -> ") + translation + QStringLiteral(" shows no count")));
            QVERIFY2(filePatternsOf(translation) == filePatternsOf(message.source),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
        }
    }
}

// Every form a language has for a count, read where the program shows counts: the ages
// of the event list.
void TranslationsTest::eventAgesTakeTheFormOfTheirCount_data()
{
    QTest::addColumn<QString>("system"); // the locale the start finds; empty: the test's own
    QTest::addColumn<QString>("locale"); // the stored setting
    QTest::addColumn<AgeTexts>("ages"); // milliseconds to text

    const AgeTexts english{{1000, "1 second ago"}, {2000, "2 seconds ago"}, {60000, "1 minute ago"},
                           {120000, "2 minutes ago"}};
    QTest::newRow("en") << "" << "en" << english;
    QTest::newRow("de") << "" << "de"
                        << AgeTexts{{1000, "vor 1 Sekunde"}, {5000, "vor 5 Sekunden"},
                                              {60000, "vor 1 Minute"}, {120000, "vor 2 Minuten"}};
    QTest::newRow("fr") << "" << "fr"
                        << AgeTexts{{1000, "il y a 1 seconde"}, {2000, "il y a 2 secondes"}};
    QTest::newRow("ru") << "" << "ru"
                        << AgeTexts{{1000, "1 секунду назад"}, {3000, "3 секунды назад"},
                                              {11000, "11 секунд назад"}, {21000, "21 секунду назад"},
                                              {22000, "22 секунды назад"}, {25000, "25 секунд назад"},
                                              {60000, "1 минуту назад"}, {120000, "2 минуты назад"},
                                              {300000, "5 минут назад"}};
    QTest::newRow("ja") << "" << "ja" << AgeTexts{{1000, "1秒前"}, {120000, "2分前"}};
    QTest::newRow("zh") << "" << "zh" << AgeTexts{{1000, "1秒前"}, {120000, "2分钟前"}};
    // A start under LANG=C or LC_ALL=POSIX finds the C locale, which names no language: the
    // first start stores "C", and later ones find it invalid and fall back on it again.
    QTest::newRow("C locale, first start") << "C" << "" << english;
    QTest::newRow("C locale, stored") << "C" << "C" << english;
}

void TranslationsTest::eventAgesTakeTheFormOfTheirCount()
{
    QFETCH(QString, system);
    QFETCH(QString, locale);
    QFETCH(AgeTexts, ages);
    const SystemLocale started(system);
    ProgramFixture fixture;
    if (!locale.isEmpty())
        QSettings().setValue(QStringLiteral("settings/locale"), locale);
    QObject *panel = fixture.start().windows().at(0)->rootObject()->findChild<QObject *>(QStringLiteral("liveEventPanel"));
    QVERIFY(panel);

    AgeTexts shown;
    for (auto age = ages.cbegin(); age != ages.cend(); ++age) {
        QVariant text;
        QVERIFY(QMetaObject::invokeMethod(panel, "formattedTimeAgo", Q_RETURN_ARG(QVariant, text),
                                          Q_ARG(QVariant, age.key())));
        shown.insert(age.key(), text.toString());
    }
    QCOMPARE(shown, ages);
}

// Set-up pages of the program's own QML and panels of the component library.
void TranslationsTest::aGermanStartShowsPanelsAndDialogsInGerman_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("text");

    QTest::newRow("voice setup") << "voiceSettingsAction" << "voicePopup" << "Push-to-Talk aktivieren";
    QTest::newRow("connection setup") << "connectionSettingsAction" << "connectionPopup" << "SSL verwenden";
    QTest::newRow("saved vehicles") << "credentialsAction" << "credentialsPopup" << "Auswahl löschen";
    QTest::newRow("event panel") << "" << "liveEventPanel" << "Ereignisliste";
    QTest::newRow("channel panel") << "" << "liveDataPanel" << "Datenkanäle";
}

void TranslationsTest::aGermanStartShowsPanelsAndDialogsInGerman()
{
    QFETCH(QString, action);
    QFETCH(QString, view);
    QFETCH(QString, text);
    ProgramFixture fixture;
    QSettings().setValue(QStringLiteral("settings/locale"), QStringLiteral("de"));
    VxQuickView &window = *fixture.start().windows().at(0);
    QObject *root = window.rootObject();

    if (!action.isEmpty()) {
        QObject *trigger = root->findChild<QObject *>(action);
        QVERIFY(trigger);
        QVERIFY(QMetaObject::invokeMethod(trigger, "trigger"));
    }
    QObject *shown = root->findChild<QObject *>(view);
    QVERIFY(shown);
    const auto contentOf = [shown] {
        const QVariant loaded = shown->property("loadedContent");
        return loaded.isValid() ? loaded.value<QObject *>() : shown;
    };
    QTRY_VERIFY_WITH_TIMEOUT(contentOf(), vardix::testwait::ceilingMs);
    QTRY_VERIFY2_WITH_TIMEOUT(textsUnder(contentOf()).contains(text), qPrintable(textsUnder(contentOf()).join(QStringLiteral(", "))), vardix::testwait::ceilingMs);
}

// Toasts of the composition root and of the presenters, each composed from texts of both
// catalogues, read in the language chosen in the menu by the time they are raised, and so
// do the reasons the services give for a file they refuse. A row that names a file gets it
// in the program's data folder; the text names it as %1.
void TranslationsTest::noticesRaisedInCodeFollowTheLanguage_data()
{
    QTest::addColumn<ProgramAction>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::addColumn<int>("type");

    QTest::newRow("settings exported") << ProgramAction([](const ServiceRecord &services, const QString &file) {
        services.settingsPresenter->exportSettingsToFile(QUrl::fromLocalFile(file));
    }) << "settings.json" << "Einstellungen nach %1 exportiert" << int(ToastManager::Success);
    QTest::newRow("recording not saved") << ProgramAction([](const ServiceRecord &services, const QString &file) {
        saveRecorded(services, file);
    }) << "missing/run.dlf" << "Die Aufzeichnung konnte nicht unter %1 gespeichert werden: " << int(ToastManager::Error);
    QTest::newRow("recording out of room") << ProgramAction([](const ServiceRecord &services, const QString &file) {
        const vardix::testfiles::FileSizeLimit full(0);
        saveRecorded(services, file);
    }) << "full.dlf" << "Die Aufzeichnung konnte nicht unter %1 gespeichert werden: Schreiben fehlgeschlagen: "
       << int(ToastManager::Error);
    QTest::newRow("vehicle clock glitched") << ProgramAction([](const ServiceRecord &services, const QString &) {
        const LiveValues values{{VardixId(0x0100F001), 1.0}};
        emit services.telemetryClient->liveValuesReceived(1000, values);
        emit services.telemetryClient->liveValuesReceived(std::numeric_limits<qulonglong>::max(), values);
    }) << "" << "Die Uhr des Fahrzeugs widersprach dem Eintreffen seiner Daten: Diese Messwerte werden nach ihrer "
              "Ankunftszeit eingeordnet" << int(ToastManager::Warning);
    QTest::newRow("chat login refused") << ProgramAction([](const ServiceRecord &services, const QString &) {
        services.textClient->connectToServer();
    }) << "" << "Chat-Anmeldung fehlgeschlagen: Verbindungsangaben fehlen" << int(ToastManager::Error);

    const QString recordingRefused = QStringLiteral("Die Aufzeichnung %1 konnte nicht geladen werden: ");
    QTest::newRow("recording without samples")
        << loadingRecording(recordingBytes(0, 0, 0)) << "empty.dlf"
        << recordingRefused + "die Aufzeichnung enthält keine Messwerte" << int(ToastManager::Error);
    QTest::newRow("recording short of values")
        << loadingRecording(recordingBytes(3, 1, 2)) << "short.dlf"
        << recordingRefused + "Kanal 1 enthält 2 Werte für 3 Zeitpunkte" << int(ToastManager::Error);
    QTest::newRow("recording of too many channels")
        << loadingRecording(recordingBytes(1, 65537, 1)) << "wide.dlf"
        << recordingRefused + "die Aufzeichnung hat mehr als 65536 Kanäle" << int(ToastManager::Error);
    QTest::newRow("recording cut short")
        << loadingRecording(recordingBytes(3, 1, 3).chopped(6)) << "cut.dlf"
        << recordingRefused + "die Datei ist unvollständig" << int(ToastManager::Error);
    QTest::newRow("picture as recording")
        << loadingRecording(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8"
                                                   "z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="))
        << "picture.dlf" << recordingRefused + "die Datei ist keine Aufzeichnung" << int(ToastManager::Error);
    QTest::newRow("empty catalogue offered")
        << offeringCatalogue(QByteArray()) << ""
        << "Die Datei ist keine Kanaldatenbank: die Datei ist leer." << int(ToastManager::Error);
    QTest::newRow("text offered as catalogue")
        << offeringCatalogue("Time,Engine Speed\n0,1000\n") << ""
        << "Die Datei ist keine Kanaldatenbank: die Datei ist keine SQLite-Datenbank." << int(ToastManager::Error);
    QTest::newRow("foreign database as preferences")
        << ProgramAction([](const ServiceRecord &services, const QString &file) {
               QVERIFY(writeForeignDatabase(file));
               services.channelManager->readPreferencesFromFile(QUrl::fromLocalFile(file));
           })
        << "foreign.db"
        << "Die Datei ist keine Datenbank mit Kanaleinstellungen: "
           "die Datei enthält keine der Tabellen der Kanaleinstellungen."
        << int(ToastManager::Error);
}

void TranslationsTest::noticesRaisedInCodeFollowTheLanguage()
{
    QFETCH(ProgramAction, action);
    QFETCH(QString, file);
    QFETCH(QString, told);
    QFETCH(int, type);
    ProgramFixture fixture;
    QSettings().setValue(QStringLiteral("settings/locale"), QStringLiteral("en_GB"));
    QuillarcProgram &program = fixture.start();
    program.services().settingsPresenter->set_locale(QStringLiteral("de"));
    const qsizetype earlier = toastsIn(*program.windows().front()).size();
    const QString path = file.isEmpty() ? QString() : appDataFile(file);

    action(program.services(), path);

    const QString expected = path.isEmpty() ? told : told.arg(QDir::toNativeSeparators(path));
    const QList<std::pair<QString, int>> toasts = toastsIn(*program.windows().front());
    QCOMPARE(toasts.size(), earlier + 1);
    QVERIFY2(toasts.last().first.startsWith(expected), qPrintable(toasts.last().first));
    QCOMPARE(toasts.last().second, type);
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
