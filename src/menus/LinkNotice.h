#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/objects/Component.h"

#include <atomic>
#include <memory>
#include <string>

namespace furrow {

class Engine;
class Text;
struct UrlRequest;

// The line a menu shows when it opens a page: that the browser is opening
// it, or, where nothing could open it (no opener, no browser, a headless
// run), the page's address so the player can open it themselves. Sits on an
// object with a Notice, which hides it again.
class LinkNotice : public Component {
    FURROW_COMPONENT(LinkNotice)

public:
    Ref<Text> label;  // else the Text on this object

    // Shows the first LinkNotice of the scene for this request; false when
    // the scene has none.
    static bool ShowFor(Engine& engine, const UrlRequest& request);

    void Show(const UrlRequest& request);
    void Update() override;

private:
    void Say(const std::string& text);

    std::string url_;
    std::shared_ptr<std::atomic<int>> exitStatus_;
};

}  // namespace furrow
