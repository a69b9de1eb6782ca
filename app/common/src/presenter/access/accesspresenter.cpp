/*
 * Keeps a numeric level and a set of flags, where hasAccess looks at the level alone. The
 * environment value read at construction and the keywords of an access code both end in
 * forceAccessLevel, which stores the level and then derives the flags from it. The beta flag is
 * not derived from the level and is switched separately.
 */
#include "presenter/access/accesspresenter.h"

#include "presenter/access/dailyaccessnumber.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QStringView>

#include <array>

namespace {

constexpr qsizetype dailyNumberLength = 4;

struct AccessGrant
{
    const char16_t *keyword;
    const char *message;
    AccessLevel::Level level;
};

// Checked in this order; when several keywords occur, the last grant stays in force.
constexpr std::array<AccessGrant, 3> accessGrants{{
    {u"xjq", "Access granted OEM", AccessLevel::OEM},
    {u"zqv", "Access granted Development", AccessLevel::Developer},
    {u"wqzvkx", "Access granted Dealer", AccessLevel::Dealer},
}};

} // namespace

AccessPresenter::AccessPresenter(QObject *parent)
    : QObject(parent)
{
    // Nothing can be connected to the signals yet, so users have to read the starting level
    // instead of waiting for levelChanged.
    applyEnvironmentLevel();
}

QString AccessPresenter::environmentVariableName()
{
    // Built from the application name at each call, so that name must be set before the presenter
    // is constructed.
    return QCoreApplication::applicationName() + QStringLiteral(" Access Level");
}

bool AccessPresenter::set_beta(bool beta)
{
    return updateProperty(m_beta, beta, this, &AccessPresenter::betaChanged);
}

bool AccessPresenter::set_dealer(bool dealer)
{
    return updateProperty(m_dealer, dealer, this, &AccessPresenter::dealerChanged);
}

bool AccessPresenter::set_oem(bool oem)
{
    return updateProperty(m_oem, oem, this, &AccessPresenter::oemChanged);
}

bool AccessPresenter::set_developer(bool developer)
{
    return updateProperty(m_developer, developer, this, &AccessPresenter::developerChanged);
}

bool AccessPresenter::set_internal(bool internal)
{
    return updateProperty(m_internal, internal, this, &AccessPresenter::internalChanged);
}

bool AccessPresenter::set_level(int level)
{
    return updateProperty(m_level, level, this, &AccessPresenter::levelChanged);
}

bool AccessPresenter::hasAccess(AccessLevel::Level level) const
{
    return m_level >= int(level);
}

void AccessPresenter::setBetaMode(bool enabled)
{
    set_beta(enabled);
}

void AccessPresenter::forceAccessLevel(AccessLevel::Level level)
{
    qInfo() << "Forcing access level to" << level;
    // Stored first because the lines below compare against m_level; forcing a lower level
    // therefore also clears the flags above it.
    set_level(level);
    set_dealer(m_level >= AccessLevel::Dealer);
    set_oem(m_level >= AccessLevel::OEM);
    set_developer(m_level >= AccessLevel::Developer);
    set_internal(m_level >= AccessLevel::Internal);
}

void AccessPresenter::changeAccessLevel(QString code)
{
    // With four characters or fewer there is nothing after the number to hold a keyword, so the
    // code is dropped without a message.
    if (code.size() <= dailyNumberLength)
        return;
    if (QStringView(code).left(dailyNumberLength) != dailyAccessNumber(QDate::currentDate())) {
        qInfo() << "Access code incorrect";
        return;
    }
    const QStringView keywords = QStringView(code).mid(dailyNumberLength);
    for (const AccessGrant &grant : accessGrants) {
        // A keyword counts anywhere in the rest of the code, but only in exactly this case. If
        // none occurs, the level stays as it was.
        if (keywords.contains(QStringView(grant.keyword))) {
            qInfo() << grant.message;
            forceAccessLevel(grant.level);
        }
    }
}

// Drops the visible privileges but keeps the level itself, so hasAccess still
// answers by the level that was in force.
void AccessPresenter::clearAccessLevel()
{
    set_beta(false);
    set_developer(false);
    set_oem(false);
    set_internal(false);
}

void AccessPresenter::applyEnvironmentLevel()
{
    const QString variable = environmentVariableName();
    // An unset variable reads as "0", which parses, so level 0 is forced. Text that is empty or
    // not a decimal number leaves the members at their initial values.
    const QString text = qEnvironmentVariable(variable.toLocal8Bit().constData(), QStringLiteral("0"));
    bool parsed = false;
    const int level = text.toInt(&parsed, 10);
    if (parsed)
        forceAccessLevel(AccessLevel::Level(level));
}
