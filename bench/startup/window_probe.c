/* Starts a program on the X display and waits for its first top-level window to be mapped; then
 * prints the wall time since the start in seconds, the program's peak resident memory in KiB and
 * the processor time it has used in seconds, and ends it.   window_probe PROGRAM */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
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

static long PeakKib(pid_t pid) {
  FILE* status = OpenProc(pid, "status");
  if (status == NULL) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status) != NULL) {
    if (strncmp(line, "VmHWM:", 6) == 0) kib = strtol(line + 6, NULL, 10);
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

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: window_probe PROGRAM\n");
    return 2;
  }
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
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) break;
  }
  const double seconds = Now() - start;
  const long kib = PeakKib(pid);
  const double cpu = CpuSeconds(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  printf("%.4f %ld %.3f\n", seconds, kib, cpu);
  XCloseDisplay(display);
  return 0;
}
