#include "platform/scenario/CommandTable.h"
#include "platform/scenario/ScenarioSession.h"

namespace furrow {

namespace {

// The simulated ad, analytics and remote-configuration services are not
// built yet: their lines are named so a script reads well, and each is
// reported as not carried out until its executor replaces this one.
Command NotAvailableYet(std::string name, std::string usage, std::size_t minArgs, std::size_t maxArgs) {
    return {name, std::move(usage), minArgs, maxArgs, [name](ScenarioSession& session, const CommandArgs&) {
                session.Error(name + " is not available yet: the simulated ad services are not built");
            }};
}

void AddAdServiceCommands(CommandTable& table) {
    table.AddPlaceholder(NotAvailableYet("set ads", "set ads FORMAT BEHAVIOUR", 2, 2));
    table.AddPlaceholder(NotAvailableYet("set remote", "set remote KEY VALUE", 2, 2));
    table.AddPlaceholder(NotAvailableYet("set remote-fetch", "set remote-fetch ok|never", 1, 1));
    table.AddPlaceholder(NotAvailableYet("expect event", "expect event \"NAME\" \"PARAMETER\" \"VALUE\"", 3, 3));
}

} // namespace

const CommandFamily kAdServiceCommands(AddAdServiceCommands);

} // namespace furrow
