// A local voice and chat server for trying the program without the real service.
// See the README ("Local voice and chat peer") for how to run it.

#include "voicechatpeer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

#include <cstdio>

namespace {

// An unreadable file is reported here and comes back as empty bytes, just as an empty file does.
// The caller needs no check of its own: empty bytes parse to a null certificate or key, which ends
// the program with code 2.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return {};
    }
    return file.readAll();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillarc-voicechat-peer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local voice and chat server for Quillarc."));
    parser.addHelpOption();
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("Address to listen on."),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                                        QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption userOption(QStringLiteral("username"), QStringLiteral("Accepted user (vehicle) name."),
                                        QStringLiteral("name"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Accepted password."),
                                            QStringLiteral("password"));
    const QCommandLineOption echoOption(QStringLiteral("echo"), QStringLiteral("Send voice back to its speaker."));
    const QCommandLineOption toneOption(QStringLiteral("tone"), QStringLiteral("Send a test tone to every voice client."));
    const QCommandLineOption certificateOption(QStringLiteral("tls-certificate"),
                                               QStringLiteral("PEM certificate: serve https and wss."),
                                               QStringLiteral("file"));
    const QCommandLineOption keyOption(QStringLiteral("tls-key"), QStringLiteral("PEM private key of the certificate."),
                                       QStringLiteral("file"));
    parser.addOptions({addressOption, portOption, userOption, passwordOption, echoOption, toneOption,
                       certificateOption, keyOption});
    // process() deals with --help and with unknown options by ending the program itself, so the
    // code below runs with a command line that parsed.
    parser.process(app);

    PeerSettings settings;
    bool portIsNumber = false;
    // The flag is needed because 0 is both a legal port and the result of a failed conversion.
    // "http" clears the flag, while "70000" converts and is caught by the 65535 bound.
    const uint port = parser.value(portOption).toUInt(&portIsNumber);
    // setAddress reads a literal IP address and looks up no names, so "localhost" is refused. The
    // user name and password have no default, so leaving one out counts as empty.
    if (!settings.address.setAddress(parser.value(addressOption)) || !portIsNumber || port > 65535
        || parser.value(userOption).isEmpty() || parser.value(passwordOption).isEmpty()) {
        std::fprintf(stderr, "needs a valid --address and --port and a non-empty --username and --password\n");
        return 2;
    }
    // The bound checked above keeps this cast from cutting off digits.
    settings.port = quint16(port);
    settings.username = parser.value(userOption);
    settings.password = parser.value(passwordOption);
    settings.echo = parser.isSet(echoOption);
    settings.tone = parser.isSet(toneOption);
    // True when just one of the two options was given.
    if (parser.isSet(certificateOption) != parser.isSet(keyOption)) {
        std::fprintf(stderr, "--tls-certificate and --tls-key go together\n");
        return 2;
    }
    if (parser.isSet(certificateOption)) {
        const QSslCertificate certificate(readFile(parser.value(certificateOption)), QSsl::Pem);
        const QByteArray keyBytes = readFile(parser.value(keyOption));
        // QSslKey must be told the algorithm and stays null when the bytes don't fit it, so the
        // same bytes are tried as RSA first and then as EC.
        QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
        if (key.isNull())
            key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
        if (certificate.isNull() || key.isNull()) {
            std::fprintf(stderr, "the certificate or key is not a PEM file\n");
            return 2;
        }
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(key);
        // The server asks clients for no certificate; they identify themselves by the
        // Authorization header instead.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        settings.tls = tls;
    }

    // Read before the next line moves settings away, since a moved-from object should not be
    // asked.
    const bool secure = settings.tls.has_value();
    VoiceChatPeer peer(std::move(settings));
    if (!peer.listen()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(peer.errorString()));
        return 1;
    }
    // hostAndPort asks the listening server, so with --port 0 this prints the port that was
    // picked. The flush matters when stdout is a pipe, where the line would otherwise wait in the
    // buffer.
    std::printf("listening on %s (%s)\n", qPrintable(peer.hostAndPort()), secure ? "https, wss" : "http, ws");
    std::fflush(stdout);
    // Connecting after listen() loses no request, because sockets are not served until exec() runs
    // the event loop.
    QObject::connect(&peer, &VoiceChatPeer::requestReceived, [](const PeerRequest &request) {
        std::printf("%s %s\n", request.method.constData(), request.path.toUtf8().constData());
        std::fflush(stdout);
    });
    return app.exec();
}
