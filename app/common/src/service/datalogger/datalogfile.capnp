# A recording of the PC data logger (.dlf): one message in packed encoding.
@0x978b65389b76c11b;

using Cxx = import "/capnp/c++.capnp";
$Cxx.namespace("vardix::recording::schema");

struct DataLogFile {
  # Pointers 0 and 1 are never written and never read.
  unused0 @0 :AnyPointer;
  unused1 @1 :AnyPointer;
  # The log time of every sample in milliseconds, oldest first.
  timestamps @2 :List(Int64);
  # One entry per channel, in the logger's channel order.
  channels @3 :List(DataLogChannel);
}

struct DataLogChannel {
  # The raw 32-bit channel identifier.
  channelId @0 :UInt32;
  # One value per timestamp: as received, or the last value carried forward.
  values @1 :List(Float32);
}
