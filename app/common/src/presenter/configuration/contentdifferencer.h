#pragma once

#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

// Compares messages by what they hold, taking a NaN for equal to a NaN: a value that
// never equals itself would make an unchanged message look changed at every look.
class ContentDifferencer
{
public:
    ContentDifferencer();
    ContentDifferencer(const ContentDifferencer &) = delete;
    ContentDifferencer &operator=(const ContentDifferencer &) = delete;

    google::protobuf::util::MessageDifferencer &differencer() { return m_differencer; }

    static bool equal(const google::protobuf::Message &left, const google::protobuf::Message &right);

private:
    google::protobuf::util::DefaultFieldComparator m_comparator;
    google::protobuf::util::MessageDifferencer m_differencer;
};
