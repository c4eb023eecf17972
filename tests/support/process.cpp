/*
 * Runs a child process and captures its two output streams through pipes. RunProgram spawns the
 * child, drops its own write ends, polls both read ends until they close or the deadline passes,
 * then reaps the child and works out its status. A failure to make the pipes or spawn returns the
 * default result, status -1 and no output.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace tolmira::support {
namespace {

// Only against a program that hangs: a compiler given a large file on a loaded machine takes
// far longer than it does alone.
constexpr int kSeconds = 300;

// Monotonic, so setting the system clock cannot move the deadline.
double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

}  // namespace

ProcessRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
  ProcessRun run;
  int out[2];
  int err[2];
  // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 stay open
  // there.
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into `words`, which must stay unchanged until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, its reads would never see end of file.
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    return run;
  }

  // Both pipes read as they fill, so that neither blocks the program, until both close or the
  // time is up.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* into[2] = {&run.out, &run.err};
  const double deadline = Now() + kSeconds;
  bool timedOut = false;
  int open = 2;
  while (open > 0) {
    const double left = deadline - Now();
    if (left <= 0) {
      timedOut = true;
      break;
    }
    // Adding 1 keeps the last fraction of a millisecond from becoming a zero timeout and a busy
    // loop.
    if (poll(fds, 2, static_cast<int>(left * 1000) + 1) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds[i].fd);
        // poll skips negative descriptors, so the other pipe can go on alone.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) close(fd.fd);
  }
  // Must precede waitpid, which would otherwise wait for the hung program.
  if (timedOut) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run.status = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace tolmira::support
