// What a request to close the program does while the application hands it to the exit
// presenter: without a save underway every close goes through; while a save is held
// part-way, closing one of two windows still closes it, but closing the last window and
// quitting are held: the first makes the program close once the file is written, the next
// asks, and only the answer "quit" drops the save, leaving the earlier file whole. A save
// that fails keeps the program open.

#include "loadedcatalogue.h"
#include "recordings.h"
#include "waitceiling.h"

#include "presenter/shell/exitpresenter.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr VardixId::Raw firstChannel = 0x02000000;
// Several blocks of samples, so that the save tells its share part-way.
constexpr int samples = 1000;
constexpr int channels = 5;

// An exit status no part of the program uses.
constexpr int notEndedByTheProgram = 77;

void recordSamples(DataLogger &logger)
{
    for (int sample = 0; sample < samples; ++sample) {
        LiveValues batch;
        for (int channel = 0; channel < channels; ++channel)
            batch.append({VardixId(firstChannel + VardixId::Raw(channel)), double(sample + channel)});
        logger.logValues(qulonglong(sample) * 10, batch);
    }
}

// Counts the quits that reach the application, past the filters installed after it.
class QuitProbe : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
            ++passed;
        return false;
    }

    int passed = 0;
};

// Runs the event loop, as the program does, and takes `steps` from inside it: the
// program's result once it quits, or notEndedByTheProgram when it did not quit by itself
// before the events the steps left behind were handled.
int runWith(const QuitProbe &probe, const std::function<void()> &steps)
{
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        steps();
        QTimer::singleShot(0, QCoreApplication::instance(), [&] {
            if (probe.passed == 0)
                QCoreApplication::exit(notEndedByTheProgram);
        });
    });
    return QCoreApplication::exec();
}

void sendQuit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

std::unique_ptr<QWindow> shownWindow()
{
    auto window = std::make_unique<QWindow>();
    window->resize(200, 100);
    window->show();
    return window;
}

} // namespace

class TstExitPresenter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void withoutASaveEveryCloseGoesThrough();
    void closingWaitsForTheSaveAndAsksWhenAskedAgain();
    void quittingWithoutTheRecordingDropsTheSave();
    void answersWithoutAQuestionChangeNothing();
    void aFailedSaveKeepsTheProgramOpen();

private:
    // Starts saving the recording to `path`, held part-way.
    bool startHeldSave(const QString &path);

    int runAfter(const std::function<void()> &steps) { return runWith(*m_probe, steps); }

    std::unique_ptr<QuitProbe> m_probe;
    std::optional<LoadedCatalogue> m_catalogue;
    std::unique_ptr<DataLogger> m_logger;
    std::unique_ptr<ExitPresenter> m_exit;
    std::unique_ptr<vardix::testrecordings::SaveHold> m_hold;
    QTemporaryDir m_folder;
};

void TstExitPresenter::init()
{
    m_catalogue.emplace();
    m_logger = std::make_unique<DataLogger>(&m_catalogue->manager);
    recordSamples(*m_logger);
    m_probe = std::make_unique<QuitProbe>();
    QCoreApplication::instance()->installEventFilter(m_probe.get());
    m_exit = std::make_unique<ExitPresenter>(m_logger.get());
    QCoreApplication::instance()->installEventFilter(m_exit.get());
    m_hold = std::make_unique<vardix::testrecordings::SaveHold>(
        std::vector<vardix::recording::SaveStep>{vardix::recording::SaveStep::SamplesFixed});
    m_logger->setSaveStepHook(m_hold->hook());
}

void TstExitPresenter::cleanup()
{
    m_hold.reset();
    m_exit.reset();
    m_logger.reset();
    m_catalogue.reset();
    m_probe.reset();
}

bool TstExitPresenter::startHeldSave(const QString &path)
{
    return m_logger->startSave(path, {})
           && QTest::qWaitFor([this] { return m_hold->isHeld(); }, vardix::testwait::ceilingMs);
}

void TstExitPresenter::withoutASaveEveryCloseGoesThrough()
{
    const std::unique_ptr<QWindow> window = shownWindow();
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    const std::unique_ptr<QWindow> other = shownWindow();
    sendQuit();
    QVERIFY2(!other->isVisible(), "the quit went through and closed the window");
    QVERIFY(!m_exit->closingAfterSave());
}

