/*
 * Exercises updateProperty, the helper that property setters delegate to: it compares the stored
 * value with the new one, and only if they differ stores it, emits the change signal with it and
 * returns true. Probe applies it to five kinds of property, and each test counts the signals with
 * a spy while checking the returned flag. What counts as different is left to the type's own
 * comparison, which decides the results for NaN, signed zero, pointers and colours.
 */
#include "service/channels/propertysetter.h"

#include <QtGui/QColor>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// A QML-facing class in miniature, written the way every real one is.
class Probe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level READ level WRITE set_level NOTIFY levelChanged)
    Q_PROPERTY(QString text READ text WRITE set_text NOTIFY textChanged)
    Q_PROPERTY(QList<int> ids READ ids WRITE set_ids NOTIFY idsChanged)
    Q_PROPERTY(QObject *target READ target WRITE set_target NOTIFY targetChanged)
    Q_PROPERTY(QColor colour READ colour WRITE set_colour NOTIFY colourChanged)

public:
    double level() const { return m_level; }
    QString text() const { return m_text; }
    QList<int> ids() const { return m_ids; }
    QObject *target() const { return m_target; }
    QColor colour() const { return m_colour; }

public slots:
    // The result tells the caller whether the value changed, which is the same condition under
    // which the signal goes out.
    bool set_level(double level) { return updateProperty(m_level, level, this, &Probe::levelChanged); }
    // The text is taken by value and moved on, so a caller's temporary need not be copied again.
    bool set_text(QString text) { return updateProperty(m_text, std::move(text), this, &Probe::textChanged); }
    bool set_ids(QList<int> ids) { return updateProperty(m_ids, std::move(ids), this, &Probe::idsChanged); }
    bool set_target(QObject *target) { return updateProperty(m_target, target, this, &Probe::targetChanged); }
    bool set_colour(const QColor &colour) { return updateProperty(m_colour, colour, this, &Probe::colourChanged); }

signals:
    void levelChanged(double level);
    void textChanged(QString text);
    void idsChanged(QList<int> ids);
    void targetChanged(QObject *target);
    void colourChanged(QColor colour);

private:
    double m_level = 0.0;
    QString m_text;
    QList<int> m_ids;
    // Held as a plain pointer: Probe neither owns nor dereferences the target, it only compares
    // and reports the address.
    QObject *m_target = nullptr;
    QColor m_colour;
};

class TestPropertySetter : public QObject
{
    Q_OBJECT

private slots:
    void doubles_data();
    void doubles();
    void strings();
    void lists();
    void pointers();
    void colours();
    void metaObjectWriteUsesTheSetter();
};

void TestPropertySetter::doubles_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("assigned");
    QTest::addColumn<bool>("changes");

    QTest::newRow("same value") << 1.5 << 1.5 << false;
    QTest::newRow("other value") << 1.5 << 1.25 << true;
    // The two zeros compare equal, so the assignment is no change and the stored sign stays as it
    // was.
    QTest::newRow("zero to negative zero") << 0.0 << -0.0 << false;
    QTest::newRow("negative zero to zero") << -0.0 << 0.0 << false;
    // NaN is unequal to itself, so assigning it again reports a change each time. A binding that
    // keeps writing NaN will keep emitting.
    QTest::newRow("NaN over NaN") << NaN << NaN << true;
    QTest::newRow("NaN over number") << 2.0 << NaN << true;
    QTest::newRow("number over NaN") << NaN << 2.0 << true;
    // The next double after 1.0 differs by about 2.2e-16. That this is a change rules out any
    // fuzzy comparison.
    QTest::newRow("smallest difference") << 1.0 << std::nextafter(1.0, 2.0) << true;
}

