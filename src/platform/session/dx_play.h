// The network session: up to four machines in one game over UDP. The machine that creates a session
// hosts it; the others connect to the host alone, which passes on what they send each other and names
// the true sender, so nobody can speak as another. Messages arrive whole, once and in the order in which
// one player sent them; every event reaches the GUI thread one at a time.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvik {

// A player's ID, above 0 and never reused within one session. As a target, 0 means every other player.
using TDPID = std::int32_t;

// The 16 bytes that tell one program's sessions from every other's.
using TDXPlayGuid = std::array<std::uint8_t, 16>;

// A failure of the session; the text is meant for the user.
class EDXPlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The user cancelled a provider's own question (the host's address).
class EDXPlayCancel : public std::exception {
 public:
  const char* what() const noexcept override { return "Cancelled by the user"; }
};

struct TDXPlayPlayer {
  TDPID ID = 0;
  std::string Name;  // printable ASCII, 1 to 15 characters
  bool RemotePlayer = false;
  // Free for the game; it lives as long as the player's entry.
  std::any Data;
};

// A session found without joining it.
struct TDXPlaySession {
  std::string Name;            // UTF-8
  std::string Address;         // where its host answers, "a.b.c.d:port"
  std::uint64_t Instance = 0;  // tells two sessions of the same name apart
  int PlayerCount = 0;
  int MaxPlayers = 0;
};

// Where hosts listen: the first free port of the range. Searches ask every port of it.
struct TDXPlayPorts {
  std::uint16_t First = 24610;
  int Count = 16;
};

class TDXPlay {
 public:
  static constexpr int MaxPlayers = 4;
  static constexpr std::size_t MinMessageSize = 4;
  static constexpr std::size_t MaxMessageSize = 8192;
  static constexpr std::size_t MaxNameLength = 15;

  // Raised guarded, on the GUI thread, never inside one another: while a handler runs a modal loop the
  // connection is kept alive and later events wait, as they do while no handler is attached. A player
  // passed to OnDeletePlayer leaves the list once the handler returns. OnSessionLost comes when the host
  // falls silent or its machine is gone; a host that closes its session properly is seen as its player
  // leaving.
  std::function<void(TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size)> OnMessage;
  std::function<void(TDXPlayPlayer& player)> OnAddPlayer;
  std::function<void(TDXPlayPlayer& player)> OnDeletePlayer;
  std::function<void()> OnSessionLost;
  // On the host: whether what a client sends to other clients may reach them; what it sends to the host
  // reaches the host all the same. The sender may not be in the player list yet. Unset, everything passes.
  std::function<bool(TDPID from, const std::uint8_t* data, std::size_t size)> MayRelay;

  // The connection dialog, run by Open. It returns true when it left a session open, through the
  // provider and session calls below.
  std::function<bool(TDXPlay& play)> Wizard;
  // The address provider's question, with the text typed last time; nullopt is the user's cancel. The
  // default asks with a small modal dialog.
  std::function<std::optional<std::string>(const std::string& last)> AskHostAddress;

  explicit TDXPlay(const TDXPlayGuid& application, TDXPlayPorts ports = {});
  ~TDXPlay();
  TDXPlay(const TDXPlay&) = delete;
  TDXPlay& operator=(const TDXPlay&) = delete;

  // Closes any session, then runs the wizard. Throws EAbort when it opened none.
  void Open();
  // Leaves the session (a host ends it for everybody). Pending events are dropped. Harmless when closed.
  void Close();
  bool Opened() const;
  bool IsHost() const;
  std::string SessionName() const;

  // Providers, by the names the user sees and saved games keep.
  std::vector<std::string> Providers() const;
  // Closes any session. Throws EDXPlayError "Provider '%s' not found".
  void SetProviderName(std::string_view name);
  std::string ProviderName() const;

  // Sessions of this program that have room for one more, on the current provider. Every wait is
  // bounded. Throws EDXPlayCancel or EDXPlayError.
  std::vector<TDXPlaySession> EnumSessions();
  // The names of a session's players, without joining it; empty when it does not answer.
  std::vector<std::string> EnumPlayers(const TDXPlaySession& session);
  // Both throw EDXPlayError "Session '%s' cannot be opened": a bad player name, every port in use, a
  // full or vanished session, another program's, no answer in time.
  void CreateSession(std::string_view sessionName, std::string_view playerName);
  void JoinSession(const TDXPlaySession& session, std::string_view playerName);
  // Creates, or joins the first listed session of that name. Throws EDXPlayError, also for an empty name.
  void OpenByNames(bool newSession, std::string_view sessionName, std::string_view playerName);

  // Guaranteed and in order, to one player or (0) to every other one. Throws EDXPlayError "The message
  // form is illegal" for fewer than MinMessageSize or more than MaxMessageSize bytes. False when no
  // session is open or the target is unknown.
  bool SendMessage(TDPID toID, const void* data, std::size_t size);
  // On the host: ends a client's connection once what was sent to it before has arrived. From then on it
  // holds no seat, nothing more goes to it, nothing it sends counts, and the others see it leave. False
  // when there is no such client.
  bool DropPlayer(TDPID id);

  // Host first, then in the order of joining; the same on every machine.
  int PlayerCount() const;
  TDXPlayPlayer& Player(int index) const;
  TDXPlayPlayer* FindPlayer(TDPID id) const;
  TDXPlayPlayer* LocalPlayer() const;

  // Services the connection and raises what has arrived, waiting at most `milliseconds` for traffic.
  // The event loop does this by itself; tests without one call it.
  void Pump(int milliseconds = 0);

  // True when `name` may be a player's name.
  static bool ValidPlayerName(std::string_view name);

 private:
  class TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace tarnvik
