#pragma once
// Whether the local X server of $DISPLAY answers, asked before Qt starts.
//
// Qt's X client waits without end for the server's first reply: a server
// that takes the connection and then says nothing, or something that is no
// X reply, kept the start waiting for its 12-second deadline. So the start
// asks first, as the X client would (the opening request without
// authorisation, to which a live server replies at once, a refusal
// included), and ends in one line when no reply comes within a few seconds
// or the reply is no X server's:
//
//   vantorel: cannot open the graphical display ":7" (it did not answer within 3 seconds);
//             a graphical display is needed

#include <sys/socket.h>
#include <sys/un.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace vantorel {

// ":7", ":7.0" or "unix:7" -> 7; anything else (a host, Wayland) -> -1.
int LocalDisplayNumber(std::string_view display);

// The local X server's socket for $DISPLAY, with the X platform chosen: the
// abstract name the X client tries first, then the file
// /tmp/.X11-unix/X<N>. None for another platform or a display that is no
// local X server (a remote host, Wayland). Plain values: a signal handler
// may use them.
struct TXSocket {
  sockaddr_un Abstract{};
  socklen_t AbstractLength = 0;
  sockaddr_un File{};
};
std::optional<TXSocket> LocalXSocket();

// The opening request sent as the X client sends it (little-endian,
// protocol 11.0, no authorisation) and up to `want` bytes of the reply read
// within `millis`, on the abstract socket or, where it takes no connection,
// the file. Safe in a signal handler: no allocation.
struct TOpening {
  bool NoSocket = false;   // no socket could be made to try with
  bool Connected = false;  // a server took the connection
  bool Ended = false;      // the server closed it after what it sent
  std::size_t Received = 0;
  char Bytes[8] = {};
};
TOpening OpenX(const TXSocket& socket, std::size_t want, int millis);

enum class TXAnswer {
  Unreachable,  // no server there to connect to: Qt says so itself
  Closed,       // it took the connection and closed it, going away
  Silent,       // no reply in time
  NotX,         // a reply, but not an X server's
  Answered,     // an X server's reply (success, refusal or authentication)
};

// What the first bytes a server sent say: `received` what came (up to the 8
// of the reply's fixed start), `ended` whether the server closed the
// connection after them. Less than 8 and not ended: no reply in time.
TXAnswer ClassifySetupReply(std::string_view received, bool ended);

// The seconds a server has for its first reply.
inline constexpr int kAnswerSeconds = 3;

// Before Qt starts, with the X platform: a local X server that does not
// answer, or not as one, ends the start (FailStart).
void CheckDisplayAnswers();

}  // namespace vantorel
