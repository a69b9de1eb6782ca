#include "apischema.h"

#include "constants.pb.h"
#include "messages.pb.h"
#include "messages_quillarc.pb.h"
#include "serial.pb.h"
#include "telemetry.pb.h"

namespace api {

// A file's descriptors enter the pool when its generated object is linked, and the linker
// takes an object from the static library only when something names it. Naming one type
// of each file here keeps all of them with any program that calls this.
const google::protobuf::EnumDescriptor *reflectionEntry()
{
    CanBitRate_descriptor();
    Alarm::descriptor();
    QuillarcClientConfig::descriptor();
    TelemetryUpdate::descriptor();
    return EnumReflectionAnchor_descriptor();
}

} // namespace api
