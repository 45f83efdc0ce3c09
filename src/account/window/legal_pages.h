#pragma once

namespace account {

enum class LinkType { PrivacyPolicy, TermsOfUse, RefundPolicy };

const char* LinkTypeName(LinkType type);
// Opens the page that the backend's configuration names, or else the backend's own, in the browser.
void OpenLegalPage(LinkType type);

}  // namespace account
