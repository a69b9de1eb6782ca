#pragma once

#include "loadedcatalogue.h"
#include "service/livedata/realtimechanneldata.h"

#include <QtCore/QObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariantMap>

// The live values and the files a track map view is tested with: real-time
// channel data over the sample catalogue, fed by the test, and a folder for
// the map files a test writes.
class TrackViewRig : public QObject
{
    Q_OBJECT

public:
    TrackViewRig();

    RealtimeChannelData *realtimeChannelData() { return &m_realtimeData; }

    // Stores one batch, keyed by raw channel identifier; an undefined value
    // leaves the channel without a valid value.
    Q_INVOKABLE void send(const QVariantMap &values);
    // Writes a file into the test folder and returns its "file:" URL.
    Q_INVOKABLE QString writeFile(const QString &name, const QString &content);
    // The "file:" URL of a name in the test folder, whether or not the file exists.
    Q_INVOKABLE QString fileUrl(const QString &name) const;

private:
    LoadedCatalogue m_catalogue;
    RealtimeChannelData m_realtimeData;
    QTemporaryDir m_folder;
};
