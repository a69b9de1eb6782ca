// Writes the QML singleton of channel identifier constants from a catalogue:
//   quillarc-generate-vardixids <channels.db> <VardixIds.qml>

#include "toolmain.h"
#include "vardixidswriter.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtSql/QSqlDatabase>

namespace {

bool generate(const QString &cataloguePath, const QString &outputPath, QString *error)
{
    // Opening a missing file would create an empty catalogue in its place.
    if (!QFileInfo(cataloguePath).isFile()) {
        *error = QStringLiteral("no catalogue at %1").arg(cataloguePath);
        return false;
    }
    QString text;
    {
        // The inner block destroys the connection handle before removeDatabase runs; Qt warns that
        // the connection is still in use if a handle is alive at that point.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("catalogue"));
        database.setDatabaseName(cataloguePath);
        // Connect options take effect only when set before open.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (database.open())
            text = vardix::vardixidswriter::qml(database, error);
        else
            *error = QStringLiteral("cannot open %1").arg(cataloguePath);
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("catalogue"));
    // An empty text stands for both failures above, a catalogue that does not open and a writer
    // that gives up.
    if (text.isEmpty())
        return false;

    // QSaveFile writes to a temporary file and replaces the output on commit, so a failed write
    // keeps the previous file.
    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text) || output.write(text.toUtf8()) < 0 || !output.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(outputPath, output.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    return runInputOutputTool(argc, argv, "<channels.db> <VardixIds.qml>", generate);
}