void TestPropertySetter::doubles()
{
    QFETCH(double, stored);
    QFETCH(double, assigned);
    QFETCH(bool, changes);

    Probe probe;
    // The stored value is set before the spy exists, so its signal is not counted below.
    probe.set_level(stored);
    QSignalSpy spy(&probe, &Probe::levelChanged);
    QCOMPARE(probe.set_level(assigned), changes);
    QCOMPARE(spy.size(), changes ? 1 : 0);
    if (changes) {
        const double emitted = spy.at(0).at(0).toDouble();
        // The second half is needed for the rows that assign NaN, where a plain comparison would
        // fail although the right value was emitted.
        QVERIFY(emitted == assigned || (std::isnan(emitted) && std::isnan(assigned)));
    }
}

void TestPropertySetter::strings()
{
    Probe probe;
    QSignalSpy spy(&probe, &Probe::textChanged);
    QVERIFY(probe.set_text(QStringLiteral("Engine")));
    // An equal text held in another buffer is no change.
    QString other = QStringLiteral("Eng");
    other.append(QStringLiteral("ine"));
    QVERIFY(!probe.set_text(other));
    // Comparison is case-sensitive, so this is the second change, after the first assignment.
    QVERIFY(probe.set_text(QStringLiteral("engine")));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("engine"));
}

void TestPropertySetter::lists()
{
    Probe probe;
    QSignalSpy spy(&probe, &Probe::idsChanged);
    const QList<int> ids{3, 1, 2};
    QVERIFY(probe.set_ids(ids));
    QVERIFY(!probe.set_ids(ids));
    // Built step by step to get equal contents in a list of its own; contents decide, not shared
    // storage.
    QList<int> copy{3, 1};
    copy.append(2);
    QVERIFY(!probe.set_ids(copy));
    // Same numbers in another order are a change, as are a shorter and an empty list. With the
    // first assignment that makes four signals.
    QVERIFY(probe.set_ids({1, 2, 3}));
    QVERIFY(probe.set_ids({1, 2}));
    QVERIFY(probe.set_ids({}));
    QCOMPARE(spy.size(), 4);
    QCOMPARE(spy.at(1).at(0).value<QList<int>>(), QList<int>({1, 2, 3}));
}

void TestPropertySetter::pointers()
{
    Probe probe;
    QObject first;
    QObject second;
    // Equal names make the objects look alike, so that only their addresses tell them apart.
    first.setObjectName(QStringLiteral("same"));
    second.setObjectName(QStringLiteral("same"));
    QSignalSpy spy(&probe, &Probe::targetChanged);
    QVERIFY(probe.set_target(&first));
    QVERIFY(!probe.set_target(&first));
    QVERIFY(probe.set_target(&second));
    QVERIFY(probe.set_target(nullptr));
    QVERIFY(!probe.set_target(nullptr));
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(1).at(0).value<QObject *>(), &second);
}

void TestPropertySetter::colours()
{
    Probe probe;
    QSignalSpy spy(&probe, &Probe::colourChanged);
    // The stored colour starts out invalid, so even the first real colour is a change.
    QVERIFY(probe.set_colour(QColor(Qt::red)));
    QVERIFY(!probe.set_colour(QColor(QStringLiteral("#ff0000"))));
    // The same red with alpha 128 instead of 255 is another colour.
    QVERIFY(probe.set_colour(QColor(255, 0, 0, 128)));
    QCOMPARE(spy.size(), 2);
}

void TestPropertySetter::metaObjectWriteUsesTheSetter()
{
    // QML writes through the meta-object: the same value must not re-trigger reactions.
    Probe probe;
    QSignalSpy spy(&probe, &Probe::textChanged);
    QVERIFY(probe.setProperty("text", QStringLiteral("Gear")));
    // setProperty returns true because the write was possible, not because something changed; the
    // setter's own false is not passed on. Only the signal count shows that the second write had
    // no effect.
    QVERIFY(probe.setProperty("text", QStringLiteral("Gear")));
    QCOMPARE(spy.size(), 1);
}

QTEST_GUILESS_MAIN(TestPropertySetter)
#include "tst_propertysetter.moc"
