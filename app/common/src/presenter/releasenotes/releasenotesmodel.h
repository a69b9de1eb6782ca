#pragma once

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>
#include <QtCore/QString>

// One published release as the release-notes view shows it.
struct ReleaseNote
{
    QString version;
    QString channel;
    QString publishedAt;
    QString releaseNotes;
    QString knownIssues;

    friend bool operator==(const ReleaseNote &, const ReleaseNote &) = default;
};

// The release history in the order the service lists it.
class ReleaseNotesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        VersionRole = Qt::UserRole + 1,
        ChannelRole,
        PublishedAtRole,
        ReleaseNotesRole,
        KnownIssuesRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setNotes(QList<ReleaseNote> notes);

private:
    QList<ReleaseNote> m_notes;
};
