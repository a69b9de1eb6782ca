#pragma once

#include "service/plotdata/plotdatasource.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>
#include <vector>

// A plot source that answers from what a test set and notes what it was asked:
// the data sets it offers, a cursor value, points for every series (tagged so a
// test can tell whose they are), and the cursor requests it receives.
class ScriptedPlotSource : public PlotDataSource
{
    Q_OBJECT

public:
    // A cursor call: the data set, the channel, and the value or the step asked for.
    template <typename Value>
    struct CursorCall
    {
        DataIndex index;
        VardixId::Raw id;
        Value value;
        friend bool operator==(const CursorCall &, const CursorCall &) = default;
        friend char *toString(const CursorCall &call)
        {
            return qstrdup(
                qPrintable(QStringLiteral("(%1, %2, %3)").arg(int(call.index)).arg(call.id, 0, 16).arg(call.value)));
        }
    };
    using CursorRequest = CursorCall<double>;
    using CursorStep = CursorCall<int>;

    explicit ScriptedPlotSource(float tag = 0.0f, QObject *parent = nullptr)
        : PlotDataSource(parent)
        , m_tag(tag)
    {
    }

    void offer(std::initializer_list<int> indexes)
    {
        m_offered = {};
        for (const int index : indexes)
            m_offered[std::size_t(index)] = true;
    }
    void setColours(DataIndex index, QColor onDark, QColor onLight) { m_colours.insert(index, {onDark, onLight}); }
    void setPoints(std::vector<float> x, std::vector<float> y)
    {
        m_x = std::move(x);
        m_y = std::move(y);
    }
    void setCursorValue(double value) { m_cursorValue = value; }
    void setDecPlaces(int places) { m_decPlaces = places; }
    void announce(int reason) { emit updated(reason); }
    int listeners() const { return receivers(SIGNAL(updated(int))); }

    mutable QList<std::pair<DataIndex, VardixId::Raw>> cursorValueAsked;
    QList<CursorRequest> cursorRequests;
    QList<CursorStep> cursorSteps;

    // The points set, each y moved by the data set and the source's tag, so
    // every trace shows where it came from.
    void getXYSeries(DataIndex index, VardixId::Raw, VardixId::Raw, PlotTrace &trace) const override
    {
        trace.x = m_x;
        trace.y = m_y;
        for (float &y : trace.y)
            y += float(index) + m_tag;
    }
    void getSeries(DataIndex, VardixId::Raw, PlotTrace &) const override {}
    std::pair<double, double> getValueRange(DataIndex, VardixId::Raw) const override { return {0.0, 0.0}; }
    DataSets availableDataIndexes() const override { return m_offered; }
    std::optional<std::pair<QColor, QColor>> dataIndexColors(DataIndex index) const override
    {
        return m_colours.contains(index) ? std::optional(m_colours.value(index)) : std::nullopt;
    }

    double getValueAtTime(DataIndex, VardixId::Raw, TimestampMs) const override { return 0.0; }
    // The y value at the cursor: the y channel's number plus the data set and the x value.
    double getValueAtValue(DataIndex index, VardixId::Raw id, VardixId::Raw, double value) const override
    {
        return double(id & 0xff) + int(index) + value + m_tag;
    }
    double getCursorValue(DataIndex index, VardixId::Raw id) const override
    {
        cursorValueAsked.append({index, id});
        return m_cursorValue;
    }
    void setCursorFromTimeValue(DataIndex, double) override {}
    void setCursorFromValue(DataIndex index, VardixId::Raw id, double value) override
    {
        cursorRequests.append({index, id, value});
    }
    void offsetCursorLogPosition(DataIndex index, VardixId::Raw id, int offset) override
    {
        cursorSteps.append({index, id, offset});
    }
    QString channelName(VardixId::Raw id) const override { return QStringLiteral("Channel %1").arg(id & 0xff); }
    QString channelUnits(VardixId::Raw) const override { return QStringLiteral("u"); }
    int decPlaces(VardixId::Raw) const override { return m_decPlaces; }

private:
    float m_tag;
    DataSets m_offered = realtimeWindowOnly();
    QHash<DataIndex, std::pair<QColor, QColor>> m_colours;
    std::vector<float> m_x;
    std::vector<float> m_y;
    double m_cursorValue = 0.0;
    int m_decPlaces = 2;
};
