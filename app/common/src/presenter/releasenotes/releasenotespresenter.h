#pragma once

#include "presenter/releasenotes/releasenotesmodel.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

// Where the release history is fetched from, and how long a transfer may stall.
struct ReleaseNotesService
{
    QUrl base = defaultBase();
    std::chrono::milliseconds transferTimeout{30000};

    static QUrl defaultBase();
};

// Fetches the product's release history for the release-notes view and tells,
// once per change of the published list, that there are new notes. The list's
// fingerprint is kept in the settings under "releaseNotes/manifestHash".
class ReleaseNotesPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool hasNewNotes READ hasNewNotes NOTIFY hasNewNotesChanged)
    Q_PROPERTY(ReleaseNotesModel *model READ model NOTIFY modelChanged)

public:
    // Replies beyond this size are refused, so a misbehaving server cannot fill the memory.
    static constexpr qint64 maximumReplyBytes = 4 * 1024 * 1024;

    ReleaseNotesPresenter(QString product, bool beta, QObject *parent = nullptr);
    ReleaseNotesPresenter(QString product, bool beta, ReleaseNotesService service, QObject *parent = nullptr);

    bool loading() const { return m_loading; }
    QString errorString() const { return m_errorString; }
    bool hasNewNotes() const { return m_hasNewNotes; }
    ReleaseNotesModel *model() const { return m_model; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void dismissNewNotes();

public slots:
    bool set_loading(bool loading);
    bool set_errorString(QString errorString);
    bool set_hasNewNotes(bool hasNewNotes);

signals:
    void loadingChanged(bool loading);
    void errorStringChanged(QString errorString);
    void hasNewNotesChanged(bool hasNewNotes);
    void modelChanged(ReleaseNotesModel *model);

private slots:
    void onReplyFinished();

private:
    QUrl requestUrl() const;
    void limitReplySize(QNetworkReply *reply);
    void acceptReleaseHistory(const QByteArray &body);

    const QString m_product;
    const bool m_beta;
    const ReleaseNotesService m_service;
    QNetworkAccessManager *m_network;
    ReleaseNotesModel *m_model;
    bool m_loading = false;
    QString m_errorString;
    bool m_hasNewNotes = false;
};
