/*
 * Checks the colouring of expression text character by character, and the wrapper that ties a
 * highlighter to the document of a QML text item. Coloured fills a document, attaches a
 * highlighter and colours the text at once; lookAt then reads a character's format back from the
 * block's layout as a short text such as "#bb9af7 bold". What one line hands to the next, the
 * bracket depth and an open block comment, is read from the block's user state. The wrapper tests
 * create real TextEdit items, since the wrapper takes a QQuickTextDocument, and follow the
 * highlighter's lifetime through guarded pointers.
 */
#include "view/expression/exprhighlighter.h"
#include "view/expression/highlighterwrapper.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using vardix::expression::unpackLineState;

namespace {

// Bracket colours from the outermost level inwards. The order matters: bracketsAcrossLines turns a
// colour into its level through its index here plus one.
const QStringList Brackets{"#ff79c6", "#bd93f9", "#8be9fd", "#ffb86c", "#50fa7b", "#ff5555"};

// The look of one character: its colour, then "bold" and "italic" where they apply; the
// plain text has none.
QString lookAt(const QTextBlock &block, int position)
{
    QString look = QStringLiteral("plain");
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // A range covers its start but not its end: start 4 with length 3 holds positions 4, 5 and
        // 6.
        if (position < range.start || position >= range.start + range.length)
            continue;
        // QColor::name() writes lower-case "#rrggbb", so expected looks are lower case even where
        // the colour was given as "#E5C07B".
        look = range.format.foreground().color().name();
        if (range.format.fontWeight() == QFont::Bold)
            look += QStringLiteral(" bold");
        if (range.format.fontItalic())
            look += QStringLiteral(" italic");
    }
    return look;
}

// A document coloured at once, line by line.
struct Coloured
{
    explicit Coloured(const QString &text, const QStringList &variables = {})
    {
        document.setPlainText(text);
        highlighter = new ExprHighlighter(&document);
        if (!variables.isEmpty())
            highlighter->setVariables(variables, QColor(u"#E5C07B"));
        // Colours the text before the constructor returns, so a test can read the formats without
        // running an event loop.
        highlighter->rehighlight();
    }

    // The line must exist: an invalid block has no layout to read.
    QString look(int line, int position) const { return lookAt(document.findBlockByNumber(line), position); }
    int depthAfter(int line) const { return unpackLineState(document.findBlockByNumber(line).userState()).depth; }
    bool inCommentAfter(int line) const { return unpackLineState(document.findBlockByNumber(line).userState()).inComment; }

    QTextDocument document;
    ExprHighlighter *highlighter = nullptr; // a child of the document
};

// Builds a TextEdit from QML held in memory. The caller owns the item, and the engine must outlive
// it. The result is null if creation fails, as qobject_cast passes a null on.
std::unique_ptr<QQuickItem> textEdit(QQmlEngine &engine, const QString &text)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextEdit { }", QUrl("qrc:/edit.qml"));
    std::unique_ptr<QQuickItem> edit(qobject_cast<QQuickItem *>(component.create()));
    if (edit)
        edit->setProperty("text", text);
    return edit;
}

// The document belongs to the item, so the pointer is good only as long as the item lives.
QQuickTextDocument *documentOf(QQuickItem *edit)
{
    return edit->property("textDocument").value<QQuickTextDocument *>();
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class ExprHighlighterTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void bracketsAcrossLines_data();
    void bracketsAcrossLines();
    void blockCommentsAcrossLines();
    void variables_data();
    void variables();
    void variablesCleared();
    void completionWords();
    void wrapperProperties();
    void wrapperDocumentNullReplacedDestroyed();
};

