/*
 * Checks which rows of a channel model pass a filter that compares each row's level with the level
 * held by an access presenter. The rows come from a small model with one channel for each level
 * from 0 to 4, and the names still visible are read back through the filter. The level is changed,
 * a row is added and the presenter is destroyed while the filter is in use.
 */
#include "presenter/access/accesslevelfilter.h"
#include "presenter/access/accesspresenter.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtGui/QStandardItemModel>
#include <QtTest/QTest>

namespace {

// The position in names is also the row's level, so "All" gets 0 and "Internal" 4. The model owns
// its items, and the caller owns the model.
std::unique_ptr<QStandardItemModel> channelsAtEveryLevel()
{
    auto model = std::make_unique<QStandardItemModel>();
    const QStringList names{"All", "Dealer", "OEM", "Developer", "Internal"};
    for (int level = 0; level < names.size(); ++level) {
        auto *item = new QStandardItem(names.at(level));
        item->setData(level, AccessLevelFilter::LiveDataAccessLevelRole);
        model->appendRow(item);
    }
    return model;
}

QStringList namesShown(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data().toString();
    return names;
}

} // namespace

class TestAccessLevelFilter : public QObject
{
    Q_OBJECT

private slots:
    void showsRowsUpToTheUsersLevel()
    {
        auto channels = channelsAtEveryLevel();
        AccessPresenter access;
        access.forceAccessLevel(AccessLevel::Dealer);
        AccessLevelFilter filter(&access, nullptr);
        // Stays attached through all the changes below and fails the test if the filter's signals
        // and rows disagree.
        QAbstractItemModelTester tester(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        filter.setSourceModel(channels.get());

        QCOMPARE(namesShown(filter), (QStringList{"All", "Dealer"}));

        // No invalidate() here: the filter has to follow the presenter's change by itself.
        access.forceAccessLevel(AccessLevel::Developer);
        QCOMPARE(namesShown(filter), (QStringList{"All", "Dealer", "OEM", "Developer"}));

        // Below All, which is 0, so even the rows open to everyone disappear.
        access.forceAccessLevel(AccessLevel::Level(-1));
        QCOMPARE(filter.rowCount(), 0);

        // A row added later is filtered too; its level of -1 equals the user's, and equal is
        // enough.
        auto *added = new QStandardItem(QStringLiteral("Below all"));
        added->setData(-1, AccessLevelFilter::LiveDataAccessLevelRole);
        channels->appendRow(added);
        QCOMPARE(namesShown(filter), (QStringList{"Below all"}));
    }

    void showsNothingWithoutSourceOrPresenter()
    {
        auto channels = channelsAtEveryLevel();
        AccessLevelFilter filter(nullptr, nullptr);
        filter.setSourceModel(channels.get());
        QCOMPARE(filter.rowCount(), 0);

        auto access = std::make_unique<AccessPresenter>();
        AccessLevelFilter outlived(access.get(), nullptr);
        outlived.setSourceModel(channels.get());
        // A new presenter starts at level 0, so only "All" passes.
        QCOMPARE(outlived.rowCount(), 1);
        access.reset();
        // Has the rows judged again now that the presenter is gone; the filter must notice this
        // and hide them all.
        outlived.invalidate();
        QCOMPARE(outlived.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAccessLevelFilter)
#include "tst_accesslevelfilter.moc"
