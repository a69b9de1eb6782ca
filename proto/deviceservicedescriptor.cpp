#include "deviceservicedescriptor.h"

#include "deviceservice.pb.h"

#include <google/protobuf/descriptor.h>

namespace api {

// The service file registers its descriptors only when its generated object is linked,
// which naming the descriptor table here ensures.
const google::protobuf::ServiceDescriptor *deviceServiceDescriptor()
{
    const auto *file = descriptor_table_deviceservice_2eproto.filename;
    return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(file)->service(0);
}

} // namespace api
