// A local telemetry service for trying Quillarc without a vehicle: serves the
// updates of a synthetic vehicle lapping a circuit to every client that logs in.

#include "telemetrypeer.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTextStream>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslKey>

#include <cstdio>

namespace {

// Each option carries its default as text, so the parser returns a usable value when the option is
// not given. The same objects are used to register the options and to read them back.
struct Options
{
    QCommandLineOption port{"port", "Port to listen on, on 127.0.0.1 (0: a free one).", "port", "0"};
    QCommandLineOption username{"username", "Vehicle name clients must log in with.", "name", "demo"};
    QCommandLineOption password{"password", "Password clients must log in with.", "password", "demo"};
    QCommandLineOption rate{"rate", "Updates per second.", "hz", "50"};
    QCommandLineOption channels{"channels", "Channel values per update.", "count",
                                QString::number(SyntheticVehicle::ownChannelCount())};
    QCommandLineOption lz4{"lz4", "Compress every update as an LZ4 block."};
    QCommandLineOption certificate{"certificate", "PEM certificate: serve wss instead of ws.", "file"};
    QCommandLineOption key{"key", "PEM private key of the certificate.", "file"};
};

// Ends the process with status 1. Being noreturn, it lets the callers go on after a check without
// a return of their own.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

// Zero is accepted in spite of the name: the range is 0 to the maximum, both included. Text that
// is no whole number, such as "5x", ends the program like a number out of range does.
int positiveNumber(const QCommandLineParser &parser, const QCommandLineOption &option, int maximum)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 0 || value > maximum)
        fail(QStringLiteral("--%1 takes a number from 0 to %2").arg(option.names().constFirst()).arg(maximum));
    return value;
}

// Returns only when the file could be opened, so callers need to check just the content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QSslConfiguration tlsConfiguration(const QString &certificatePath, const QString &keyPath)
{
    const QSslCertificate certificate(readFile(certificatePath), QSsl::Pem);
    if (certificate.isNull())
        fail(QStringLiteral("%1 holds no PEM certificate").arg(certificatePath));
    const QByteArray keyPem = readFile(keyPath);
    // QSslKey must be told the algorithm beforehand, so the same bytes are tried as RSA first and
    // as EC when that gives a null key.
    QSslKey key(keyPem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyPem, QSsl::Ec, QSsl::Pem);
    if (key.isNull())
        fail(QStringLiteral("%1 holds no PEM RSA or EC private key").arg(keyPath));
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate of their own; they identify themselves by the login
    // in their request.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillarc-telemetry-peer"));

    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a synthetic vehicle's live telemetry on the loopback interface."));
    parser.addHelpOption();
    parser.addOptions({options.port, options.username, options.password, options.rate, options.channels,
                       options.lz4, options.certificate, options.key});
    // Prints the help or an error and exits by itself for --help and unknown options, so the code
    // below sees parsed options only.
    parser.process(app);

    TelemetryPeerSettings settings;
    settings.username = parser.value(options.username);
    settings.password = parser.value(options.password);
    // A rate of 0 passes the range check and is raised to 1, since the timer interval is 1000
    // divided by the rate.
    settings.rateHz = std::max(positiveNumber(parser, options.rate, 1000), 1);
    // With 0 channels the frames still go out, holding only the events of their step.
    settings.channelCount = positiveNumber(parser, options.channels, 100000);
    if (parser.isSet(options.lz4))
        settings.compression = vardix::telemetryframes::Compression::Lz4;
    // The two flags differ exactly when one option is given without the other. Both together
    // switch to TLS, neither leaves plain ws.
    if (parser.isSet(options.certificate) != parser.isSet(options.key))
        fail(QStringLiteral("--certificate and --key go together"));
    if (parser.isSet(options.certificate))
        settings.tls = tlsConfiguration(parser.value(options.certificate), parser.value(options.key));

    TelemetryPeer peer(settings);
    // The port is checked to fit 16 bits before the cast. With port 0 the system picks one, which
    // url() can name only after this call.
    if (!peer.listen(quint16(positiveNumber(parser, options.port, 65535))))
        fail(QStringLiteral("cannot listen: %1").arg(peer.errorString()));

    // The handlers below hold this stream by reference; it lives until main returns, after the
    // event loop has ended.
    QTextStream out(stdout);
    QObject::connect(&peer, &TelemetryPeer::clientAccepted, &app, [&out](const QNetworkRequest &request) {
        out << "client logged in as " << request.rawHeader("Authorization").mid(7) << Qt::endl;
    });
    QObject::connect(&peer, &TelemetryPeer::requestRefused, &app, [&out](const QString &reason) {
        out << "request refused: " << reason << Qt::endl;
    });
    out << "Telemetry peer at " << peer.url() << " for " << settings.username << ", " << settings.rateHz
        << " updates/s of " << settings.channelCount << " channels" << Qt::endl;
    // Only starts the timer; frames are sent once the event loop below runs.
    peer.startStreaming();
    return QCoreApplication::exec();
}
