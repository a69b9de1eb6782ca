// A person saves a recording through Logger > Save Log to File and closes the program
// while the save is underway: by File > Exit, the title bar's close button, the window
// system closing the window, or the system's request to end (as at logout). The program
// says on the save's card that it closes once the recording is written, does so by
// itself, and the file loads with every sample when the program is started again.
// Asked again meanwhile, it asks whether to quit without the recording, in English and in
// German: the question keeps the margins of the program's other questions and marks
// waiting on as its default, which Return, Enter and Escape choose; quitting then leaves
// the file saved before as it was. A save that fails keeps the program open and says so.

#include "journeysteps.h"
#include "journeytestcase.h"
#include "recordings.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <algorithm>
#include <csignal>

#include <unistd.h>

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000;
constexpr qsizetype recordedChannels = 40;
// The ceiling for the program to end once nothing holds it any longer.
constexpr int endingCeilingMs = 60'000;

// How long a save stays held where nobody lets it go: longer than any close the test waits for.
constexpr int holdCeilingMs = 600'000;

const QString closeNotice = QStringLiteral("The program closes once the recording is written");
const QString loadedToast = QStringLiteral("Recording loaded from %1");

enum class CloseWay {
    FileExit,
    TitleBarClose,
    WindowSystemClose,
    SystemRequest,
};

Recording recordingOf(qsizetype samples)
{
    return vardix::testrecordings::generatedRecording(samples, recordedChannels, firstChannel);
}

// As much as the logger records of every channel.
Recording fullRecording()
{
    return recordingOf(LoggedSamples::recordingCapacity);
}

// The narrowest margin between a question's edges and what it holds.
qreal marginInside(const QQuickItem *question, const QList<QQuickItem *> &held)
{
    const QRectF edges = JourneyDriver::sceneRect(question);
    QRectF content;
    for (const QQuickItem *item : held)
        content |= JourneyDriver::sceneRect(item);
    return std::min({content.left() - edges.left(), content.top() - edges.top(), edges.right() - content.right(),
                     edges.bottom() - content.bottom()});
}

