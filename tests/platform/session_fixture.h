// Sessions on this machine's loopback, pumped by the test: what each machine saw, in the order it saw it.
#pragma once

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/session/dx_play.h"

namespace tarnvik::testing_session {

inline const TDXPlayGuid TestApplication = {0x54, 0x65, 0x73, 0x74, 0x53, 0x65, 0x73, 0x73,
                                            0x69, 0x6F, 0x6E, 0x4C, 0x61, 0x79, 0x65, 0x72};

// Wider than the program's own range, so that many test processes can host at once.
inline constexpr TDXPlayPorts TestPorts{26000, 64};

// One machine: its session and every event it was given, as text.
struct TMachine {
  std::unique_ptr<TDXPlay> Play;
  std::vector<std::string> Events;
  std::vector<std::pair<TDPID, std::vector<std::uint8_t>>> Messages;

  explicit TMachine(const TDXPlayGuid& application = TestApplication, TDXPlayPorts ports = TestPorts)
      : Play(std::make_unique<TDXPlay>(application, ports)) {
    Play->AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
    Play->SetProviderName(Play->Providers()[1]);
    Play->OnAddPlayer = [this](TDXPlayPlayer& p) { Events.push_back("add " + p.Name); };
    Play->OnDeletePlayer = [this](TDXPlayPlayer& p) { Events.push_back("delete " + p.Name); };
    Play->OnSessionLost = [this] { Events.push_back("lost"); };
    Play->OnMessage = [this](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
      Messages.emplace_back(from.ID, std::vector<std::uint8_t>(data, data + size));
    };
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int index = 0; index < Play->PlayerCount(); ++index) names.push_back(Play->Player(index).Name);
    return names;
  }
};

// A session name that no other test process on this machine uses.
inline std::string UniqueName(const std::string& stem) {
  return stem + " " + std::to_string(::getpid()) + " " +
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// Pumps every machine until `done` holds or `milliseconds` have passed; returns `done()`.
inline bool PumpUntil(const std::vector<TMachine*>& machines, const std::function<bool()>& done,
                      int milliseconds = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < milliseconds) {
    for (TMachine* machine : machines) machine->Play->Pump(machine == machines.front() ? 1 : 0);
  }
  return done();
}

inline TDXPlaySession FindSession(TDXPlay& play, const std::string& name) {
  for (const TDXPlaySession& session : play.EnumSessions()) {
    if (session.Name == name) return session;
  }
  ADD_FAILURE() << "no session " << name;
  return {};
}

}  // namespace tarnvik::testing_session
