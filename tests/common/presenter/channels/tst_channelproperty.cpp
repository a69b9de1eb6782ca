/*
 * Checks that a ChannelProperty writes one chosen piece of channel information into a property of
 * another object, both from C++ and as a QML "on" value source. For every test a fresh catalogue
 * and QML engine are built, and the source finds the catalogue through the context property
 * "channelManager". Attaching a target triggers the first write; later writes follow from the
 * source's setters or from the catalogue's signals. The tests read the target straight after each
 * step, so they rely on synchronous writes with no event loop running.
 */
#include "presenter/channels/channelproperty.h"

#include "loadedcatalogue.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {

using namespace vardix::samplechannel;

// Stands in for a QML item: one text and one integer property to fill.
class Caption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(int places MEMBER m_places NOTIFY placesChanged)

public:
    QString text() const { return m_text; }
    int places() const { return m_places; }

signals:
    void textChanged();
    void placesChanged();

private:
    // A value that no channel text equals, so a property that was left alone can be told from one
    // that was filled. For a MEMBER property moc emits the NOTIFY signal only when the value
    // differs, so a spy on textChanged counts changes of the text.
    QString m_text = QStringLiteral("untouched");
    int m_places = -99;
};

// A caption with a channel-property source attached to one of its properties,
// living in a QML context that publishes the catalogue as "channelManager".
struct AttachedSource
{
    AttachedSource(QQmlContext *context, const char *targetProperty, ChannelProperty::PropertyType kind,
                   quint32 channelId)
    {
        // Kind, channel and context are set before the target, because setTarget already writes.
        // Attached earlier, the source would write from unfinished settings or look for the
        // catalogue without a context.
        source.set_property(kind);
        source.set_channelId(int(channelId));
        QQmlEngine::setContextForObject(&source, context);
        source.setTarget(QQmlProperty(&caption, QString::fromLatin1(targetProperty)));
    }

    // Declared before the source, so it is destroyed after it and the source's target stays alive
    // as long as the source does.
    Caption caption;
    ChannelProperty source;
};

} // namespace

