/*
 * Holds the configuration of one plot, three axes and three series lists, and converts it to and
 * from JSON text. Changes in an axis, in the data of a list or in the scale flag all end in
 * updated, the one signal that tells plots to repaint. The constructor fills the x and y lists to
 * their fixed sizes and leaves z empty, to be sized by load. Axes and lists can be replaced
 * through setters, also by null, so later code tests them before use.
 */
#include "presenter/plotconfig/plotconfig.h"

#include "presenter/plotconfig/propertiesjson.h"
#include "presenter/toast/userwarning.h"
#include "service/channels/propertysetter.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <array>
#include <utility>

namespace {

// Fixed sizes: the constructor creates this many items, and load takes over an x or y array only
// when its length matches exactly.
constexpr int xSeriesCount = 1;
constexpr int ySeriesCount = 8;
// Each z series is an object of its own: a text from elsewhere with millions of
// them must not exhaust memory. No plot draws anywhere near this many.
constexpr int maxZSeriesCount = 1024;

// Shared by save and load, so changing a key makes that part of already saved texts unreadable.
// The x and y series keys also serve as the tags of their items.
const QString xAxisKey = QStringLiteral("xAxis");
const QString yAxisKey = QStringLiteral("yAxis");
const QString zAxisKey = QStringLiteral("zAxis");
const QString xSeriesKey = QStringLiteral("xSeries");
const QString ySeriesKey = QStringLiteral("ySeries");
const QString zSeriesKey = QStringLiteral("zSeries");
const QString scaleAllKey = QStringLiteral("scaleAllYSeriesOffFirstChannel");

} // namespace

PlotConfig::PlotConfig(QObject *parent)
    : QObject(parent)
    , m_xAxis(new PlotAxisConfig(this))
    , m_yAxis(new PlotAxisConfig(this))
    , m_zAxis(new PlotAxisConfig(this))
    // The lists come before their items among this object's children, so they
    // delete the items before this object would.
    , m_xSeries(new PlotSeriesConfigs(this))
    , m_ySeries(new PlotSeriesConfigs(this))
    , m_zSeries(new PlotSeriesConfigs(this))
{
    // The first axes were set in the initialiser list without any change signal, so they are
    // connected by hand; the connections below handle axes set later.
    connectAxis(m_xAxis);
    connectAxis(m_yAxis);
    connectAxis(m_zAxis);
    connect(this, &PlotConfig::xAxisChanged, this, &PlotConfig::connectAxis);
    connect(this, &PlotConfig::yAxisChanged, this, &PlotConfig::connectAxis);
    connect(this, &PlotConfig::zAxisChanged, this, &PlotConfig::connectAxis);
    // Resizing comes before tagging, since tagSeries only reaches rows that exist.
    m_xSeries->resize(xSeriesCount, this);
    tagSeries(*m_xSeries, xSeriesKey);
    m_ySeries->resize(ySeriesCount, this);
    tagSeries(*m_ySeries, ySeriesKey);
    // Only dataChanged is forwarded. Resizing or loading a list announces a model reset instead,
    // which is why load emits updated itself.
    for (PlotSeriesConfigs *series : {m_xSeries.get(), m_ySeries.get(), m_zSeries.get()})
        connect(series, &QAbstractItemModel::dataChanged, this, &PlotConfig::updated);
    connect(this, &PlotConfig::scaleAllYSeriesOffFirstChannelChanged, this, &PlotConfig::updated);
}

void PlotConfig::connectAxis(PlotAxisConfig *axis)
{
    // The axis setters accept null, and a null sender cannot be connected.
    if (axis)
        connect(axis, &PlotAxisConfig::updated, this, &PlotConfig::updated);
}

void PlotConfig::tagSeries(PlotSeriesConfigs &series, const QString &tag)
{
    // The result is ignored because setRowRoleData reports false even after a successful write.
    for (int row = 0; row < series.rowCount(); ++row)
        series.setRowRoleData(row, tag, QStringLiteral("tag"));
}

bool PlotConfig::set_title(const QString &title)
{
    return updateProperty(m_title, title, this, &PlotConfig::titleChanged);
}

bool PlotConfig::set_xAxis(PlotAxisConfig *xAxis)
{
    return updateProperty(m_xAxis, xAxis, this, &PlotConfig::xAxisChanged);
}

bool PlotConfig::set_yAxis(PlotAxisConfig *yAxis)
{
    return updateProperty(m_yAxis, yAxis, this, &PlotConfig::yAxisChanged);
}

bool PlotConfig::set_zAxis(PlotAxisConfig *zAxis)
{
    return updateProperty(m_zAxis, zAxis, this, &PlotConfig::zAxisChanged);
}

bool PlotConfig::set_xSeries(PlotSeriesConfigs *xSeries)
{
    return updateProperty(m_xSeries, xSeries, this, &PlotConfig::xSeriesChanged);
}

