/*
 * Holds the settings of one series as Qt properties, so QML can bind to them and code that walks
 * the meta-object can read and write them without knowing them one by one. Each property joins a
 * getter, a setter and a change signal around one private member. Given this class's meta-object,
 * propertiesToJson and propertiesFromJson go through the properties in their declared order and
 * use their names as JSON members. A property renamed here therefore no longer matches text saved
 * under its former name.
 */
#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// One series of a painted XY plot: its channel, the texts shown for it (the
// catalogue's or its own), its colour, range, warning limits, reference lines
// and an optional second scale.
class PlotSeriesConfig : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint seriesId READ seriesId WRITE set_seriesId NOTIFY seriesIdChanged)
    Q_PROPERTY(bool overrideChannelManager READ overrideChannelManager WRITE set_overrideChannelManager
                   NOTIFY overrideChannelManagerChanged)
    Q_PROPERTY(QString nameOverride READ nameOverride WRITE set_nameOverride NOTIFY nameOverrideChanged)
    Q_PROPERTY(QString unitsOverride READ unitsOverride WRITE set_unitsOverride NOTIFY unitsOverrideChanged)
    Q_PROPERTY(uint decPlaces READ decPlaces WRITE set_decPlaces NOTIFY decPlacesChanged)
    Q_PROPERTY(QString tag READ tag WRITE set_tag NOTIFY tagChanged)
    Q_PROPERTY(QString displayColor READ displayColor WRITE set_displayColor NOTIFY displayColorChanged)
    Q_PROPERTY(double displayMin READ displayMin WRITE set_displayMin NOTIFY displayMinChanged)
    Q_PROPERTY(double displayMax READ displayMax WRITE set_displayMax NOTIFY displayMaxChanged)
    Q_PROPERTY(double warningMin READ warningMin WRITE set_warningMin NOTIFY warningMinChanged)
    Q_PROPERTY(double warningMax READ warningMax WRITE set_warningMax NOTIFY warningMaxChanged)
    Q_PROPERTY(double referenceLineMin READ referenceLineMin WRITE set_referenceLineMin
                   NOTIFY referenceLineMinChanged)
    Q_PROPERTY(double referenceLineMax READ referenceLineMax WRITE set_referenceLineMax
                   NOTIFY referenceLineMaxChanged)
    Q_PROPERTY(bool referenceLineMinVisible READ referenceLineMinVisible WRITE set_referenceLineMinVisible
                   NOTIFY referenceLineMinVisibleChanged)
    Q_PROPERTY(bool referenceLineMaxVisible READ referenceLineMaxVisible WRITE set_referenceLineMaxVisible
                   NOTIFY referenceLineMaxVisibleChanged)
    Q_PROPERTY(bool additionalScaleVisible READ additionalScaleVisible WRITE set_additionalScaleVisible
                   NOTIFY additionalScaleVisibleChanged)
    Q_PROPERTY(double additionalScaleMultiplier READ additionalScaleMultiplier WRITE set_additionalScaleMultiplier
                   NOTIFY additionalScaleMultiplierChanged)
    Q_PROPERTY(QString additionalScaleName READ additionalScaleName WRITE set_additionalScaleName
                   NOTIFY additionalScaleNameChanged)
    Q_PROPERTY(QString additionalScaleUnits READ additionalScaleUnits WRITE set_additionalScaleUnits
                   NOTIFY additionalScaleUnitsChanged)

public:
    // Declared for QML; no property uses it.
    enum ScalingMode { Manual = 0, Dynamic = 1, PlotDefined = 2 };
    // Puts the names into the meta-object. A property of this type would be skipped by
    // propertiesFromJson, since propertyValue takes only bool, QString, double and uint.
    Q_ENUM(ScalingMode)

    explicit PlotSeriesConfig(QObject *parent = nullptr);

    uint seriesId() const { return m_seriesId; }
    bool overrideChannelManager() const { return m_overrideChannelManager; }
    // Returned as stored, even while m_overrideChannelManager is false, so the reader has to look
    // at that flag to decide which text applies.
    QString nameOverride() const { return m_nameOverride; }
    QString unitsOverride() const { return m_unitsOverride; }
    uint decPlaces() const { return m_decPlaces; }
    QString tag() const { return m_tag; }
    QString displayColor() const { return m_displayColor; }
    double displayMin() const { return m_displayMin; }
    double displayMax() const { return m_displayMax; }
    double warningMin() const { return m_warningMin; }
    double warningMax() const { return m_warningMax; }
    double referenceLineMin() const { return m_referenceLineMin; }
    double referenceLineMax() const { return m_referenceLineMax; }
    bool referenceLineMinVisible() const { return m_referenceLineMinVisible; }
    bool referenceLineMaxVisible() const { return m_referenceLineMaxVisible; }
    bool additionalScaleVisible() const { return m_additionalScaleVisible; }
    double additionalScaleMultiplier() const { return m_additionalScaleMultiplier; }
    QString additionalScaleName() const { return m_additionalScaleName; }
    QString additionalScaleUnits() const { return m_additionalScaleUnits; }

