#pragma once

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

// A channel catalogue built from the shipped script (assets/channels.sql) in a
// temporary folder that is removed with the fixture. Tests point the catalogue
// service at cataloguePath() and preferencesPath(), or open the file
// themselves.
class CatalogueFixture
{
public:
    CatalogueFixture();

    // False when the folder or the catalogue could not be made; errorString() says why.
    bool isValid() const;
    QString errorString() const;

    QString folder() const;
    QString cataloguePath() const;
    // Where a preference database may go; the fixture does not create it.
    QString preferencesPath() const;

    // Runs further statements on the catalogue (rows a test needs beyond the
    // shipped ones, or breakage it wants to show).
    bool execute(const QString &script);

    static QString scriptPath();

private:
    QTemporaryDir m_folder;
    QString m_error;
};
