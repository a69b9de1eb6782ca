#pragma once

#include <QtCore/QObject>

#include <array>

// What a plot reads recorded channel data through. A source offers data sets,
// addressed by DataIndex: the real-time window and room for reference sets.
class PlotDataSource : public QObject
{
    Q_OBJECT

public:
    enum DataIndex {
        INDEX_REALTIME_FIXED_WINDOW = 0,
        INDEX_REFERENCE = 1,
        INDEX_ADDITIONAL_REFERENCE_FIRST = 2,
        INDEX_ADDITIONAL_REFERENCE_0 = INDEX_ADDITIONAL_REFERENCE_FIRST,
        INDEX_ADDITIONAL_REFERENCE_1,
        INDEX_ADDITIONAL_REFERENCE_2,
        INDEX_ADDITIONAL_REFERENCE_3,
        INDEX_ADDITIONAL_REFERENCE_4,
        INDEX_ADDITIONAL_REFERENCE_5,
        INDEX_ADDITIONAL_REFERENCE_6,
        INDEX_ADDITIONAL_REFERENCE_7,
        INDEX_ADDITIONAL_REFERENCE_8,
        INDEX_ADDITIONAL_REFERENCE_9,
        INDEX_ADDITIONAL_REFERENCE_10,
        INDEX_ADDITIONAL_REFERENCE_11,
        INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_LAST = INDEX_ADDITIONAL_REFERENCE_12,
        INDEX_ADDITIONAL_REFERENCE_BEST,
        INDEX_UNKNOWN,
        INDEX_COUNT,
        INDEX_ADDITIONAL_REFERENCE_COUNT = INDEX_ADDITIONAL_REFERENCE_LAST - INDEX_ADDITIONAL_REFERENCE_FIRST + 1,
    };
    Q_ENUM(DataIndex)

    using QObject::QObject;

    // Which data sets the source offers, one flag per DataIndex below INDEX_COUNT.
    virtual std::array<bool, INDEX_COUNT> availableDataIndexes() const = 0;

    // The lowest data set the source offers, or INDEX_UNKNOWN when it offers none.
    DataIndex firstAvailableDataIndex() const;
};
