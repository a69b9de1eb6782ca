#pragma once

#include "service/channels/vardixid.h"
// Complete: the inline getter converts the guarded pointer.
#include "service/livedata/realtimechanneldata.h"

#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

// Follows one channel of a RealtimeChannelData for a QML view: its latest value,
// display text, units and status flags. Inert (nothing valid, no flags) until it
// has both a source and a channel other than 0. Each property signals only
// when its value really changes.
class RealtimeChannelValueModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(RealtimeChannelData *realTimeDataSource READ realTimeDataSource WRITE set_realTimeDataSource NOTIFY realTimeDataSourceChanged)
    Q_PROPERTY(VardixId::Raw channelId READ channelId WRITE set_channelId NOTIFY channelIdChanged)
    Q_PROPERTY(QVariant value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString displayValue READ displayValue NOTIFY displayValueChanged)
    Q_PROPERTY(QString units READ units NOTIFY unitsChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool stale READ stale NOTIFY staleChanged)
    Q_PROPERTY(bool timedOut READ timedOut NOTIFY timedOutChanged)

public:
    explicit RealtimeChannelValueModel(QObject *parent = nullptr);

    RealtimeChannelData *realTimeDataSource() const { return m_realTimeDataSource; }
    VardixId::Raw channelId() const { return m_channelId; }
    QVariant value() const { return m_value; }
    QString displayValue() const { return m_displayValue; }
    QString units() const { return m_units; }
    bool valid() const { return m_valid; }
    bool stale() const { return m_stale; }
    bool timedOut() const { return m_timedOut; }

public slots:
    bool set_realTimeDataSource(RealtimeChannelData *realTimeDataSource);
    bool set_channelId(VardixId::Raw channelId);
    void updateChannelValue();
    void updateChannelStatus();
    void updateUnits();
    void channelManagerChannelUnitsChanging(VardixId id);

signals:
    void realTimeDataSourceChanged(RealtimeChannelData *realTimeDataSource);
    void channelIdChanged(VardixId::Raw channelId);
    void valueChanged(const QVariant &value);
    void displayValueChanged(const QString &displayValue);
    void unitsChanged(const QString &units);
    void validChanged(bool valid);
    void staleChanged(bool stale);
    void timedOutChanged(bool timedOut);

private:
    // A source and a channel to follow.
    bool isFollowing() const;
    void followSource(RealtimeChannelData *source);

    QPointer<RealtimeChannelData> m_realTimeDataSource;
    VardixId::Raw m_channelId = 0;
    QVariant m_value;
    QString m_displayValue;
    QString m_units;
    bool m_valid = false;
    bool m_stale = false;
    bool m_timedOut = false;
    QList<QMetaObject::Connection> m_sourceConnections;
};
