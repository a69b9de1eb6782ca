#pragma once

#include <QtCore/QStringList>

#include <google/protobuf/util/message_differencer.h>

#include <vector>

// Collects what a message comparison found, as path texts such as columnCount,
// rows[2].columns[3] or columnHeaders[1]: fields added and deleted (a repeated field that
// grew or shrank, a scalar that left or reached its default) and leaf fields modified.
class ConfigDifferenceReporter : public google::protobuf::util::MessageDifferencer::Reporter
{
public:
    using SpecificField = google::protobuf::util::MessageDifferencer::SpecificField;

    void ReportAdded(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                     const std::vector<SpecificField> &fieldPath) override;
    void ReportDeleted(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                       const std::vector<SpecificField> &fieldPath) override;
    void ReportModified(const google::protobuf::Message &message1, const google::protobuf::Message &message2,
                        const std::vector<SpecificField> &fieldPath) override;

    // Field names joined by "." (an extension as "(" full name ")", an undeclared field as
    // its number), each followed by [i] where it addresses one entry of a repeated field;
    // the value field of a map entry is left out.
    static QString formatDiffPath(const std::vector<SpecificField> &fieldPath);

    QStringList modifiedPaths;
    QStringList addedPaths;
    QStringList deletedPaths;
};