// The program's accent, in which a marked button is drawn; not the faint colour fringes of
// text drawn for the screen's subpixels.
bool isAccent(const QColor &colour)
{
    return colour.blue() > 230 && colour.red() < 30 && colour.green() > 100 && colour.green() < 160;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExitJourney : public JourneyTestCase
{
    Q_OBJECT

private slots:
    void closingWaitsForTheSave_data();
    void closingWaitsForTheSave();
    void askedAgainOffersToQuitWithoutTheRecording_data();
    void askedAgainOffersToQuitWithoutTheRecording();
    void aSaveThatFailsKeepsTheProgramOpen();

private:
    // Starts the program, loads the full recording through Logger > Load Log from File and
    // starts saving it to `target` through Logger > Save Log to File, held part-way by
    // `hold`: its card shows.
    bool startHeldSave(const QString &target, const vardix::testrecordings::SaveHold &hold);
    // `loaded` is the toast that then shows, in the language shown, with %1 for the file.
    bool loadThroughLoggerMenu(const QString &path, const QString &loaded = loadedToast);
    // In the save dialog: the file's name typed without its suffix, then Return, as a
    // person does; an earlier file of that name is replaced.
    bool typeNameToSave(const QString &target);
    bool askToClose(CloseWay way);
    // The card then says that the program closes once the recording is written.
    bool askToCloseDuringSave(CloseWay way);
    // The program, built again on the same store, loads the file through the Logger menu.
    bool loadsAfterRestart(const QString &path, const QString &loaded = loadedToast);
    bool programStillOpen();
    // The question whether to quit without the recording, as it shows after asking again.
    bool askAgainToCloseDuringSave(CloseWay way);
    // Answered by a key: the question closes, and the program waits on.
    bool keepWaitingByKey(int key);

    // The margin inside the file dialog's question whether to replace the file, the last
    // time it was asked.
    qreal m_replaceQuestionMargin = -1;
};

bool ExitJourney::loadThroughLoggerMenu(const QString &path, const QString &loadedFormat)
{
    const QString loaded = loadedFormat.arg(QDir::toNativeSeparators(path));
    return ui().click(QStringLiteral("pauseButton")) && ui().chooseMenu({QStringLiteral("loggerMenu"),
                                                                         QStringLiteral("loadLogAction")})
           && ui().waitFileDialog() && ui().chooseFile(path)
           && ui().waitFor([&] { return toastsSeen().take(ToastManager::Success, loaded); }, loaded, 60'000);
}

bool ExitJourney::startHeldSave(const QString &target, const vardix::testrecordings::SaveHold &hold)
{
    startJourney();
    const QString source = journey().filePath(QStringLiteral("source.dlf"));
    QString error;
    if (!ui().expect(vardix::testrecordings::writeRecording(source, fullRecording(), &error),
                     "the recording written to " + source + ": " + error))
        return false;
    journey().program().dataLogger().setSaveStepHook(hold.hook());
    return loadThroughLoggerMenu(source)
           && ui().chooseMenu({QStringLiteral("loggerMenu"), QStringLiteral("saveLogAction")})
           && ui().waitFileDialog() && typeNameToSave(target)
           && ui().waitShown(QStringLiteral("recordingLoadProgress"), 30'000)
           && ui().waitText(QStringLiteral("recordingLoadText"),
                            QStringLiteral("Saving recording ") + QFileInfo(target).fileName())
           && ui().waitFor([&] { return hold.isHeld(); }, "the save held part-way", 60'000);
}

bool ExitJourney::typeNameToSave(const QString &target)
{
    const QFileInfo file(target);
    const bool replacing = file.exists();
    if (!ui().openFolder(file.absolutePath()) || !ui().typeFileName(file.completeBaseName()))
        return false;
    ui().pressKey(Qt::Key_Return);
    const QString question = QStringLiteral("replaceQuestion");
    if (replacing) {
        if (!ui().waitPopup(question))
            return false;
        QQuickItem *asked = ui().popup(question);
        m_replaceQuestionMargin = marginInside(asked, {ui().item(QStringLiteral("noticeText"), asked),
                                                       ui().item(QStringLiteral("confirmButton"), asked),
                                                       ui().item(QStringLiteral("dismissButton"), asked)});
        if (!ui().click(QStringLiteral("confirmButton"), asked))
            return false;
    }
    return ui().waitFor([this] { return ui().fileDialog() == nullptr; }, QStringLiteral("the file dialog closed"));
}

bool ExitJourney::askToClose(CloseWay way)
{
    switch (way) {
    case CloseWay::FileExit:
        return ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("exitAction")});
    case CloseWay::TitleBarClose:
        return ui().click(QStringLiteral("closeButton"));
    case CloseWay::WindowSystemClose:
        // What the window system hands the program when the person closes the window from
        // the taskbar or with the system's shortcut.
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(&ui().window());
        return true;
    case CloseWay::SystemRequest:
        return ui().expect(::kill(::getpid(), SIGTERM) == 0, "SIGTERM sent");
    }
    return false;
}

bool ExitJourney::askToCloseDuringSave(CloseWay way)
{
    return askToClose(way) && ui().waitText(QStringLiteral("recordingCloseNotice"), closeNotice);
}

bool ExitJourney::askAgainToCloseDuringSave(CloseWay way)
{
    return askToClose(way) && ui().waitPopup(QStringLiteral("quitDuringSaveDialog"));
}

bool ExitJourney::keepWaitingByKey(int key)
{
    ui().pressKey(key);
    return ui().waitPopupClosed(QStringLiteral("quitDuringSaveDialog")) && programStillOpen();
}

bool ExitJourney::loadsAfterRestart(const QString &path, const QString &loaded)
{
    restartJourney();
    return loadThroughLoggerMenu(path, loaded);
}

bool ExitJourney::programStillOpen()
{
    // A close the program made up its mind to would have been carried out by the next frames.
    return ui().waitFrame() && ui().waitFrame() && ui().expect(ui().window().isVisible(), "the window still open");
}

void ExitJourney::closingWaitsForTheSave_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("File > Exit") << CloseWay::FileExit;
    QTest::newRow("title bar close button") << CloseWay::TitleBarClose;
    QTest::newRow("window closed by the window system") << CloseWay::WindowSystemClose;
    QTest::newRow("SIGTERM") << CloseWay::SystemRequest;
}

void ExitJourney::closingWaitsForTheSave()
{
    QFETCH(CloseWay, way);
    prepareJourney();
    const QString kept = journey().filePath(QStringLiteral("kept.dlf"));
    const vardix::testrecordings::SaveHold hold({vardix::recording::SaveStep::SamplesFixed}, holdCeilingMs);
    JOURNEY_STEP(startHeldSave(kept, hold));

    const std::optional<int> status = journey().runUntilEnded(
        [&] {
            JOURNEY_STEP(askToCloseDuringSave(way));
            JOURNEY_STEP(programStillOpen());
            QVERIFY2(!QFileInfo::exists(kept), "nothing written while the save is held");
            ui().screenshot(QStringLiteral("journey-exit-waiting-%1").arg(QTest::currentDataTag())
                                .replace(u' ', u'-')
                                .remove(u'>'));
            QVERIFY(hold.letGo());
        },
        endingCeilingMs);
    QVERIFY2(status.has_value(), "the program ends by itself once the recording is written");
    QCOMPARE(*status, 0);
    QString why;
    QVERIFY2(vardix::testrecordings::holdsEverySample(kept, fullRecording(), &why), qPrintable(why));
    JOURNEY_STEP(loadsAfterRestart(kept));
}

void ExitJourney::askedAgainOffersToQuitWithoutTheRecording_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("notice");
    // As the language lasts into the next start.
    QTest::addColumn<QString>("loaded");
    QTest::newRow("English") << QStringLiteral("en")
                             << QStringLiteral("kept.dlf is still being saved. The program closes once it is written.\n"
                                               "Quit now without it?")
                             << closeNotice << loadedToast;
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("kept.dlf wird noch gespeichert. Das Programm wird beendet, sobald die "
                                              "Datei geschrieben ist.\nJetzt ohne sie beenden?")
                            << QStringLiteral("Das Programm wird beendet, sobald die Aufzeichnung geschrieben ist")
                            << QStringLiteral("Aufzeichnung aus %1 geladen");
}

