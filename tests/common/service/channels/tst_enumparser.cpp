/*
 * Covers the parser that turns the text of an enumeration into a list of entries, and the writers
 * that turn such a list back into text. Two forms exist: pairs such as \"1=Idle;2=Running\" and a
 * JSON array of objects. parse() detects the form first and hands the text to the matching reader;
 * text that fits neither gives no entries and one warning. The readers can also be called
 * directly, and then skip what they cannot use. Entries keep the order of the text, repeats
 * included, until parseToMap sorts them by value.
 */
#include "service/channels/enumparser.h"

#include <QtTest/QTest>

namespace {

// Entries as "value|name|description|shortName", so a failing row shows what was read.
QStringList describe(const EnumEntries &entries)
{
    QStringList lines;
    for (const EnumEntry &entry : entries)
        lines.append(QStringLiteral("%1|%2|%3|%4")
                         .arg(QString::number(entry.value), entry.name, entry.description, entry.shortName));
    return lines;
}

// The message quotes the text the way the debug stream shows strings (escaped).
QString undetected(const QString &shownText)
{
    return QStringLiteral("EnumParser: Unable to detect format for enum text: \"%1\"").arg(shownText);
}

} // namespace

class TestEnumParser : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseToMapKeepsLastName();
    void manyPairsAreRecognised();
    void readersOnTheOtherForm();
    void writers_data();
    void writers();
    void writtenTextReadsBack();
};

