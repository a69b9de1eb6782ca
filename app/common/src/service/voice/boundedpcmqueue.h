#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayView>
#include <QtCore/QString>

// 16-bit voice audio waiting between a sound device and the side that takes it, up to a
// bound: beyond it the oldest audio goes, in whole samples, so what is kept stays the most
// recent. A log line tells when audio starts to be dropped and, once the queue has run
// empty, how much went in all.
class BoundedPcmQueue
{
public:
    // `name` says in the log lines which queue it is.
    BoundedPcmQueue(qsizetype maxBytes, QString name);

    void append(QByteArrayView pcm);
    // Moves up to `maxBytes` from the front into `target`; returns how many.
    qsizetype takeInto(char *target, qsizetype maxBytes);

    qsizetype size() const { return m_pcm.size(); }
    qsizetype maxBytes() const { return m_maxBytes; }

private:
    QByteArray m_pcm;
    qsizetype m_maxBytes;
    QString m_name;
    qsizetype m_droppedBytes = 0; // since dropping began; 0 while nothing is being dropped
};
