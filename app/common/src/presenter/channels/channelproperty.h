#pragma once

#include "service/catalogue/channelmanagercommon.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtQml/QQmlProperty>
#include <QtQml/QQmlPropertyValueSource>

// Keeps a QML property filled with one channel's name, units, name with units
// or decimal places, and rewrites it whenever the channel, the kind or the
// catalogue's view of the channel changes.
class ChannelProperty : public QObject, public QQmlPropertyValueSource
{
    Q_OBJECT
    Q_INTERFACES(QQmlPropertyValueSource)
    Q_PROPERTY(PropertyType property READ propertyType WRITE set_property NOTIFY propertyChanged)
    Q_PROPERTY(int channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)

public:
    enum PropertyType : int {
        Name = 0,
        Units = 1,
        NameWithUnits = 2,
        DecPlaces = 3,
    };
    Q_ENUM(PropertyType)

    explicit ChannelProperty(QObject *parent = nullptr);

    PropertyType propertyType() const { return m_property; }
    int channelId() const { return m_channelId; }

    void setTarget(const QQmlProperty &target) override;

public slots:
    bool set_property(ChannelProperty::PropertyType property);
    bool set_channelId(int channelId);
    void update();

signals:
    void propertyChanged(ChannelProperty::PropertyType property);
    void channelIdChanged(int channelId);

private:
    void updateIfThisChannel(VardixId id);
    VardixId::Raw rawId() const { return VardixId::Raw(m_channelId); }

    PropertyType m_property = Name;
    int m_channelId = 0;
    QQmlProperty m_target;
    QPointer<ChannelManagerCommon> m_manager;
};
