/*
 * Stores a newly set colour through updateProperty, with colorChanged as its change signal.
 */
#include "view/colorpicker/colorpickerbackend.h"

#include "service/channels/propertysetter.h"

bool ColorPickerBackend::set_currentColor(const QColor &currentColor)
{
    return updateProperty(m_currentColor, currentColor, this, &ColorPickerBackend::colorChanged);
}
