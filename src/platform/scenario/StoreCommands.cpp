#include "platform/engine/Engine.h"
#include "platform/engine/settings/Settings.h"
#include "platform/scenario/CommandTable.h"
#include "platform/scenario/ScenarioSession.h"
#include "platform/sdk/InAppStore.h"
#include "platform/text/Quoted.h"

namespace furrow {

namespace {

// The store behaves the same after a restart: it is not part of the game.
void KeepStoreSetting(ScenarioSession& session, const std::string& key) {
    session.KeepOnRestart("store " + key, [key](Engine& from, Engine& to) {
        if (const nlohmann::json* value = from.Service<Settings>().Find(key)) to.Service<Settings>().Set(key, *value);
    });
}

// set store outcome completed|cancelled|failed|pending: how every purchase from now on ends.
void SetStoreOutcome(ScenarioSession& session, const CommandArgs& args) {
    if (!InAppStore::OutcomeFromName(args[0]))
        return session.Error(Quoted(args[0]) + " is not a purchase outcome (completed, cancelled, failed or pending)");
    session.engine().Service<Settings>().Set(InAppStore::kOutcome, nlohmann::json(args[0]));
    KeepStoreSetting(session, InAppStore::kOutcome);
}

// set store owned ID...: the account bought these before, so the store restores them.
void SetStoreOwned(ScenarioSession& session, const CommandArgs& args) {
    Settings& settings = session.engine().Service<Settings>();
    for (const std::string& id : args)
        if (!session.engine().Service<InAppStore>().Product(id))
            return session.Error(Quoted(id) + " is not a product of the store's catalogue (" + InAppStore::kCatalogue +
                                 ")");
    settings.Set(InAppStore::kOwned, nlohmann::json(args));
    KeepStoreSetting(session, InAppStore::kOwned);
}

// store complete-pending: the store approves every purchase it holds as pending.
void CompletePending(ScenarioSession& session, const CommandArgs&) {
    if (session.engine().Service<InAppStore>().CompletePending() == 0)
        session.Note("no purchase is pending; nothing completed");
}

void AddStoreCommands(CommandTable& table) {
    table.Add({"set store", "set store outcome completed|cancelled|failed|pending, or set store owned ID...", 2, 32,
               [](ScenarioSession& session, const CommandArgs& args) {
                   const CommandArgs rest(args.begin() + 1, args.end());
                   if (args[0] == "outcome" && rest.size() == 1) return SetStoreOutcome(session, rest);
                   if (args[0] == "owned") return SetStoreOwned(session, rest);
                   session.Error("expected set store outcome OUTCOME or set store owned ID...");
               }});
    table.Add({"store complete-pending", "store complete-pending", 0, 0, CompletePending});
}

}  // namespace

const CommandFamily kStoreCommands(AddStoreCommands);

}  // namespace furrow