void ExitJourney::askedAgainOffersToQuitWithoutTheRecording()
{
    QFETCH(QString, language);
    QFETCH(QString, question);
    QFETCH(QString, notice);
    QFETCH(QString, loaded);
    prepareJourney();
    // The file saved an hour before, which the save underway would replace.
    const QString kept = journey().filePath(QStringLiteral("kept.dlf"));
    constexpr qsizetype earlierSamples = 1000;
    QString error;
    QVERIFY2(vardix::testrecordings::writeRecording(kept, recordingOf(earlierSamples), &error), qPrintable(error));
    const QByteArray earlierContent = contentOf(kept);
    const vardix::testrecordings::SaveHold hold({vardix::recording::SaveStep::SamplesFixed}, holdCeilingMs);
    // A step that fails leaves the save held: let go, the program can be closed for the next row.
    const auto letGoAfterAFailure = qScopeGuard([&hold] { hold.letGo(); });
    JOURNEY_STEP(startHeldSave(kept, hold));
    QVERIFY2(m_replaceQuestionMargin > 0, "the file dialog asked whether to replace the file");

    const QString dialog = QStringLiteral("quitDuringSaveDialog");
    const std::optional<int> status = journey().runUntilEnded(
        [&] {
            JOURNEY_STEP(askToCloseDuringSave(CloseWay::FileExit));
            if (language != QLatin1String("en"))
                JOURNEY_STEP(ui().chooseMenu({QStringLiteral("fileMenu"), QStringLiteral("languageMenu"),
                                              QStringLiteral("language_") + language}));
            // Asked again, by the system this time: the question comes.
            JOURNEY_STEP(askAgainToCloseDuringSave(CloseWay::SystemRequest));
            QQuickItem *asked = ui().popup(dialog);
            // Laid out for the frame that shows it.
            JOURNEY_STEP(ui().waitShown(QStringLiteral("confirmYes"), asked)
                         && ui().waitShown(QStringLiteral("confirmNo"), asked));
            QCOMPARE(ui().text(QStringLiteral("confirmMessage"), asked), question);
            QQuickItem *keepWaiting = ui().item(QStringLiteral("confirmYes"), asked);
            QQuickItem *quit = ui().item(QStringLiteral("confirmNo"), asked);
            const qreal margin = marginInside(asked, {ui().item(QStringLiteral("confirmMessage"), asked), keepWaiting, quit});
            QVERIFY2(margin >= m_replaceQuestionMargin,
                     qPrintable(QStringLiteral("a margin of %1 inside the question, %2 inside the file dialog's")
                                    .arg(margin)
                                    .arg(m_replaceQuestionMargin)));
            // Away from the buttons, so that neither is drawn as hovered once its colour has faded back.
            JOURNEY_STEP(ui().hover(QStringLiteral("confirmMessage"), asked));
            int keepWaitingMarks = 0;
            int quitMarks = 0;
            const bool markedAsDefault = ui().waitFor(
                [&] {
                    keepWaitingMarks = ui().countPixels(keepWaiting, isAccent);
                    quitMarks = ui().countPixels(quit, isAccent);
                    return keepWaitingMarks > keepWaiting->width() && quitMarks * 20 < keepWaitingMarks;
                },
                QStringLiteral("Keep Waiting marked as the default"));
            ui().screenshot(QStringLiteral("journey-exit-asked-%1").arg(language));
            QVERIFY2(markedAsDefault, qPrintable(QStringLiteral("Keep Waiting drawn in the accent in %1 pixels, Quit in %2")
                                                     .arg(keepWaitingMarks)
                                                     .arg(quitMarks)));

            // Return, Enter and Escape each wait on; the question comes again each time the
            // program is asked again, by any way of closing.
            JOURNEY_STEP(keepWaitingByKey(Qt::Key_Return));
            QCOMPARE(ui().text(QStringLiteral("recordingCloseNotice")), notice);
            JOURNEY_STEP(askAgainToCloseDuringSave(CloseWay::TitleBarClose));
            JOURNEY_STEP(keepWaitingByKey(Qt::Key_Enter));
            JOURNEY_STEP(askAgainToCloseDuringSave(CloseWay::FileExit));
            JOURNEY_STEP(keepWaitingByKey(Qt::Key_Escape));

            // Quitting without the recording ends it at once.
            JOURNEY_STEP(askAgainToCloseDuringSave(CloseWay::WindowSystemClose));
            JOURNEY_STEP(ui().click(QStringLiteral("confirmNo"), ui().popup(dialog)));
        },
        endingCeilingMs);
    QVERIFY2(status.has_value(), "the program ends without waiting for the recording");
    QCOMPARE(*status, 0);
    QVERIFY2(hold.isHeld(), "the program did not wait for the save");
    QVERIFY(hold.letGo());
    QVERIFY2(contentOf(kept) == earlierContent, "the file saved before stays as it was");
    QString why;
    QVERIFY2(vardix::testrecordings::holdsEverySample(kept, recordingOf(earlierSamples), &why), qPrintable(why));
    JOURNEY_STEP(loadsAfterRestart(kept, loaded));
}

