#include "core/Notice.h"

#include "platform/engine/Engine.h"
#include "platform/engine/reflection/TypeBuilder.h"

namespace furrow {

void Notice::OnEnable() { shownFor = 0; }

// Its own flag goes down too when an ancestor hides it.
void Notice::OnDisable() { gameObject().SetActive(false); }

void Notice::Update() {
    shownFor += time().unscaledDeltaTime;
    if (shownFor >= seconds) gameObject().SetActive(false);
}

FURROW_REGISTER(Notice, [](auto& t) {
    t.Field("seconds", &Notice::seconds);
    t.Field("shownFor", &Notice::shownFor);
});

}  // namespace furrow
