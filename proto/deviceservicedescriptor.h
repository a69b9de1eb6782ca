#pragma once

namespace google::protobuf {
class ServiceDescriptor;
}

namespace api {

// The reflection entry to the device service "api.BackendServiceCommon": its methods
// with their request and response types and streaming kinds.
const google::protobuf::ServiceDescriptor *deviceServiceDescriptor();

} // namespace api