void ExitJourney::aSaveThatFailsKeepsTheProgramOpen()
{
    prepareJourney();
    // A stick pulled out while the recording is saved onto it.
    const QString stick = journey().filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    const QString kept = QDir(stick).filePath(QStringLiteral("kept.dlf"));
    const vardix::testrecordings::SaveHold hold({vardix::recording::SaveStep::SamplesFixed}, holdCeilingMs);
    JOURNEY_STEP(startHeldSave(kept, hold));

    const QString stayedOpen = QStringLiteral("The program did not close because the recording could not be saved");
    const std::optional<int> status = journey().runUntilEnded(
        [&] {
            JOURNEY_STEP(askToCloseDuringSave(CloseWay::FileExit));
            QVERIFY(QDir(stick).removeRecursively());
            QVERIFY(hold.letGo());
            JOURNEY_STEP(ui().waitFor([&] { return toastsSeen().take(ToastManager::Warning, stayedOpen); }, stayedOpen,
                                      60'000));
            QVERIFY2(toastsSeen().take(ToastManager::Error), "the save's error shown");
            JOURNEY_STEP(ui().waitGone(QStringLiteral("recordingLoadProgress")));
            JOURNEY_STEP(programStillOpen());
            ui().screenshot(QStringLiteral("journey-exit-save-failed"));
            // Nothing is being saved now: File > Exit closes at once.
            JOURNEY_STEP(askToClose(CloseWay::FileExit));
        },
        endingCeilingMs);
    QVERIFY2(status.has_value(), "the program ends when asked once nothing is being saved");
    QCOMPARE(*status, 0);
    QVERIFY(!QFileInfo::exists(kept));
}

QTEST_MAIN(ExitJourney)
#include "tst_journey_exit.moc"