bool PlotConfig::set_ySeries(PlotSeriesConfigs *ySeries)
{
    return updateProperty(m_ySeries, ySeries, this, &PlotConfig::ySeriesChanged);
}

bool PlotConfig::set_zSeries(PlotSeriesConfigs *zSeries)
{
    return updateProperty(m_zSeries, zSeries, this, &PlotConfig::zSeriesChanged);
}

bool PlotConfig::set_scaleAllYSeriesOffFirstChannel(bool scaleAllYSeriesOffFirstChannel)
{
    return updateProperty(m_scaleAllYSeriesOffFirstChannel, scaleAllYSeriesOffFirstChannel, this,
                          &PlotConfig::scaleAllYSeriesOffFirstChannelChanged);
}

QString PlotConfig::save() const
{
    // The title is not written, and load does not read one, so a configuration can be carried to
    // another plot without renaming it.
    QJsonObject json;
    for (const auto &[key, axis] : {std::pair(xAxisKey, m_xAxis), std::pair(yAxisKey, m_yAxis),
                                    std::pair(zAxisKey, m_zAxis)}) {
        // A null axis or list leaves its key out of the text.
        if (axis)
            json.insert(key, vardix::plotconfig::propertiesToJson(*axis, PlotAxisConfig::staticMetaObject));
    }
    for (const auto &[key, series] : {std::pair(xSeriesKey, m_xSeries), std::pair(ySeriesKey, m_ySeries),
                                      std::pair(zSeriesKey, m_zSeries)}) {
        if (series)
            json.insert(key, series->itemsToJson());
    }
    json.insert(scaleAllKey, m_scaleAllYSeriesOffFirstChannel);
    return QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Indented));
}

bool PlotConfig::load(const QString &config)
{
    const QJsonDocument document = QJsonDocument::fromJson(config.toUtf8());
    // Text that fails to parse gives a null document and ends here too, as does a top-level array,
    // with nothing changed.
    if (!document.isObject())
        return false;
    const QJsonObject json = document.object();
    const QJsonArray zSeries = json.value(zSeriesKey).toArray();
    // Checked before anything is written, so a refused text leaves the whole configuration as it
    // was: 1024 series pass, 1025 do not. A missing key gives an empty array and passes.
    if (zSeries.size() > maxZSeriesCount) {
        // The log text fills its three places in one call, so a title that itself contains "%2" is
        // not taken for a placeholder.
        vardix::toast::warnUser(
            QStringLiteral("[PlotConfig] configuration of plot \"%1\" refused whole: %2 z series, at most %3 are read")
                .arg(m_title, QString::number(zSeries.size()), QString::number(maxZSeriesCount)),
            tr("The plot configuration was not loaded: it lists %1 z series, more than the %2 a plot can hold.")
                .arg(zSeries.size())
                .arg(maxZSeriesCount));
        return false;
    }
    for (const auto &[key, axis] : {std::pair(xAxisKey, m_xAxis), std::pair(yAxisKey, m_yAxis),
                                    std::pair(zAxisKey, m_zAxis)}) {
        if (axis)
            vardix::plotconfig::propertiesFromJson(*axis, PlotAxisConfig::staticMetaObject, json.value(key).toObject());
    }
    // An array of another length is skipped without failing the load: with seven y series the
    // present eight stay as they are and the rest is still read.
    const QJsonArray xSeries = json.value(xSeriesKey).toArray();
    if (m_xSeries && xSeries.size() == xSeriesCount)
        m_xSeries->itemsFromJson(xSeries, this);
    const QJsonArray ySeries = json.value(ySeriesKey).toArray();
    if (m_ySeries && ySeries.size() == ySeriesCount)
        m_ySeries->itemsFromJson(ySeries, this);
    // The z list takes the length of the array, so three elements leave three items and a missing
    // key empties the list.
    if (m_zSeries)
        m_zSeries->itemsFromJson(zSeries, this);
    // A missing or non-boolean entry reads as false, so each accepted text sets this flag.
    set_scaleAllYSeriesOffFirstChannel(json.value(scaleAllKey).toBool());
    // Axis and flag changes may already have emitted updated during the load; this last one comes
    // when all parts are in place and also covers the list resets.
    emit updated();
    return true;
}

void PlotConfig::notifyPlotsOfChange()
{
    // Requests a repaint even though no property here has changed.
    emit updated();
}

PlotSeriesConfig *PlotConfig::getXSeriesConfig(int index) const
{
    // A missing list and an index outside it both give null, so callers have to test the result.
    return m_xSeries ? m_xSeries->at(index) : nullptr;
}

PlotSeriesConfig *PlotConfig::getYSeriesConfig(int index) const
{
    // The list built by the constructor answers for 0 to 7.
    return m_ySeries ? m_ySeries->at(index) : nullptr;
}
