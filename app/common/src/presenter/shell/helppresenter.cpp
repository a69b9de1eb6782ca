/*
 * Joins base address and help id as plain text, adding no slash between them, and hands the result
 * to the desktop's URL handler.
 */
#include "presenter/shell/helppresenter.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

QString HelpPresenter::defaultBaseUrl()
{
    return QStringLiteral(QUILLARC_DOCUMENTATION_URL);
}

HelpPresenter::HelpPresenter(QString baseUrl, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
{
}

void HelpPresenter::open(const QString &helpId)
{
    QDesktopServices::openUrl(QUrl(m_baseUrl + helpId, QUrl::TolerantMode));
}
