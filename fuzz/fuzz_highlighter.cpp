#include "view/expression/exprhighlighter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// The number pattern the highlighter's replaces; it backtracks, so it is compared only on
// short lines, where it always completes.
constexpr qsizetype ComparedLength = 512;

QList<std::pair<qsizetype, qsizetype>> matches(const QRegularExpression &pattern, const QString &line)
{
    QList<std::pair<qsizetype, qsizetype>> found;
    QRegularExpressionMatchIterator all = pattern.globalMatch(line);
    while (all.hasNext()) {
        const QRegularExpressionMatch match = all.next();
        found.append({match.capturedStart(), match.capturedLength()});
    }
    return found;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static std::unique_ptr<QGuiApplication> application(new QGuiApplication(*argc, *argv));
    return 0;
}

// Whatever the expression text and the variable names (the bytes before the first NUL,
// split at "|"), colouring must not crash or stall, no line may end at a negative bracket
// depth, and the number rule must find what the pattern it replaces finds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(QChar(0));
    const QStringList names = split < 0 ? QStringList() : input.left(split).split(u'|');
    const QString text = split < 0 ? input : input.mid(split + 1);

    QTextDocument document(text);
    auto *highlighter = new ExprHighlighter(&document);
    highlighter->setVariables(names, Qt::yellow);
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
        if (vardix::expression::unpackLineState(block.userState()).depth < 0)
            __builtin_trap();
    }

    static const QRegularExpression original(QStringLiteral(R"(\b\d*\.?\d+([eE][+-]?\d+)?\b)"));
    static const QRegularExpression replacement =
        vardix::expression::fixedRules().at(vardix::expression::NumberRule).regex;
    for (const QString &line : text.split(u'\n')) {
        if (line.size() <= ComparedLength && matches(original, line) != matches(replacement, line))
            __builtin_trap();
    }
    return 0;
}
