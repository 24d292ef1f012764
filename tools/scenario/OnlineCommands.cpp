// The account windows and the online services, for scripts that look at them.
#include "persistence/online/InitStuff.h"
#include "persistence/online/VersionCheck.h"
#include "platform/input/Input.h"
#include "platform/online/AccountClient.h"
#include "platform/online/Database.h"
#include "scenario/Tables.h"
#include "world/Config.h"

namespace {

/// The account windows can only be reached while this is on; it must be set before the settings window first opens.
void accounts(Scenario&, Arguments& pArguments) {
    Config::authEnabled = pArguments.onOff();
}

/// Points the database and the account service at a server, and reads the newest version from it at once.
void online(Scenario&, Arguments& pArguments) {
    const std::string& address = pArguments.word();
    InitStuff::databaseAddress = address;
    Database::setAddress(address);
    AccountClient::setAddress(address);
    VersionCheck::checkVersion();
}

/// Into the field that has the keys; the rest of the line, blanks between words.
void type(Scenario& pScenario, Arguments& pArguments) {
    std::string text;
    while (pArguments.hasMore()) text += (text.empty() ? "" : " ") + pArguments.word();
    Input::Inject::text(text);
    pScenario.runFrames(1);
}

const Table<Command> COMMANDS{{"accounts", "on|off", accounts}, {"online", "ADDRESS", online}, {"type", "TEXT", type}};

} // namespace
