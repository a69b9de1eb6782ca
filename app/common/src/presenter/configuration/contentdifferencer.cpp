/*
 * Joins a field comparator that accepts NaN to a message differencer, with a throwaway pair for
 * each static comparison.
 */
#include "presenter/configuration/contentdifferencer.h"

ContentDifferencer::ContentDifferencer()
{
    m_comparator.set_treat_nan_as_equal(true);
    // The differencer keeps only a pointer, so the comparator must live as long as it does.
    m_differencer.set_field_comparator(&m_comparator);
}

bool ContentDifferencer::equal(const google::protobuf::Message &left, const google::protobuf::Message &right)
{
    return ContentDifferencer().differencer().Compare(left, right);
}
