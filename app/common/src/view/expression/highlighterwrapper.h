#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickTextDocument>

class ExprHighlighter;

// The maths-expression colouring for a QML text editor: given the editor's document it
// puts an ExprHighlighter on it, fed with the variable names and colour, and it offers the
// language's completion words. The highlighter lives as a child of the document: when the
// document goes first, the highlighter goes with it and the wrapper forgets both.
class HighlighterWrapper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *textDocument READ textDocument WRITE setTextDocument NOTIFY textDocumentChanged)
    Q_PROPERTY(QStringList variableNames READ variableNames WRITE set_variableNames NOTIFY variableNamesChanged)
    Q_PROPERTY(QColor variableColor READ variableColor WRITE set_variableColor NOTIFY variableColorChanged)
    Q_PROPERTY(QStringList completionWords READ completionWords NOTIFY completionWordsChanged)

public:
    explicit HighlighterWrapper(QObject *parent = nullptr);
    ~HighlighterWrapper() override;

    QQuickTextDocument *textDocument() const;
    // A new document gets a new highlighter; the one on the old document is deleted.
    void setTextDocument(QQuickTextDocument *textDocument);
    QStringList variableNames() const;
    QColor variableColor() const;
    QStringList completionWords() const;
    // The highlighter on the current document, if any.
    ExprHighlighter *highlighter() const;

signals:
    void variableNamesChanged(const QStringList &variableNames);
    void variableColorChanged(const QColor &variableColor);
    void completionWordsChanged(const QStringList &completionWords);
    void textDocumentChanged();

public slots:
    bool set_variableNames(const QStringList &variableNames);
    bool set_variableColor(const QColor &variableColor);
    void updateVariableHighlighting();

private:
    QStringList m_variableNames;
    QColor m_variableColor;
    const QStringList m_completionWords;
    QPointer<QQuickTextDocument> m_textDocument;
    QPointer<ExprHighlighter> m_highlighter;
};
