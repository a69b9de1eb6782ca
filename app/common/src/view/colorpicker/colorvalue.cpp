/*
 * Passes a set value to updateProperty, naming valueChanged as the change signal.
 */
#include "view/colorpicker/colorvalue.h"

#include "service/channels/propertysetter.h"

bool ColorValue::set_value(const QColor &value)
{
    return updateProperty(m_value, value, this, &ColorValue::valueChanged);
}
