#include "core/messages/standard_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace vantorel {

TStandardFiles MakeStandardFilesValid() {
  TStandardFiles files;
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    files.m_closed[static_cast<std::size_t>(fd)] = true;
    // open() takes the lowest free number, which is this one: those below
    // are open by now.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) {
      dup2(opened, fd);
      close(opened);
    }
  }
  return files;
}

}  // namespace vantorel
