#pragma once

// How long a test waits at most for something that should come at once or soon: a
// signal, a value, a frame, a reply over loopback. A wait ends as soon as its condition
// holds, so the ceiling costs a quick machine nothing; it is long enough for one ten
// times slower than a busy developer's.
namespace vardix::testwait {

constexpr int ceilingMs = 30000;

} // namespace vardix::testwait
