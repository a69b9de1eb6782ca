/*
 * Builds a P-256 key and an X.509 certificate with OpenSSL, then carries both into Qt as PEM text,
 * which QSslCertificate and QSslKey parse. The result goes to serverConfiguration() for the
 * server's side and its certificate to trustByDefault() for the clients' side. Any failure while
 * the certificate is being made gives an empty result.
 */
#include "selfsignedcertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

template <auto release>
struct Releaser
{
    template <typename T>
    void operator()(T *object) const
    {
        release(object);
    }
};
using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Releaser<X509_free>>;
using Memory = std::unique_ptr<BIO, Releaser<BIO_free>>;

// Issuer and subject in the context are the same certificate, as it signs itself. X509_add_ext()
// stores a copy, so the extension is freed here whether or not it was added.
bool addExtension(X509 *certificate, int nid, const char *value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// Returns what `write` puts into a memory BIO, or nothing on failure. The BIO owns the bytes, so
// they are copied before it goes.
template <typename Write>
QByteArray pem(Write write)
{
    const Memory memory(BIO_new(BIO_s_mem()));
    if (!memory || !write(memory.get()))
        return {};
    char *data = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &data);
    return QByteArray(data, size);
}

} // namespace

SelfSignedCertificate makeSelfSignedCertificate()
{
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate(X509_new());
    if (!key || !certificate)
        return SelfSignedCertificate();
    X509 *x509 = certificate.get();
    X509_NAME *name = X509_get_subject_name(x509);
    // Version 2 means X.509 v3, which extensions need. Validity runs from an hour ago to a day
    // ahead. The issuer is copied from the finished subject name, and signing comes last because
    // the signature covers all the rest.
    const bool made = X509_set_version(x509, 2) == 1
        && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) == 1
        && X509_gmtime_adj(X509_getm_notBefore(x509), -3600)
        && X509_gmtime_adj(X509_getm_notAfter(x509), 86400)
        && X509_set_pubkey(x509, key.get()) == 1
        && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                      reinterpret_cast<const unsigned char *>("127.0.0.1"), -1, -1, 0) == 1
        && X509_set_issuer_name(x509, name) == 1
        && addExtension(x509, NID_basic_constraints, "critical,CA:TRUE")
        && addExtension(x509, NID_subject_alt_name, "IP:127.0.0.1")
        && X509_sign(x509, key.get(), EVP_sha256()) > 0;
    if (!made)
        return SelfSignedCertificate();

    const QByteArray certificatePem = pem([x509](BIO *out) { return PEM_write_bio_X509(out, x509) == 1; });
    const QByteArray keyPem = pem([&key](BIO *out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return {QSslCertificate(certificatePem, QSsl::Pem), QSslKey(keyPem, QSsl::Ec, QSsl::Pem)};
}

QSslConfiguration serverConfiguration(const SelfSignedCertificate &certificate)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate.certificate);
    configuration.setPrivateKey(certificate.privateKey);
    // The server asks its clients for no certificate.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

void trustByDefault(const QSslCertificate &certificate)
{
    // Starts from the current default, so authorities already there stay.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(configuration);
}
