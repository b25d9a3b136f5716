#include "document/game_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "document/archive.h"

namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

// The kind of a file that is not a regular one, as a reason to refuse it.
std::string NotRegularReason(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path ends at once its symbolic links are followed (a link to a link included); the path
// itself when it is no link or not there. False on a loop of links.
bool FollowLinks(const std::string& path, std::string* target) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    char buffer[PATH_MAX];
    const ssize_t length = readlink(current.c_str(), buffer, sizeof buffer - 1);
    if (length < 0) {
      *target = current;
      return true;
    }
    std::string next(buffer, static_cast<size_t>(length));
    // A relative link is relative to the folder that holds it.
    if (next.empty() || next[0] != '/') next = FolderOf(current) + "/" + next;
    current = next;
  }
  return false;
}

// Whether the file's permission bits let this user write it. A read-only file is one whose bits say so,
// even to the superuser, whom the system would let write it all the same.
bool WritableByBits(const struct stat& status) {
  if (geteuid() == status.st_uid) return (status.st_mode & S_IWUSR) != 0;
  if (getegid() == status.st_gid) return (status.st_mode & S_IWGRP) != 0;
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
         (geteuid() == 0 || (status.st_mode & S_IWOTH) != 0);
}

// The permissions a new file gets from the user's umask.
mode_t NewFileMode() {
  const mode_t mask = umask(022);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>* bytes,
                     std::string* error) {
  // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *error = errno == ENOENT ? "there is no such file" : SystemReason(errno);
    return false;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    *error = SystemReason(errno);
    close(fd);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    *error = NotRegularReason(status.st_mode);
    close(fd);
    return false;
  }
  if (static_cast<uint64_t>(status.st_size) > maxBytes) {
    *error = "it is far too large (" + std::to_string(status.st_size) + " bytes)";
    close(fd);
    return false;
  }
  bytes->assign(maxBytes + 1, 0);
  size_t size = 0;
  // Read to the end, or one byte past the limit for a file that grows while it is read.
  while (size < bytes->size()) {
    const ssize_t count = read(fd, bytes->data() + size, bytes->size() - size);
    if (count < 0) {
      if (errno == EINTR) continue;
      *error = SystemReason(errno);
      close(fd);
      return false;
    }
    if (count == 0) break;
    size += static_cast<size_t>(count);
  }
  close(fd);
  if (size > maxBytes) {
    *error = "it is far too large";
    return false;
  }
  bytes->resize(size);
  return true;
}

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::string target;
  if (path.empty() || !FollowLinks(path, &target)) {
    *error = path.empty() ? "no file name" : "its symbolic links form a loop";
    return false;
  }
  mode_t mode = NewFileMode();
  struct stat status {};
  const bool exists = stat(target.c_str(), &status) == 0;
  if (exists) {
    if (!S_ISREG(status.st_mode)) {
      *error = NotRegularReason(status.st_mode);
      return false;
    }
    // A read-only file stays read-only and unchanged, though its folder would let it be replaced.
    if (!WritableByBits(status) || access(target.c_str(), W_OK) != 0) {
      *error = "it is read-only";
      return false;
    }
    mode = status.st_mode & 07777;
  } else if (errno != ENOENT) {
    *error = SystemReason(errno);
    return false;
  }

  std::string temporaryName = FolderOf(target) + "/." + NameOf(target) + ".XXXXXX";
  std::vector<char> temporary(temporaryName.begin(), temporaryName.end());
  temporary.push_back('\0');
  // mkstemp creates a file of a new name, never opening one that is there (a link included).
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot create a temporary file beside it: " + SystemReason(errno);
    return false;
  }
  temporaryName = temporary.data();
  auto fail = [&](const std::string& why) {
    close(fd);
    unlink(temporaryName.c_str());
    *error = why;
    return false;
  };
  if (fchmod(fd, mode) != 0) return fail(SystemReason(errno));
  // The owner and group stay those of the old file where the user may keep them.
  if (exists && fchown(fd, status.st_uid, status.st_gid) != 0) {
    if (fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
      // Not allowed for another user's file: the new one is the user's own, which is what a save gives.
    }
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(SystemReason(errno));
  if (fsync(fd) != 0) return fail(SystemReason(errno));
  if (close(fd) != 0) {
    const int closeError = errno;
    unlink(temporaryName.c_str());
    *error = SystemReason(closeError);
    return false;
  }
  if (rename(temporaryName.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    unlink(temporaryName.c_str());
    *error = SystemReason(renameError);
    return false;
  }
  // The rename itself is on the disk once the folder is.
  const int folder = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

bool LoadGameFile(const std::string& path, CGame* game, std::string* error, CSavedGameRefusal* refusal) {
  std::vector<uint8_t> bytes;
  // Bytes after the longest possible game are never read, so a longer file is refused as one that is
  // far too large only past a generous margin.
  if (!ReadRegularFile(path, kLongestSavedGame + 64 * 1024, &bytes, error)) return false;
  return GameFromSavedBytes(bytes, game, error, refusal);
}

bool GameFromSavedBytes(const std::vector<uint8_t>& bytes, CGame* game, std::string* error,
                        CSavedGameRefusal* refusal) {
  CArchive archive(bytes.data(), std::min(bytes.size(), kLongestSavedGame));
  std::string why;
  if (!game->Serialize(archive, &why, refusal)) {
    *error = why.empty() ? "not a saved game" : why;
    return false;
  }
  return true;
}

bool SaveGameFile(const std::string& path, CGame& game, std::string* error, size_t* bytesWritten) {
  CArchive archive;
  if (!game.Serialize(archive)) {
    *error = "the game could not be written";
    return false;
  }
  if (!WriteFileReplacing(path, archive.Bytes(), error)) return false;
  if (bytesWritten != nullptr) *bytesWritten = archive.Bytes().size();
  return true;
}
