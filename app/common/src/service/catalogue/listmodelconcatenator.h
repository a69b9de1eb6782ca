#pragma once

#include <QtCore/QConcatenateTablesProxyModel>

// Shows the rows of several lists one after another, in the order the lists
// were added, under the role names of the first list.
class ListModelConcatenator : public QConcatenateTablesProxyModel
{
    Q_OBJECT

public:
    explicit ListModelConcatenator(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
};
