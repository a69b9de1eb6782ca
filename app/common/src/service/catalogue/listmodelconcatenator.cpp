/*
 * Concatenating proxy that takes its role names from the first source model and has none while
 * there is no source.
 */
#include "service/catalogue/listmodelconcatenator.h"

ListModelConcatenator::ListModelConcatenator(QObject *parent)
    : QConcatenateTablesProxyModel(parent)
{
}

QHash<int, QByteArray> ListModelConcatenator::roleNames() const
{
    const QList<QAbstractItemModel *> sources = sourceModels();
    if (sources.isEmpty())
        return {};
    return sources.first()->roleNames();
}
