#pragma once

#include "view/expression/expressionsyntax.h"

#include <QtGui/QColor>
#include <QtGui/QSyntaxHighlighter>

class QTextDocument;

// Colours a maths-expression text: the fixed rules, then the current variable names, then
// brackets in rainbow colours by nesting depth (carried from line to line), then block
// comments, which may span lines. Each later step overwrites the earlier ones where they
// meet.
class ExprHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // The highlighter becomes a child of the document.
    explicit ExprHighlighter(QTextDocument *document);
    ~ExprHighlighter() override;

    // Colours these names (matched literally, as whole words) bold in the colour, or no
    // variables for an empty list; the whole document is coloured again.
    void setVariables(const QStringList &names, const QColor &colour);

protected:
    void highlightBlock(const QString &text) override;

private:
    // Returns the depth at the end of the text.
    int colourBrackets(const QString &text, int depth);
    // Returns whether the text ends inside an open comment.
    bool colourBlockComments(const QString &text, bool startsInComment);

    const QList<ExprRule> m_rules;
    QRegularExpression m_variableRegex;
    QTextCharFormat m_variableFormat;
    bool m_variablesActive = false;
    QTextCharFormat m_blockCommentFormat;
    const QList<QColor> m_bracketColors;
};
