// The floor the file reader is measured against: the least any reader must
// do, which is to get the file's bytes into fresh memory and look at each
// of them once (here: count the line feeds).
#pragma once

#include <algorithm>
#include <cstddef>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz::bench {

inline std::size_t VloerLeesEnTel(const std::string& pad) {
  const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open " + pad);
  struct stat st {};
  ::fstat(fd, &st);
  const auto grootte = static_cast<std::size_t>(st.st_size);
  std::unique_ptr<char[]> buffer(new char[grootte]);  // not zero-filled
  std::size_t gelezen = 0;
  while (gelezen < grootte) {
    const ssize_t n = ::read(fd, buffer.get() + gelezen, grootte - gelezen);
    if (n <= 0) break;
    gelezen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return static_cast<std::size_t>(std::count(buffer.get(), buffer.get() + gelezen, '\n'));
}

}  // namespace quiz::bench