public slots:
    // As slots, the setters can be called from QML and connected to signals as well as used from
    // C++.
    bool set_seriesId(uint seriesId);
    bool set_overrideChannelManager(bool overrideChannelManager);
    bool set_nameOverride(const QString &nameOverride);
    bool set_unitsOverride(const QString &unitsOverride);
    bool set_decPlaces(uint decPlaces);
    bool set_tag(const QString &tag);
    bool set_displayColor(const QString &displayColor);
    bool set_displayMin(double displayMin);
    bool set_displayMax(double displayMax);
    bool set_warningMin(double warningMin);
    bool set_warningMax(double warningMax);
    bool set_referenceLineMin(double referenceLineMin);
    bool set_referenceLineMax(double referenceLineMax);
    bool set_referenceLineMinVisible(bool referenceLineMinVisible);
    bool set_referenceLineMaxVisible(bool referenceLineMaxVisible);
    bool set_additionalScaleVisible(bool additionalScaleVisible);
    bool set_additionalScaleMultiplier(double additionalScaleMultiplier);
    bool set_additionalScaleName(const QString &additionalScaleName);
    bool set_additionalScaleUnits(const QString &additionalScaleUnits);

signals:
    // A new property needs its own signal, named in its NOTIFY, or QML bindings to it will not
    // follow later changes.
    void seriesIdChanged(uint seriesId);
    void overrideChannelManagerChanged(bool overrideChannelManager);
    void nameOverrideChanged(const QString &nameOverride);
    void unitsOverrideChanged(const QString &unitsOverride);
    void decPlacesChanged(uint decPlaces);
    void tagChanged(const QString &tag);
    void displayColorChanged(const QString &displayColor);
    void displayMinChanged(double displayMin);
    void displayMaxChanged(double displayMax);
    void warningMinChanged(double warningMin);
    void warningMaxChanged(double warningMax);
    void referenceLineMinChanged(double referenceLineMin);
    void referenceLineMaxChanged(double referenceLineMax);
    void referenceLineMinVisibleChanged(bool referenceLineMinVisible);
    void referenceLineMaxVisibleChanged(bool referenceLineMaxVisible);
    void additionalScaleVisibleChanged(bool additionalScaleVisible);
    void additionalScaleMultiplierChanged(double additionalScaleMultiplier);
    void additionalScaleNameChanged(const QString &additionalScaleName);
    void additionalScaleUnitsChanged(const QString &additionalScaleUnits);

private:
    // Restored from JSON only by a whole number that fits a uint; -1 or 2.5 there leaves it as it
    // was.
    uint m_seriesId = 0;
    // Kept apart from the two override texts, so it can be switched off and on again without
    // losing them.
    bool m_overrideChannelManager = false;
    QString m_nameOverride;
    QString m_unitsOverride;
    uint m_decPlaces = 3;
    // An ordinary property, so it is written to and read from JSON like the others.
    QString m_tag;
    // Plain text, which fits the string case of propertyValue; nothing in this class checks that
    // it names a colour.
    QString m_displayColor;
    // The range starts 100 wide. Setters do not keep the two ends apart or in order, so code that
    // divides by the width must allow for equal ends.
    double m_displayMin = 0;
    double m_displayMax = 100;
    // Both limits start equal at 0, and no separate flag tells whether warnings are wanted, unlike
    // the reference lines with their visible flags.
    double m_warningMin = 0;
    double m_warningMax = 0;
    // The lines start at the ends of the default display range but do not follow it: narrowing the
    // display to 0..50 leaves the upper line at 100.
    double m_referenceLineMin = 0;
    double m_referenceLineMax = 100;
    bool m_referenceLineMinVisible = false;
    bool m_referenceLineMaxVisible = false;
    bool m_additionalScaleVisible = false;
    // A factor of 0 turns whatever it multiplies into 0, so a real one has to be set along with
    // m_additionalScaleVisible.
    double m_additionalScaleMultiplier = 0;
    // Empty until set; m_overrideChannelManager has no counterpart for the second scale's texts.
    QString m_additionalScaleName;
    QString m_additionalScaleUnits;
};
