// Two machines on one local network, made of two network namespaces and a cable between them that loses
// a tenth of the packets each way. Nothing leaves these namespaces. Runs only where namespaces can be
// made (as root); elsewhere it is skipped.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QProcess>

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "session_fixture.h"

namespace tarnvik::testing_session {
namespace {

constexpr int Messages = 300;

void Shell(const std::string& command) {
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A tenth of what arrives on `device` is lost: by the traffic shaper where the kernel has it, else by a
// firewall rule on the way in, which the sender cannot notice either.
std::string LoseATenth(const std::string& device) {
  return "tc qdisc add dev " + device + " root netem loss 10% 2>/dev/null || (nft add table inet loss && " +
         "nft add chain inet loss in '{ type filter hook input priority 0; }' && " +
         "nft add rule inet loss in iifname " + device + " numgen random mod 10 '<' 1 drop)";
}

bool CanMakeNamespaces() {
  return ::geteuid() == 0 &&
         std::system(("unshare -n sh -c \"ip link set lo up && " + LoseATenth("lo") + "\" >/dev/null 2>&1")
                         .c_str()) == 0;
}

// Starts this test program in a network namespace of its own, running one of the roles below.
void StartRole(QProcess& process, const char* role, const std::string& sessionName) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TARNVIK_SESSION_NAME", QString::fromStdString(sessionName));
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start("unshare", {"-n", QCoreApplication::applicationFilePath(), "--gtest_also_run_disabled_tests",
                            QString("--gtest_filter=SessionNamespaces.DISABLED_") + role});
}

std::string SessionNameFromEnvironment() {
  return qEnvironmentVariable("TARNVIK_SESSION_NAME").toStdString();
}

std::vector<std::uint8_t> Message(int number) {
  // Every seventh one is larger than a packet and travels in fragments.
  std::vector<std::uint8_t> bytes(number % 7 == 0 ? 3000 : 4 + number % 50);
  for (std::size_t index = 0; index < bytes.size(); ++index)
    bytes[index] = static_cast<std::uint8_t>(number + index);
  bytes[0] = static_cast<std::uint8_t>(number);
  bytes[1] = static_cast<std::uint8_t>(number >> 8);
  return bytes;
}

TEST(SessionNetwork, TheSearchFindsAHostOnTheNetworkAndPlayGoesOnThroughLoss) {
  if (!CanMakeNamespaces()) GTEST_SKIP() << "network namespaces cannot be made here";
  QProcess host;
  StartRole(host, "Host", UniqueName("across"));
  ASSERT_TRUE(host.waitForFinished(120000));
  const QByteArray output = host.readAllStandardOutput();
  EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The host's machine: makes the cable into the client's namespace, opens the session and sends back
// everything it hears.
TEST(SessionNamespaces, DISABLED_Host) {
  Shell("ip link set lo up");
  QProcess client;
  StartRole(client, "Client", SessionNameFromEnvironment());
  ASSERT_TRUE(client.waitForStarted(10000));
  while (!client.readAllStandardOutput().contains("waiting")) ASSERT_TRUE(client.waitForReadyRead(20000));
  Shell("ip link add vh type veth peer name vc netns " + std::to_string(client.processId()));
  Shell("ip addr add 10.201.0.1/24 broadcast 10.201.0.255 dev vh && ip link set vh up");
  Shell(LoseATenth("vh"));

  TMachine machine;
  machine.Play->CreateSession(SessionNameFromEnvironment(), "Host");
  machine.Play->OnMessage = [&](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
    machine.Messages.emplace_back(from.ID, std::vector<std::uint8_t>(data, data + size));
    machine.Play->SendMessage(from.ID, data, size);
  };
  client.write("go\n");
  client.waitForBytesWritten(1000);
  QElapsedTimer clock;
  clock.start();
  while (client.state() != QProcess::NotRunning && clock.elapsed() < 100000) {
    machine.Play->Pump(5);
    QCoreApplication::processEvents();
  }
  client.waitForFinished(1000);
  const QByteArray output = client.readAllStandardOutput();
  std::cout << output.toStdString();
  EXPECT_EQ(client.exitCode(), 0);
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test"));
  ASSERT_EQ(machine.Messages.size(), static_cast<std::size_t>(Messages));
  for (int number = 0; number < Messages; ++number)
    EXPECT_EQ(machine.Messages[number].second, Message(number));
}

// The client's machine: searches the network, joins, and checks that all it sent comes back in order.
TEST(SessionNamespaces, DISABLED_Client) {
  std::cout << "waiting" << std::endl;
  std::string go;
  std::getline(std::cin, go);
  ASSERT_EQ(go, "go");
  Shell("ip link set lo up && ip addr add 10.201.0.2/24 broadcast 10.201.0.255 dev vc && ip link set vc up");
  Shell(LoseATenth("vc"));

  TMachine machine;
  machine.Play->SetProviderName(machine.Play->Providers()[0]);
  const std::string name = SessionNameFromEnvironment();
  std::optional<TDXPlaySession> found;
  for (int attempt = 0; attempt < 10 && !found; ++attempt) {
    for (const TDXPlaySession& session : machine.Play->EnumSessions()) {
      if (session.Name == name) found = session;
    }
  }
  ASSERT_TRUE(found) << "the search did not find the host";
  EXPECT_THAT(found->Address, ::testing::StartsWith("10.201.0.1:"));
  EXPECT_THAT(machine.Play->EnumPlayers(*found), ::testing::ElementsAre("Host"));

  machine.Play->JoinSession(*found, "Client");
  for (int number = 0; number < Messages; ++number) {
    const std::vector<std::uint8_t> bytes = Message(number);
    ASSERT_TRUE(machine.Play->SendMessage(0, bytes.data(), bytes.size()));
    machine.Play->Pump(0);
  }
  ASSERT_TRUE(PumpUntil(
      {&machine}, [&] { return machine.Messages.size() == Messages; }, 60000));
  for (int number = 0; number < Messages; ++number)
    EXPECT_EQ(machine.Messages[number].second, Message(number));
  EXPECT_THAT(machine.Events, ::testing::IsEmpty()) << "nobody left and nothing was lost";
  machine.Play->Close();
}

}  // namespace
}  // namespace tarnvik::testing_session
