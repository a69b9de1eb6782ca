#include "view/expression/expressionsyntax.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

#include <algorithm>

namespace {

// The language's words, built on first use (callers may run during static initialisation).
struct Words
{
    const QStringList keywords{"let",      "if",  "else", "true", "false",    "nil",        "and",
                               "or",       "not", "in",   "contains", "startsWith", "endsWith", "matches"};
    const QStringList builtInVariables{"timeDelta", "previousResult"};
    const QStringList namespaces{"math", "filter", "filter2", "filter3", "calc"};
    const QStringList functions{"Sin",     "Cos",       "Tan",           "Asin",          "Acos",        "Atan",
                                "Hypot",   "Exp",       "Abs",           "Log",           "Log10",       "Sqrt",
                                "Min",     "Max",       "Clamp",         "Pow",           "Pow10",       "Round",
                                "Deg2Rad", "Rad2Deg",   "Blend",         "MovingAverage", "Exponential", "Schmitt",
                                "DelayedSchmitt", "RateOfChange", "Median", "Integrate", "IntegrateClamped"};
};

const Words &words()
{
    static const Words instance;
    return instance;
}

QTextCharFormat format(const char *colour, bool bold = false, bool italic = false)
{
    QTextCharFormat charFormat;
    charFormat.setForeground(QColor(QLatin1StringView(colour)));
    if (bold)
        charFormat.setFontWeight(QFont::Bold);
    if (italic)
        charFormat.setFontItalic(true);
    return charFormat;
}

QString wordsPattern(const QStringList &words)
{
    return QStringLiteral(R"(\b(%1)\b)").arg(words.join(u'|'));
}

} // namespace

namespace vardix::expression {

QList<ExprRule> fixedRules()
{
    const Words &language = words();
    const QString library =
        QStringLiteral(R"(\b(%1)\.(%2)\b)").arg(language.namespaces.join(u'|'), language.functions.join(u'|'));
    // Numbers: digits with an optional fraction, or a bare fraction, each with an optional
    // exponent, between word boundaries. The runs are possessive, so a long run of digits
    // that ends in a letter fails at once instead of backtracking through every split of
    // the run; the alternatives are tried in the order the backtracking would reach them,
    // so the matches are the same.
    const QString number = QStringLiteral(R"(\b(?:\d++\.\d++|\d++|\.\d++)(?:[eE][+-]?\d++)?\b)");
    // A string never ends inside an escape, so giving back characters never finds its end
    // earlier: possessive repetition changes nothing but the cost.
    const QString strings = QStringLiteral(R"("(?:\\.|[^"\\])*+"|'(?:\\.|[^'\\])*+'|`[^`]*+`)");
    return {
        {QRegularExpression(wordsPattern(language.keywords)), format("#BB9AF7", true)},
        {QRegularExpression(wordsPattern(language.builtInVariables)), format("#4EC9B0")},
        {QRegularExpression(library), format("#7AA2F7", true)},
        {QRegularExpression(number), format("#FF9E64")},
        {QRegularExpression(strings), format("#9ECE6A")},
        {QRegularExpression(QStringLiteral(R"([+\-*/%^=<>!?:&|]+)")), format("#56B6C2")},
        {QRegularExpression(QStringLiteral("//[^\n]*")), format("#565F89", false, true)},
    };
}

QStringList completionWords()
{
    const Words &language = words();
    QStringList completions = language.keywords + language.builtInVariables;
    for (const QString &space : language.namespaces) {
        for (const QString &function : language.functions)
            completions.append(space + u'.' + function);
    }
    return completions;
}

int packLineState(LineState state)
{
    return std::min(state.depth, MaxDepth) * 2 + (state.inComment ? 1 : 0);
}

LineState unpackLineState(int blockState)
{
    if (blockState < 0)
        return {};
    return {blockState / 2, (blockState & 1) != 0};
}

} // namespace vardix::expression
