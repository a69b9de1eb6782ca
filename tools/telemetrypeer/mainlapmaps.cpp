// Writes the map files of the synthetic vehicle's circuit (see lapmaps.h)
// into a folder: circuit.gpx and circuit.geojson.

#include "lapmaps.h"
#include "syntheticvehicle.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and puts it in place on commit. A failed open or short
// write skips the commit, so an earlier file of that name stays as it was.
bool save(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program name counts as an argument, so two means exactly one folder.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: quillarc-lap-maps <folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const SyntheticVehicle vehicle(SyntheticVehicle::ownChannelCount());
    // Both texts are built before the first is saved. If the second cannot be written, the first
    // stays in the folder.
    for (const auto &[name, content] : {std::pair{QStringLiteral("circuit.gpx"), vardix::lapmaps::gpx(vehicle)},
                                        std::pair{QStringLiteral("circuit.geojson"), vardix::lapmaps::geoJson(vehicle)}}) {
        if (!save(folder.filePath(name), content)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
