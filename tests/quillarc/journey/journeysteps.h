#pragma once

class JourneyDriver;
class JourneyProgram;

// Steps that many journeys take on their way, done as a person does them.
namespace vardix::journey {

// File > Connection Settings, the "Custom" server, the peer's host, vehicle name and
// password typed in; the page stays open with its Connect button at hand.
bool fillInConnectionSettings(JourneyDriver &ui, const JourneyProgram &journey);
// The settings filled in, Connect, until the Live Data panel shows values; the page is
// closed again with Escape.
bool connectToPeer(JourneyDriver &ui, const JourneyProgram &journey);

} // namespace vardix::journey
