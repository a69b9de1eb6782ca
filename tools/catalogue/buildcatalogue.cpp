// Builds the channel catalogue file from its SQL script:
//   quillarc-build-catalogue <script.sql> <channels.db>
// The file is written under a temporary name and renamed when complete, so a
// failed build never leaves a half-filled catalogue behind.

#include "sqlscript.h"
#include "toolmain.h"

#include <QtCore/QFile>
#include <QtSql/QSqlDatabase>

namespace {

bool buildCatalogue(const QString &scriptPath, const QString &outputPath, QString *error)
{
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1: %2").arg(scriptPath, scriptFile.errorString());
        return false;
    }
    const QString script = QString::fromUtf8(scriptFile.readAll());

    const QString partialPath = outputPath + QStringLiteral(".partial");
    QFile::remove(partialPath);
    bool built = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("catalogue"));
        database.setDatabaseName(partialPath);
        built = database.open() && vardix::sqlscript::execute(database, script, error);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("catalogue"));

    if (built && (!QFile::exists(outputPath) || QFile::remove(outputPath)) && QFile::rename(partialPath, outputPath))
        return true;
    if (error->isEmpty())
        *error = QStringLiteral("cannot write %1").arg(outputPath);
    QFile::remove(partialPath);
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    return runInputOutputTool(argc, argv, "<script.sql> <channels.db>", buildCatalogue);
}
