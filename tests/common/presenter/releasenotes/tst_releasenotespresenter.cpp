/*
 * Runs the release notes presenter through whole refreshes and checks the request it sends, the
 * rows in its model, the new-notes flag, the error text and the hash kept in QSettings. Before
 * each test and each data row, init() clears the stored hash and starts a new server with a
 * one-release reply. A test then makes a presenter for that server, calls refreshAndWait() and
 * compares; many go on to set a second reply and refresh again, to see what changes and what is
 * kept.
 */
#include "loopbackhttpserver.h"

#include "presenter/releasenotes/releasenotespresenter.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace std::chrono_literals;

// The presenter against a real HTTP server on the loopback interface.
class ReleaseNotesPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void asksTheServiceOnceAtATime();
    void asksForTheBetaChannel();
    void firstListIsNewAndStoresItsHash();
    void showsPublicationDates_data();
    void showsPublicationDates();
    void announcesOnlyChangesOfTheNotes_data();
    void announcesOnlyChangesOfTheNotes();
    void announcesBeforeTheModelHoldsTheRows();
    void emptyOrMissingItemsEmptyTheList_data();
    void emptyOrMissingItemsEmptyTheList();
    void failedRepliesKeepRowsAndHash_data();
    void failedRepliesKeepRowsAndHash();
    void stalledRequestTimesOutAndFreesRefresh();
    void dismissingClearsOnlyTheFlag();
    void modelAnswersOnlyForItsRowsAndRoles();

private:
    // The default timeout is longer than the 10 seconds refreshAndWait() allows, so a request that
    // hangs by accident fails the helper first.
    std::unique_ptr<ReleaseNotesPresenter> makePresenter(bool beta = false,
                                                         std::chrono::milliseconds timeout = 30s);
    // True means that loading began and ended, not that it succeeded: a refresh ending in an error
    // returns true as well, so callers check errorString() themselves.
    static bool refreshAndWait(ReleaseNotesPresenter &presenter);
    static QByteArray releaseHistory(const QJsonArray &items);
    static QJsonObject item(const QString &version, const QString &publishedAt = QStringLiteral("2024-03-05T10:00:00Z"),
                            const QString &notes = QStringLiteral("Notes"));
    static QByteArray storedHash();

    std::unique_ptr<LoopbackHttpServer> m_server;
};

void ReleaseNotesPresenterTest::initTestCase()
{
    // A default-constructed QSettings takes its location from these two names. They must be set
    // before init() first uses it, and they keep the test's values apart from those of other
    // programs.
    QCoreApplication::setOrganizationName(QStringLiteral("Vardix"));
    QCoreApplication::setApplicationName(QStringLiteral("ReleaseNotesTest"));
}

void ReleaseNotesPresenterTest::init()
{
    // A hash left by an earlier test would make the first list look already known, and
    // hasNewNotes() would stay false.
    QSettings().remove(QStringLiteral("releaseNotes"));
    // The new server also brings an empty request log, so the counts in a test start at zero.
    m_server = std::make_unique<LoopbackHttpServer>();
    m_server->reply(200, releaseHistory({item("1.0.0")}));
}

std::unique_ptr<ReleaseNotesPresenter> ReleaseNotesPresenterTest::makePresenter(bool beta,
                                                                                std::chrono::milliseconds timeout)
{
    return std::make_unique<ReleaseNotesPresenter>(QStringLiteral("quillarc"), beta,
                                                   ReleaseNotesService{m_server->baseUrl(), timeout});
}

bool ReleaseNotesPresenterTest::refreshAndWait(ReleaseNotesPresenter &presenter)
{
    QSignalSpy loading(&presenter, &ReleaseNotesPresenter::loadingChanged);
    presenter.refresh();
    // loading() has to be true as soon as refresh() returns. The spy has recorded that change
    // already, so wait() returns on the next one, which is the end of loading.
    return presenter.loading() && loading.wait(10000) && !presenter.loading();
}

QByteArray ReleaseNotesPresenterTest::releaseHistory(const QJsonArray &items)
{
    return QJsonDocument(QJsonObject{{"items", items}, {"product", "quillarc"}}).toJson();
}

QJsonObject ReleaseNotesPresenterTest::item(const QString &version, const QString &publishedAt, const QString &notes)
{
    // Version, channel, notes and known issues go into the stored hash; the date and the download
    // address do not.
    return {{"version", version},
            {"channel", "stable"},
            {"release_notes", notes},
            {"known_issues", "None"},
            {"published_at", publishedAt},
            {"download_url", "ignored"}};
}

