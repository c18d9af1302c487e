#pragma once
// The three standard files of a process (input, output, error) made valid
// before anything else opens a file or a socket.
//
// A program started with one of them closed (`2>&-`) would otherwise get
// that number for the next file it opens, and a message meant for the error
// output would go into it: into the X server's socket, or a font file.
// Each closed one is opened on /dev/null instead, and the caller is told
// which were closed, so an answer meant for a closed output is reported as
// lost rather than written nowhere.
//
// Each program calls it first thing in main(), once.

#include <array>
#include <cstddef>

namespace vantorel {

enum class TStandardFile { Input = 0, Output = 1, Error = 2 };

class TStandardFiles {
 public:
  // Whether the file was closed when MakeStandardFilesValid() ran.
  bool WasClosed(TStandardFile file) const { return m_closed[static_cast<std::size_t>(file)]; }

 private:
  friend TStandardFiles MakeStandardFilesValid();
  std::array<bool, 3> m_closed{};
};

TStandardFiles MakeStandardFilesValid();

}  // namespace vantorel
