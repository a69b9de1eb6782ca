#include "qmlfakes.h"

#include "view/colorpicker/colorpickertypes.h"
#include "view/colorpicker/colorvalue.h"

#include <QtCore/QMimeData>
#include <QtGui/QColor>
#include <QtGui/QDropEvent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(VardixUIComponentsPlugin)

// Q_INIT_RESOURCE declares its function in the enclosing namespace, so this stays outside any.
static void registerColorPickerResources()
{
    Q_INIT_RESOURCE(qmake_ColorPicker);
}

// Drops data on an item as the window system would deliver an external drag: enter,
// move and drop at the item's centre. Values that are colours travel as colour data.
class DropSender : public QObject
{
    Q_OBJECT

public:
    // The action the item took, or 0 when it refused the drop.
    Q_INVOKABLE int drop(QQuickItem *target, const QVariantMap &formats)
    {
        QMimeData mime;
        for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
            if (it.value().metaType() == QMetaType::fromType<QColor>())
                mime.setColorData(it.value());
            else
                mime.setData(it.key(), it.value().toString().toUtf8());
        }
        QQuickWindow *window = target->window();
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(window, &drop);
        return drop.isAccepted() ? int(drop.dropAction()) : 0;
    }
};

// The colour picker's QML: the module ColorPicker with its native types, and the dialog
// and field of Vardix.UIComponents, with the colour history in a settings store of the test's.
class Setup : public QuickTestSetup
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
        QCoreApplication::setApplicationName(QStringLiteral("ColorPickerQuickTest"));
        registerColorPickerResources();
        vardix::colorpicker::registerColorPickerTypes();
        qmlRegisterType<ColorValue>("Vardix", 1, 0, "ColorValue");
    }

protected:
    void publish(QQmlEngine *engine) override
    {
        engine->rootContext()->setContextProperty(QStringLiteral("dropSender"), &m_drops);
    }

private:
    DropSender m_drops;
};

QUICK_TEST_MAIN_WITH_SETUP(colorpicker, Setup)

#include "tst_colorpicker.moc"
