/*
 * Connects a component to the engine's services: timed calls go to the scheduler, routines to the
 * routine runner, and enabling or disabling to the engine, each keyed or called with this
 * component. It also keeps the process-wide list that component classes join during static
 * initialization. Most methods reach the engine through the owning object, so they need the
 * component to be attached.
 */
#include "platform/engine/objects/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Reflected.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/time/RoutineRunner.h"
#include "platform/engine/time/Scheduler.h"
#include "platform/text/Quoted.h"

namespace furrow {

namespace {
std::vector<ComponentDeclaration>& declarations() {
    static std::vector<ComponentDeclaration> all;  // built on first use: declarations run before main
    return all;
}
}  // namespace

const std::vector<ComponentDeclaration>& DeclaredComponents() { return declarations(); }

bool detail::DeclareComponent(const char* typeName, const char* file) {
    // Only the pointers are stored, so both strings must live as long as the program; the macro
    // passes literals.
    declarations().push_back({typeName, file});
    // The result exists so that the macro can initialize a static member with this call.
    return true;
}

Transform& Component::transform() const { return gameObject_->transform(); }
Log& Component::log() const { return engine().log(); }
const Time& Component::time() const { return engine().time(); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
    Engine& e = engine();
    // The scheduler gets an absolute due time: at time 12 a delay of 3 means 15. The period of -1
    // sets a single call apart from a repeating one.
    e.scheduler().Schedule(*this, name, e.time().time + delay, -1, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call) {
    Engine& e = engine();
    // A negative period becomes 0, so it can't be mistaken for the -1 that marks a single call.
    e.scheduler().Schedule(*this, name, e.time().time + delay, period < 0 ? 0 : period, std::move(call));
}

void Component::Invoke(const std::string& name, float delay) {
    // An empty result means the name was not found, and nothing is scheduled.
    if (auto call = CallByName(*this, name)) Invoke(name, delay, std::move(call));
}

void Component::InvokeRepeating(const std::string& name, float delay, float period) {
    if (auto call = CallByName(*this, name)) InvokeRepeating(name, delay, period, std::move(call));
}

void Component::CancelInvoke(const std::string& name) {
    if (engine().scheduler().Cancel(*this, name) == 0)
        log().Info(std::string("CancelInvoke: nothing named \"") + name + "\" is scheduled on " + gameObject_->name());
}

void Component::CancelInvoke() { engine().scheduler().CancelAll(*this); }

bool Component::IsInvoking(const std::string& name) const { return engine().scheduler().IsScheduled(*this, name); }

void Component::StartCoroutine(const std::string& name, Routine routine) {
    // Only the object's state counts here: a disabled component on an active object can still
    // start a routine.
    if (!alive() || !gameObject_->activeInHierarchy()) {
        log().Warning("StartCoroutine: " + Quoted(name) + " cannot start on the inactive object " +
                      gameObject_->name());
        return;
    }
    engine().routines().Start(*this, name, std::move(routine));
}

void Component::StopCoroutine(const std::string& name) {
    if (engine().routines().Stop(*this, name) == 0)
        log().Info("StopCoroutine: no routine named " + Quoted(name) + " runs on " + gameObject_->name());
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again must not run the hooks a second time.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an object that is unbuilt or inactive only the flag changes, and no hook runs now.
    if (!alive() || !gameObject_->built_ || !gameObject_->activeInHierarchy_) return;
    if (enabled) engine().WakeComponent(*this);
    else engine().DisableComponent(*this);
}

// Reads the life-cycle state, not enabled_, so an enabled component that has not been woken gives
// false.
bool Component::isActiveAndEnabled() const { return live_; }

}  // namespace furrow
