#pragma once

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>

// A key pair and a certificate for the loopback address 127.0.0.1 signed with
// that same key, made afresh for tests that need a TLS server.
struct SelfSignedCertificate
{
    QSslCertificate certificate; // null when it could not be made
    QSslKey privateKey;
};

SelfSignedCertificate makeSelfSignedCertificate();

// What a TLS server in a test presents: the certificate with its key.
QSslConfiguration serverConfiguration(const SelfSignedCertificate &certificate);

// Makes every socket and request created afterwards trust the certificate: for clients
// that take the default configuration when they are created, with no way to pass one.
void trustByDefault(const QSslCertificate &certificate);
