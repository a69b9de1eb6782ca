#pragma once

#include "platform/processtimes.h"
#include "presenter/shell/processsampler.h"

#include <QtCore/QObject>

#include <memory>

class QTimer;

// The program's own processor load and memory use, sampled once a second, for the
// windows' status displays.
class ProcessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
    Q_PROPERTY(double physicalMemUsageMB READ physicalMemUsageMB NOTIFY physicalMemUsageMBChanged)
    Q_PROPERTY(double reservedMemUsageMB READ reservedMemUsageMB NOTIFY reservedMemUsageMBChanged)

public:
    static constexpr int updateIntervalMs = 1000;

    // The one presenter the program shows, created at the first call. It outlives the
    // application object: its timer is stopped and released when that object goes.
    static ProcessPresenter &instance();

    explicit ProcessPresenter(QObject *parent = nullptr);
    ProcessPresenter(std::unique_ptr<ProcessSampler> sampler, QObject *parent = nullptr);
    ~ProcessPresenter() override;

    // Percent of one processor over the last interval, one decimal.
    double cpuUsage() const { return m_cpuUsage; }
    // Resident and committed private memory in whole mebibytes.
    double physicalMemUsageMB() const { return m_physicalMemUsageMB; }
    double reservedMemUsageMB() const { return m_reservedMemUsageMB; }

    // Ends the periodic updates for good.
    void stopSampling();

public slots:
    // Takes a sample and publishes what changed since the last one.
    void update();

    bool set_cpuUsage(double cpuUsage);
    bool set_physicalMemUsageMB(double physicalMemUsageMB);
    bool set_reservedMemUsageMB(double reservedMemUsageMB);

signals:
    void cpuUsageChanged(double cpuUsage);
    void physicalMemUsageMBChanged(double physicalMemUsageMB);
    void reservedMemUsageMBChanged(double reservedMemUsageMB);

private:
    std::unique_ptr<ProcessSampler> m_sampler;
    vardix::ProcessTimes m_lastTimes;
    QTimer *m_timer = nullptr;
    double m_cpuUsage = 0.0;
    double m_physicalMemUsageMB = 0.0;
    double m_reservedMemUsageMB = 0.0;
};
