#pragma once
// The whole client headless against the scripted game server: the real Main, canvas, screens and
// session, the server list from a local HTTP responder naming the game server, the data folder in
// a temporary folder. Tests set up `server` (tables, versions, responders) before StartClient.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "Games/Main.h"
#include "GameServerScript.h"
#include "HttpResponder.h"
#include "ScriptedServer.h"

class ClientFixture : public FrameFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stores the server choice, serves the list, queues one connection of `server` and runs the
    // first ten ticks (the client is initialised and fetching the list).
    void StartClient();
    // Ends the client as a quit does and drops every single instance, the data folder kept; then
    // StartClient starts the client again.
    void StopClient();
    // Runs game ticks and GUI events (with a repaint) until pred holds; false at the timeout.
    bool RunUntil(const std::function<bool()>& pred, int timeoutMs = 5000);
    // Keys as the engine delivers them: one key-down event per key, through the frame and the
    // canvas; Keys gives the codes of a plain text.
    void PressKeys(const std::vector<int>& codes);
    static std::vector<int> Keys(const std::string& text) { return std::vector<int>(text.begin(), text.end()); }
    // Tab, the name, Tab, the password, Enter: a login typed on the login screen.
    void TypeLogin(const std::string& user, const std::string& password);
    // The login screen is current and every table is current.
    bool AtLogin() const;
    // Whether every data table of this run is marked current.
    static bool TablesCurrent();

    testserver::GameServerScript server;
    testserver::ScriptedServer game;
    std::unique_ptr<testserver::HttpResponder> http;
    std::unique_ptr<Main> main;
};
