// Every text the windows' QML shows goes through qsTr, so that each language can give
// it: a check over every QML file of the program and of the component library, and the
// scanner it rests on, fed the shapes of QML that real files have.

#include "qmltextscanner.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtTest/QTest>

#include <algorithm>

using vardix::qmltexts::BareText;

// The "found" column below stores a QList<BareText> as a meta type and QFETCH takes it out by that
// type, so BareText has to be declared to the meta-type system. The macro stands outside any
// namespace, as Qt asks.
Q_DECLARE_METATYPE(BareText)

namespace {

// Literals that are meant to read the same in every language.
struct KeptText {
    const char *file; // relative to the source tree
    // UTF-8, compared whole with the literal's resolved value; a part of a longer literal does not
    // match.
    const char *literal;
    const char *reason;
};

// An entry excuses a literal in one file only, so "A" is listed for both slider files. The table
// is held to from both sides: a bare text not listed here fails the test, and so does an entry
// whose literal no scanned file shows any more.
constexpr KeptText keptTexts[] = {
    {"qml/views/MainMenu.qml", "English", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "日本語 (Japanese)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Español (Spanish)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "中文 (Mandarin)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Français (French)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Deutsch (German)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "(Português) Portuguese", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Italiano (Italian)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Russian (Русский)", "each language is named in its own script, for a reader of it to find"},
    {"qml/views/MainMenu.qml", "Korean (한국어)", "each language is named in its own script, for a reader of it to find"},
    {"modules/ColorPicker/RGBSlider.qml", "R", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/RGBSlider.qml", "G", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/RGBSlider.qml", "B", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/RGBSlider.qml", "A", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/HSVSlider.qml", "H", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/HSVSlider.qml", "S", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/HSVSlider.qml", "V", "colour channel symbols, the same in every language"},
    {"modules/ColorPicker/HSVSlider.qml", "A", "colour channel symbols, the same in every language"},
    {"modules/Vardix/UIComponents/VxColorPicker.qml", "RGB", "names of colour models, the same in every language"},
    {"modules/Vardix/UIComponents/VxColorPicker.qml", "HSV", "names of colour models, the same in every language"},
    {"modules/Vardix/UIComponents/VxFilterComboBox.qml", "Engine Speed", "measures a row's height, never shown"},
    {"modules/Vardix/UIComponents/VxReleaseNotesView.qml", "v", "the prefix of a version number, the same in every language"},
};

// Line and property play no part: a kept literal may move within its file, but moved to another
// file it needs an entry there. The literals go through fromUtf8 since several are not Latin
// script, while the paths are plain ASCII.
bool isKept(const QString &file, const BareText &text)
{
    return std::any_of(std::begin(keptTexts), std::end(keptTexts), [&](const KeptText &kept) {
        return file == QLatin1String(kept.file) && text.literal == QString::fromUtf8(kept.literal);
    });
}

// A file that does not open gives an empty string.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The first test pins down the scanner on small snippets, the second trusts it with the real QML
// files. When both fail, start with the snippets, since the second result rests on them.
class QmlTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void findsTheBareTextsOfASnippet_data();
    void findsTheBareTextsOfASnippet();
    void everyTextTheQmlShowsIsTranslatable();
};

// Each row is a snippet and the complete list the scanner must return for it. Rows with an empty
// list guard against false reports, the others against missed texts and wrong line numbers.
void QmlTextsTest::findsTheBareTextsOfASnippet_data()
{
    QTest::addColumn<QString>("qml");
    QTest::addColumn<QList<BareText>>("found");

    using Found = QList<BareText>;
    QTest::newRow("plain binding") << "Button {\n    text: \"Save Grid\"\n}" << Found{{2, "text", "Save Grid"}};
    QTest::newRow("translated") << "Button { text: qsTr(\"Save Grid\") }" << Found{};
    // None of the three holds a letter. The doubled backslash leaves the escape for the scanner to
    // resolve; taken unresolved, its "u" would count as a letter.
    QTest::newRow("empty and symbols") << "Text { text: \"\" }\nText { text: \"\\u2212\" }\nText { text: \"+ %\" }"
                                       << Found{};
    // The escape names a code point in Unicode's private use area, which is no letter, and
    // FontIcons.close is no literal at all.
    QTest::newRow("icon glyph") << "Text { text: \"\\ue5cd\" }\nText { text: FontIcons.close }" << Found{};
    QTest::newRow("attached tool tip") << "Button {\n    ToolTip.text: 'Edit'\n}" << Found{{2, "ToolTip.text", "Edit"}};
    // The line reported is the literal's, 3, not the property's, 2.
    QTest::newRow("value on the next line") << "Dialog {\n    title:\n        \"Open\"\n}" << Found{{3, "title", "Open"}};
    QTest::newRow("concatenated over lines")
        << "Text {\n    text: qsTr(\"Gear: \")\n          + value\n          + \" kph\"\n    color: \"red\"\n}"
        << Found{{4, "text", " kph"}};
    QTest::newRow("ternary over lines")
        << "Text {\n    text: paused\n        ? qsTr(\"Resume\")\n        : \"Pause\"\n}" << Found{{4, "text", "Pause"}};
    QTest::newRow("a binding ends at its line")
        << "Text {\n    text: qsTr(\"Speed\")\n    objectName: \"speedText\"\n    font.family: \"B612 Mono\"\n}" << Found{};
    QTest::newRow("members on one line") << "Text { id: t; color: \"white\"; text: \"Hello\" }" << Found{{1, "text", "Hello"}};
    QTest::newRow("property declaration")
        << "Item {\n    readonly property string heading: \"Options\"\n    property string key: \"GridView\"\n}"
        << Found{{2, "heading", "Options"}};
    // The argument of arg() ends up inside the shown text, so it counts, unlike the arguments in
    // the next row.
    QTest::newRow("placeholders filled") << "Text { text: qsTr(\"Saved %1\").arg(\"now\") }" << Found{{1, "text", "now"}};
    QTest::newRow("arguments, subscripts and comparisons")
        << "Text {\n    text: settings[\"windowType\" + index] === \"grid\" ? model.read(\"label\") : qsTr(\"None\")\n}"
        << Found{};
    // The parenthesis follows an operator, not a name, so what it holds is still the value of
    // text.
    QTest::newRow("grouping is not a call") << "Text { text: shown ? (\"Yes\") : \"\" }" << Found{{1, "text", "Yes"}};
    QTest::newRow("binding block")
        << "Text {\n    text: {\n        switch (kind) {\n        case \"a\": return qsTr(\"A\")\n        default: return \"Other\"\n"
           "        }\n    }\n}"
        << Found{{5, "text", "Other"}};
    QTest::newRow("assignment in a handler")
        << "Button {\n    onClicked: {\n        console.log(\"clicked\")\n        label.text = \"Done\"\n        count = \"x\"\n    }\n}"
        << Found{{4, "label.text", "Done"}};
    // The function body lies within the parentheses of callLater, yet its assignment is judged by
    // its own target, not as an argument.
    QTest::newRow("function handed to a call")
        << "Item { Component.onCompleted: Qt.callLater(function() { status.text = \"Ready\" }) }"
        << Found{{1, "status.text", "Ready"}};
    QTest::newRow("model of texts") << "ComboBox {\n    model: [\"Off\", qsTr(\"Channel 1\")]\n}" << Found{{2, "model", "Off"}};
    // The nearest key decides: "English" is reported under text rather than model, and "en" under
    // code is left out although it lies inside the model.
    QTest::newRow("model of objects")
        << "Repeater {\n    model: [\n        { text: \"English\", code: \"en\" },\n        { text: qsTr(\"Grid\"), value: \"grid\" }\n    ]\n}"
        << Found{{3, "text", "English"}};
    QTest::newRow("file-type filters")
        << "FileDialog { nameFilters: [qsTr(\"Data Log File (*.dlf)\"), \"*.*\", \"Grid (*.grid)\"] }"
        << Found{{1, "nameFilters", "Grid (*.grid)"}};
    QTest::newRow("state changes")
        << "Item {\n    states: [ State { name: \"busy\"; PropertyChanges { target: label; text: \"Busy\" } } ]\n}"
        << Found{{2, "text", "Busy"}};
    QTest::newRow("grouped property") << "Item {\n    label {\n        text: \"Name\"\n    }\n}" << Found{{3, "text", "Name"}};
    // Quotes inside comments and inside a regular expression open no string; a scanner that took
    // them so would lose its place in the rest of the document.
    QTest::newRow("comments and regular expressions")
        << "Text {\n    // text: \"Old\"\n    /* title: \"Older\" */\n    text: /\"a\"/.test(x) ? qsTr(\"A\") : \"\"\n}" << Found{};
    // Only the fixed part of the template is a literal; what ${} holds is code.
    QTest::newRow("template literal") << "Text { text: `Lap ${lap}` }" << Found{{1, "text", "Lap "}};
}

void QmlTextsTest::findsTheBareTextsOfASnippet()
{
    QFETCH(QString, qml);
    QFETCH(QList<BareText>, found);

    const QList<BareText> actual = vardix::qmltexts::bareTexts(qml);

    // The found texts are spelled out for the failure message. Property and literal go in through
    // one arg() call, so that a marker such as %1 within a literal is not filled in turn.
    QStringList described;
    for (const BareText &text : actual)
        described.append(QStringLiteral("%1: %2: %3").arg(text.line).arg(text.property, text.literal));
    QVERIFY2(actual == found, qPrintable(described.join(QStringLiteral("; "))));
}

void QmlTextsTest::everyTextTheQmlShowsIsTranslatable()
{
    const QDir source(QStringLiteral(QUILLARC_SOURCE_DIR));
    QStringList bare;
    QSet<QString> keptSeen;
    int files = 0;
    for (const QString &folder : {QStringLiteral("qml"), QStringLiteral("modules")}) {
        QDirIterator qmlFiles(source.filePath(folder), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (qmlFiles.hasNext()) {
            const QString path = qmlFiles.next();
            // Relative to the source tree and with forward slashes, the form that the table's
            // entries have.
            const QString file = source.relativeFilePath(path);
            ++files;
            // Each BareText owns its strings, so the list stays valid after the temporary text
            // that the scanner viewed is gone.
            for (const BareText &text : vardix::qmltexts::bareTexts(readAll(path))) {
                if (isKept(file, text))
                    keptSeen.insert(file + u'|' + text.literal);
                else
                    bare.append(QStringLiteral("%1:%2: %3: \"%4\"").arg(file).arg(text.line).arg(text.property, text.literal));
            }
        }
    }
    // A wrong source folder would yield no files and so no bare texts; the count catches that
    // before the emptiness of the list is taken for success.
    QVERIFY(files > 50);
    // One line each, as a failure's own message is cut short.
    for (const QString &text : std::as_const(bare))
        qWarning().noquote() << "shown without qsTr:" << text;
    QVERIFY2(bare.isEmpty(), qPrintable(QStringLiteral("%1 texts shown without qsTr, listed above").arg(bare.size())));
    // The other direction: an entry whose file or literal has changed must leave the table, or it
    // would silently excuse the same text if it came back.
    for (const KeptText &kept : keptTexts) {
        const QString entry = QString::fromUtf8(kept.file) + u'|' + QString::fromUtf8(kept.literal);
        QVERIFY2(keptSeen.contains(entry), qPrintable(entry + QStringLiteral(" is kept but no longer written")));
    }
}

// Strings and file access need no application object.
QTEST_APPLESS_MAIN(QmlTextsTest)
#include "tst_qmltexts.moc"
