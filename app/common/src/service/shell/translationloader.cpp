#include "service/shell/translationloader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLibraryInfo>

TranslationLoader::TranslationLoader(QCoreApplication *app, QString name)
    : m_app(app)
    , m_name(std::move(name))
{
    // The translator installed last is searched first.
    m_app->installTranslator(&m_qt);
    m_app->installTranslator(&m_common);
    m_app->installTranslator(&m_program);
}

TranslationLoader::~TranslationLoader()
{
    m_app->removeTranslator(&m_program);
    m_app->removeTranslator(&m_common);
    m_app->removeTranslator(&m_qt);
}

bool TranslationLoader::load(const QLocale &locale)
{
    qInfo() << "::- Loading Translations for " << locale.name() << " ...";
    // Where Qt has no catalogue for the language, its texts show in English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!m_qt.load(locale, qtCatalogue, QStringLiteral("_"), qtFolder))
        qDebug() << "::-- " << qtCatalogue << " not found in " << qtFolder;
    const QString folder = catalogueFolder();
    if (!m_common.load(locale, commonCatalogue, QStringLiteral("_"), folder)) {
        qInfo() << "::-- common Failed";
        qInfo() << "::-- " << m_name << " Failed";
        return false;
    }
    if (!m_program.load(locale, m_name, QStringLiteral("_"), folder)) {
        qInfo() << "::-- " << m_name << " Failed";
        return false;
    }
    qInfo() << "::-- Success";
    return true;
}

QString TranslationLoader::catalogueFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/i18n");
}
