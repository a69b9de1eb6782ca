#pragma once

// Makes the configuration editor known to QML and the meta-type system: the meta-types
// of the commands, of the messages its signals carry and of the models over messages held
// directly, and in the QML module "Vardix" 1.0 the creatable models, the presenter and the
// command enumeration (both only to name). Called once at start-up, before the first QML document loads.
namespace vardix::configuration {

void registerTypes();

} // namespace vardix::configuration
