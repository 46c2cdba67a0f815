// The inside of TDXPlay: one ENet host, either the session's host or a client connected to it, the
// queue of events that wait for the GUI thread, and the Qt objects that keep the connection serviced
// whatever the program is doing.
#pragma once

#include "platform/session/dx_play.h"
#include "platform/session/session_wire.h"

#include <enet/enet.h>

#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>

#include <deque>

namespace tarnvik {

class TDXPlay::TImpl {
 public:
  enum class TState : std::uint8_t { Closed, Host, Client, Lost, Ended };

  TImpl(TDXPlay& owner, const TDXPlayGuid& application, TDXPlayPorts ports);
  ~TImpl();

  void CreateSession(std::string_view sessionName, std::string_view playerName);
  void JoinSession(const TDXPlaySession& session, std::string_view playerName);
  void Close();
  bool Send(TDPID toID, const void* data, std::size_t size);
  bool Drop(TDPID id);
  void Pump(int milliseconds);

  std::vector<TDXPlaySession> EnumSessions();
  std::vector<std::string> EnumPlayers(const TDXPlaySession& session);

  TDXPlay& FOwner;
  const TDXPlayGuid FApplication;
  const TDXPlayPorts FPorts;
  int FProvider = 0;
  std::string FLastAddress;

  TState FState = TState::Closed;
  std::uint64_t FInstance = 0;
  std::string FSessionName;
  TDPID FLocalID = 0;
  TDPID FHostID = 0;
  std::vector<std::unique_ptr<TDXPlayPlayer>> FPlayers;

 private:
  // A newcomer greets within this time, or its slot is freed.
  static constexpr int GreetingWait = 3000;
  // ENet pings an idle peer twice a second; one that stays silent this long is gone.
  static constexpr enet_uint32 TimeoutMinimum = 5000;
  static constexpr enet_uint32 TimeoutMaximum = 8000;

  // A peer connected to the host; its ID is 0 until its greeting is accepted, and again once it is
  // refused or dropped, while what it was told goes out before its connection ends.
  struct TRemote {
    ENetPeer* Peer = nullptr;
    session::TMember Member;
    qint64 ConnectedAt = 0;
    bool Leaving = false;
  };

  struct TEvent {
    enum class TKind : std::uint8_t { Message, Add, Delete, Lost } Kind;
    TDPID ID = 0;
    std::string Name;
    TBytes Data;
  };

  void Connect(const TDXPlaySession& session, std::string_view playerName);
  void StartServicing();
  void StopServicing();
  static std::vector<TImpl*>& Live();
  void ServiceOthers();
  template <typename TDone>
  bool ServiceUntil(int milliseconds, TDone done);
  void Service(int milliseconds);
  void Deliver();
  bool Attached() const;
  void DeliverOne(const TEvent& event);
  void Disconnect();

  void HostEvent(const ENetEvent& event);
  void HostReceive(TRemote& remote, TByteSpan bytes);
  void Admit(TRemote& remote, const session::TPacket& hello);
  void Relay(const TRemote& from, const session::TPacket& packet);
  bool MayRelay(TDPID from, const TBytes& payload) const noexcept;
  void RemoveRemote(ENetPeer* peer);
  void TellLeft(TDPID id);
  void DropStalePeers();
  bool Answer(const ENetAddress& from, TByteSpan bytes);
  std::vector<session::TMember> Members() const;
  TRemote* FindRemote(TDPID id);

  void ClientEvent(const ENetEvent& event);
  void ClientReceive(const session::TPacket& packet);

  bool SendTo(ENetPeer* peer, const TBytes& bytes);
  void Queue(TEvent event) { FEvents.push_back(std::move(event)); }

  static int Intercept(ENetHost* host, ENetEvent* event);
  // The session whose host is being serviced, for the callback that answers searches.
  static thread_local TImpl* FServiced;

  ENetHost* FHost = nullptr;
  ENetPeer* FServer = nullptr;
  std::vector<TRemote> FRemotes;
  TDPID FNextID = 1;
  std::deque<TEvent> FEvents;
  bool FDelivering = false;
  // Players that Close removed while a handler held one of them.
  std::vector<std::unique_ptr<TDXPlayPlayer>> FRetired;
  std::uint64_t FGeneration = 0;
  QElapsedTimer FClock;
  std::unique_ptr<QTimer> FTimer;
  std::unique_ptr<QSocketNotifier> FNotifier;
};

}  // namespace tarnvik
