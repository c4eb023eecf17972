/* Starts a program on the X display and waits for its first top-level window to be mapped; then
 * prints the wall time since the start in seconds, the program's peak resident memory in KiB, the
 * processor time it has used in seconds and its private resident memory then in KiB, and ends it.
 * Gives up with an error when no window is mapped within the time limit, or when the program ends
 * first.
 *   window_probe PROGRAM [SECONDS]      (default 30) */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static FILE* OpenProc(pid_t pid, const char* name) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/%s", (int)pid, name);
  return fopen(path, "r");
}

/* A size in KiB from /proc/PID/status: "VmHWM:" the peak resident memory, "RssAnon:" the private
 * part of the resident memory now, what the program holds apart from the pages of files, such as
 * fonts and libraries, that other processes share. */
static long StatusKib(pid_t pid, const char* field) {
  FILE* status = OpenProc(pid, "status");
  if (status == NULL) return -1;
  const size_t length = strlen(field);
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, field, length) == 0) kib = strtol(line + length, NULL, 10);
  }
  fclose(status);
  return kib;
}

static double CpuSeconds(pid_t pid) {
  FILE* stat = OpenProc(pid, "stat");
  if (stat == NULL) return -1;
  char line[1024];
  double seconds = -1;
  if (fgets(line, sizeof line, stat) != NULL) {
    /* utime and stime are fields 14 and 15; the name in field 2 may hold blanks, so count
     * from its closing parenthesis. */
    const char* p = strrchr(line, ')');
    unsigned long utime = 0, stime = 0;
    if (p != NULL &&
        sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) == 2) {
      seconds = (double)(utime + stime) / (double)sysconf(_SC_CLK_TCK);
    }
  }
  fclose(stat);
  return seconds;
}

/* Waits for the first MapNotify until `deadline`: 1 when it came, 0 (with a message) when the
 * time ran out, -1 (with a message) when the program ended first and has been reaped. */
static int WaitForMap(Display* display, pid_t pid, double deadline) {
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) return 1;
    }
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      fprintf(stderr, "window_probe: the program ended before it showed a window\n");
      return -1;
    }
    const double left = deadline - Now();
    if (left <= 0) {
      fprintf(stderr, "window_probe: no window within the time limit\n");
      return 0;
    }
    struct pollfd ready = {fd, POLLIN, 0};
    const int wait_ms = left > 0.1 ? 100 : (int)(left * 1000) + 1;
    if (poll(&ready, 1, wait_ms) < 0 && errno != EINTR) {
      perror("window_probe: poll");
      return 0;
    }
  }
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    fprintf(stderr, "usage: window_probe PROGRAM [SECONDS]\n");
    return 2;
  }
  const double limit = argc == 3 ? strtod(argv[2], NULL) : 30.0;
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "window_probe: no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], (char*)NULL);
    _exit(127);
  }
  if (pid < 0) {
    perror("window_probe: fork");
    return 1;
  }
  const int mapped = WaitForMap(display, pid, start + limit);
  if (mapped != 1) {
    if (mapped == 0) {
      kill(pid, SIGKILL);
      waitpid(pid, NULL, 0);
    }
    XCloseDisplay(display);
    return 1;
  }
  const double seconds = Now() - start;
  const long kib = StatusKib(pid, "VmHWM:");
  const double cpu = CpuSeconds(pid);
  const long privateKib = StatusKib(pid, "RssAnon:");
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("%.4f %ld %.3f %ld\n", seconds, kib, cpu, privateKib);
  XCloseDisplay(display);
  return 0;
}
