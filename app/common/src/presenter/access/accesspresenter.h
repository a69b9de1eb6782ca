/*
 * Offers the access state as properties that are read-only to bindings and announce their changes,
 * while C++ code changes it through the setters and slots. The level and the flags are separate
 * fields, and forceAccessLevel is the call that brings them into step.
 */
#pragma once

#include "service/catalogue/accesslevel.h"

#include <QtCore/QObject>
#include <QtCore/QString>

// Holds the user's access level for the whole run: it starts from the
// environment, can be forced, and can be raised by a hidden-mode access code.
class AccessPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool beta READ beta NOTIFY betaChanged)
    Q_PROPERTY(bool dealer READ dealer NOTIFY dealerChanged)
    Q_PROPERTY(bool oem READ oem NOTIFY oemChanged)
    Q_PROPERTY(bool developer READ developer NOTIFY developerChanged)
    Q_PROPERTY(bool internal READ internal NOTIFY internalChanged)
    Q_PROPERTY(int level READ level NOTIFY levelChanged)

public:
    explicit AccessPresenter(QObject *parent = nullptr);

    // The environment variable that sets the level at start.
    static QString environmentVariableName();

    bool beta() const { return m_beta; }
    bool dealer() const { return m_dealer; }
    bool oem() const { return m_oem; }
    bool developer() const { return m_developer; }
    bool internal() const { return m_internal; }
    int level() const { return m_level; }

    // Each setter changes its own field alone: set_oem(true) does not alter what hasAccess
    // answers, and set_level leaves the flags as they were.
    bool set_beta(bool beta);
    bool set_dealer(bool dealer);
    bool set_oem(bool oem);
    bool set_developer(bool developer);
    bool set_internal(bool internal);
    bool set_level(int level);

public slots:
    // A threshold on the numeric order of the levels: at level 3, levels up to 3 pass and 4 does
    // not.
    bool hasAccess(AccessLevel::Level level) const;
    void setBetaMode(bool enabled);
    void forceAccessLevel(AccessLevel::Level level);
    // The leading number is checked against the local date, so a code stops matching once the day
    // changes.
    void changeAccessLevel(QString code);
    void clearAccessLevel();

signals:
    void betaChanged(bool beta);
    void dealerChanged(bool dealer);
    void oemChanged(bool oem);
    void developerChanged(bool developer);
    void internalChanged(bool internal);
    void levelChanged(int level);

private:
    void applyEnvironmentLevel();

    bool m_beta = false;
    bool m_dealer = false;
    bool m_oem = false;
    bool m_developer = false;
    bool m_internal = false;
    int m_level = AccessLevel::All;
};