QByteArray ReleaseNotesPresenterTest::storedHash()
{
    return QSettings().value(QStringLiteral("releaseNotes/manifestHash")).toByteArray();
}

void ReleaseNotesPresenterTest::asksTheServiceOnceAtATime()
{
    auto presenter = makePresenter();
    QSignalSpy loading(presenter.get(), &ReleaseNotesPresenter::loadingChanged);
    presenter->refresh();
    // This call comes while the first request is running and must be dropped. The spy therefore
    // sees just two changes, loading on and loading off, and the server sees one request.
    presenter->refresh();
    QVERIFY(loading.wait(10000));
    QCOMPARE(loading.count(), 2);
    QCOMPARE(m_server->requests().size(), 1);

    const LoopbackHttpServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, "GET");
    QCOMPARE(request.target, "/api/v1/products/quillarc/release-history?channel=stable");
    // Header names are not case-sensitive, hence the lowering before the search.
    QVERIFY(!request.headers.toLower().contains("authorization"));

    // Once loading has ended, a refresh must go out again.
    QVERIFY(refreshAndWait(*presenter));
    QCOMPARE(m_server->requests().size(), 2);
}

void ReleaseNotesPresenterTest::asksForTheBetaChannel()
{
    auto presenter = makePresenter(true);
    QVERIFY(refreshAndWait(*presenter));
    QCOMPARE(m_server->requests().first().target, "/api/v1/products/quillarc/release-history?channel=beta");
}