// One character of a line and how it looks: which rule wins where rules meet.
void ExprHighlighterTest::rules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("look");

    QTest::newRow("keyword") << "let x = 1" << 0 << "#bb9af7 bold";
    // The word starts with the keyword "let", which counts only as a whole word.
    QTest::newRow("a keyword inside a word is none") << "letter" << 0 << "plain";
    QTest::newRow("built-in variable") << "previousResult + 1" << 5 << "#4ec9b0";
    // Position 2 lies in "filter2" and, in the next row, position 10 in "MovingAverage": both
    // parts of a known call share one look.
    QTest::newRow("library function, namespace") << "filter2.MovingAverage(x)" << 2 << "#7aa2f7 bold";
    QTest::newRow("library function, name") << "filter2.MovingAverage(x)" << 10 << "#7aa2f7 bold";
    QTest::newRow("unknown function") << "math.Tanh(x)" << 0 << "plain";
    QTest::newRow("number with exponent") << "x = 1.5e-3" << 9 << "#ff9e64";
    QTest::newRow("bare fraction after a word") << "a.5" << 2 << "#ff9e64";
    QTest::newRow("digits running into a letter") << "12abc" << 0 << "plain";
    // 5000 digits, then "x" at 5000 and a space, put the 2 of "42" at 5003. The long run that is
    // no number must not keep the rule from finding the later one.
    QTest::newRow("number after a long digit run into a letter") << QString(5000, u'7') + "x 42" << 5003 << "#ff9e64";
    // Position 8 is the b behind the escaped quote, still string; the string ends with the quote
    // at 9, so the 1 at 13 in the next row is a number again.
    QTest::newRow("double-quoted string with an escaped quote") << R"(s = "a\"b" + 1)" << 8 << "#9ece6a";
    QTest::newRow("after the string") << R"(s = "a\"b" + 1)" << 13 << "#ff9e64";
    QTest::newRow("single-quoted string") << "'it'" << 3 << "#9ece6a";
    QTest::newRow("backtick string") << "`raw \\`" << 5 << "#9ece6a";
    QTest::newRow("keyword inside a string") << R"("let")" << 1 << "#9ece6a";
    QTest::newRow("number inside a string") << R"("12")" << 1 << "#9ece6a";
    QTest::newRow("operator run") << "a >= b" << 3 << "#56b6c2";
    QTest::newRow("line comment beats the operator") << "a // b" << 2 << "#565f89 italic";
    QTest::newRow("line comment beats a string") << "// \"x\"" << 4 << "#565f89 italic";
    QTest::newRow("line comments come after strings, also inside one") << R"("//" + 1)" << 1 << "#565f89 italic";
    QTest::newRow("bracket beats the comment") << "// (" << 3 << "#ff79c6";
    QTest::newRow("bracket beats the string") << R"("(")" << 1 << "#ff79c6";
    QTest::newRow("block comment beats everything") << "/* let ( */" << 6 << "#565f89 italic";
}

void ExprHighlighterTest::rules()
{
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, look);
    const Coloured coloured(line);
    QCOMPARE(coloured.look(0, position), look);
}

// Lines, and the bracket colours of the given line in order.
void ExprHighlighterTest::bracketsAcrossLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<int>>("colours"); // 1-based, as bracket after bracket
    QTest::addColumn<int>("depth");          // at the end of that line

    QTest::newRow("nested and closed") << "((a))\nb" << 0 << QList<int>{1, 2, 2, 1} << 0;
    // The closing bracket takes the first colour and leaves the depth at 0 instead of going
    // negative, so the opening one is at level 1 too.
    QTest::newRow("a closing bracket at depth 0") << ")(" << 0 << QList<int>{1, 1} << 1;
    // Only the colour wraps: the seventh bracket gets index 6 % 6 = 0, the first colour, while the
    // depth goes on to 7.
    QTest::newRow("the seventh level wraps") << "(((((((" << 0 << QList<int>{1, 2, 3, 4, 5, 6, 1} << 7;
    // The first line ends at depth 1, so the square brackets on the second get colour 2 and the
    // closing round one gets colour 1.
    QTest::newRow("an open bracket carries to the next line") << "f(a,\n[b])" << 1 << QList<int>{2, 2, 1} << 0;
    QTest::newRow("mixed kinds share one depth") << "{[(x)]}" << 0 << QList<int>{1, 2, 3, 3, 2, 1} << 0;
}

