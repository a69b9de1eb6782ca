/*
 * Keeps one ExprHighlighter in step with the document and variable settings that QML hands over.
 * The names and colour are stored here, so they may be set before there is a document;
 * setTextDocument applies them once it has created a highlighter. Later changes arrive through the
 * two change signals, which lead to updateVariableHighlighting.
 */
#include "view/expression/highlighterwrapper.h"

#include "service/channels/propertysetter.h"
#include "view/expression/exprhighlighter.h"
#include "view/expression/expressionsyntax.h"

HighlighterWrapper::HighlighterWrapper(QObject *parent)
    : QObject(parent),
      m_variableColor(u"#E5C07B"),
      m_completionWords(vardix::expression::completionWords())
{
    connect(this, &HighlighterWrapper::variableNamesChanged, this, &HighlighterWrapper::updateVariableHighlighting);
    connect(this, &HighlighterWrapper::variableColorChanged, this, &HighlighterWrapper::updateVariableHighlighting);
}

// The highlighter belongs to its document.
HighlighterWrapper::~HighlighterWrapper() = default;

QQuickTextDocument *HighlighterWrapper::textDocument() const
{
    return m_textDocument;
}

void HighlighterWrapper::setTextDocument(QQuickTextDocument *textDocument)
{
    if (m_textDocument == textDocument)
        return;
    m_textDocument = textDocument;
    // The QPointer becomes null on deletion, so without a new document highlighter() returns null.
    // If the old document has already destroyed its highlighter, this deletes null, which does
    // nothing.
    delete m_highlighter;
    if (textDocument && textDocument->textDocument()) {
        m_highlighter = new ExprHighlighter(textDocument->textDocument());
        // A new highlighter knows no variables, so the stored names and colour are passed on now
        // rather than at their next change.
        updateVariableHighlighting();
    }
    emit textDocumentChanged();
}

QStringList HighlighterWrapper::variableNames() const
{
    return m_variableNames;
}

bool HighlighterWrapper::set_variableNames(const QStringList &variableNames)
{
    return updateProperty(m_variableNames, variableNames, this, &HighlighterWrapper::variableNamesChanged);
}

QColor HighlighterWrapper::variableColor() const
{
    return m_variableColor;
}

bool HighlighterWrapper::set_variableColor(const QColor &variableColor)
{
    return updateProperty(m_variableColor, variableColor, this, &HighlighterWrapper::variableColorChanged);
}

QStringList HighlighterWrapper::completionWords() const
{
    return m_completionWords;
}

ExprHighlighter *HighlighterWrapper::highlighter() const
{
    return m_highlighter;
}

// Colouring the variables colours the whole document again.
void HighlighterWrapper::updateVariableHighlighting()
{
    // Null before the first document is set and after a document has taken its highlighter with
    // it.
    if (m_highlighter)
        m_highlighter->setVariables(m_variableNames, m_variableColor);
}
