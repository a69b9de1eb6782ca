// The device service's methods, in order, with their payloads and streaming kinds, and
// the server base answering each of them as unimplemented by default.

#include "deviceservice.grpc.pb.h"
#include "deviceservicedescriptor.h"
#include "localdevicepeer.h"

#include <google/protobuf/descriptor.h>
#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>

#include <QtTest/QTest>

#include <chrono>

namespace {

// The call shapes used in the method table. methodsInOrder() derives both streaming flags from it;
// a method streaming in both directions would need a further value.
enum class Kind { Unary, ServerStreaming, ClientStreaming };

constexpr const char *Empty = "google.protobuf.Empty";

// Runs one call of the method through the generic stub, sending one empty message, reading
// what comes back and returning the final status; counts the messages received.
grpc::Status callGenerically(grpc::GenericStub &stub, const std::string &path, int &messagesReceived)
{
    grpc::ClientContext context;
    // The deadline covers the whole call, so a server that does not answer ends the waits below
    // after five seconds instead of hanging the test.
    context.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(5));
    grpc::CompletionQueue queue;
    // Only prepares the call; nothing is sent before StartCall().
    auto call = stub.PrepareCall(&context, path, &queue);
    void *tag = nullptr;
    bool ok = false;
    // Blocks until the pending operation completes; false means that it failed or, for a read,
    // that no message is left. Only one operation is pending at a time, so the tags 1 to 5 need no
    // comparison.
    const auto step = [&] { return queue.Next(&tag, &ok) && ok; };

    call->StartCall(reinterpret_cast<void *>(1));
    step();
    // Zero bytes are the wire form of a protobuf message with no field set, so one buffer serves
    // every request type in the table.
    grpc::Slice empty("");
    call->Write(grpc::ByteBuffer(&empty, 1), reinterpret_cast<void *>(2));
    // The result is ignored on purpose: the server may already have ended the call, which makes
    // the write fail, and the status is still to be fetched. The wait itself is needed, as the
    // next operation assumes this one is done.
    step();
    // Tells the server that no more requests follow, which a client-streaming method would
    // otherwise wait for.
    call->WritesDone(reinterpret_cast<void *>(3));
    step();
    grpc::ByteBuffer received;
    messagesReceived = 0;
    // Reads until a read fails, which marks the end of the replies: a unary answer counts 1, a
    // stream of three messages 3, and a call refused outright 0.
    for (;;) {
        call->Read(&received, reinterpret_cast<void *>(4));
        if (!step())
            break;
        ++messagesReceived;
    }
    grpc::Status status;
    call->Finish(&status, reinterpret_cast<void *>(5));
    // Finish() fills status when it completes, so the wait must come before the return.
    step();
    // A completion queue has to be shut down and then drained before it is destroyed; Next()
    // returns false once it is empty.
    queue.Shutdown();
    while (queue.Next(&tag, &ok)) {
    }
    return status;
}

} // namespace

// Lets a Kind travel in a QVariant, as the kind column and its QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Kind)

class DeviceServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void methodsInOrder_data();
    void methodsInOrder();
    void bareServiceAnswersUnimplemented_data();
    void bareServiceAnswersUnimplemented();

private:
    void addMethodRows();

    // The generated base with no method overridden. Declared before m_server, so that the server
    // using it is destroyed first.
    api::BackendServiceCommon::Service m_bareService;
    std::unique_ptr<grpc::Server> m_server;
    std::unique_ptr<grpc::GenericStub> m_stub;
};

void DeviceServiceTest::initTestCase()
{
    int port = 0;
    m_server = vardix::devicepeer::startLocalServer(m_bareService, port);
    // A null server leaves the function here, and Qt Test then runs none of the test functions.
    QVERIFY(m_server);
    // The channel connects when it is first used, so this line does not show that the server can
    // be reached.
    m_stub = std::make_unique<grpc::GenericStub>(
        grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials()));
}

