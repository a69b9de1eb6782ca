#include "view/plots/tracedecimation.h"

#include "view/plots/pixelaxis.h"
#include "view/plots/plotstrip.h"
#include "view/plots/runscan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vardix::plot {

namespace {

// Consecutive samples in one column, by sample index.
struct ColumnRun {
    int column = 0;
    qsizetype first = 0;
    qsizetype lowest = 0;
    qsizetype highest = 0;
    qsizetype last = 0;
    float low = 0;
    float high = 0;
};

bool isFiniteNumber(float number)
{
    return std::abs(number) <= std::numeric_limits<float>::max();
}

class TracePiece
{
public:
    TracePiece(const TraceSamples &trace, const PixelAxis &columns, const PixelAxis &rows,
               std::vector<PlotVertex> &vertices)
        : m_pairs(trace.pairs)
        , m_colour(trace.colour)
        , m_columns(columns)
        , m_rows(rows)
        , m_piece(vertices, StripPiece::LeadingCopy)
    {
    }

    void addEverySample()
    {
        for (qsizetype sample = 0; sample < samples(); ++sample) {
            if (isFinite(sample))
                add(m_columns.column(time(sample)), sample);
        }
        m_piece.finish(StripPiece::TrailingCopy);
    }

    void addColumnRuns()
    {
        if (!addRunsOfOrderedSamples()) {
            m_piece.restart();
            addRunsOfAnySamples();
        }
        m_piece.finish(StripPiece::TrailingCopy);
    }

private:
    qsizetype samples() const { return qsizetype(m_pairs.size() / 2); }
    float time(qsizetype sample) const { return m_pairs[2 * sample]; }
    float value(qsizetype sample) const { return m_pairs[2 * sample + 1]; }
    bool isFinite(qsizetype sample) const { return isFiniteNumber(time(sample)) && isFiniteNumber(value(sample)); }
    double row(qsizetype sample) const { return m_rows.row(value(sample)); }

    // The usual trace: finite samples whose times only rise or only fall, so that
    // each column's samples lie together and a search finds where they end. False,
    // having added part of the trace, when the samples turn out otherwise.
    bool addRunsOfOrderedSamples()
    {
        const qsizetype count = samples();
        if (count == 0)
            return true;
        if (!isFiniteNumber(time(0)) || !isFiniteNumber(time(count - 1)))
            return false;
        const bool rising = time(0) <= time(count - 1);
        qsizetype expectedLength = 1;
        for (qsizetype first = 0; first < count;) {
            const int column = m_columns.column(time(first));
            const qsizetype end = endOfColumn(first, column, expectedLength);
            ColumnRun run{column, first, first, first, end - 1, 0, 0};
            if (!isFinite(run.first) || !isFinite(run.last) || !findExtremes(run, rising))
                return false;
            if (end == count)
                addLastRun(run);
            else
                addRun(run);
            expectedLength = end - first;
            first = end;
        }
        return true;
    }

    // The first sample after `first` in another column, the columns of the samples
    // running in one direction: it looks where the run would end if it were as long
    // as the one before, gallops on from there, then halves.
    qsizetype endOfColumn(qsizetype first, int column, qsizetype expectedLength) const
    {
        const qsizetype count = samples();
        const auto inColumn = [&](qsizetype sample) { return m_columns.column(time(sample)) == column; };
        qsizetype inside = first;
        qsizetype beyond = std::min(first + expectedLength, count);
        if (beyond - 1 > first && inColumn(beyond - 1))
            inside = beyond - 1;
        else
            beyond = first + 1;
        for (qsizetype step = 1; beyond < count && inColumn(beyond); step *= 2) {
            inside = beyond;
            beyond = std::min(inside + step, count);
        }
        while (beyond - inside > 1) {
            const qsizetype middle = inside + (beyond - inside) / 2;
            (inColumn(middle) ? inside : beyond) = middle;
        }
        return beyond;
    }

