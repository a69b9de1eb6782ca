#include "livebatches.h"
#include "loadedcatalogue.h"
#include "presenter/channels/channelproperty.h"
#include "presenter/configuration/configurationtypes.h"
#include "presenter/plotdata/dataloggerpresenter.h"
#include "qmlfakes.h"
#include "service/datalogger/datalogger.h"
#include "view/plots/gputimeplot.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

// Logs values into the real data logger behind the plots' presenter, from QML.
class PlotData : public QObject
{
    Q_OBJECT

public:
    explicit PlotData(ChannelManager &catalogue)
        : m_logger(&catalogue, nullptr, [] { return qint64(0); })
        , m_presenter(&m_logger, &catalogue)
    {
    }

    DataLoggerPresenter *presenter() { return &m_presenter; }

    // Logs one batch of one channel at a time, and lets its notice arrive.
    Q_INVOKABLE void log(double timeMs, VardixId::Raw id, double value)
    {
        m_logger.logValues(qulonglong(timeMs), liveValues({{id, value}}));
        QCoreApplication::processEvents();
    }

private:
    DataLogger m_logger;
    DataLoggerPresenter m_presenter;
};

// The time plot component and its setup views over the sample catalogue, the real
// logger and presenter, and a configuration presenter that records its edits.
class Setup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        qmlRegisterType<GpuTimePlot>("Vardix", 1, 0, "GpuTimePlot");
        qmlRegisterType<ChannelProperty>("Vardix", 1, 0, "ChannelProperty");
        qmlRegisterUncreatableType<PlotDataSource>("Vardix", 1, 0, "PlotDataSource", QString());
        qmlRegisterUncreatableType<DataLoggerPresenter>("Vardix", 1, 0, "DataLoggerPresenter", QString());
        vardix::configuration::registerTypes();
        m_catalogue = std::make_unique<LoadedCatalogue>();
        m_plotData = std::make_unique<PlotData>(m_catalogue->manager);
    }

protected:
    void publish(QQmlEngine *engine) override
    {
        vardix::qmltest::publishContextFakes(engine, QStringLiteral(QUICK_TEST_SOURCE_DIR "/../TimePlotContextFakes.qml"));
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("channelManager"), &m_catalogue->manager);
        context->setContextProperty(QStringLiteral("dataLoggerPresenter"), m_plotData->presenter());
        context->setContextProperty(QStringLiteral("plotData"), m_plotData.get());
        context->setContextProperty(QStringLiteral("qmlSourceDir"),
                                    QUrl::fromLocalFile(QStringLiteral(QUILLARC_QML_SOURCE_DIR)));
    }

private:
    std::unique_ptr<LoadedCatalogue> m_catalogue;
    std::unique_ptr<PlotData> m_plotData;
};

QUICK_TEST_MAIN_WITH_SETUP(timeplot, Setup)

#include "tst_timeplot.moc"