// Both tests run over these rows. The row name is also the method name, which they read back
// through currentDataTag().
void DeviceServiceTest::addMethodRows()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("response");
    QTest::addColumn<Kind>("kind");

    struct Row
    {
        const char *name;
        const char *request;
        const char *response;
        Kind kind;
    };
    // The order matters: a row's position is the method's index in the service, so GetVersion, in
    // third place, is checked at index 2. A method inserted in the middle needs its row at the
    // same place.
    const Row rows[] = {
        {"ProgramFactorySettings", "api.FactorySettings", Empty, Kind::Unary},
        {"GetFactorySettings", Empty, "api.FactorySettings", Kind::Unary},
        {"GetVersion", Empty, "api.VersionValue", Kind::Unary},
        {"ListFiles", Empty, "api.FileInfos", Kind::Unary},
        {"UploadFiles", "api.FileDatas", Empty, Kind::Unary},
        {"DownloadFiles", "api.FileNames", "api.FileDatas", Kind::Unary},
        {"DownloadScreenshot", Empty, "api.FileData", Kind::Unary},
        {"DownloadChannelDatabase", Empty, "api.FileData", Kind::Unary},
        {"UploadChannelDatabase", "api.FileData", Empty, Kind::Unary},
        {"DownloadPreferences", Empty, "api.FileData", Kind::Unary},
        {"UploadPreferences", "api.FileData", Empty, Kind::Unary},
        {"RemoveFiles", "api.FileNames", Empty, Kind::Unary},
        {"PutActiveScreen", "api.ActiveScreen", Empty, Kind::Unary},
        {"PutStaticScreen", "api.StaticScreen", Empty, Kind::Unary},
        {"LiveValueStream", Empty, "api.SignalValues", Kind::ServerStreaming},
        {"InjectChannelValues", "api.SignalValues", Empty, Kind::ClientStreaming},
        {"NotificationStream", Empty, "api.Notification", Kind::ServerStreaming},
        {"PutNotification", "api.Notification", Empty, Kind::Unary},
        {"GetNotifications", Empty, "api.Notifications", Kind::Unary},
        {"ClearNotifications", Empty, Empty, Kind::Unary},
        {"BroadcastEvent", "api.EventWithValue", Empty, Kind::Unary},
        {"CanMsgRxStream", Empty, "api.CANRxMsgGroup", Kind::ServerStreaming},
        {"CanMsgTx", "api.CANBusMsg", Empty, Kind::Unary},
        {"CanMsgRxInject", "api.CANBusMsg", Empty, Kind::Unary},
        {"CanMsgRx", "api.Index", "api.CANRxMsg", Kind::Unary},
        {"GetInternalAnalog", "api.InternalAnalog", "api.InternalAnalog", Kind::Unary},
        {"SendReceiveEcho", "api.DevEchoMessage", "api.AsciiMessage", Kind::Unary},
        {"SetTime", "api.DateTime", Empty, Kind::Unary},
        {"GetTime", Empty, "api.DateTime", Kind::Unary},
        {"SetTimeZone", "api.TimeZone", Empty, Kind::Unary},
        {"GetTimeZone", Empty, "api.TimeZone", Kind::Unary},
        {"ListTimeZones", Empty, "api.TimeZones", Kind::Unary},
        {"SendAnalogSettings", "api.AnalogSettings", Empty, Kind::Unary},
        {"RunTest", "api.TestCommand", "api.TestResult", Kind::Unary},
        {"LastRuntimeChannelValues", Empty, "api.SignalValues", Kind::Unary},
        {"ReadFileFromUSBDrive", "api.FileData", "api.FileData", Kind::Unary},
        {"LinRequestData", "api.LinSlave", "api.LinPayload", Kind::Unary},
        {"Rs232SendLine", "api.Rs232Payload", Empty, Kind::Unary},
        {"Rs232ReadLastLine", Empty, "api.Rs232Payload", Kind::Unary},
        {"Rs232RxStream", Empty, "api.Rs232Payload", Kind::ServerStreaming},
        {"LEDOverride", "api.Leds", Empty, Kind::Unary},
        {"Reboot", Empty, Empty, Kind::Unary},
    };
    int index = 0;
    for (const Row &row : rows)
        QTest::newRow(row.name) << index++ << QString::fromLatin1(row.request) << QString::fromLatin1(row.response)
                                << row.kind;
}

void DeviceServiceTest::methodsInOrder_data()
{
    addMethodRows();
}

void DeviceServiceTest::methodsInOrder()
{
    QFETCH(int, index);
    QFETCH(QString, request);
    QFETCH(QString, response);
    QFETCH(Kind, kind);

    const auto *service = api::deviceServiceDescriptor();
    QCOMPARE(QString::fromStdString(service->full_name()), QStringLiteral("api.BackendServiceCommon"));
    // The descriptor and the generated gRPC class each carry the service name; both must agree.
    QCOMPARE(service->full_name(), std::string(api::BackendServiceCommon::service_full_name()));
    // Catches a method added at the end, which no row would reach. It also guards the lookup
    // below: a mismatch returns before method() is given an index out of range. Adding a row means
    // raising this number.
    QCOMPARE(service->method_count(), 42);
    const auto *method = service->method(index);
    QCOMPARE(QString::fromStdString(method->name()), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(QString::fromStdString(method->input_type()->full_name()), request);
    QCOMPARE(QString::fromStdString(method->output_type()->full_name()), response);
    // The two flags together fix the kind: a unary method must have both false, a server-streaming
    // one only this one true.
    QCOMPARE(method->server_streaming(), kind == Kind::ServerStreaming);
    QCOMPARE(method->client_streaming(), kind == Kind::ClientStreaming);
}

void DeviceServiceTest::bareServiceAnswersUnimplemented_data()
{
    addMethodRows();
}

void DeviceServiceTest::bareServiceAnswersUnimplemented()
{
    // callGenerically() sets the count to 0 or more, so -1 cannot pass for its result.
    int messages = -1;
    // gRPC addresses a method as /package.Service/Method, here for example
    // /api.BackendServiceCommon/GetVersion.
    const std::string path = "/api.BackendServiceCommon/" + std::string(QTest::currentDataTag());
    const grpc::Status status = callGenerically(*m_stub, path, messages);
    QCOMPARE(int(status.error_code()), int(grpc::StatusCode::UNIMPLEMENTED));
    QCOMPARE(QString::fromStdString(status.error_message()), QString());
    // The refusal has to come as a bare status, without a reply message before it, for streaming
    // methods too.
    QCOMPARE(messages, 0);
}

// Runs with a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(DeviceServiceTest)
#include "tst_deviceservice.moc"
