#include "platform/session/dx_play.h"

#include "platform/forms/application.h"
#include "platform/forms/guard.h"
#include "platform/session/dx_play_impl.h"

#include <QApplication>
#include <QInputDialog>

#include <algorithm>

namespace tarnvik {

namespace {

// The first searches this machine and every local network it is on; the second asks where the host is,
// for a host that a search cannot reach.
const std::vector<std::string>& ProviderNames() {
  static const std::vector<std::string> names = {"局域网和本机 (UDP)", "指定主机地址 (UDP)"};
  return names;
}

std::optional<std::string> AskWithDialog(const std::string& last) {
  QInputDialog dialog(QApplication::activeWindow(), Qt::WindowStaysOnTopHint);
  dialog.setFont(NamedFont("宋体", 16));
  dialog.setWindowTitle(QString::fromStdString(ApplicationTitle()));
  dialog.setLabelText("主机的地址（IP 地址或机器名，可加 :端口）：");
  dialog.setTextValue(QString::fromStdString(last));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().trimmed().toStdString();
}

}  // namespace

TDXPlay::TDXPlay(const TDXPlayGuid& application, TDXPlayPorts ports)
    : AskHostAddress(AskWithDialog), FImpl(std::make_unique<TImpl>(*this, application, ports)) {}

TDXPlay::~TDXPlay() = default;

void TDXPlay::Open() {
  Close();
  const bool opened = Wizard && Wizard(*this);
  if (!opened || !Opened()) {
    Close();
    throw EAbort();
  }
}

void TDXPlay::Close() {
  FImpl->Close();
}

bool TDXPlay::Opened() const {
  return FImpl->FState != TImpl::TState::Closed;
}

bool TDXPlay::IsHost() const {
  return FImpl->FState == TImpl::TState::Host;
}

std::string TDXPlay::SessionName() const {
  return FImpl->FSessionName;
}

std::vector<std::string> TDXPlay::Providers() const {
  return ProviderNames();
}

void TDXPlay::SetProviderName(std::string_view name) {
  Close();
  const std::vector<std::string>& names = ProviderNames();
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw EDXPlayError("Provider '" + std::string(name) + "' not found");
  FImpl->FProvider = static_cast<int>(found - names.begin());
}

std::string TDXPlay::ProviderName() const {
  return ProviderNames()[FImpl->FProvider];
}

std::vector<TDXPlaySession> TDXPlay::EnumSessions() {
  return FImpl->EnumSessions();
}

std::vector<std::string> TDXPlay::EnumPlayers(const TDXPlaySession& session) {
  return FImpl->EnumPlayers(session);
}

void TDXPlay::CreateSession(std::string_view sessionName, std::string_view playerName) {
  FImpl->CreateSession(sessionName, playerName);
}

void TDXPlay::JoinSession(const TDXPlaySession& session, std::string_view playerName) {
  FImpl->JoinSession(session, playerName);
}

void TDXPlay::OpenByNames(bool newSession, std::string_view sessionName, std::string_view playerName) {
  Close();
  if (sessionName.empty()) throw EDXPlayError("请输入“游戏名称”");
  if (playerName.empty()) throw EDXPlayError("请输入“您的名字”");
  if (newSession) {
    CreateSession(sessionName, playerName);
    return;
  }
  const std::vector<TDXPlaySession> sessions = EnumSessions();
  const auto found = std::find_if(sessions.begin(), sessions.end(),
                                  [&](const TDXPlaySession& s) { return s.Name == sessionName; });
  if (found == sessions.end())
    throw EDXPlayError("Session '" + std::string(sessionName) + "' cannot be opened");
  JoinSession(*found, playerName);
}

bool TDXPlay::SendMessage(TDPID toID, const void* data, std::size_t size) {
  if (size < MinMessageSize || size > MaxMessageSize || !data)
    throw EDXPlayError("The message form is illegal");
  return FImpl->Send(toID, data, size);
}

bool TDXPlay::DropPlayer(TDPID id) {
  return FImpl->Drop(id);
}

int TDXPlay::PlayerCount() const {
  return static_cast<int>(FImpl->FPlayers.size());
}

TDXPlayPlayer& TDXPlay::Player(int index) const {
  return *FImpl->FPlayers.at(static_cast<std::size_t>(index));
}

TDXPlayPlayer* TDXPlay::FindPlayer(TDPID id) const {
  for (const auto& player : FImpl->FPlayers) {
    if (player->ID == id) return player.get();
  }
  return nullptr;
}

TDXPlayPlayer* TDXPlay::LocalPlayer() const {
  return FindPlayer(FImpl->FLocalID);
}

void TDXPlay::Pump(int milliseconds) {
  FImpl->Pump(milliseconds);
}

bool TDXPlay::ValidPlayerName(std::string_view name) {
  return !name.empty() && name.size() <= MaxNameLength &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= 32 && c <= 126; });
}

}  // namespace tarnvik
