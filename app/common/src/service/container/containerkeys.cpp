#include "service/container/containerkeys.h"

namespace vardix::container {

// Chosen once; changing either makes every container written so far unreadable.
const std::uint8_t CipherKeyText[KeyTextLength + 1] = "Uy7r~tu/=<j4fSG(AH)%);gSmnJ$!|vt";
const std::uint8_t TagKeyText[KeyTextLength + 1] = "NYJ/8A$<O9:fS^8-N:5Ajz,F(RYcSvzY";

} // namespace vardix::container