class TestChannelProperty : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests; the QML test's "import Vardix 1.0" resolves only because of this
    // registration.
    void initTestCase() { qmlRegisterType<ChannelProperty>("Vardix", 1, 0, "ChannelProperty"); }

    void init()
    {
        m_catalogue = std::make_unique<LoadedCatalogue>();
        // A failure here keeps the test function from running against a catalogue that did not
        // load.
        QVERIFY(m_catalogue->manager.ready());
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->rootContext()->setContextProperty(QStringLiteral("channelManager"), &m_catalogue->manager);
    }

    void cleanup()
    {
        // The engine goes first because its root context holds a plain pointer to the manager
        // inside the catalogue.
        m_engine.reset();
        m_catalogue.reset();
    }

    void writesTheChosenText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint32>("channelId");
        QTest::addColumn<QString>("expected");

        QTest::newRow("name") << int(ChannelProperty::Name) << engineSpeed << "Engine Speed";
        QTest::newRow("units") << int(ChannelProperty::Units) << engineSpeed << "rpm";
        QTest::newRow("name with units") << int(ChannelProperty::NameWithUnits) << coolantTemperature
                                         << "Coolant Temperature (°C)";
        // The parentheses are part of the expected text even when the channel has no units.
        QTest::newRow("name without units") << int(ChannelProperty::NameWithUnits) << gear << "Gear ()";
        // For an id the catalogue does not know, the name is built from the id: the low 16 bits of
        // 0x00030007 give the 7 and the bits above them give the 3.
        QTest::newRow("unknown channel") << int(ChannelProperty::Name) << 0x00030007u << "Unknown - 7 3";
    }

    void writesTheChosenText()
    {
        QFETCH(int, kind);
        QFETCH(quint32, channelId);
        QFETCH(QString, expected);

        // The kind travels through the data table as an int and becomes the enumeration again
        // here. Construction alone has to fill the caption.
        const AttachedSource attached(m_engine->rootContext(), "text", ChannelProperty::PropertyType(kind), channelId);
        QCOMPARE(attached.caption.text(), expected);
    }

    void fillsAPropertyDeclaredInQml()
    {
        QQmlComponent component(m_engine.get());
        component.setData(R"(
            import QtQml
            import Vardix 1.0
            QtObject {
                property string caption
                property int places
                ChannelProperty on caption { channelId: 0x01000020; property: ChannelProperty.NameWithUnits }
                ChannelProperty on places { channelId: 0x01000040; property: ChannelProperty.DecPlaces }
            }
        )",
                          QUrl());
        // The caller owns what create() returns. It is null when the QML does not compile, and the
        // next check then prints the component's errors.
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("caption").toString(), QStringLiteral("Coolant Temperature (°C)"));
        QCOMPARE(object->property("places").toInt(), 2);
    }

    void writesDecimalPlacesAsAnInteger()
    {
        const AttachedSource attached(m_engine->rootContext(), "places", ChannelProperty::DecPlaces, batteryVoltage);
        QCOMPARE(attached.caption.places(), 2);
    }

    void rewritesWhenItsOwnSettingsChange()
    {
        AttachedSource attached(m_engine->rootContext(), "text", ChannelProperty::Name, engineSpeed);
        // Created after the attachment, so the initial write of the engine speed name is not
        // counted.
        QSignalSpy writes(&attached.caption, &Caption::textChanged);

        QVERIFY(attached.source.set_channelId(int(coolantTemperature)));
        QCOMPARE(attached.caption.text(), QStringLiteral("Coolant Temperature"));
        // Setting the same channel again returns false and causes no change, which leaves the
        // count at 1.
        QVERIFY(!attached.source.set_channelId(int(coolantTemperature)));
        QCOMPARE(writes.count(), 1);

        QVERIFY(attached.source.set_property(ChannelProperty::Units));
        QCOMPARE(attached.caption.text(), QStringLiteral("°C"));

        // Puts the marker back, since the "°C" from the previous step could not show whether the
        // next step wrote anything.
        attached.caption.setProperty("text", QStringLiteral("untouched"));
        // Kind 7 is accepted as a change of the setting, yet it writes nothing to the target.
        QVERIFY(attached.source.set_property(ChannelProperty::PropertyType(7)));
        QCOMPARE(attached.caption.text(), QStringLiteral("untouched"));
    }

    void followsTheCataloguesChangesOfItsChannel()
    {
        AttachedSource coolantUnits(m_engine->rootContext(), "text", ChannelProperty::Units, coolantTemperature);
        AttachedSource oilUnits(m_engine->rootContext(), "text", ChannelProperty::Units, oilTemperature);
        AttachedSource coolantPlaces(m_engine->rootContext(), "places", ChannelProperty::DecPlaces,
                                     coolantTemperature);
        QSignalSpy oilWrites(&oilUnits.caption, &Caption::textChanged);

        // The override is keyed by 0x20, the low part of the coolant channel's full id 0x01000020.
        // Only sources of that channel may react, so the oil caption keeps its text and its spy
        // stays at 0.
        QVERIFY(m_catalogue->manager.setUnitsOverride(0x20, QStringLiteral("°F")));
        QCOMPARE(coolantUnits.caption.text(), QStringLiteral("°F"));
        QCOMPARE(oilUnits.caption.text(), QStringLiteral("°C"));
        QCOMPARE(oilWrites.count(), 0);

        QVERIFY(m_catalogue->manager.setDecimalPlacesOverride(0x20, 4));
        QCOMPARE(coolantPlaces.caption.places(), 4);

        // A stale text makes the refresh visible: the signal emitted without naming a channel has
        // to make the source write "°C" again.
        oilUnits.caption.setProperty("text", QStringLiteral("stale"));
        emit m_catalogue->manager.channelPropertiesChanged();
        QCOMPARE(oilUnits.caption.text(), QStringLiteral("°C"));
    }

    void withoutCatalogueWritesNothing()
    {
        QQmlEngine engineWithoutCatalogue;
        Caption caption;
        ChannelProperty source;
        source.set_channelId(int(engineSpeed));
        QQmlEngine::setContextForObject(&source, engineWithoutCatalogue.rootContext());

        // Must come before setTarget, which already looks for the catalogue. QTest fails the test
        // if this exact warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, "ChannelProperty: ChannelManager instance not found in QML context");
        source.setTarget(QQmlProperty(&caption, QStringLiteral("text")));
        source.update();
        QCOMPARE(caption.text(), QStringLiteral("untouched"));
    }

    void outlivingTheCatalogueIsHarmless()
    {
        AttachedSource attached(m_engine->rootContext(), "text", ChannelProperty::Name, engineSpeed);
        // Same order as in cleanup(), which later resets two null pointers without effect. The
        // attached source lives on this function's stack and so outlives both; the new channel
        // then leaves the last written text in place.
        m_engine.reset();
        m_catalogue.reset();

        attached.source.set_channelId(int(gear));
        QCOMPARE(attached.caption.text(), QStringLiteral("Engine Speed"));
    }

private:
    // Declared before the engine so that implicit destruction also takes the engine down first.
    std::unique_ptr<LoadedCatalogue> m_catalogue;
    std::unique_ptr<QQmlEngine> m_engine;
};

QTEST_GUILESS_MAIN(TestChannelProperty)
#include "tst_channelproperty.moc"
