/*
 * Ties the configuration services to the test run: built after the types and fonts are registered,
 * released at clean-up.
 */
#include "configurationtestsetup.h"

#include "service/shell/applicationfonts.h"

#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>

void ConfigurationTestSetup::applicationAvailable()
{
    QuickTestSetup::applicationAvailable();
    ConfigurationContext::registerTypes();
    vardix::applicationfonts::install();
    m_context = std::make_unique<ConfigurationContext>();
}

void ConfigurationTestSetup::cleanupTestCase()
{
    m_context.reset();
}

void ConfigurationTestSetup::publish(QQmlEngine *engine)
{
    m_context->publish(engine);
    // The engine is the factory's parent and deletes it.
    engine->rootContext()->setContextProperty(QStringLiteral("contextFactory"), new ContextFactory(engine));
}
