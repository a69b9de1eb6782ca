#pragma once

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QTextCharFormat>

#include <limits>

// The maths-expression language as the editor colours it: keywords, two built-in
// variables, library functions in five namespaces, numbers, three kinds of string,
// operators and line comments.

// One colouring rule: every match of the expression takes the format.
struct ExprRule
{
    QRegularExpression regex;
    QTextCharFormat charFormat;
};

namespace vardix::expression {

// The seven fixed rules in the order they apply; a later one overwrites an earlier one
// where their matches overlap.
QList<ExprRule> fixedRules();

// Position of the number rule among them.
inline constexpr int NumberRule = 3;

// The words the editor offers: the keywords, the built-in variables, then every library
// function as namespace.Function, namespace by namespace.
QStringList completionWords();

// What one line leaves to the next: the bracket nesting depth at its end and whether it
// ends inside an open block comment, packed into a block state (-1, no state yet, reads
// as depth 0 outside a comment).
struct LineState
{
    int depth = 0;
    bool inComment = false;
};
// Deeper nesting counts as this deep, so that the packed state never overflows.
inline constexpr int MaxDepth = (std::numeric_limits<int>::max() - 1) / 2;
int packLineState(LineState state);
LineState unpackLineState(int blockState);

} // namespace vardix::expression
