/*
 * Turns what a test sends into one update of the channel data; its files live in a temporary
 * folder.
 */
#include "trackviewrig.h"

#include "rawfile.h"

#include <QtCore/QUrl>

TrackViewRig::TrackViewRig()
    : m_realtimeData(&m_catalogue.manager)
{
}

void TrackViewRig::send(const QVariantMap &values)
{
    LiveValues batch;
    // A key that is not an unsigned number becomes identifier 0.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        batch.append({VardixId(it.key().toUInt()), it.value()});
    m_realtimeData.realtimeChannelValuesUpdate(0, batch);
}

QString TrackViewRig::writeFile(const QString &name, const QString &content)
{
    // An empty string means that the write failed.
    return vardix::testfiles::writeRaw(m_folder.filePath(name), content.toUtf8()) ? fileUrl(name) : QString();
}

QString TrackViewRig::fileUrl(const QString &name) const
{
    return QUrl::fromLocalFile(m_folder.filePath(name)).toString();
}
