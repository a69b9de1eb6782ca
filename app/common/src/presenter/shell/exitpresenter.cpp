/*
 * Holds back quit and close events while a recording is being saved. eventFilter picks out the
 * events that would end the program and puts them to mayClose, which either lets them through or
 * moves the waiting one step on: first closing after the save, then asking whether to quit without
 * it. The data logger's two signals end the waiting through onSaveEnded, and keepWaiting and
 * quitWithoutSave answer the question. Both ways out lead to quit(), whose flag opens mayClose for
 * good.
 */
#include "presenter/shell/exitpresenter.h"

#include "service/channels/propertysetter.h"
#include "service/datalogger/datalogger.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <algorithm>

namespace {

// The windows whose closing, when no other is left, ends the program: the framework's
// own rule for quitting once the last window has closed.
bool keepsProgramOpen(const QWindow *window)
{
    return window->isTopLevel() && window->isVisible() && !window->transientParent()
        && (window->type() == Qt::Window || window->type() == Qt::Dialog);
}

bool isLastShownWindow(QObject *object)
{
    const auto *closing = qobject_cast<QWindow *>(object);
    if (!closing || !keepsProgramOpen(closing))
        return false;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    // The closing window is still visible at this point, so it has to be left out of the search.
    return std::none_of(windows.cbegin(), windows.cend(),
                        [closing](const QWindow *window) { return window != closing && keepsProgramOpen(window); });
}

} // namespace

ExitPresenter::ExitPresenter(DataLogger *dataLogger, QObject *parent)
    : QObject(parent)
    , m_dataLogger(dataLogger)
{
    // The logger is not owned here and must outlive this object's use of it.
    Q_ASSERT(m_dataLogger);
    connect(m_dataLogger, &DataLogger::logFileSaved, this, [this] { onSaveEnded(true); });
    connect(m_dataLogger, &DataLogger::logFileSaveFailed, this, [this] { onSaveEnded(false); });
}

bool ExitPresenter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Quit:
        // mayClose() changes state when it refuses, so it comes last, asked only for a real
        // request to quit. Returning true swallows the event.
        return watched == QCoreApplication::instance() && !mayClose();
    case QEvent::Close:
        // The window stays, and shows why.
        if (isLastShownWindow(watched) && !mayClose()) {
            // A close event starts out accepted; since the filter swallows it, ignoring it here is
            // what reports that the window stays.
            event->ignore();
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool ExitPresenter::mayClose()
{
    // m_quitting comes first, so the program's own quit passes even if the logger still reports a
    // save.
    if (m_quitting || !m_dataLogger->isSaving())
        return true;
    // Detail: the window shows the decision, and a request from the terminal is answered there.
    const QString file = m_dataLogger->savingLogPath();
    if (!m_closingAfterSave) {
        qDebug().noquote() << "[ExitPresenter] Asked to close while" << file << "is being saved: closing once it is written";
        setClosingAfterSave(true);
    } else if (!m_askingToQuitWithoutSave) {
        qDebug().noquote() << "[ExitPresenter] Asked again to close while" << file
                           << "is being saved: asking whether to quit without it";
        setAskingToQuitWithoutSave(true);
    } else {
        qDebug().noquote() << "[ExitPresenter] Asked again to close while asking whether to quit without" << file;
    }
    return false;
}

void ExitPresenter::keepWaiting()
{
    // Only the question is withdrawn: m_closingAfterSave stays set, so the end of the save still
    // closes the program, and another request asks again.
    if (!m_askingToQuitWithoutSave)
        return;
    qInfo().noquote() << "[ExitPresenter] Waiting on for" << m_dataLogger->savingLogPath();
    setAskingToQuitWithoutSave(false);
}

void ExitPresenter::quitWithoutSave()
{
    if (!m_askingToQuitWithoutSave)
        return;
    // The path is logged before cancelSave(), while the save is still underway.
    qInfo().noquote() << "[ExitPresenter] Closing without" << m_dataLogger->savingLogPath();
    m_dataLogger->cancelSave();
    quit();
}

void ExitPresenter::onSaveEnded(bool saved)
{
    // A save that ends with no request to close pending changes nothing here.
    if (!m_closingAfterSave)
        return;
    if (saved) {
        qInfo() << "[ExitPresenter] The recording is written: closing";
        quit();
        return;
    }
    // Closing now would take the error with it, and the recording too.
    qInfo() << "[ExitPresenter] The recording could not be saved: the program stays open";
    // With both flags cleared, the next request to close starts again at the first step.
    setAskingToQuitWithoutSave(false);
    setClosingAfterSave(false);
    emit userWarningMessage(tr("The program did not close because the recording could not be saved"));
}

void ExitPresenter::quit()
{
    // Set before the quit is queued, because that quit comes back through eventFilter and would
    // otherwise be held while a save is reported.
    m_quitting = true;
    setAskingToQuitWithoutSave(false);
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

void ExitPresenter::setClosingAfterSave(bool closing)
{
    updateProperty(m_closingAfterSave, closing, this, &ExitPresenter::closingAfterSaveChanged);
}

void ExitPresenter::setAskingToQuitWithoutSave(bool asking)
{
    updateProperty(m_askingToQuitWithoutSave, asking, this, &ExitPresenter::askingToQuitWithoutSaveChanged);
}