void TestEnumParser::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("warning");

    const QStringList idleRunning{"1|Idle||", "2|Running||"};

    // Key-value form.
    QTest::newRow("empty") << "" << QStringList() << "";
    QTest::newRow("pairs") << "1=Idle;2=Running" << idleRunning << "";
    QTest::newRow("trailing separator") << "1=Idle;2=Running;" << idleRunning << "";
    QTest::newRow("blanks around everything") << "  1 = Idle ;  2= Running ; " << idleRunning << "";
    // One separator may end the text, but an empty pair in the middle makes the whole text
    // unrecognised, so not even the good pairs are read.
    QTest::newRow("empty pair") << "1=Idle;;2=Running" << QStringList() << undetected("1=Idle;;2=Running");
    QTest::newRow("blanks only") << "   " << QStringList() << undetected("   ");
    QTest::newRow("pairs on lines") << "1=Idle;\n2=Running" << idleRunning << "";
    // The C++ literal holds a backslash followed by the letter n, two characters that count as a
    // line break here.
    QTest::newRow("escaped line break") << "1=Idle;\\n2=Running" << idleRunning << "";
    QTest::newRow("tab and CRLF") << "1=Idle;\r\n\t2=Running" << idleRunning << "";
    // Line breaks do not separate pairs; the semicolon is still needed.
    QTest::newRow("lines without separator")
        << "1=Idle\n2=Running" << QStringList() << undetected("1=Idle\\n2=Running");
    // A comma in a name becomes a blank. In the next row the blank that follows the comma stays,
    // which makes two.
    QTest::newRow("comma in name") << "1=Low,idle" << QStringList{"1|Low idle||"} << "";
    QTest::newRow("comma and blank in name") << "1=Low, idle" << QStringList{"1|Low  idle||"} << "";
    // A blank after the equals sign is enough to be recognised and gives an empty name, while
    // \"1=\" with nothing after it is refused further down.
    QTest::newRow("blank name") << "1= ;2=Run" << QStringList{"1|||", "2|Run||"} << "";
    QTest::newRow("name with equals sign") << "1=a=b" << QStringList() << undetected("1=a=b");
    QTest::newRow("negative number") << "-1=Fault" << QStringList() << undetected("-1=Fault");
    QTest::newRow("repeated numbers") << "0=Off;0=Zero" << QStringList{"0|Off||", "0|Zero||"} << "";
    QTest::newRow("largest signed value") << "2147483647=Max" << QStringList{"2147483647|Max||"} << "";
    // The format check looks at digits, not at size, so the text is recognised and only the
    // oversized pair is dropped. It must not wrap: 4294967295 would turn into -1.
    QTest::newRow("beyond signed range skipped") << "4294967295=Wrapped;1=One" << QStringList{"1|One||"} << "";
    QTest::newRow("beyond unsigned range skipped") << "99999999999=Huge;3=Three" << QStringList{"3|Three||"} << "";
    QTest::newRow("name only") << "Idle" << QStringList() << undetected("Idle");
    QTest::newRow("no number") << "=Idle" << QStringList() << undetected("=Idle");
    QTest::newRow("no name") << "1=" << QStringList() << undetected("1=");
    QTest::newRow("separator only") << ";" << QStringList() << undetected(";");
    QTest::newRow("blank pair at the end") << "1=Idle; ;" << QStringList() << undetected("1=Idle; ;");
    // U+0661 is a digit one to Unicode, but does not count as a number here.
    QTest::newRow("digits of another script") << "\u0661=One" << QStringList()
                                              << undetected("\u0661=One");

    // JSON form.
    QTest::newRow("json") << R"([{"value":0,"name":"Off","shortName":"O","description":"Switched off"},)"
                             R"({"value":1,"name":"On"}])"
                          << QStringList{"0|Off|Switched off|O", "1|On||"} << "";
    QTest::newRow("json leading blanks") << "  \n [{\"value\":3,\"name\":\"Three\"}]" << QStringList{"3|Three||"} << "";
    QTest::newRow("json empty array") << "[]" << QStringList() << "";
    // An element needs a whole, non-negative value within int range and a name that is non-empty
    // text. 3e9 is above 2147483647 and is dropped. A shortName of the wrong type costs only that
    // field, so \"Ten\" stays.
    QTest::newRow("json skipped elements")
        << R"([{"value":-1,"name":"Neg"},{"value":2.5,"name":"Half"},{"value":"3","name":"Text"},)"
           R"({"value":4},{"value":5,"name":""},{"value":6,"name":7},7,"eight",null,[9],)"
           R"({"value":3e9,"name":"Huge"},{"value":10,"name":"Ten","shortName":11}])"
        << QStringList{"10|Ten||"} << "";
    // JSON has a single number type, so 2.0 is the whole number 2, unlike 2.5 above.
    QTest::newRow("json whole number as float") << R"([{"value":2.0,"name":"Two"}])" << QStringList{"2|Two||"} << "";
    QTest::newRow("json order and repeats kept")
        << R"([{"value":2,"name":"B"},{"value":1,"name":"A"},{"value":2,"name":"C"}])"
        << QStringList{"2|B||", "1|A||", "2|C||"} << "";
    // An opening bracket alone does not make text JSON. The broken array is reported as
    // undetected, with its quotes escaped in the message.
    QTest::newRow("broken json") << "[{\"value\":1," << QStringList() << undetected(R"([{\"value\":1,)");
    QTest::newRow("json object") << R"({"value":1,"name":"A"})" << QStringList()
                                 << undetected(R"({\"value\":1,\"name\":\"A\"})");
}

void TestEnumParser::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, warning);

    // The message must be announced before the call that prints it. If it never arrives the test
    // fails, so each row with a warning also proves that it is given.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTEST(describe(EnumParser::parse(text)), "entries");
}

void TestEnumParser::parseToMapKeepsLastName()
{
    // The later \"3=Z\" replaces \"3=C\", and the map sorts its keys, so 3 no longer comes first.
    const QMap<int, QString> names = EnumParser::parseToMap(QStringLiteral("3=C;1=A;3=Z"));
    QCOMPARE(names.keys(), QList<int>({1, 3}));
    QCOMPARE(names.value(3), QStringLiteral("Z"));
    QVERIFY(EnumParser::parseToMap(QString()).isEmpty());
}

