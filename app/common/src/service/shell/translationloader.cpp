#include "service/shell/translationloader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLibraryInfo>

namespace {

// The C locale (LANG=C, LC_ALL=POSIX, a name of no known language) names no language, and
// no catalogue is written for it. The texts are English as written, but only the English
// catalogues give a counted text its forms ("1 second ago" for "%n second(s) ago").
QLocale catalogueLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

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
    const QLocale language = catalogueLocale(locale);
    // Where Qt has no catalogue for the language, its texts show in English.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!m_qt.load(language, qtCatalogue, QStringLiteral("_"), qtFolder))
        qDebug() << "::-- " << qtCatalogue << " not found in " << qtFolder;
    const QString folder = catalogueFolder();
    if (!m_common.load(language, commonCatalogue, QStringLiteral("_"), folder)) {
        qInfo() << "::-- common Failed";
        qInfo() << "::-- " << m_name << " Failed";
        return false;
    }
    if (!m_program.load(language, m_name, QStringLiteral("_"), folder)) {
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
