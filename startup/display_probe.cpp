/*
 * Asks the local X server for the start of its setup reply and ends the start with one line when a
 * server takes the connection but stays silent or sends something else. CheckDisplayAnswers takes
 * the socket addresses built from the environment, lets OpenX connect and collect up to eight
 * bytes, and has ClassifySetupReply judge them. A TOpening carries the result between these steps,
 * so that silence, a closed connection and a wrong reply stay distinct. Cases in which nothing
 * accepts the connection are left to Qt.
 */
#include "startup/display_probe.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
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

// Sends the opening request on `fd` and reads into `opening` until `want`
// bytes came, the server closed the connection or the time ran out.
void Exchange(int fd, std::size_t want, int millis, TOpening& opening) {
  static const unsigned char kOpening[12] = {'l', 0, kProtocolMajor, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Without MSG_NOSIGNAL, a server that has already closed the connection would raise SIGPIPE
  // here, which by default ends the process.
  if (send(fd, kOpening, sizeof kOpening, MSG_NOSIGNAL) < 0) {
    opening.Ended = true;
    return;
  }
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // The limit covers the whole reply, not each read: at 5.25 s on the clock with 3000 ms allowed
  // it is 8250, however many pieces the bytes come in.
  const long long deadline = now.tv_sec * 1000LL + now.tv_nsec / 1000000 + millis;
  while (opening.Received < want) {
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long left = deadline - (now.tv_sec * 1000LL + now.tv_nsec / 1000000);
    pollfd reply{fd, POLLIN, 0};
    // Ended stays false here, which is how ClassifySetupReply tells silence from a closed
    // connection.
    if (left <= 0 || poll(&reply, 1, static_cast<int>(left)) <= 0) return;
    const ssize_t n = recv(fd, opening.Bytes + opening.Received, want - opening.Received, 0);
    if (n <= 0) {
      opening.Ended = true;
      return;
    }
    opening.Received += static_cast<std::size_t>(n);
  }
}

bool Connect(int fd, const sockaddr_un& address, socklen_t length) {
  return connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

}  // namespace

int LocalDisplayNumber(std::string_view display) {
  // Drops four characters, not five, so that "unix:7" becomes ":7" and passes the colon test
  // below.
  if (display.starts_with("unix:")) display.remove_prefix(4);
  if (!display.starts_with(':')) return -1;
  display.remove_prefix(1);
  int number = 0;
  std::size_t digits = 0;
  for (; digits < display.size() && display[digits] >= '0' && display[digits] <= '9'; ++digits) {
    number = number * 10 + (display[digits] - '0');
    // Checked after each digit, so the next multiplication starts from 65535 at most and cannot
    // overflow an int.
    if (number > 65535) return -1;
  }
  return digits == 0 ? -1 : number;
}

TXAnswer ClassifySetupReply(std::string_view received, bool ended) {
  // 0 failed, 1 success, 2 authenticate: any other first byte is no X reply.
  if (!received.empty() && static_cast<unsigned char>(received[0]) > 2) return TXAnswer::NotX;
  if (received.size() < kReplyStart) return ended ? TXAnswer::Closed : TXAnswer::Silent;
  // An authenticate reply has no version in these bytes, so its status alone decides.
  const bool x = static_cast<unsigned char>(received[0]) == 2 ||
                 (static_cast<unsigned char>(received[2]) == kProtocolMajor && received[3] == 0);
  return x ? TXAnswer::Answered : TXAnswer::NotX;
}

std::optional<TXSocket> LocalXSocket() {
  if (DisplayPlatformName(std::getenv("QT_QPA_PLATFORM")) != "xcb") return std::nullopt;
  const char* display = std::getenv("DISPLAY");
  const int number = LocalDisplayNumber(display != nullptr ? display : "");
  if (number < 0) return std::nullopt;
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  TXSocket socket;
  socket.File.sun_family = AF_UNIX;
  // The longest path, with display 65535, is 21 characters and a zero byte, well within sun_path.
  std::memcpy(socket.File.sun_path, path.c_str(), path.size() + 1);
  socket.Abstract.sun_family = AF_UNIX;  // a name led by a zero byte
  std::memcpy(socket.Abstract.sun_path + 1, path.c_str(), path.size());
  // An abstract name is delimited by its length alone, so the count must be exact: a trailing zero
  // would make it a different name.
  socket.AbstractLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
  return socket;
}

TOpening OpenX(const TXSocket& socket, std::size_t want, int millis) {
  TOpening opening;
  want = std::min(want, sizeof opening.Bytes);
  for (const bool abstract : {true, false}) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      opening.NoSocket = true;
      return opening;
    }
    opening.Connected = abstract ? Connect(fd, socket.Abstract, socket.AbstractLength)
                                 : Connect(fd, socket.File, sizeof socket.File);
    if (opening.Connected) Exchange(fd, want, millis, opening);
    close(fd);
    if (opening.Connected) break;
  }
  return opening;
}

void CheckDisplayAnswers() {
  const std::optional<TXSocket> socket = LocalXSocket();
  if (!socket) return;
  const TOpening probe = OpenX(*socket, kReplyStart, kAnswerSeconds * 1000);
  const char* display = std::getenv("DISPLAY");
  if (!probe.Connected) return;
  std::string why;
  switch (ClassifySetupReply(std::string_view(probe.Bytes, probe.Received), probe.Ended)) {
    case TXAnswer::Silent:
      // TRANSLATORS: said of the X server, after "cannot open the graphical
      // display :0": {1} how long the program waited ("3").
      why = Fill(TrN("it did not answer within {1} second", "it did not answer within {1} seconds",
                     kAnswerSeconds),
                 {std::to_string(kAnswerSeconds)});
      break;
    case TXAnswer::NotX: why = Tr("it did not answer as an X server"); break;
    default: return;  // an answer, or a server going away: Qt tells
  }
  FailStart(XDisplayMessage(display, why));
}

}  // namespace vantorel