void ExprHighlighterTest::bracketsAcrossLines()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QList<int>, colours);
    QFETCH(int, depth);
    const Coloured coloured(text);
    const QString lineText = coloured.document.findBlockByNumber(line).text();
    QList<int> seen;
    for (int position = 0; position < lineText.size(); ++position) {
        // A bracket whose look is not in the list gives indexOf -1 and so 0, which no row expects;
        // it shows up in the comparison below.
        if (QStringView(u"()[]{}").contains(lineText.at(position)))
            seen.append(int(Brackets.indexOf(coloured.look(line, position))) + 1);
    }
    QCOMPARE(seen, colours);
    QCOMPARE(coloured.depthAfter(line), depth);
    QVERIFY(!coloured.inCommentAfter(line));
}

void ExprHighlighterTest::blockCommentsAcrossLines()
{
    const Coloured coloured("a /* b (\nlet c\nd */ let /* e */ 1 /* f\ng");
    const QString comment = QStringLiteral("#565f89 italic");
    QCOMPARE(coloured.look(0, 0), "plain");
    QCOMPARE(coloured.look(0, 2), comment);
    QCOMPARE(coloured.look(0, 7), comment); // the bracket too
    QVERIFY(coloured.inCommentAfter(0));
    // The bracket inside the comment looks like comment text but still counts towards the depth.
    QCOMPARE(coloured.depthAfter(0), 1);
    QCOMPARE(coloured.look(1, 0), comment);
    QVERIFY(coloured.inCommentAfter(1));
    // Position 3 is the slash that ends the comment and still belongs to it. The normal rules
    // start again behind it, with the keyword at 5.
    QCOMPARE(coloured.look(2, 3), comment);
    QCOMPARE(coloured.look(2, 5), "#bb9af7 bold");
    QCOMPARE(coloured.look(2, 12), comment);
    QCOMPARE(coloured.look(2, 17), "#ff9e64");
    // The third comment of this line opens here and stays open, which colours the next line
    // although it has no comment mark of its own.
    QCOMPARE(coloured.look(2, 19), comment);
    QVERIFY(coloured.inCommentAfter(2));
    QCOMPARE(coloured.look(3, 0), comment);
}

void ExprHighlighterTest::variables_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("look");
    QTest::newRow("a variable") << QStringList{"rpm"} << "rpm * 2" << 0 << "#e5c07b bold";
    QTest::newRow("a name with a dot matches literally") << QStringList{"a.b"} << "a.b" << 1 << "#e5c07b bold";
    QTest::newRow("the dot is no wildcard") << QStringList{"a.b"} << "aXb" << 0 << "plain";
    // Read as a pattern, "x+" would match "xxx"; as a literal name it is not in the line.
    QTest::newRow("pattern characters match literally") << QStringList{"x+"} << "xxx" << 0 << "plain";
    QTest::newRow("the variable beats the keyword") << QStringList{"in"} << "x in y" << 2 << "#e5c07b bold";
    QTest::newRow("part of a longer word is none") << QStringList{"rpm"} << "rpms" << 0 << "plain";
}

void ExprHighlighterTest::variables()
{
    QFETCH(QStringList, names);
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, look);
    const Coloured coloured(line, names);
    QCOMPARE(coloured.look(0, position), look);
}

void ExprHighlighterTest::variablesCleared()
{
    Coloured coloured("in rpm", {"in", "rpm"});
    QCOMPARE(coloured.look(0, 4), "#e5c07b bold");
    // The new list takes effect at once, without a rehighlight call here. "in" falls back to its
    // keyword look, which the variable had covered.
    coloured.highlighter->setVariables({}, Qt::red);
    QCOMPARE(coloured.look(0, 0), "#bb9af7 bold");
    QCOMPARE(coloured.look(0, 4), "plain");
}