void ReleaseNotesPresenterTest::firstListIsNewAndStoresItsHash()
{
    m_server->reply(200, releaseHistory({item("1.1.0", "2024-03-05T10:00:00Z", "Faster"), item("next")}));
    auto presenter = makePresenter();
    QSignalSpy newNotes(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    QVERIFY(refreshAndWait(*presenter));

    QCOMPARE(newNotes.count(), 1);
    QVERIFY(presenter->hasNewNotes());
    QVERIFY(presenter->errorString().isEmpty());
    // The hash runs over the four texts of each release in list order, with nothing between them:
    // "1.1.0", "stable", "Faster", "None", then "next", "stable", "Notes", "None". Changing the
    // fields or their order makes notes stored by earlier runs look new.
    const QByteArray expected = QCryptographicHash::hash("1.1.0stableFasterNonenextstableNotesNone",
                                                         QCryptographicHash::Sha256).toHex();
    QCOMPARE(storedHash(), expected);

    ReleaseNotesModel *model = presenter->model();
    QCOMPARE(model->rowCount(), 2);
    const QModelIndex first = model->index(0, 0);
    QCOMPARE(model->data(first, ReleaseNotesModel::VersionRole).toString(), "1.1.0");
    QCOMPARE(model->data(first, ReleaseNotesModel::ChannelRole).toString(), "stable");
    QCOMPARE(model->data(first, ReleaseNotesModel::PublishedAtRole).toString(), "5 Mar 2024");
    QCOMPARE(model->data(first, ReleaseNotesModel::ReleaseNotesRole).toString(), "Faster");
    QCOMPARE(model->data(first, ReleaseNotesModel::KnownIssuesRole).toString(), "None");

    // The next start finds the same hash: nothing new.
    auto nextRun = makePresenter();
    QVERIFY(refreshAndWait(*nextRun));
    QVERIFY(!nextRun->hasNewNotes());
}

void ReleaseNotesPresenterTest::showsPublicationDates_data()
{
    QTest::addColumn<QString>("publishedAt");
    QTest::addColumn<QString>("shown");
    QTest::newRow("UTC") << "2024-03-05T10:00:00Z" << "5 Mar 2024";
    // In UTC this moment is already 04:30 on 6 March; the date is shown as written in its own
    // offset.
    QTest::newRow("own offset, no conversion") << "2024-03-05T23:30:00-05:00" << "5 Mar 2024";
    QTest::newRow("fractional seconds") << "2023-12-31T23:59:59.500+01:00" << "31 Dec 2023";
    QTest::newRow("date only") << "2024-11-20" << "20 Nov 2024";
    // Text that does not parse as a date is shown unchanged.
    QTest::newRow("not a date") << "next week" << "next week";
    QTest::newRow("empty") << "" << "";
}

void ReleaseNotesPresenterTest::showsPublicationDates()
{
    QFETCH(QString, publishedAt);
    QFETCH(QString, shown);
    m_server->reply(200, releaseHistory({item("1.0.0", publishedAt)}));
    auto presenter = makePresenter();
    QVERIFY(refreshAndWait(*presenter));
    QCOMPARE(presenter->model()->data(presenter->model()->index(0, 0), ReleaseNotesModel::PublishedAtRole).toString(),
             shown);
}

void ReleaseNotesPresenterTest::announcesOnlyChangesOfTheNotes_data()
{
    QTest::addColumn<QByteArray>("secondReply");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<QString>("shownDate");
    QTest::newRow("same list") << releaseHistory({item("1.0.0")}) << false << "5 Mar 2024";
    // The date is not part of the hash, so nothing is announced, yet the model must still show the
    // new date.
    QTest::newRow("only the date changed")
        << releaseHistory({item("1.0.0", "2024-04-01T08:00:00Z")}) << false << "1 Apr 2024";
    QTest::newRow("notes changed") << releaseHistory({item("1.0.0", "2024-03-05T10:00:00Z", "Fixed")}) << true
                                   << "5 Mar 2024";
    QTest::newRow("release added") << releaseHistory({item("1.0.1"), item("1.0.0")}) << true << "5 Mar 2024";
}

void ReleaseNotesPresenterTest::announcesOnlyChangesOfTheNotes()
{
    QFETCH(QByteArray, secondReply);
    QFETCH(bool, announced);
    QFETCH(QString, shownDate);
    auto presenter = makePresenter();
    QVERIFY(refreshAndWait(*presenter));
    // The first list raised the flag. It has to be lowered here, or the second reply could not
    // show whether it raises it again.
    presenter->dismissNewNotes();

    m_server->reply(200, secondReply);
    QSignalSpy newNotes(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    QVERIFY(refreshAndWait(*presenter));
    QCOMPARE(newNotes.count(), announced ? 1 : 0);
    QCOMPARE(presenter->hasNewNotes(), announced);
    QCOMPARE(presenter->model()->data(presenter->model()->index(0, 0), ReleaseNotesModel::PublishedAtRole).toString(),
             shownDate);
}

void ReleaseNotesPresenterTest::announcesBeforeTheModelHoldsTheRows()
{
    auto presenter = makePresenter();
    // Stays -1 if the signal never comes, which keeps that case apart from an announcement with 0
    // rows.
    int rowsWhenAnnounced = -1;
    connect(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged, this,
            [&] { rowsWhenAnnounced = presenter->model()->rowCount(); });
    QVERIFY(refreshAndWait(*presenter));
    // The flag changes before the model is filled, so a handler of hasNewNotesChanged cannot read
    // the new rows yet; they are there once loading has ended.
    QCOMPARE(rowsWhenAnnounced, 0);
    QCOMPARE(presenter->model()->rowCount(), 1);
}

void ReleaseNotesPresenterTest::emptyOrMissingItemsEmptyTheList_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty items") << QByteArray(R"({"items": []})");
    // A reply that is a JSON object but has no usable list counts as an empty list, not as an
    // error.
    QTest::newRow("no items") << QByteArray(R"({"releases": [1, 2]})");
    QTest::newRow("items not a list") << QByteArray(R"({"items": "none"})");
}

void ReleaseNotesPresenterTest::emptyOrMissingItemsEmptyTheList()
{
    QFETCH(QByteArray, body);
    auto presenter = makePresenter();
    QVERIFY(refreshAndWait(*presenter));
    QCOMPARE(presenter->model()->rowCount(), 1);

    // With the key gone, a hash found at the end must have been stored by the second reply.
    QSettings().remove(QStringLiteral("releaseNotes"));
    m_server->reply(200, body);
    QVERIFY(refreshAndWait(*presenter));
    QVERIFY(presenter->errorString().isEmpty());
    QCOMPARE(presenter->model()->rowCount(), 0);
    QVERIFY(presenter->hasNewNotes());
    // Without releases no text is hashed, so the hash of empty input is stored.
    QCOMPARE(storedHash(), QCryptographicHash::hash({}, QCryptographicHash::Sha256).toHex());
}

void ReleaseNotesPresenterTest::failedRepliesKeepRowsAndHash_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("404") << 404 << QByteArray(R"({"error": "no such product"})");
    QTest::newRow("500") << 500 << QByteArray();
    QTest::newRow("HTML page") << 200 << QByteArray("<html><body>Sign in to the network</body></html>");
    // Valid JSON, but the top level must be an object.
    QTest::newRow("JSON list") << 200 << QByteArray(R"([{"version": "9.9.9"}])");
    QTest::newRow("empty body") << 200 << QByteArray();
    QTest::newRow("cut off") << 200 << QByteArray(R"({"items": [{"version": "9.9)");
    // The padding alone has maximumReplyBytes characters, so the text around it takes the body
    // over the limit. The JSON is valid and the status is 200, leaving the size as the reason to
    // refuse it.
    QTest::newRow("larger than the cap")
        << 200 << QByteArray(R"({"items": [], "padding": ")") + QByteArray(ReleaseNotesPresenter::maximumReplyBytes, 'x')
                      + QByteArray(R"("})");
}

