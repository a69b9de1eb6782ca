/*
 * Checks the icon names of the FontIcons singleton against listed code points and against the font
 * in the resources. A small QML object holds a reference to the singleton, and the tests read its
 * properties from C++ by name or by walking the meta-object. The walks start at "trash" and run to
 * the last property, so they depend on the order of declaration. initTestCase has to register the
 * fonts and create the holder before the other tests run.
 */
#include <QtCore/QFile>
#include <QtCore/QMetaProperty>
#include <QtGui/QRawFont>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

// Resource bundles in static libraries are not registered by themselves.
static void registerFonts()
{
    // The macro declares a function at the scope where it is used, so it has to stay in a function
    // outside any namespace.
    Q_INIT_RESOURCE(quillarc_fonts);
}

// The icon names the views use must give the glyphs they were drawn with, and
// every name must give a glyph the shipped font has.
class FontIconsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namesTheDocumentedGlyphs_data();
    void namesTheDocumentedGlyphs();
    void listsTheOlderAliasesFirst();
    void everyEntryIsOneGlyphOfTheFont();
    void namesThatCannotBePropertiesGetAnUnderscore_data();
    void namesThatCannotBePropertiesGetAnUnderscore();

private:
    QQmlEngine m_engine;
    // Declared after the engine so that it is destroyed before it.
    std::unique_ptr<QObject> m_icons;
};

