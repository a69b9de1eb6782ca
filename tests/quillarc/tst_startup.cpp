/*
 * Checks the global state that the `vardix::startup` calls leave in Qt and in the environment.
 * `initMain()` clears one variable and prepares the process, the test functions then read the
 * results back or make one further start-up call each, and the release comes last. Those further
 * calls change process-wide settings that nothing here restores, so a later function sees what an
 * earlier one set.
 */
#include "startup.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QColor>
#include <QtGui/QSurfaceFormat>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QtTest>

// The process-wide settings the start-up leaves behind, checked in one process that is
// prepared the way the program's entry point prepares itself.
class TestStartup : public QObject
{
    Q_OBJECT

public:
    // Runs before the application object exists, as the scaling policy must be set then.
    static void initMain()
    {
        // A value inherited from the shell would let `preparedProcess()` pass even if the
        // preparation set nothing.
        qunsetenv("QML_XHR_ALLOW_FILE_READ");
        vardix::startup::prepareProcess();
    }

private slots:
    // Runs once, after the last test function and while the application object still exists, so
    // the prepared state lasts through every check.
    void cleanupTestCase() { vardix::startup::releaseProcess(); }

    void preparedProcess()
    {
        QCOMPARE(qgetenv("QML_XHR_ALLOW_FILE_READ"), QByteArray("1"));
        QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
                 Qt::HighDpiScaleFactorRoundingPolicy::Round);
    }

    void resourceBundlesAreRegistered_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::newRow("fonts") << QStringLiteral(":/fonts/Inter-VariableFont_opsz,wght.ttf");
        QTest::newRow("assets") << QStringLiteral(":/assets/quillarc-icon.png");
        QTest::newRow("QML modules") << QStringLiteral(":/modules/Vardix/UIComponents/qmldir");
        QTest::newRow("QML module files") << QStringLiteral(":/modules/Vardix/Misc/SettingsPanel.qml");
        QTest::newRow("program QML") << QStringLiteral(":/qml/Main.qml");
        QTest::newRow("colour picker") << QStringLiteral(":/modules/ColorPicker/qmldir");
        QTest::newRow("colour picker assets") << QStringLiteral(":/modules/ColorPicker/assets/alphaBackground.png");
    }

    void resourceBundlesAreRegistered()
    {
        QFETCH(QString, resource);
        // The ":/" prefix makes QFile look in the compiled-in resources, so the result doesn't
        // depend on the working directory.
        QVERIFY(QFile::exists(resource));
    }

    void applicationIdentity()
    {
        vardix::startup::setApplicationIdentity();
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Vardix"));
        QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("vardix.example"));
        // Left unset, the name would fall back to that of the test executable.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Quillarc"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("0.0.4"));
    }

    void colourPickerTypesAreRegistered()
    {
        // Has to come before `create()`, as the import in the text below is resolved against the
        // registered types.
        vardix::startup::registerColorPicker();
        // Declared first so that it is destroyed last, after the component and the object made
        // from it.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import ColorPicker 1.0\nColorPickerBackend {}", QUrl());
        const std::unique_ptr<QObject> backend(component.create());
        QVERIFY2(backend, qPrintable(component.errorString()));
        // A missing property would give an invalid colour, which doesn't equal white.
        QCOMPARE(backend->property("currentColor").value<QColor>(), QColor(Qt::white));
    }

    void surfaceDefaultsKeepWhatWasSetBefore()
    {
        QSurfaceFormat earlier = QSurfaceFormat::defaultFormat();
        earlier.setDepthBufferSize(24);
        earlier.setSamples(4);
        // Differs from the 0 expected below, so that value can only come from the call under test.
        earlier.setSwapInterval(1);
        QSurfaceFormat::setDefaultFormat(earlier);

        vardix::startup::setSurfaceDefaults();

        const QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        QCOMPARE(format.swapInterval(), 0);
        // A format built from scratch would report -1 for depth and samples; 24 and 4 survive only
        // if the present default is carried over.
        QCOMPARE(format.depthBufferSize(), 24);
        QCOMPARE(format.samples(), 4);
    }
};

// Calls `initMain()` before it constructs the application object, then runs the private slots in
// the order of their declaration.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
