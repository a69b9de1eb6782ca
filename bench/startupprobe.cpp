// The program as its entry point starts it, from the same composition root, telling on
// standard output when window0 has swapped its first frame, for bench_startup:
//   first-frame services_ms=... catalogue_ms=... shown_ms=... frame_ms=... resident_kib=...
// times from the entry point. With --grow-to N it then sets the window count to N and
// tells when the last new window has swapped its first frame:
//   grown windows=N ms=... resident_kib_before=... resident_kib_after=...
// It ends by itself after its last line.

#include "firstframewatch.h"
#include "quillarcprogram.h"
#include "startup.h"

#include "platform/processmemory.h"
#include "presenter/settings/settingspresenter.h"
#include "service/catalogue/channelmanager.h"
#include "view/window/vxquickview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

qint64 milliseconds(qint64 nanoseconds)
{
    return nanoseconds / 1'000'000;
}

qint64 residentKib()
{
    return vardix::residentMemoryBytes() / 1024;
}

// --grow-to N, or 0.
int growTo(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--grow-to"));
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 0;
}

// Also when the frame came before the event loop runs.
void quitSoon()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void printLine(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceEntry;
    sinceEntry.start();
    std::optional<FirstFrameWatch> watch;
    int grownCount = 0;
    qint64 servicesNs = 0;
    qint64 catalogueNs = 0;

    // Runs after every first frame, and once the windows are open: frames may come while
    // windows are still being opened, before they are in the list.
    enum class Stage { WaitingForWindow0, Growing, Done };
    Stage stage = Stage::WaitingForWindow0;
    qint64 growStartNs = 0;
    qint64 residentBeforeGrowing = 0;
    const auto frameOf = [&watch](const std::unique_ptr<VxQuickView> &window) {
        const QList<FirstFrameWatch::Frame> frames = watch->frames();
        const auto found = std::find_if(frames.cbegin(), frames.cend(),
                                        [&window](const FirstFrameWatch::Frame &frame) { return frame.window == window.get(); });
        return found == frames.cend() ? std::optional<FirstFrameWatch::Frame>() : std::optional(*found);
    };
    std::function<void(QuillarcProgram &)> check = [&](QuillarcProgram &program) {
        const WindowList &windows = program.windows();
        if (stage == Stage::WaitingForWindow0 && !windows.empty()) {
            const std::optional<FirstFrameWatch::Frame> frame = frameOf(windows.front());
            if (!frame)
                return;
            printLine(QStringLiteral("first-frame services_ms=%1 catalogue_ms=%2 shown_ms=%3 frame_ms=%4 resident_kib=%5")
                          .arg(milliseconds(servicesNs))
                          .arg(milliseconds(catalogueNs))
                          .arg(milliseconds(frame->exposedNs))
                          .arg(milliseconds(frame->swappedNs))
                          .arg(residentKib()));
            if (grownCount <= int(windows.size())) {
                stage = Stage::Done;
                quitSoon();
                return;
            }
            stage = Stage::Growing;
            residentBeforeGrowing = residentKib();
            growStartNs = sinceEntry.nsecsElapsed();
            program.services().settingsPresenter->set_windowCount(grownCount);
        }
        if (stage == Stage::Growing && int(windows.size()) == grownCount) {
            const std::optional<FirstFrameWatch::Frame> frame = frameOf(windows.back());
            if (!frame)
                return;
            stage = Stage::Done;
            printLine(QStringLiteral("grown windows=%1 ms=%2 resident_kib_before=%3 resident_kib_after=%4")
                          .arg(grownCount)
                          .arg(milliseconds(frame->swappedNs - growStartNs))
                          .arg(residentBeforeGrowing)
                          .arg(residentKib()));
            quitSoon();
        }
    };

    vardix::startup::ProgramStart start(QUILLARC_DEBUG_MESSAGES);
    start.parseCommandLine = false;
    start.servicesCreated = [&](QuillarcProgram &program) {
        servicesNs = sinceEntry.nsecsElapsed();
        grownCount = growTo(QCoreApplication::arguments());
        QObject::connect(program.services().channelManager, &ChannelManager::readyChanged,
                         [&catalogueNs, &sinceEntry] { catalogueNs = sinceEntry.nsecsElapsed(); });
        // Before the windows open, so that their first frames are seen.
        watch.emplace(sinceEntry);
        QObject::connect(&*watch, &FirstFrameWatch::firstFrameSwapped, [&check, &program] { check(program); });
    };
    start.run = [&check, &watch](QuillarcProgram &program) {
        check(program);
        const int status = program.exec();
        watch.reset(); // it watches the application, which ends with the start
        return status;
    };
    return vardix::startup::runProgram(argc, argv, start);
}
