// Typed numbers: empty and "-" are on their way, digits past `decimals` and text that
// is no number are refused, numbers outside the range are on their way; fixup clamps.

#include "view/colorpicker/textfielddoublevalidator.h"

#include <QtTest/QTest>

#include <limits>

class TextFieldDoubleValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void fixup_data();
    void fixup();
};

void TextFieldDoubleValidatorTest::validate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");

    // Held as int to match the "state" column, since QTEST compares both sides as one type.
    const int invalid = QValidator::Invalid;
    const int intermediate = QValidator::Intermediate;
    const int acceptable = QValidator::Acceptable;
    QTest::newRow("in range") << "en" << "0.5" << acceptable;
    QTest::newRow("bounds") << "en" << "1" << acceptable;
    // Three decimals are exactly the limit set in validate(); 0.1234 below has four and is
    // refused.
    QTest::newRow("all decimals") << "en" << "0.125" << acceptable;
    QTest::newRow("above the range") << "en" << "1.5" << intermediate;
    QTest::newRow("below the range") << "en" << "-0.5" << intermediate;
    QTest::newRow("too many decimals") << "en" << "0.1234" << invalid;
    QTest::newRow("not a number") << "en" << "abc" << invalid;
    QTest::newRow("empty") << "en" << "" << intermediate;
    QTest::newRow("minus alone") << "en" << "-" << intermediate;
    // Unlike the lone minus, a lone point is refused, while "0." already counts as a number.
    QTest::newRow("point alone") << "en" << "." << invalid;
    QTest::newRow("trailing point") << "en" << "0." << acceptable;
    // Qt's own number parsing accepts "nan", so it is treated like a number outside the range and
    // not like "abc".
    QTest::newRow("not a number by name") << "en" << "nan" << intermediate;
    // A comma locale: numbers are still read with a point, and its decimals count.
    QTest::newRow("comma locale, point") << "de" << "0.5" << acceptable;
    QTest::newRow("comma locale, too many after the point") << "de" << "0.1234" << invalid;
    QTest::newRow("comma locale, too many after the comma") << "de" << "0,1234" << invalid;
    // Refused although German writes one half this way: the locale must not change how numbers are
    // read.
    QTest::newRow("comma locale, comma") << "de" << "0,5" << invalid;
}

void TextFieldDoubleValidatorTest::validate()
{
    QFETCH(QString, locale);
    QFETCH(QString, input);
    TextFieldDoubleValidator validator;
    // Set for each row, because a validator otherwise takes the default locale of the machine
    // running the test.
    validator.setLocale(QLocale(locale));
    // Bottom 0, top 1 and at most 3 decimals.
    validator.setRange(0, 1, 3);
    QString text = input;
    // An arbitrary cursor position, even past the end of "" and "-". What counts is that it comes
    // back unchanged.
    int position = 2;

    // QTEST fetches the expected "state" itself, which is why that column has no QFETCH.
    QTEST(int(validator.validate(text, position)), "state");

    // validate() takes both arguments by reference and could rewrite them; correcting text is left
    // to fixup().
    QCOMPARE(text, input);
    QCOMPARE(position, 2);
}

void TextFieldDoubleValidatorTest::fixup_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("fixed");

    QTest::newRow("above: the top") << 3 << "1.5" << "1.000";
    QTest::newRow("below: the bottom") << 3 << "-2" << "0.000";
    QTest::newRow("in range: written with the decimals") << 3 << "0.5" << "0.500";
    QTest::newRow("rounded to the decimals") << 1 << "0.46" << "0.5";
    // Rounding to no decimals turns 0.7 into 1, which is still within the top.
    QTest::newRow("no decimals") << 0 << "0.7" << "1";
    // The precision stops at 16 digits however many decimals are asked for.
    QTest::newRow("decimals beyond 16") << 1000 << "0.25" << "0.2500000000000000";
    QTest::newRow("not a number: unchanged") << 3 << "abc" << "abc";
    QTest::newRow("empty: unchanged") << 3 << "" << "";
    // No comparison with nan holds, so it has no nearest end and stays, whereas infinity below
    // clamps to the top.
    QTest::newRow("nan: unchanged") << 3 << "nan" << "nan";
    QTest::newRow("infinite: the top") << 3 << "inf" << "1.000";
}

void TextFieldDoubleValidatorTest::fixup()
{
    QFETCH(int, decimals);
    QFETCH(QString, input);
    TextFieldDoubleValidator validator;
    // No locale is set here, so the points in the expected texts must come out under whatever
    // default locale is active.
    validator.setRange(0, 1, decimals);
    QString text = input;

    validator.fixup(text);

    QTEST(text, "fixed");
}

QTEST_GUILESS_MAIN(TextFieldDoubleValidatorTest)

#include "tst_textfielddoublevalidator.moc"
