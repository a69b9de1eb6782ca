#pragma once

#include "configurationcontext.h"
#include "qmlfakes.h"

#include <memory>

// The set-up of a Qt Quick Test program for the configuration views: the stand-ins of
// the shared QML, the program's fonts, and the program's own configuration services
// (ConfigurationContext), made once the application exists and gone before it goes.
class ConfigurationTestSetup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void applicationAvailable();
    void cleanupTestCase();

protected:
    void publish(QQmlEngine *engine) override;

private:
    std::unique_ptr<ConfigurationContext> m_context;
};
