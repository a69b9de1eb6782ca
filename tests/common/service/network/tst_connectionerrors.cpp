/*
 * Checks the text shown to the user for a socket error. Each data row names an error and the text
 * expected; the test calls one function with that error, a fixed server address and a fixed socket
 * text. Some errors have wording of their own, one of them includes the address, and others fall
 * back to what the socket said.
 */
#include "service/network/connectionerrors.h"

#include <QtTest/QTest>

class tst_ConnectionErrors : public QObject
{
    Q_OBJECT

private slots:
    void textForEachError_data();
    void textForEachError();
};

void tst_ConnectionErrors::textForEachError_data()
{
    QTest::addColumn<QAbstractSocket::SocketError>("error");
    QTest::addColumn<QString>("text");

    // The dashes are em dashes with a space on either side.
    QTest::newRow("refused") << QAbstractSocket::ConnectionRefusedError
                             << QString::fromUtf8("Connection refused \u2014 check credentials or server address");
    QTest::newRow("closed by the server")
        << QAbstractSocket::RemoteHostClosedError
        << QString::fromUtf8("Connection rejected \u2014 check credentials or server status");
    // The address given by the caller is put behind the colon unchanged, port included.
    QTest::newRow("host unknown") << QAbstractSocket::HostNotFoundError
                                  << QStringLiteral("Host not found: car.example:9000");
    QTest::newRow("timeout") << QAbstractSocket::SocketTimeoutError
                             << QStringLiteral("Connection timed out");
    QTest::newRow("network") << QAbstractSocket::NetworkError << QStringLiteral("Network unreachable");
    QTest::newRow("tls handshake") << QAbstractSocket::SslHandshakeFailedError
                                   << QString::fromUtf8("SSL error \u2014 try toggling the SSL setting");
    // Errors without wording of their own hand back the third argument as it is; this row and the
    // next cover a known and an unknown code.
    QTest::newRow("any other: the socket's own text")
        << QAbstractSocket::ProxyAuthenticationRequiredError << QStringLiteral("socket says no");
    QTest::newRow("unknown error") << QAbstractSocket::UnknownSocketError
                                   << QStringLiteral("socket says no");
}

void tst_ConnectionErrors::textForEachError()
{
    QFETCH(QAbstractSocket::SocketError, error);
    QFETCH(QString, text);
    // The address and the socket's text are the same for every row, so a row whose text holds
    // neither shows that the error alone chose the wording.
    QCOMPARE(vardix::network::connectionErrorText(error, QStringLiteral("car.example:9000"),
                                                  QStringLiteral("socket says no")),
             text);
}

QTEST_GUILESS_MAIN(tst_ConnectionErrors)
#include "tst_connectionerrors.moc"