void FontIconsTest::initTestCase()
{
    registerFonts();
    m_engine.addImportPath(QStringLiteral("qrc:/modules"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQml\nimport Vardix.UIComponents\nQtObject { property var icons: FontIcons }", QUrl());
    // The singleton belongs to the engine; the test keeps the object that reaches it.
    m_icons.reset(component.create());
    QVERIFY2(m_icons, qPrintable(component.errorString()));
    // The tests use the result of icons() without a null check. A failure here keeps them from
    // running.
    QVERIFY(m_icons->property("icons").value<QObject *>());
}

namespace {

// The pointer is borrowed: the engine owns the singleton, so callers must not delete it.
QObject *icons(const std::unique_ptr<QObject> &holder)
{
    return holder->property("icons").value<QObject *>();
}

uint codePointOf(const QString &glyph)
{
    // toUcs4 joins surrogate pairs: 0xFFF0F is stored as 0xDBBF 0xDF0F but counts as one code
    // point. Empty text or several characters give 0, which no test accepts.
    const QList<uint> codePoints = glyph.toUcs4();
    return codePoints.size() == 1 ? codePoints.first() : 0;
}

} // namespace

void FontIconsTest::namesTheDocumentedGlyphs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("codePoint");
    // Two names may share a glyph, as clear and close do with 0xE5CD, or folder_open and its alias
    // folderOpen with 0xE2C8.
    const QList<std::pair<const char *, uint>> table = {
        {"book_ribbon", 0xF3E7}, {"category", 0xE574}, {"cell_tower", 0xEBBA}, {"chat", 0xE0C9},
        {"chat_add_on", 0xF0F3}, {"check_circle", 0xF0BE}, {"clear", 0xE5CD}, {"close", 0xE5CD},
        {"contactless", 0xEA71}, {"contactless_off", 0xF858}, {"delete_forever", 0xE92B},
        {"delete_outline", 0xE92E}, {"directions_car", 0xEFF7}, {"edit", 0xF097}, {"error", 0xF8B6},
        {"warning", 0xF083}, {"folder_open", 0xE2C8}, {"info", 0xE88E}, {"language", 0xE894},
        {"laps", 0xF6B9}, {"mic", 0xE31D}, {"mic_off", 0xE02B}, {"notifications", 0xE7F5},
        {"pause", 0xE034}, {"refresh", 0xE5D5}, {"resume", 0xF7D0}, {"route", 0xEACD}, {"save", 0xE161},
        {"settings", 0xE8B8}, {"unfold_less", 0xE5D6}, {"unfold_more", 0xE5D7},
        {"file_open", 0xEAF3}, {"file_save", 0xF17F},
        {"trash", 0xE872}, {"car", 0xE531}, {"folderOpen", 0xE2C8}, {"chevronLeft", 0xE5CB},
        {"chevronRight", 0xE5CC}, {"gridOn", 0xE3EC},
    };
    for (const auto &[name, codePoint] : table)
        QTest::newRow(name) << QString::fromLatin1(name) << codePoint;
}

void FontIconsTest::namesTheDocumentedGlyphs()
{
    QFETCH(QString, name);
    QFETCH(uint, codePoint);
    const QVariant glyph = icons(m_icons)->property(name.toLatin1());
    // Tells a missing name from a wrong glyph; codePointOf would give 0 for a missing one.
    QVERIFY2(glyph.isValid(), qPrintable(name));
    QCOMPARE(codePointOf(glyph.toString()), codePoint);
}

void FontIconsTest::listsTheOlderAliasesFirst()
{
    const QMetaObject *meta = icons(m_icons)->metaObject();
    const QStringList aliases = {"trash", "car", "folderOpen", "chevronLeft", "chevronRight", "gridOn"};
    // Inherited properties such as objectName come before this index, so positions are counted
    // from here.
    const int first = meta->indexOfProperty("trash");
    QVERIFY(first >= 0);
    for (int i = 0; i < aliases.size(); ++i)
        QCOMPARE(QString::fromLatin1(meta->property(first + i).name()), aliases.at(i));
    // The font's own names follow in alphabetical order.
    QString previous;
    for (int i = first + aliases.size(); i < meta->propertyCount(); ++i) {
        QString name = QString::fromLatin1(meta->property(i).name());
        // An added underscore does not count for the order: "_delete" is compared as "delete".
        // Left in, it would sort before every lowercase letter and break the sequence.
        if (name.startsWith('_'))
            name.remove(0, 1);
        // The strict comparison also rejects a name listed twice.
        QVERIFY2(previous < name, qPrintable(previous + " before " + name));
        previous = name;
    }
}

void FontIconsTest::everyEntryIsOneGlyphOfTheFont()
{
    QFile file(QStringLiteral(":/fonts/MaterialSymbolsOutlined.ttf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The pixel size is arbitrary, as which characters the font covers does not depend on it.
    const QRawFont font(file.readAll(), 24);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), QStringLiteral("Material Symbols Outlined"));

    QObject *object = icons(m_icons);
    const QMetaObject *meta = object->metaObject();
    int entries = 0;
    for (int i = meta->indexOfProperty("trash"); i < meta->propertyCount(); ++i, ++entries) {
        const QMetaProperty property = meta->property(i);
        QVERIFY2(!property.isWritable(), property.name());
        const uint codePoint = codePointOf(property.read(object).toString());
        // The icons lie in the private use areas, which begin at 0xE000. This rejects the 0 from
        // codePointOf and ordinary letters, which the font might well support.
        QVERIFY2(codePoint >= 0xE000, property.name());
        QVERIFY2(font.supportsCharacter(codePoint), property.name());
    }
    // Without a lower bound, a walk over a list cut short would pass.
    QVERIFY(entries > 3000);
}

void FontIconsTest::namesThatCannotBePropertiesGetAnUnderscore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("codePoint");
    // The u suffix matters: the column holds uint, and a plain int literal would not match its
    // type.
    QTest::newRow("leading digit") << "_10k" << 0xE951u;
    QTest::newRow("reserved word") << "_delete" << 0xE92Eu;
    // Above 0xFFFF a character needs two UTF-16 units, so this row fails if the singleton's text
    // keeps only four hex digits.
    QTest::newRow("beyond the basic plane") << "_3d_2" << 0xFFF0Fu;
}

void FontIconsTest::namesThatCannotBePropertiesGetAnUnderscore()
{
    QFETCH(QString, name);
    QFETCH(uint, codePoint);
    QCOMPARE(codePointOf(icons(m_icons)->property(name.toLatin1()).toString()), codePoint);
}

QTEST_MAIN(FontIconsTest)

#include "tst_fonticons.moc"