void ExprHighlighterTest::completionWords()
{
    const HighlighterWrapper wrapper;
    const QStringList words = wrapper.completionWords();
    // The size and the fixed indexes below tie down the order of the list, so adding or moving a
    // word means updating them. 29 words, from "math.Sin" on, stand before "filter.Sin".
    QCOMPARE(words.size(), 161);
    QCOMPARE(words.first(), "let");
    QCOMPARE(words.at(13), "matches");
    QCOMPARE(words.at(14), "timeDelta");
    QCOMPARE(words.at(16), "math.Sin");
    QCOMPARE(words.at(16 + 29), "filter.Sin");
    QCOMPARE(words.last(), "calc.IntegrateClamped");
    QCOMPARE(words.count("filter3.Median"), 1);
}

void ExprHighlighterTest::wrapperProperties()
{
    HighlighterWrapper wrapper;
    const QMetaObject &meta = HighlighterWrapper::staticMetaObject;
    QCOMPARE(meta.classInfo(meta.indexOfClassInfo("QML.Element")).value(), "auto");
    QCOMPARE(wrapper.variableColor(), QColor(u"#E5C07B"));
    QSignalSpy names(&wrapper, &HighlighterWrapper::variableNamesChanged);
    // The setters return whether the value changed. Setting the same names again returns false and
    // sends no second signal, hence the single one counted below.
    QVERIFY(wrapper.set_variableNames({"a"}));
    QVERIFY(!wrapper.set_variableNames({"a"}));
    QVERIFY(wrapper.set_variableColor(Qt::red));
    QVERIFY(!wrapper.set_variableColor(Qt::red));
    QCOMPARE(names.size(), 1);
    QVERIFY(!wrapper.highlighter());
}

// The highlighter lives on its document: a new document gets a fresh one with the current
// names and colour, no document deletes it, and a document that goes first takes it along.
void ExprHighlighterTest::wrapperDocumentNullReplacedDestroyed()
{
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> first = textEdit(engine, "rpm in x");
    std::unique_ptr<QQuickItem> second = textEdit(engine, "let rpm");
    QVERIFY(first && second);
    HighlighterWrapper wrapper;
    wrapper.set_variableNames({"rpm"});
    QSignalSpy documents(&wrapper, &HighlighterWrapper::textDocumentChanged);

    wrapper.setTextDocument(documentOf(first.get()));
    // A QPointer turns null when its object is deleted, which is how this test sees a highlighter
    // go.
    QPointer<ExprHighlighter> onFirst = wrapper.highlighter();
    QVERIFY(onFirst);
    const QTextDocument *firstText = documentOf(first.get())->textDocument();
    QCOMPARE(lookAt(firstText->firstBlock(), 0), "#e5c07b bold");
    wrapper.set_variableColor(Qt::red);
    QCOMPARE(lookAt(firstText->firstBlock(), 0), "#ff0000 bold");

    // Setting the document it already has is no change, so the signal count stays at 1.
    wrapper.setTextDocument(documentOf(first.get()));
    QCOMPARE(documents.size(), 1);
    wrapper.setTextDocument(nullptr);
    // Checked without an event loop in between: the highlighter must be deleted during the call,
    // not later.
    QVERIFY(!onFirst);
    QVERIFY(!wrapper.highlighter());
    QCOMPARE(documents.size(), 2);

    wrapper.setTextDocument(documentOf(second.get()));
    QVERIFY(wrapper.highlighter());
    // The red set while the first document was attached carries over to the highlighter of the
    // second.
    QCOMPARE(lookAt(documentOf(second.get())->textDocument()->firstBlock(), 4), "#ff0000 bold");
    wrapper.setTextDocument(documentOf(first.get()));
    QPointer<ExprHighlighter> replaced = wrapper.highlighter();
    QVERIFY(replaced);

    first.reset(); // the document, and with it the highlighter
    QVERIFY(!replaced);
    QVERIFY(!wrapper.highlighter());
    QVERIFY(!wrapper.textDocument());
    QVERIFY(wrapper.set_variableNames({"x"}));
    wrapper.setTextDocument(nullptr);
    // Four changes: first, null, second, first again. Neither the destruction of the document nor
    // the null set after it adds a signal.
    QCOMPARE(documents.size(), 4);
}

// Creates the application object that the text items need. The moc output is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ExprHighlighterTest)
#include "tst_exprhighlighter.moc"
