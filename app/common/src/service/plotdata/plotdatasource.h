#pragma once

#include "service/channels/livevalues.h"
#include "service/channels/vardixid.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// One trace's buffers, owned by the plot and lent to a source on every frame so
// that their capacity survives from frame to frame. Sources write only x and y,
// clearing a vector before they fill it; the cursor fields belong to the plot.
struct PlotTrace
{
    std::vector<float> x;
    float cursorX = 0.0f;
    std::vector<float> y;
    float cursorY = 0.0f;
};

// Why a source asks its plots to repaint: the number `updated` carries (the
// plots compare it by number; 2, 3 and 7 are unassigned).
enum PlotUpdateReason : int {
    UPDATE_DATA_CLEARED = 0,
    UPDATE_CURSOR_MOVED = 1,
    UPDATE_DATA_CHANGED = 4,
    UPDATE_REALTIME_WINDOW_MOVED = 5,
    UPDATE_REALTIME_NEW_DATA = 6,
    UPDATE_VIEW_CHANGED = 8,
};

// What a plot reads recorded channel data through. A source offers data sets,
// addressed by DataIndex: the real-time window and room for reference sets. It
// carries the shared cursor time and tells its plots when to repaint.
//
// The plots call the queries on the render thread while the GUI thread waits.
class PlotDataSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cursorTimeMs READ cursorTimeMs NOTIFY cursorTimeMsChanged)

public:
    enum DataIndex {
        INDEX_REALTIME_FIXED_WINDOW = 0,
        INDEX_REFERENCE = 1,
        INDEX_ADDITIONAL_REFERENCE_FIRST = 2,
        INDEX_ADDITIONAL_REFERENCE_0 = INDEX_ADDITIONAL_REFERENCE_FIRST,
        INDEX_ADDITIONAL_REFERENCE_1,
        INDEX_ADDITIONAL_REFERENCE_2,
        INDEX_ADDITIONAL_REFERENCE_3,
        INDEX_ADDITIONAL_REFERENCE_4,
        INDEX_ADDITIONAL_REFERENCE_5,
        INDEX_ADDITIONAL_REFERENCE_6,
        INDEX_ADDITIONAL_REFERENCE_7,
        INDEX_ADDITIONAL_REFERENCE_8,
        INDEX_ADDITIONAL_REFERENCE_9,
        INDEX_ADDITIONAL_REFERENCE_10,
        INDEX_ADDITIONAL_REFERENCE_11,
        INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_LAST = INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_BEST,
        INDEX_UNKNOWN,
        INDEX_COUNT,
        INDEX_ADDITIONAL_REFERENCE_COUNT = INDEX_ADDITIONAL_REFERENCE_LAST - INDEX_ADDITIONAL_REFERENCE_FIRST + 1,
    };
    Q_ENUM(DataIndex)

    using DataSets = std::array<bool, INDEX_COUNT>;

    using QObject::QObject;

    // The cursor time on the data logger's millisecond time line.
    double cursorTimeMs() const { return m_cursorTimeMs; }

    // One channel for a time plot: (time relative to the window end in ms,
    // shown value) pairs in the trace's y.
    virtual void getSeries(DataIndex index, VardixId::Raw id, PlotTrace &trace) const = 0;
    // The x channel's values in the trace's x and the y channel's in its y, paired by position.
    virtual void getXYSeries(DataIndex index, VardixId::Raw xId, VardixId::Raw yId, PlotTrace &trace) const = 0;
    // (minimum, maximum) for autoscaling.
    virtual std::pair<double, double> getValueRange(DataIndex index, VardixId::Raw id) const = 0;
    // Which data sets the source offers, one flag per DataIndex below INDEX_COUNT.
    virtual DataSets availableDataIndexes() const = 0;
    // Colours for every trace of one data set, on a dark and on a light
    // background; nothing keeps the traces' own.
    virtual std::optional<std::pair<QColor, QColor>> dataIndexColors(DataIndex index) const;

    // The lowest data set the source offers, or INDEX_UNKNOWN when it offers none.
    DataIndex firstAvailableDataIndex() const;

    // The offer of a source that serves the real-time window alone.
    static DataSets realtimeWindowOnly();

public slots:
    virtual double getValueAtTime(PlotDataSource::DataIndex index, VardixId::Raw id, TimestampMs time) const = 0;
    // The value of channel `id` where channel `valueId` has `value`.
    virtual double getValueAtValue(PlotDataSource::DataIndex index, VardixId::Raw id, VardixId::Raw valueId,
                                   double value) const = 0;
    virtual double getCursorValue(PlotDataSource::DataIndex index, VardixId::Raw id) const = 0;
    virtual void setCursorFromTimeValue(PlotDataSource::DataIndex index, double time) = 0;
    virtual void setCursorFromValue(PlotDataSource::DataIndex index, VardixId::Raw id, double value) = 0;
    virtual void offsetCursorLogPosition(PlotDataSource::DataIndex index, VardixId::Raw id, int offset) = 0;
    virtual QString channelName(VardixId::Raw id) const = 0;
    virtual QString channelUnits(VardixId::Raw id) const = 0;
    virtual int decPlaces(VardixId::Raw id) const = 0;

signals:
    void cursorTimeMsChanged(double cursorTimeMs);
    // `reason` is a PlotUpdateReason.
    void updated(int reason);

protected:
    bool setCursorTimeMs(double cursorTimeMs);

private:
    double m_cursorTimeMs = 0.0;
};
