#pragma once

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

// A key pair and a certificate for the loopback address 127.0.0.1 signed with
// that same key, made afresh for tests that need a TLS server.
struct SelfSignedCertificate
{
    QSslCertificate certificate; // null when it could not be made
    QSslKey privateKey;
};

SelfSignedCertificate makeSelfSignedCertificate();
