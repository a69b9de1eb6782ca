#include "view/plots/tracedecimation.h"

#include "view/plots/pixelaxis.h"
#include "view/plots/plotstrip.h"

#include <cmath>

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
        const qsizetype count = samples();
        for (qsizetype sample = 0; sample < count; ++sample) {
            if (isFinite(sample))
                add(m_columns.column(time(sample)), sample);
        }
        m_piece.finish(StripPiece::TrailingCopy);
    }

    void addColumnRuns()
    {
        ColumnRun run;
        bool open = false;
        const qsizetype count = samples();
        for (qsizetype sample = 0; sample < count; ++sample) {
            const float at = time(sample);
            const float value = this->value(sample);
            if (!std::isfinite(at) || !std::isfinite(value))
                continue;
            const int column = m_columns.column(at);
            if (open && column == run.column) {
                run.last = sample;
                if (value < run.low) {
                    run.low = value;
                    run.lowest = sample;
                } else if (value > run.high) {
                    run.high = value;
                    run.highest = sample;
                }
                continue;
            }
            if (open)
                addRun(run);
            run = {column, sample, sample, sample, sample, value, value};
            open = true;
        }
        if (open)
            addLastRun(run);
        m_piece.finish(StripPiece::TrailingCopy);
    }

private:
    qsizetype samples() const { return qsizetype(m_pairs.size() / 2); }
    float time(qsizetype sample) const { return m_pairs[2 * sample]; }
    float value(qsizetype sample) const { return m_pairs[2 * sample + 1]; }
    bool isFinite(qsizetype sample) const { return std::isfinite(time(sample)) && std::isfinite(value(sample)); }
    double row(qsizetype sample) const { return m_rows.row(value(sample)); }

    void add(int column, qsizetype sample)
    {
        const float x = m_columns.isVisible(column) ? m_columns.centre(column) : time(sample);
        m_piece.add({x, m_rows.settle(row(sample)), m_colour});
    }

    void addRun(const ColumnRun &run)
    {
        const bool lowFirst = run.lowest < run.highest;
        const qsizetype order[] = {run.first, lowFirst ? run.lowest : run.highest,
                                   lowFirst ? run.highest : run.lowest, run.last};
        qsizetype previous = -1;
        for (const qsizetype sample : order) {
            if (sample != previous)
                add(run.column, sample);
            previous = sample;
        }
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
        ColumnRun run{column, first, first, first, last, value(first), value(first)};
        for (qsizetype sample = first + 1; sample <= last; ++sample) {
            if (!isFinite(sample))
                continue;
            if (value(sample) < run.low) {
                run.low = value(sample);
                run.lowest = sample;
            } else if (value(sample) > run.high) {
                run.high = value(sample);
                run.highest = sample;
            }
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