void TstExitPresenter::closingWaitsForTheSaveAndAsksWhenAskedAgain()
{
    const QString path = m_folder.filePath(QStringLiteral("kept.dlf"));
    const std::unique_ptr<QWindow> first = shownWindow();
    const std::unique_ptr<QWindow> last = shownWindow();
    QVERIFY(startHeldSave(path));

    QVERIFY2(first->close(), "a window closes while another stays");
    QVERIFY(!m_exit->closingAfterSave());
    QVERIFY2(!last->close(), "the last window stays");
    QVERIFY(last->isVisible());
    QVERIFY(m_exit->closingAfterSave());
    QVERIFY(!m_exit->askingToQuitWithoutSave());

    for (int request = 0; request < 2; ++request) {
        sendQuit();
        QVERIFY(last->isVisible());
        QVERIFY(m_exit->askingToQuitWithoutSave());
    }
    m_exit->keepWaiting();
    QVERIFY(!m_exit->askingToQuitWithoutSave());
    QVERIFY(m_exit->closingAfterSave());
    QVERIFY(m_logger->isSaving());

    QSignalSpy saved(m_logger.get(), &DataLogger::logFileSaved);
    QCOMPARE(runAfter([this, &saved] {
                 QVERIFY(m_hold->letGo());
                 QVERIFY(saved.wait(vardix::testwait::ceilingMs));
             }),
             0);
    QVERIFY(QFile::exists(path));
}

void TstExitPresenter::quittingWithoutTheRecordingDropsTheSave()
{
    const QString path = m_folder.filePath(QStringLiteral("kept.dlf"));
    QVERIFY(m_logger->saveLogFile(path));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierContent = earlier.readAll();
    earlier.close();
    m_logger->clear();
    recordSamples(*m_logger);
    QVERIFY(startHeldSave(path));
    QSignalSpy saved(m_logger.get(), &DataLogger::logFileSaved);
    QSignalSpy failed(m_logger.get(), &DataLogger::logFileSaveFailed);

    sendQuit();
    sendQuit();
    QVERIFY(m_exit->askingToQuitWithoutSave());
    QCOMPARE(runAfter([this] { m_exit->quitWithoutSave(); }), 0);
    QVERIFY(!m_logger->isSaving());
    QVERIFY(m_logger->savingLogPath().isEmpty());
    QVERIFY(!m_exit->askingToQuitWithoutSave());

    // The dropped save, let go, stops without writing or telling: a save started after it
    // runs once it has, and is the only one told of.
    QVERIFY(m_hold->letGo());
    QVERIFY(m_logger->startSave(m_folder.filePath(QStringLiteral("next.dlf")), {}));
    QVERIFY(QTest::qWaitFor([&] { return !m_logger->isSaving(); }, vardix::testwait::ceilingMs));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(failed.count(), 0);
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), earlierContent);
}

void TstExitPresenter::answersWithoutAQuestionChangeNothing()
{
    QVERIFY(startHeldSave(m_folder.filePath(QStringLiteral("kept.dlf"))));
    const QSignalSpy asking(m_exit.get(), &ExitPresenter::askingToQuitWithoutSaveChanged);
    m_exit->quitWithoutSave();
    m_exit->keepWaiting();
    sendQuit();
    m_exit->quitWithoutSave();
    QVERIFY2(m_logger->isSaving(), "only the answer to the question drops the save");
    QCOMPARE(asking.count(), 0);
    QCOMPARE(runAfter([] {}), notEndedByTheProgram);
}

void TstExitPresenter::aFailedSaveKeepsTheProgramOpen()
{
    // A folder gone by the time the file is written.
    QVERIFY(startHeldSave(m_folder.filePath(QStringLiteral("gone/kept.dlf"))));
    const std::unique_ptr<QWindow> window = shownWindow();
    QVERIFY(!window->close());
    QVERIFY(m_exit->closingAfterSave());
    QSignalSpy failed(m_logger.get(), &DataLogger::logFileSaveFailed);
    QSignalSpy warned(m_exit.get(), &ExitPresenter::userWarningMessage);
    QVERIFY(m_hold->letGo());
    QVERIFY(failed.wait(vardix::testwait::ceilingMs));
    QCOMPARE(warned.count(), 1);
    QVERIFY(!m_exit->closingAfterSave());
    QCOMPARE(runAfter([] {}), notEndedByTheProgram);
    QVERIFY(window->isVisible());
    // Nothing is being saved now: the next close goes through.
    QVERIFY(window->close());
}

QTEST_MAIN(TstExitPresenter)
#include "tst_exitpresenter.moc"
