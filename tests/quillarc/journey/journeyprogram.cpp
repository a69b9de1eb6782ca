/*
 * Runs the assembled program in-process beside a local telemetry peer, for tests that act on its
 * windows. The constructor sets the peer listening and streaming; start() then builds the program
 * through the fixture and waits for its first window. The peer belongs to this object, not to a
 * run, so restart() replaces the program while the peer keeps its port. Call start() before
 * program(), window() or runUntilEnded().
 */
#include "journeyprogram.h"

#include "firstframewatch.h"
#include "journeydriver.h"
#include "telemetrypeer.h"

#include "view/window/vxquickview.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtTest/QTest>

namespace {

// A first frame on llvmpipe with every QML file compiled afresh takes a few seconds.
constexpr int firstFrameTimeoutMs = 20000;

TelemetryPeerSettings peerSettings()
{
    TelemetryPeerSettings settings;
    settings.username = QString::fromLatin1(JourneyProgram::vehicleName);
    settings.password = QString::fromLatin1(JourneyProgram::password);
    // Fast enough to see values move, slow enough to leave the two cores to the windows.
    settings.rateHz = 20;
    return settings;
}

} // namespace

void JourneyProgram::prepareProcess()
{
    ProgramFixture::prepareProcess();
}

JourneyProgram::JourneyProgram()
    : m_peer(std::make_unique<TelemetryPeer>(peerSettings()))
{
    // Once per process, right after the application object, as the entry point does.
    static const bool colourPickerRegistered = [] {
        vardix::startup::registerColorPicker();
        return true;
    }();
    Q_UNUSED(colourPickerRegistered)
    if (!m_peer->listen())
        qFatal("the telemetry peer cannot listen: %s", qPrintable(m_peer->errorString()));
    m_peer->startStreaming();
}

JourneyProgram::~JourneyProgram()
{
    // Members are destroyed in reverse order, the peer before the fixture, so a running program is
    // stopped here while its peer still exists.
    stop();
}

// Both waits only warn when they run out, and the window is returned regardless. At the usual
// scale of 4 the first frame may take 4 * 20000 = 80000 ms.
VxQuickView &JourneyProgram::start(const QStringList &arguments)
{
    QElapsedTimer clock;
    clock.start();
    // Made before the windows, so that a frame swapped during the fixture's start is not missed.
    const FirstFrameWatch watch(clock);
    m_fixture.start(arguments);
    m_running = true;
    VxQuickView &first = window();
    const int firstFrameCeilingMs = JourneyDriver::scaled(firstFrameTimeoutMs);
    if (!QTest::qWaitFor([&] { return watch.swapped(&first); }, firstFrameCeilingMs))
        qWarning("window 0 drew no frame within %d ms", firstFrameCeilingMs);
    first.requestActivate();
    if (!QTest::qWaitForWindowActive(&first, JourneyDriver::scaled(JourneyDriver::defaultTimeoutMs)))
        qWarning("window 0 did not become active");
    return first;
}

// Arguments given to an earlier start() are not passed on.
VxQuickView &JourneyProgram::restart()
{
    stop();
    return start();
}

void JourneyProgram::stop()
{
    if (!m_running)
        return;
    m_fixture.stop();
    m_running = false;
    // Deferred deletions of the windows' QML go before the next program is built.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The flag, not the status, tells a forced end apart, so a program that itself ends with -1 still
// yields -1.
std::optional<int> JourneyProgram::runUntilEnded(const std::function<void()> &steps, int ceilingMs)
{
    bool endedFromOutside = false;
    const auto endFromOutside = [&endedFromOutside] {
        endedFromOutside = true;
        QCoreApplication::exit(-1);
    };
    QTimer ceiling;
    ceiling.setSingleShot(true);
    QObject::connect(&ceiling, &QTimer::timeout, endFromOutside);
    // Queued, so that the steps run once exec() is processing events. A failed check leaves only
    // the steps, hence the test for failure after them. The ceiling counts from their return: 5000
    // becomes 20000 ms at a scale of 4.
    QTimer::singleShot(0, QCoreApplication::instance(), [&] {
        steps();
        if (QTest::currentTestFailed())
            endFromOutside();
        else
            ceiling.start(JourneyDriver::scaled(ceilingMs));
    });
    const int status = program().exec();
    if (endedFromOutside)
        return std::nullopt;
    return status;
}

bool JourneyProgram::running() const
{
    return m_running;
}

QuillarcProgram &JourneyProgram::program()
{
    return m_fixture.program();
}

VxQuickView &JourneyProgram::window(int index)
{
    return *program().windows().at(std::size_t(index));
}

TelemetryPeer &JourneyProgram::peer()
{
    return *m_peer;
}

QString JourneyProgram::peerHost() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_peer->port());
}

bool JourneyProgram::leaveDataFile(const QString &fileName, const QByteArray &contents) const
{
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QFile file(folder.filePath(fileName));
    // The folder must exist before the file can be opened. Existing contents are replaced, and a
    // short write gives false.
    return folder.mkpath(QStringLiteral(".")) && file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

QString JourneyProgram::filePath(const QString &fileName) const
{
    return QDir(m_files.path()).filePath(fileName);
}

QString JourneyProgram::mapFile(const QString &fileName)
{
    return QDir(QStringLiteral(QUILLARC_MAPS_DIR)).filePath(fileName);
}
