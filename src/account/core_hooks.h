#pragma once

namespace account {

// Answers what core asks of the account client.
void FillCoreHooks();

}  // namespace account
