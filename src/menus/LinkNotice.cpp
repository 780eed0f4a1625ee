#include "menus/LinkNotice.h"

#include "core/Notice.h"
#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"
#include "platform/engine/services/Application.h"
#include "platform/engine/ui/Text.h"

namespace furrow {

bool LinkNotice::ShowFor(Engine& engine, const UrlRequest& request) {
    const std::vector<LinkNotice*> notices = engine.FindObjectsOfType<LinkNotice>(/*includeInactive=*/true);
    if (notices.empty()) return false;
    notices.front()->Show(request);
    return true;
}

void LinkNotice::Show(const UrlRequest& request) {
    url_ = request.url;
    exitStatus_ = request.exitStatus;
    Say(request.launched ? "Opening " + url_ + " in your browser" : "Open this page in your browser: " + url_);
    gameObject().SetActive(true);
}

// An opener that found no browser fails a moment later: the notice then
// gives the address instead.
void LinkNotice::Update() {
    if (!exitStatus_) return;
    const int status = exitStatus_->load();
    if (status == UrlRequest::kRunning) return;
    exitStatus_.reset();
    if (status != 0) Say("Nothing could open the page. Open it in your browser: " + url_);
}

void LinkNotice::Say(const std::string& text) {
    if (Text* shown = label ? label.get() : gameObject().GetComponent<Text>()) shown->SetText(text);
    // Up for its full time again from the new line.
    if (Notice* notice = gameObject().GetComponent<Notice>()) notice->shownFor = 0;
}

FURROW_REGISTER(LinkNotice, [](auto& t) { t.Field("label", &LinkNotice::label); });

}  // namespace furrow
