#include "view/expression/expressionsyntax.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

#include <algorithm>

namespace {

const QStringList Keywords{"let",      "if",  "else", "true", "false",    "nil",        "and",
                           "or",       "not", "in",   "contains", "startsWith", "endsWith", "matches"};
const QStringList BuiltInVariables{"timeDelta", "previousResult"};
const QStringList Namespaces{"math", "filter", "filter2", "filter3", "calc"};
const QStringList Functions{"Sin",     "Cos",       "Tan",           "Asin",        "Acos",         "Atan",
                            "Hypot",   "Exp",       "Abs",           "Log",         "Log10",        "Sqrt",
                            "Min",     "Max",       "Clamp",         "Pow",         "Pow10",        "Round",
                            "Deg2Rad", "Rad2Deg",   "Blend",         "MovingAverage", "Exponential", "Schmitt",
                            "DelayedSchmitt", "RateOfChange", "Median", "Integrate",   "IntegrateClamped"};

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
    const QString library = QStringLiteral(R"(\b(%1)\.(%2)\b)").arg(Namespaces.join(u'|'), Functions.join(u'|'));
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
        {QRegularExpression(wordsPattern(Keywords)), format("#BB9AF7", true)},
        {QRegularExpression(wordsPattern(BuiltInVariables)), format("#4EC9B0")},
        {QRegularExpression(library), format("#7AA2F7", true)},
        {QRegularExpression(number), format("#FF9E64")},
        {QRegularExpression(strings), format("#9ECE6A")},
        {QRegularExpression(QStringLiteral(R"([+\-*/%^=<>!?:&|]+)")), format("#56B6C2")},
        {QRegularExpression(QStringLiteral("//[^\n]*")), format("#565F89", false, true)},
    };
}

QStringList completionWords()
{
    QStringList words = Keywords + BuiltInVariables;
    for (const QString &space : Namespaces) {
        for (const QString &function : Functions)
            words.append(space + u'.' + function);
    }
    return words;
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
