/*
 * Serves release notes to a view as a flat list, with one row per note and one role per field. The
 * rows change only as a whole through setNotes, whose model reset makes attached views discard
 * their indexes and read everything again.
 */
#include "presenter/releasenotes/releasenotesmodel.h"

int ReleaseNotesModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(m_notes.size());
}

QVariant ReleaseNotesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_notes.size())
        return {};
    const ReleaseNote &note = m_notes.at(index.row());
    switch (role) {
    case VersionRole:
        return note.version;
    case ChannelRole:
        return note.channel;
    case PublishedAtRole:
        return note.publishedAt;
    case ReleaseNotesRole:
        return note.releaseNotes;
    case KnownIssuesRole:
        return note.knownIssues;
    default:
        return {};
    }
}

QHash<int, QByteArray> ReleaseNotesModel::roleNames() const
{
    // QML delegates read the fields by these names.
    return {
        {VersionRole, "version"},
        {ChannelRole, "channel"},
        {PublishedAtRole, "publishedAt"},
        {ReleaseNotesRole, "releaseNotes"},
        {KnownIssuesRole, "knownIssues"},
    };
}

void ReleaseNotesModel::setNotes(QList<ReleaseNote> notes)
{
    beginResetModel();
    m_notes = std::move(notes);
    endResetModel();
}
