#include "service/device/communicationscommon.h"

#include "service/channels/propertysetter.h"
#include "service/device/datastreams.h"
#include "service/device/deviceconnection.h"

#include <QtCore/QDebug>
#include <QtCore/QThread>

#include <chrono>

namespace {

constexpr auto CallDeadline = std::chrono::seconds(5);

} // namespace

CommunicationsCommon::CommunicationsCommon(QObject *parent)
    : QObject(parent)
{
}

bool CommunicationsCommon::set_forceLocalhostConnection(bool forceLocalhostConnection)
{
    return updateProperty(m_forceLocalhostConnection, forceLocalhostConnection, this,
                          &CommunicationsCommon::forceLocalhostConnectionChanged);
}

// One blocking call on the owner's thread, of at most 5 s, and one log line with the status
// when it fails. The channel decides when the call goes: while it is connecting, as right
// after the connection was made, the call waits for it within those 5 s; once it has found
// the device unreachable, the call fails at once and the log line says why, rather than
// holding the thread for the whole deadline.
template <class Request, class Response, class Method>
bool CommunicationsCommon::callUnaryRpc(const char *name, Method method, const Request &request, Response &response)
{
    Q_ASSERT_X(thread() == QThread::currentThread(), "CommunicationsCommon::callUnaryRpc",
               "thread() == QThread::currentThread()");
    DeviceConnection *connection = deviceConnection();
    if (!connection || !connection->stub)
        return false;

    grpc::ClientContext context;
    context.set_deadline(std::chrono::system_clock::now() + CallDeadline);
    const grpc::Status status = ((*connection->stub).*method)(&context, request, &response);
    if (status.ok())
        return true;
    qInfo().noquote() << QString::fromLatin1(name) + QStringLiteral(" rpc failed.")
                      << QString::fromStdString(status.error_message()) << int(status.error_code())
                      << QString::fromStdString(status.error_details());
    return false;
}

void CommunicationsCommon::downloadPreferences()
{
    if (!deviceConnection())
        return;
    api::FileData response;
    if (callUnaryRpc("DownloadPreferences", &api::BackendServiceCommon::Stub::DownloadPreferences,
                     google::protobuf::Empty(), response)) {
        const std::string &data = response.data();
        emit preferencesDownloaded(QByteArray(data.data(), qsizetype(data.size())));
    }
}

void CommunicationsCommon::uploadPreferences(const QByteArray &data)
{
    if (!deviceConnection())
        return;
    qInfo("Uploading preferences...");
    api::FileData request;
    request.set_data(data.constData(), std::size_t(data.size()));
    google::protobuf::Empty response;
    callUnaryRpc("UploadPreferences", &api::BackendServiceCommon::Stub::UploadPreferences, request, response);
}

void CommunicationsCommon::updateDataRate()
{
    const DeviceConnection *connection = deviceConnection();
    if (!connection || !connection->dataStreams)
        return;
    const quint64 count = connection->dataStreams->liveMessageCount();
    const auto rate = static_cast<float>(count - m_lastLiveMessageCount);
    m_lastLiveMessageCount = count;
    updateProperty(m_liveDataRateHz, rate, this, &CommunicationsCommon::liveDataRateHzChanged);
}
