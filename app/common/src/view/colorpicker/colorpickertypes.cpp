/*
 * Makes the colour picker's native classes available to QML: three can be created in documents,
 * while the history is handed out as one shared object.
 */
#include "view/colorpicker/colorpickertypes.h"

#include "view/colorpicker/colorhistorymodel.h"
#include "view/colorpicker/colorpickerbackend.h"
#include "view/colorpicker/colorwheel.h"
#include "view/colorpicker/textfielddoublevalidator.h"

#include <QtQml/QQmlEngine>

namespace vardix::colorpicker {

void registerColorPickerTypes()
{
    constexpr const char *uri = "ColorPicker";
    qmlRegisterType<ColorPickerBackend>(uri, 1, 0, "ColorPickerBackend");
    qmlRegisterType<ColorWheel>(uri, 1, 0, "ColorWheel");
    // Every window has an engine of its own; each gets the one history.
    qmlRegisterSingletonType<ColorHistoryModel>(uri, 1, 0, "ColorHistoryModel", [](QQmlEngine *, QJSEngine *) {
        ColorHistoryModel *history = &ColorHistoryModel::instance();
        // An engine takes ownership of what a singleton callback returns unless told otherwise;
        // the first engine destroyed would then delete the history the others still use.
        QJSEngine::setObjectOwnership(history, QJSEngine::CppOwnership);
        return history;
    });
    qmlRegisterType<TextFieldDoubleValidator>(uri, 1, 0, "TextFieldDoubleValidator");
}

} // namespace vardix::colorpicker
