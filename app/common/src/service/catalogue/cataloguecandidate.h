#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// A catalogue offered as bytes, checked before it may replace the one on disk:
// bytes that are an SQLite file but not a catalogue would leave every later
// load failing.
namespace CatalogueCandidate {

// Whether `bytes` read as a catalogue the way a load reads one (tables named
// with `tablePrefix`, rows of `language`). The check runs on a temporary copy
// beside `targetPath` over its own connection, so neither the file at
// `targetPath`, the user's preferences nor the catalogue connection is touched.
bool isReadable(const QByteArray &bytes, const QString &targetPath, const QString &tablePrefix,
                const QString &language);

} // namespace CatalogueCandidate
