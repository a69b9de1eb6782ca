/*
 * Fetches a product's release history over the network, turns the JSON into model rows and notices
 * when the history differs from the one last seen. A refresh sends the request, onReplyFinished
 * sorts out the failures, and acceptReleaseHistory handles a good body. The loading flag spans
 * this path and keeps a second request from starting. A failed fetch sets the error text and
 * leaves the model's rows alone.
 */
#include "presenter/releasenotes/releasenotespresenter.h"

#include "service/channels/propertysetter.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QSettings>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

// Renaming this key would lose the stored hash, and the next fetch would announce known notes as
// new.
const QString kManifestHashKey = QStringLiteral("releaseNotes/manifestHash");

// Covers the text fields in list order but not published_at, so a changed date alone announces
// nothing. Hashing other fields or another order would make an unchanged history look new once.
QByteArray manifestHash(const QJsonArray &items)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QJsonValue &item : items) {
        const QJsonObject object = item.toObject();
        for (const char *key : {"version", "channel", "release_notes", "known_issues"})
            hash.addData(object.value(QLatin1String(key)).toString().toUtf8());
    }
    return hash.result().toHex();
}

// The publication date as "5 Mar 2024", in the zone the text names; a text
// that is no ISO 8601 date shows as it came.
QString publicationDate(const QString &text)
{
    const QDateTime published = QDateTime::fromString(text, Qt::ISODate);
    if (!published.isValid())
        return text;
    // The C locale keeps the month names English whatever the user's language.
    return QLocale::c().toString(published, QStringLiteral("d MMM yyyy"));
}

ReleaseNote noteFrom(const QJsonObject &item)
{
    // A missing field, or one that is no string, becomes an empty string, so an incomplete item
    // still gets its row.
    return {
        item.value(QLatin1String("version")).toString(),
        item.value(QLatin1String("channel")).toString(),
        publicationDate(item.value(QLatin1String("published_at")).toString()),
        item.value(QLatin1String("release_notes")).toString(),
        item.value(QLatin1String("known_issues")).toString(),
    };
}

} // namespace

QUrl ReleaseNotesService::defaultBase()
{
    return QUrl(QStringLiteral(QUILLARC_RELEASE_NOTES_URL));
}

ReleaseNotesPresenter::ReleaseNotesPresenter(QString product, bool beta, QObject *parent)
    : ReleaseNotesPresenter(std::move(product), beta, ReleaseNotesService{}, parent)
{
}

// The network manager and the model are children of the presenter and are deleted with it.
ReleaseNotesPresenter::ReleaseNotesPresenter(QString product, bool beta, ReleaseNotesService service,
                                             QObject *parent)
    : QObject(parent)
    , m_product(std::move(product))
    , m_beta(beta)
    , m_service(std::move(service))
    , m_network(new QNetworkAccessManager(this))
    , m_model(new ReleaseNotesModel(this))
{
}

bool ReleaseNotesPresenter::set_loading(bool loading)
{
    return updateProperty(m_loading, loading, this, &ReleaseNotesPresenter::loadingChanged);
}

bool ReleaseNotesPresenter::set_errorString(QString errorString)
{
    return updateProperty(m_errorString, std::move(errorString), this, &ReleaseNotesPresenter::errorStringChanged);
}

bool ReleaseNotesPresenter::set_hasNewNotes(bool hasNewNotes)
{
    return updateProperty(m_hasNewNotes, hasNewNotes, this, &ReleaseNotesPresenter::hasNewNotesChanged);
}

QUrl ReleaseNotesPresenter::requestUrl() const
{
    const QString path = QStringLiteral("/api/v1/products/%1/release-history?channel=%2")
                             .arg(m_product, m_beta ? QStringLiteral("beta") : QStringLiteral("stable"));
    // The path is appended as text and begins with a slash, so the base should end without one.
    return QUrl(m_service.base.toString() + path, QUrl::TolerantMode);
}

void ReleaseNotesPresenter::refresh()
{
    // One request at a time; the transfer time-out guarantees it ends.
    if (m_loading)
        return;
    // Set before the request goes out, so that a further call returns early until onReplyFinished
    // clears it.
    set_loading(true);
    set_errorString(QString());

    QNetworkRequest request(requestUrl());
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setTransferTimeout(int(m_service.transferTimeout.count()));
    QNetworkReply *reply = m_network->get(request);
    limitReplySize(reply);
    connect(reply, &QNetworkReply::finished, this, &ReleaseNotesPresenter::onReplyFinished);
}

void ReleaseNotesPresenter::limitReplySize(QNetworkReply *reply)
{
    // The total is -1 while the size is unknown, so the received bytes are checked too; an
    // announced size over the limit stops the transfer early.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > maximumReplyBytes || total > maximumReplyBytes) {
            // The mark must be in place before abort, which makes the reply emit finished and so
            // runs onReplyFinished.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
}

void ReleaseNotesPresenter::dismissNewNotes()
{
    set_hasNewNotes(false);
}

void ReleaseNotesPresenter::onReplyFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Deletion has to wait for the event loop: the reply is still emitting its signal, and its
    // body is read further down.
    reply->deleteLater();
    // Cleared ahead of the checks, so that every outcome allows another refresh.
    set_loading(false);

    // Comes before the general error check, because an aborted reply also reports an error, and
    // its text would hide the real reason.
    if (reply->property("tooLarge").toBool()) {
        set_errorString(tr("The release notes are larger than %1 MiB").arg(maximumReplyBytes / (1024 * 1024)));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        set_errorString(reply->errorString());
        return;
    }
    acceptReleaseHistory(reply->readAll());
}

void ReleaseNotesPresenter::acceptReleaseHistory(const QByteArray &body)
{
    // A page that is not the service's answer (a proxy's login page, say)
    // must neither empty the notes nor announce new ones.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        set_errorString(tr("The release notes service sent no readable release history"));
        return;
    }
    const QJsonArray items = document.object().value(QLatin1String("items")).toArray();

    const QByteArray hash = manifestHash(items);
    QSettings settings;
    // On the first run nothing is stored, and the empty value differs from any hash, so the first
    // history counts as new.
    if (settings.value(kManifestHashKey).toByteArray() != hash) {
        // Stored at once rather than on dismissal, so the same history is announced a single time.
        // A later refresh that finds it unchanged leaves hasNewNotes as it is; dismissNewNotes
        // clears it.
        settings.setValue(kManifestHashKey, hash);
        set_hasNewNotes(true);
    }

    QList<ReleaseNote> notes;
    notes.reserve(items.size());
    for (const QJsonValue &item : items)
        notes.append(noteFrom(item.toObject()));
    // Runs even when the hash matched, since the model does not keep its rows between runs and a
    // changed date must still show.
    m_model->setNotes(std::move(notes));
}
