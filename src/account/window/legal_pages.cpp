/*
 * Maps each LinkType to a page name, a getter for the configured address and a fallback path, and
 * opens the result through OpenInBrowser.
 */
#include "account/window/legal_pages.h"

#include "account/client/http_data_manager.h"
#include "account/player_data_model.h"
#include "account/toast/common_tips.h"
#include "platform/log.h"

namespace account {
namespace {

struct LegalPage {
    const char* name;
    const std::string& (PlayerDataModel::*configured)() const;
    const char* fallbackPath;
};

const LegalPage& PageOf(LinkType type) {
    // In the order of LinkType, whose value is the index. A new enumerator needs its row at the
    // same place.
    static constexpr LegalPage kPages[] = {
        {"PrivacyPolicy", &PlayerDataModel::Privacypolicy, "/privacy_policy.html"},
        {"TermsOfUse", &PlayerDataModel::Termsofuse, "/terms_of_use.html"},
        {"RefundPolicy", &PlayerDataModel::Refundpolicy, "/refund_policy.html"},
    };
    // There is no range check here, so a number from elsewhere must be checked before it becomes a
    // LinkType, as OnLinkClicked does.
    return kPages[static_cast<int>(type)];
}

}  // namespace

const char* LinkTypeName(LinkType type) {
    return PageOf(type).name;
}

void OpenLegalPage(LinkType type) {
    const LegalPage& page = PageOf(type);
    const std::string& configured = (PlayerDataModel::GetInstance().*page.configured)();
    if (!configured.empty()) platform::LogInfo("Opening the configured {} page", page.name);
    // With nothing configured, TermsOfUse opens the host followed by "/terms_of_use.html".
    OpenInBrowser(configured.empty() ? HttpDataManager::UrlHost() + page.fallbackPath : configured);
}

}  // namespace account
