/*
 * Turns the callbacks of protobuf's MessageDifferencer into path texts and sorts them into three
 * lists. Each callback uses only the field path it receives, not the two messages. Nothing here
 * empties the lists, so a reporter used for a second comparison adds to the results of the first.
 */
#include "presenter/configuration/configdifferencereporter.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

void ConfigDifferenceReporter::ReportAdded(const Message &, const Message &, const std::vector<SpecificField> &fieldPath)
{
    addedPaths.append(formatDiffPath(fieldPath));
}

void ConfigDifferenceReporter::ReportDeleted(const Message &, const Message &, const std::vector<SpecificField> &fieldPath)
{
    deletedPaths.append(formatDiffPath(fieldPath));
}

// A message that differs is reported besides the leaves that differ inside it; only the
// leaves are kept.
void ConfigDifferenceReporter::ReportModified(const Message &, const Message &,
                                              const std::vector<SpecificField> &fieldPath)
{
    if (fieldPath.empty())
        return;
    const SpecificField &last = fieldPath.back();
    // An undeclared field has no descriptor, so its wire type decides; a group is the undeclared
    // form that holds nested fields.
    const bool message = last.field ? last.field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE
                                    : last.unknown_field_type == google::protobuf::UnknownField::TYPE_GROUP;
    if (!message)
        modifiedPaths.append(formatDiffPath(fieldPath));
}

QString ConfigDifferenceReporter::formatDiffPath(const std::vector<SpecificField> &fieldPath)
{
    QStringList elements;
    for (const SpecificField &element : fieldPath) {
        QString text;
        if (const FieldDescriptor *field = element.field) {
            // In a protobuf map entry, field 1 is the key and field 2 the value. Skipping the
            // value makes a changed entry read limits[1] rather than limits[1].value.
            if (field->containing_type()->options().map_entry() && field->number() == 2)
                continue;
            text = field->is_extension() ? u'(' + QString::fromStdString(field->full_name()) + u')'
                                         : QString::fromStdString(field->name());
        } else {
            text = QString::number(element.unknown_field_number);
        }
        // A negative index marks a step that does not address an entry of a repeated field.
        if (element.index >= 0)
            text += u'[' + QString::number(element.index) + u']';
        elements.append(text);
    }
    return elements.join(u'.');
}