void TestEnumParser::manyPairsAreRecognised()
{
    // Enumerations of this size would exhaust a regular expression's
    // backtracking space and show as numbers.
    for (const int count : {20'000, 100'000}) {
        QStringList pairs;
        for (int value = 0; value < count; ++value)
            pairs.append(QStringLiteral("%1 = Step %1").arg(value));
        // The line break after each semicolon and the blanks around the equals sign make the large
        // text exercise the tolerant parts of the format too.
        const QString text = pairs.join(QStringLiteral(";\n"));
        QVERIFY(EnumParser::isKeyValueFormat(text));
        const QMap<int, QString> names = EnumParser::parseToMap(text);
        QCOMPARE(names.size(), count);
        // The last key of the map is the highest value, so this shows that the end of the text was
        // reached.
        QCOMPARE(names.last(), QStringLiteral("Step %1").arg(count - 1));
    }
}

void TestEnumParser::readersOnTheOtherForm()
{
    // The readers trust the caller; only parseJson reports a document that is no array.
    QTest::ignoreMessage(QtWarningMsg, "EnumParser: JSON enum is not an array");
    QVERIFY(EnumParser::parseJson(QStringLiteral("1=Idle")).empty());
    QTest::ignoreMessage(QtWarningMsg, "EnumParser: JSON enum is not an array");
    QVERIFY(EnumParser::parseJson(QStringLiteral("{\"value\":1}")).empty());

    // Malformed pairs are skipped silently, the good ones stay.
    QCOMPARE(describe(EnumParser::parseKeyValue(QStringLiteral("x=1;2=Two;3;4=a=b;;5=Five"))),
             QStringList({"2|Two||", "5|Five||"}));
    QVERIFY(!EnumParser::isKeyValueFormat(QStringLiteral("[{\"value\":1,\"name\":\"A\"}]")));
    // Brackets inside a name do not make the text JSON.
    QVERIFY(!EnumParser::isJsonFormat(QStringLiteral("1=[a]")));
}

void TestEnumParser::writers_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("keyValue");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("none") << "[]" << "" << QStringList();
    // Expected JSON is compact with its keys in alphabetical order, which is why the name comes
    // before the value. The comparison is on the text, so a change of order fails.
    QTest::newRow("plain") << R"([{"name":"Idle","value":1},{"name":"Running","value":2}])" << "1=Idle;2=Running"
                           << QStringList{"1|Idle||", "2|Running||"};
    // The pair form has no place for a description or short name and drops both.
    QTest::newRow("optional fields only when set")
        << R"([{"description":"Off state","name":"Off","shortName":"O","value":0}])" << "0=Off"
        << QStringList{"0|Off|Off state|O"};
}

void TestEnumParser::writers()
{
    QFETCH(QStringList, entries);
    EnumEntries list;
    for (const QString &line : entries) {
        // Reverses describe(). Empty parts are kept by split, so \"1|Idle||\" still gives four
        // fields; a name containing a bar would shift them.
        const QStringList fields = line.split(QLatin1Char('|'));
        list.emplace_back(fields.at(0).toInt(), fields.at(1), fields.at(2), fields.at(3));
    }
    QTEST(EnumParser::toJson(list), "json");
    QTEST(EnumParser::toKeyValueText(list), "keyValue");
}

void TestEnumParser::writtenTextReadsBack()
{
    const EnumEntries entries{EnumEntry(7, QStringLiteral("Seven"), QStringLiteral("Long"), QStringLiteral("7")),
                              EnumEntry(0, QStringLiteral("Zero \u00b0C"))};
    // JSON is the form without loss: all four fields return, and 7 stays ahead of 0.
    QVERIFY(EnumParser::parse(EnumParser::toJson(entries)) == entries);
    QCOMPARE(describe(EnumParser::parse(EnumParser::toKeyValueText(entries))),
             QStringList({"7|Seven||", QStringLiteral("0|Zero \u00b0C||")}));
}

QTEST_GUILESS_MAIN(TestEnumParser)
#include "tst_enumparser.moc"
