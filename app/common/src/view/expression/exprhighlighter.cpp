/*
 * Colours one text block at a time in four passes and passes the bracket depth and open-comment
 * flag on through the integer block state. QSyntaxHighlighter calls highlightBlock for a changed
 * block and goes on to the next one while the stored state differs from before, so a newly opened
 * comment or bracket also recolours the lines below. setVariables changes the input of the second
 * pass and therefore restarts the whole document.
 */
#include "view/expression/exprhighlighter.h"

#include <QtGui/QFont>
#include <QtGui/QTextDocument>

using namespace vardix::expression;

ExprHighlighter::ExprHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document),
      m_rules(fixedRules()),
      m_bracketColors{QColor(u"#FF79C6"), QColor(u"#BD93F9"), QColor(u"#8BE9FD"),
                      QColor(u"#FFB86C"), QColor(u"#50FA7B"), QColor(u"#FF5555")}
{
    m_blockCommentFormat.setForeground(QColor(u"#565F89"));
    m_blockCommentFormat.setFontItalic(true);
}

ExprHighlighter::~ExprHighlighter() = default;

void ExprHighlighter::setVariables(const QStringList &names, const QColor &colour)
{
    // Cleared first, so that an empty list leaves the old expression and format unused.
    m_variablesActive = false;
    if (!names.isEmpty()) {
        QStringList escaped;
        escaped.reserve(names.size());
        for (const QString &name : names)
            escaped.append(QRegularExpression::escape(name));
        // The names a and b.c give \b(a|b\.c)\b. With the names a and ab, the closing \b makes the
        // text "ab" fall through from the first to the second, so the order of names does not
        // matter.
        m_variableRegex = QRegularExpression(QStringLiteral(R"(\b(%1)\b)").arg(escaped.join(u'|')));
        m_variableFormat = QTextCharFormat();
        m_variableFormat.setForeground(colour);
        m_variableFormat.setFontWeight(QFont::Bold);
        m_variablesActive = true;
    }
    rehighlight();
}

void ExprHighlighter::highlightBlock(const QString &text)
{
    const LineState before = unpackLineState(previousBlockState());
    const auto colourMatches = [this, &text](const QRegularExpression &regex, const QTextCharFormat &format) {
        QRegularExpressionMatchIterator matches = regex.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
        }
    };
    for (const ExprRule &rule : m_rules)
        colourMatches(rule.regex, rule.charFormat);
    if (m_variablesActive)
        colourMatches(m_variableRegex, m_variableFormat);
    const int depth = colourBrackets(text, before.depth);
    const bool inComment = colourBlockComments(text, before.inComment);
    // Both values must be packed: if either changes, the integer changes and the next block is
    // coloured again.
    setCurrentBlockState(packLineState({depth, inComment}));
}

// Inside strings and comments too: an opening bracket takes the colour of the depth it
// opens at, a closing one that of the depth it returns to (never below 0).
int ExprHighlighter::colourBrackets(const QString &text, int depth)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'(' || c == u'[' || c == u'{') {
            setFormat(int(i), 1, m_bracketColors.at(depth % m_bracketColors.size()));
            depth = std::min(depth + 1, MaxDepth);
        } else if (c == u')' || c == u']' || c == u'}') {
            // Lowering the depth before colouring pairs the brackets: from depth 0, "([])" takes
            // colours 0, 1, 1, 0.
            depth = std::max(depth - 1, 0);
            setFormat(int(i), 1, m_bracketColors.at(depth % m_bracketColors.size()));
        }
    }
    return depth;
}

// The end of a comment is looked for from the comment's start on, so "/*/" opens and
// closes one.
bool ExprHighlighter::colourBlockComments(const QString &text, bool startsInComment)
{
    // A line that starts inside a comment has no opening mark of its own, so its comment begins at
    // column 0.
    qsizetype start = startsInComment ? 0 : text.indexOf(u"/*");
    while (start >= 0) {
        const qsizetype end = text.indexOf(u"*/", start);
        if (end < 0) {
            setFormat(int(start), int(text.size() - start), m_blockCommentFormat);
            return true;
        }
        const qsizetype length = end + 2 - start;
        setFormat(int(start), int(length), m_blockCommentFormat);
        start = text.indexOf(u"/*", start + length);
    }
    return false;
}
