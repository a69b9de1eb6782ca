// Colouring one 64 KiB line of a maths expression: digit runs (also running into letters,
// where a backtracking number pattern costs most), strings, brackets and comment marks.
// Beside it, the number pattern alone against the one it replaces.

#include "view/expression/exprhighlighter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype LineSize = 64 * 1024;

QString longLine()
{
    const QString pieces[] = {
        QStringLiteral("let x = 1234567 + 3.25e-4 * (a[2] - {b}) "),
        QStringLiteral("12345678901234567890123456789012345678901234567890abc "),
        QStringLiteral("\"quoted \\\" text\" + 'single' + `raw` "),
        QStringLiteral("/* a block */ math.Sqrt(((timeDelta))) "),
        QStringLiteral("if previousResult >= 42 and not matches "),
    };
    QString line;
    for (int i = 0; line.size() < LineSize; ++i)
        line += pieces[i % std::size(pieces)];
    line.truncate(LineSize - 12);
    return line + QStringLiteral(" // the end");
}

void BM_HighlightLongLine(benchmark::State &state)
{
    QTextDocument document(longLine());
    auto *highlighter = new ExprHighlighter(&document);
    highlighter->setVariables({QStringLiteral("a"), QStringLiteral("b")}, Qt::yellow);
    for (auto _ : state)
        highlighter->rehighlight();
    state.SetBytesProcessed(int64_t(state.iterations()) * LineSize * int64_t(sizeof(QChar)));
}
BENCHMARK(BM_HighlightLongLine)->Unit(benchmark::kMillisecond);

enum class NumberPattern { Backtracking, Possessive };
enum class Line { Mixed, OneDigitRun };

// Every match of a number pattern over a line: the mixed one, or a single run of digits
// that ends in a letter and is followed by a number.
void BM_NumberPattern(benchmark::State &state, NumberPattern pattern, Line kind)
{
    const QRegularExpression numbers = pattern == NumberPattern::Possessive
                                           ? vardix::expression::fixedRules().at(vardix::expression::NumberRule).regex
                                           : QRegularExpression(QStringLiteral(R"(\b\d*\.?\d+([eE][+-]?\d+)?\b)"));
    const QString line = kind == Line::Mixed ? longLine() : QString(LineSize - 5, u'7') + QStringLiteral("x 42");
    qsizetype found = 0;
    for (auto _ : state) {
        found = 0;
        QRegularExpressionMatchIterator matches = numbers.globalMatch(line);
        while (matches.hasNext()) {
            matches.next();
            ++found;
        }
    }
    state.counters["matches"] = double(found);
}
BENCHMARK_CAPTURE(BM_NumberPattern, backtracking_mixed, NumberPattern::Backtracking, Line::Mixed)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberPattern, possessive_mixed, NumberPattern::Possessive, Line::Mixed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberPattern, backtracking_digit_run, NumberPattern::Backtracking, Line::OneDigitRun)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NumberPattern, possessive_digit_run, NumberPattern::Possessive, Line::OneDigitRun)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
