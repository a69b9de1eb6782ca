#pragma once

#include "service/catalogue/channelrecord.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QList>

// Shows one of the owner's record lists without copying it. The owner keeps
// the list alive as long as the model and changes it only through
// setChannelList (a model reset) or, one record in place, followed by
// recordChanged.
class ChannelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ChannelListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows `records` anew after `replace` has changed it. `replace` runs
    // between the two reset signals, so no view or proxy sees rows it was not
    // told about.
    template <typename Replace>
    void setChannelList(const QList<ChannelRecord> &records, Replace replace)
    {
        beginResetModel();
        replace();
        m_records = &records;
        endResetModel();
    }

    // Announces that the record in `row` changed in place, every role of it.
    void recordChanged(int row);

private:
    const QList<ChannelRecord> *m_records = nullptr;
};