    // The extremes of the run, checking on the way that its times keep to the
    // trace's direction; false when they do not or a value is not finite. Times
    // that keep to one direction between the trace's finite ends are finite and,
    // the search having found the run's ends in its column, all in its column.
    bool findExtremes(ColumnRun &run, bool rising) const
    {
        const float before = time(std::max<qsizetype>(run.first - 1, 0));
        const RunExtremes found = scanRun(m_pairs.data(), run.first, run.last, before, rising);
        if (!found.ordered || !isFiniteNumber(found.low) || !isFiniteNumber(found.high))
            return false;
        run.low = found.low;
        run.high = found.high;
        run.lowest = found.lowest;
        run.highest = found.highest;
        return true;
    }

    // Any other trace, sample by sample.
    void addRunsOfAnySamples()
    {
        ColumnRun run;
        bool open = false;
        for (qsizetype sample = 0; sample < samples(); ++sample) {
            if (!isFinite(sample))
                continue;
            const int column = m_columns.column(time(sample));
            if (open && column == run.column) {
                include(run, sample);
                continue;
            }
            if (open)
                addRun(run);
            run = {column, sample, sample, sample, sample, value(sample), value(sample)};
            open = true;
        }
        if (open)
            addLastRun(run);
    }

    void include(ColumnRun &run, qsizetype sample) const
    {
        run.last = sample;
        if (value(sample) < run.low) {
            run.low = value(sample);
            run.lowest = sample;
        } else if (value(sample) > run.high) {
            run.high = value(sample);
            run.highest = sample;
        }
    }

    void add(int column, qsizetype sample)
    {
        add(m_columns.isVisible(column) ? m_columns.centre(column) : time(sample), sample);
    }
    void add(float x, qsizetype sample) { m_piece.add({x, m_rows.settle(row(sample)), m_colour}); }

    void addRun(const ColumnRun &run)
    {
        const bool lowFirst = run.lowest < run.highest;
        const qsizetype second = lowFirst ? run.lowest : run.highest;
        const qsizetype third = lowFirst ? run.highest : run.lowest;
        const bool visible = m_columns.isVisible(run.column);
        const float centre = visible ? m_columns.centre(run.column) : 0;
        const auto addAt = [&](qsizetype sample) { add(visible ? centre : time(sample), sample); };
        addAt(run.first);
        if (second != run.first)
            addAt(second);
        if (third != second)
            addAt(third);
        if (run.last != third)
            addAt(run.last);
    }

    // Without a stroke out of the run, its last row is lit only where the run
    // leaves that row and comes back. The samples trailing in the last row light
    // nothing among themselves; what comes before them collapses as any run, with
    // the stroke into the trailing samples as its stroke out.
    void addLastRun(const ColumnRun &run)
    {
        if (!m_columns.isVisible(run.column)) {
            addRun(run);
            return;
        }
        const double lastRow = row(run.last);
        qsizetype trailStart = run.last;
        qsizetype beforeTrail = -1;
        for (qsizetype sample = run.last - 1; sample >= run.first; --sample) {
            if (!isFinite(sample))
                continue;
            if (row(sample) != lastRow) {
                beforeTrail = sample;
                break;
            }
            trailStart = sample;
        }
        if (beforeTrail >= 0)
            addRun(collapse(run.column, run.first, beforeTrail));
        add(run.column, trailStart);
        if (trailStart != run.last)
            add(run.column, run.last);
    }

    ColumnRun collapse(int column, qsizetype first, qsizetype last) const
    {
        ColumnRun run{column, first, first, first, first, value(first), value(first)};
        for (qsizetype sample = first + 1; sample <= last; ++sample) {
            if (isFinite(sample))
                include(run, sample);
        }
        return run;
    }

    std::span<const float> m_pairs;
    const quint32 m_colour;
    const PixelAxis &m_columns;
    const PixelAxis &m_rows;
    StripPiece m_piece;
};

} // namespace

void appendTrace(const TraceSamples &trace, const PixelAxis &columns, const PixelAxis &rows,
                 Decimation decimation, std::vector<PlotVertex> &vertices)
{
    TracePiece piece(trace, columns, rows, vertices);
    if (decimation == Decimation::None)
        piece.addEverySample();
    else
        piece.addColumnRuns();
}

} // namespace vardix::plot
