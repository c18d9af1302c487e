#include "startup/display_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "startup/display_failure.h"
#include "startup/start_guard.h"

namespace vantorel {

namespace {

// The fixed start of the server's reply: status, reason length, protocol
// major and minor version, length of the rest.
constexpr std::size_t kReplyStart = 8;
constexpr unsigned char kProtocolMajor = 11;

struct TProbe {
  std::string received;
  bool ended = false;
  bool connected = false;
};

// Connects, sends the opening request and reads the reply's fixed start,
// within the time a server has.
TProbe Probe(const sockaddr_un& address, socklen_t length) {
  TProbe probe;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return probe;
  probe.connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  // Little-endian, protocol 11.0, no authorisation.
  static const unsigned char kOpening[12] = {'l', 0, kProtocolMajor, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (probe.connected && send(fd, kOpening, sizeof kOpening, MSG_NOSIGNAL) < 0) probe.ended = true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAnswerSeconds);
  while (probe.connected && !probe.ended && probe.received.size() < kReplyStart) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd reply{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&reply, 1, static_cast<int>(left.count())) == 0) break;
    char bytes[kReplyStart];
    const ssize_t n = recv(fd, bytes, kReplyStart - probe.received.size(), 0);
    if (n <= 0) {
      probe.ended = true;
    } else {
      probe.received.append(bytes, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return probe;
}

}  // namespace

int LocalDisplayNumber(std::string_view display) {
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(':')) return -1;
  display.remove_prefix(1);
  int number = 0;
  std::size_t digits = 0;
  for (; digits < display.size() && display[digits] >= '0' && display[digits] <= '9'; ++digits) {
    number = number * 10 + (display[digits] - '0');
    if (number > 65535) return -1;
  }
  return digits == 0 ? -1 : number;
}

TXAnswer ClassifySetupReply(std::string_view received, bool ended) {
  // 0 failed, 1 success, 2 authenticate: any other first byte is no X reply.
  if (!received.empty() && static_cast<unsigned char>(received[0]) > 2) return TXAnswer::NotX;
  if (received.size() < kReplyStart) return ended ? TXAnswer::Closed : TXAnswer::Silent;
  const bool x = static_cast<unsigned char>(received[0]) == 2 ||
                 (static_cast<unsigned char>(received[2]) == kProtocolMajor && received[3] == 0);
  return x ? TXAnswer::Answered : TXAnswer::NotX;
}

void CheckDisplayAnswers() {
  if (DisplayPlatformName(std::getenv("QT_QPA_PLATFORM")) != "xcb") return;
  const char* display = std::getenv("DISPLAY");
  const int number = LocalDisplayNumber(display != nullptr ? display : "");
  if (number < 0) return;
  // The X client tries the abstract socket first, then the file.
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, path.c_str(), path.size());
  TProbe probe =
      Probe(address, static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size()));
  if (!probe.connected) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    probe = Probe(address, sizeof address);
  }
  if (!probe.connected) return;
  std::string why;
  switch (ClassifySetupReply(probe.received, probe.ended)) {
    case TXAnswer::Silent:
      why = Fill(Tr("it did not answer within {1} seconds"), {std::to_string(kAnswerSeconds)});
      break;
    case TXAnswer::NotX: why = Tr("it did not answer as an X server"); break;
    default: return;  // an answer, or a server going away: Qt tells
  }
  FailStart(Fill(Tr("cannot open the graphical display {1}{2}; a graphical display is needed"),
                 {QuotedWord(display), " (" + why + ")"}));
}

}  // namespace vantorel