void ReleaseNotesPresenterTest::failedRepliesKeepRowsAndHash()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    auto presenter = makePresenter();
    QVERIFY(refreshAndWait(*presenter));
    presenter->dismissNewNotes();
    const QByteArray hash = storedHash();

    m_server->reply(status, body, "text/html");
    QSignalSpy newNotes(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    // The row count alone could not tell kept rows from a model that was reset and filled with the
    // same release.
    QSignalSpy reset(presenter->model(), &QAbstractItemModel::modelReset);
    QVERIFY(refreshAndWait(*presenter));
    QVERIFY(!presenter->errorString().isEmpty());
    QCOMPARE(presenter->model()->rowCount(), 1);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(newNotes.count(), 0);
    QCOMPARE(storedHash(), hash);

    // The next refresh clears the error.
    m_server->reply(200, releaseHistory({item("1.0.0")}));
    QSignalSpy error(presenter.get(), &ReleaseNotesPresenter::errorStringChanged);
    presenter->refresh();
    // Checked without waiting: refresh() itself clears the old error, before a reply can arrive.
    QCOMPARE(error.count(), 1);
    QVERIFY(presenter->errorString().isEmpty());
}

void ReleaseNotesPresenterTest::stalledRequestTimesOutAndFreesRefresh()
{
    m_server->holdReplies();
    // 200 ms is well within the wait of refreshAndWait(), so the presenter's own timeout ends the
    // loading.
    auto presenter = makePresenter(false, 200ms);
    QVERIFY(refreshAndWait(*presenter));
    QVERIFY(!presenter->errorString().isEmpty());

    m_server->reply(200, releaseHistory({item("1.0.0")}));
    QVERIFY(refreshAndWait(*presenter));
    // The held request was logged too, so two in total show that the timeout let the second one
    // out.
    QCOMPARE(m_server->requests().size(), 2);
    QCOMPARE(presenter->model()->rowCount(), 1);
}

void ReleaseNotesPresenterTest::dismissingClearsOnlyTheFlag()
{
    auto presenter = makePresenter();
    QSignalSpy newNotes(presenter.get(), &ReleaseNotesPresenter::hasNewNotesChanged);
    // The flag is still down, so dismissing changes nothing and must not signal.
    presenter->dismissNewNotes();
    QCOMPARE(newNotes.count(), 0);

    QVERIFY(refreshAndWait(*presenter));
    const QByteArray hash = storedHash();
    presenter->dismissNewNotes();
    // One signal came from the refresh raising the flag and one from dismissing it.
    QCOMPARE(newNotes.count(), 2);
    QCOMPARE(newNotes.last().first().toBool(), false);
    // Keeping the hash is what stops dismissed notes from being announced again at the next
    // refresh or start.
    QCOMPARE(storedHash(), hash);
}

void ReleaseNotesPresenterTest::modelAnswersOnlyForItsRowsAndRoles()
{
    auto presenter = makePresenter();
    ReleaseNotesModel *model = presenter->model();
    // Created before the refresh so that it also checks the model while the rows come in.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(refreshAndWait(*presenter));

    QCOMPARE(model->roleNames().value(ReleaseNotesModel::VersionRole), "version");
    QCOMPARE(model->roleNames().value(ReleaseNotesModel::KnownIssuesRole), "knownIssues");
    // Qt::UserRole is 256, so the five roles run from 257 to 261 and the 262 asked for below is
    // the first beyond them.
    QCOMPARE(int(ReleaseNotesModel::VersionRole), 257);
    QCOMPARE(int(ReleaseNotesModel::KnownIssuesRole), 261);
    QVERIFY(!model->data(model->index(0, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model->data(model->index(0, 0), ReleaseNotesModel::KnownIssuesRole + 1).isValid());
    // The default reply holds one release, so row 1 does not exist.
    QVERIFY(!model->data(model->index(1, 0), ReleaseNotesModel::VersionRole).isValid());
    // The list is flat: a row must report no children.
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
}

// Provides a QCoreApplication, whose event loop the sockets and the signal spies rely on, without
// needing a display.
QTEST_GUILESS_MAIN(ReleaseNotesPresenterTest)

#include "tst_releasenotespresenter.moc"
