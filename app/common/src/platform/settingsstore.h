#pragma once

namespace vardix {

// The application's default settings store holds passwords as plain text (the settings
// hub and the saved credentials), so only the user who owns it may read it. Creates the
// store empty where it does not exist yet and takes every other user's access away;
// rewrites of the store keep that. Needs the application identity.
void protectSettingsStore();

} // namespace vardix
