// The engine program run as a client runs it: its standard input and output are pipes, written and read a
// line at a time. Every wait has a time-out, generous for a loaded machine, so that an engine that never
// answers fails the test instead of hanging it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

inline constexpr int kEngineAnswerTimeoutMs = 120000;

class CEngineProcess {
 public:
  // Starts the engine in the given working folder (empty: the test's own).
  explicit CEngineProcess(const std::string& workingFolder = "") {
    int toEngine[2], fromEngine[2];
    if (pipe(toEngine) != 0 || pipe(fromEngine) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(toEngine[0], STDIN_FILENO);
      dup2(fromEngine[1], STDOUT_FILENO);
      dup2(fromEngine[1], STDERR_FILENO);
      close(toEngine[0]);
      close(toEngine[1]);
      close(fromEngine[0]);
      close(fromEngine[1]);
      if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0) _exit(126);
      // NARDU_ENGINE_PROGRAM runs the same session against another build of the engine.
      const char* other = getenv("NARDU_ENGINE_PROGRAM");
      const char* program = other != nullptr ? other : NARDU_BINARY_DIR "/engine/nardu-engine";
      execl(program, program, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toEngine[0]);
    close(fromEngine[1]);
    m_in = toEngine[1];
    m_out = fromEngine[0];
    signal(SIGPIPE, SIG_IGN);
  }

  ~CEngineProcess() {
    if (m_in >= 0) close(m_in);
    if (m_pid > 0 && !m_exited) {
      // An engine that does not end when its input does is ended here; the test has failed already.
      if (WaitForExit(10000) < 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
      }
    }
    if (m_out >= 0) close(m_out);
  }
  CEngineProcess(const CEngineProcess&) = delete;
  CEngineProcess& operator=(const CEngineProcess&) = delete;

  bool Started() const { return m_pid > 0 && m_in >= 0; }

  // Writes one command line. An engine that no longer reads its input (it has ended, or never started)
  // fails the test here, at the command it did not take, rather than at a later wait for an answer.
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (m_in < 0 || write(m_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      ADD_FAILURE() << "the engine did not take the command '" << line << "'";
    }
  }

  // Reads lines until one starts with the prefix and returns it; empty when the engine ended or did not
  // write one in time. Every line read is kept in Transcript().
  std::string WaitFor(const std::string& prefix, int timeoutMs = kEngineAnswerTimeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      std::string line;
      if (!ReadLine(&line, deadline)) return "";
      if (line.rfind(prefix, 0) == 0) return line;
    }
  }

  // The lines that arrive within the time, without waiting for any in particular.
  std::vector<std::string> ReadFor(int milliseconds) {
    const size_t first = m_lines.size();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::string line;
    while (ReadLine(&line, deadline)) {
    }
    return std::vector<std::string>(m_lines.begin() + static_cast<long>(first), m_lines.end());
  }

  // Closes the engine's input; then waits for it to end. Returns its exit status, or -1 if it did not end
  // in time.
  int CloseAndWait(int timeoutMs = kEngineAnswerTimeoutMs) {
    if (m_in >= 0) close(m_in);
    m_in = -1;
    return WaitForExit(timeoutMs);
  }

  // Waits for the engine to end by itself (after quit).
  int WaitForExit(int timeoutMs = kEngineAnswerTimeoutMs) {
    if (m_exited) return m_status;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Its output is read meanwhile, so that a full pipe never holds it up.
    std::string line;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        // What it wrote before it ended is read to the end of the pipe.
        while (ReadLine(&line, deadline)) {
        }
        m_exited = true;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
      }
      if (!ReadLine(&line, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)) && m_ended) {
        usleep(10000);
      }
    }
    return -1;
  }

  const std::vector<std::string>& Transcript() const { return m_lines; }
  std::string TranscriptText() const {
    std::string text;
    for (const std::string& line : m_lines) text += line + "\n";
    return text;
  }
  // The first line of the transcript that starts with the prefix, or empty.
  std::string Find(const std::string& prefix) const {
    for (const std::string& line : m_lines) {
      if (line.rfind(prefix, 0) == 0) return line;
    }
    return "";
  }
  // How many lines of the transcript start with the prefix.
  int Count(const std::string& prefix) const {
    int count = 0;
    for (const std::string& line : m_lines) count += line.rfind(prefix, 0) == 0;
    return count;
  }

 private:
  bool ReadLine(std::string* line, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      const size_t newline = m_pending.find('\n');
      if (newline != std::string::npos) {
        *line = m_pending.substr(0, newline);
        m_pending.erase(0, newline + 1);
        m_lines.push_back(*line);
        return true;
      }
      if (m_out < 0 || m_ended) return false;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) return false;
      pollfd descriptor{m_out, POLLIN, 0};
      if (poll(&descriptor, 1, static_cast<int>(left)) <= 0) continue;
      char buffer[4096];
      const ssize_t count = read(m_out, buffer, sizeof buffer);
      if (count <= 0) {
        m_ended = true;
        return false;
      }
      m_pending.append(buffer, static_cast<size_t>(count));
    }
  }

  pid_t m_pid = -1;
  int m_in = -1;
  int m_out = -1;
  bool m_exited = false;
  bool m_ended = false;
  int m_status = -1;
  std::string m_pending;
  std::vector<std::string> m_lines;
};
