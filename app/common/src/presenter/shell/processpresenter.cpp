/*
 * Samples the process on a timer and publishes processor load and memory through three properties.
 * The constructor takes the first sample as the base, and each update() measures the load from the
 * last base to now. The shared instance also registers a post routine, so that its timer goes with
 * the application object although the presenter itself lives on.
 */
#include "presenter/shell/processpresenter.h"

#include "presenter/shell/processload.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

namespace {

void stopProgramSampling()
{
    ProcessPresenter::instance().stopSampling();
}

} // namespace

ProcessPresenter &ProcessPresenter::instance()
{
    static ProcessPresenter presenter;
    // A static initialiser runs once, so repeated calls of instance() register the routine a
    // single time.
    static const bool stoppedWithApplication = [] {
        // Post routines run while the application object is destroyed, before its event
        // dispatcher goes: the last moment a timer can still be stopped.
        qAddPostRoutine(stopProgramSampling);
        return true;
    }();
    Q_UNUSED(stoppedWithApplication);
    return presenter;
}

ProcessPresenter::ProcessPresenter(QObject *parent)
    : ProcessPresenter(ProcessSampler::system(), parent)
{
}

// m_lastTimes is read through m_sampler, so m_sampler must stay declared before it in the class.
// The sampler must not be null.
ProcessPresenter::ProcessPresenter(std::unique_ptr<ProcessSampler> sampler, QObject *parent)
    : QObject(parent)
    , m_sampler(std::move(sampler))
    , m_lastTimes(m_sampler->times())
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(updateIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &ProcessPresenter::update);
    m_timer->start();
}

ProcessPresenter::~ProcessPresenter() = default;

void ProcessPresenter::stopSampling()
{
    // Deleting the timer also takes it out of this object's children. The null left behind makes a
    // second call harmless.
    delete m_timer;
    m_timer = nullptr;
}

void ProcessPresenter::update()
{
    const vardix::ProcessTimes times = m_sampler->times();
    // A clock that did not advance gives no interval to measure over; the next one will.
    if (const std::optional<double> load = vardix::processload::processorLoadPercent(m_lastTimes, times)) {
        // The base moves only when a load was computed. Otherwise the old load stays on show and
        // the next interval reaches back to the old base.
        m_lastTimes = times;
        set_cpuUsage(*load);
    }
    // Without a memory reading, a default ProcessMemory is published rather than the previous
    // figures.
    const vardix::ProcessMemory memory = m_sampler->memory().value_or(vardix::ProcessMemory{});
    set_physicalMemUsageMB(vardix::processload::wholeMebibytes(memory.residentBytes));
    set_reservedMemUsageMB(vardix::processload::wholeMebibytes(memory.privateBytes));
}

bool ProcessPresenter::set_cpuUsage(double cpuUsage)
{
    return updateProperty(m_cpuUsage, cpuUsage, this, &ProcessPresenter::cpuUsageChanged);
}

bool ProcessPresenter::set_physicalMemUsageMB(double physicalMemUsageMB)
{
    return updateProperty(m_physicalMemUsageMB, physicalMemUsageMB, this,
                          &ProcessPresenter::physicalMemUsageMBChanged);
}

bool ProcessPresenter::set_reservedMemUsageMB(double reservedMemUsageMB)
{
    return updateProperty(m_reservedMemUsageMB, reservedMemUsageMB, this,
                          &ProcessPresenter::reservedMemUsageMBChanged);
}
