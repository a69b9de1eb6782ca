#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// Opens pages of the documentation site in the user's web browser.
class HelpPresenter : public QObject
{
    Q_OBJECT

public:
    // The site's address of its root, ending in "/"; help ids are page paths below it.
    static QString defaultBaseUrl();

    explicit HelpPresenter(QString baseUrl, QObject *parent = nullptr);

    QString baseUrl() const { return m_baseUrl; }

public slots:
    // Opens the base address followed directly by the id, such as "functions/maths".
    void open(const QString &helpId);

private:
    const QString m_baseUrl;
};
