// Where tolmira-cli's output lands: files given with -o, in a scratch folder of each test, and a
// standard output that is full or closed.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/process.h"

namespace tolmira {
namespace {

namespace fs = std::filesystem;
using support::ProcessRun;
using support::RunCli;
using support::RunCliInShell;

// The start values' code, in GBK: its first line and its length.
const std::string kFirstLine = "//\xBE\xA7\xD5\xF1\xC6\xB5\xC2\xCA\xA3\xBA" "20000000Hz    \r\n";
// Counted in GBK bytes, so it holds only for runs with --encoding gbk; UTF-8 takes three bytes for
// a Chinese character where GBK takes two, and the same code comes out longer.
constexpr std::size_t kStartCodeSize = 432;
// The start of the same first line for runs without --encoding, whose output is UTF-8. It stops
// before the frequency, as a prefix is enough to tell new text from old.
const std::string kFirstLineUtf8 = "//晶振频率";

// A file that cannot be opened reads as an empty string, so a missing output fails the size or
// prefix check that follows instead of needing one of its own.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // ASSERT_TRUE returns from this function alone, which is why it must be void; the calling test
  // goes on, already marked as failed.
  ASSERT_TRUE(file.good()) << path;
}

// lstat looks at the link itself, not at its target, so a test can tell whether a symbolic link
// survived. A path that does not exist gives 0, which matches no file type and none of the modes
// expected.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// The names in a folder, hidden ones too: nothing temporary may be left beside the output.
std::vector<std::string> Entries(const fs::path& dir) {
  // A folder is listed in no particular order, so callers compare the list itself only where one
  // name is expected, and otherwise just its size or emptiness.
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Gives each test an empty folder, so that a listing taken afterwards shows exactly what the
// program left there, temporary files included.
class CliFiles : public ::testing::Test {
 protected:
  // A scratch folder of its own for each test.
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so it needs a writable string; the folder it
    // makes is open to its owner only.
    std::string pattern = (fs::temp_directory_path() / "tolmira-cli-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    // Write bits back first, so that a locked folder can go too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
      // Removing an entry needs write permission on its folder. The iterator enters a folder only
      // on its next step, after the mode has been restored. Links are left out because chmod would
      // follow them and change a target that may lie elsewhere.
      if (entry.is_directory() && !entry.is_symlink()) ::chmod(entry.path().c_str(), 0755);
    }
    fs::remove_all(folder_);
  }

  fs::path path(const std::string& name) const { return folder_ / name; }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

TEST_F(CliFiles, ReplacesAPlainFileWhole) {
  Write(path("uart.c"), std::string(5000, 'x'));  // longer than the new text: nothing may remain
  const ProcessRun run = RunCli({"code", "--encoding", "gbk", "-o", path("uart.c")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  const std::string written = Read(path("uart.c"));
  EXPECT_EQ(written.size(), kStartCodeSize);
  // rfind with position 0 can only match at the start, so this is a test for the prefix; the same
  // form is used throughout.
  EXPECT_EQ(written.rfind(kFirstLine, 0), 0U);
  EXPECT_EQ(Entries(folder()), std::vector<std::string>{"uart.c"});
  // The long form and the joined short form write the same.
  EXPECT_EQ(RunCli({"code", "--encoding=gbk", "--output=" + path("b.c").string()}).status, 0);
  EXPECT_EQ(RunCli({"code", "--encoding=gbk", "-o" + path("c.c").string()}).status, 0);
  EXPECT_EQ(Read(path("b.c")), written);
  EXPECT_EQ(Read(path("c.c")), written);
}

TEST_F(CliFiles, KeepsTheModeAndOwnerOfTheFileItReplaces) {
  Write(path("private.c"), "old");
  ASSERT_EQ(::chmod(path("private.c").c_str(), 0600), 0);
  // Only root may give a file to another user, so an ordinary run checks the mode alone. 65534
  // serves as an owner that is not root, so a file made afresh and left to root would show.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path("private.c").c_str(), 65534, 65534), 0);
  }
  EXPECT_EQ(RunCli({"code", "-o", path("private.c")}).status, 0);
  EXPECT_EQ(ModeOf(path("private.c")) & 07777, mode_t{0600});
  if (root) {
    struct stat info {};
    ASSERT_EQ(::lstat(path("private.c").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534U);
  }
  EXPECT_EQ(Read(path("private.c")).rfind(kFirstLineUtf8, 0), 0U);
}

TEST_F(CliFiles, ANewFileGetsTheUmasksMode) {
  // A new file asks for 0666 and the umask takes bits away: 0666 without 027 is 0640. With exec
  // the program takes the shell's place, so the status is its own.
  const ProcessRun run =
      RunCliInShell("umask 027; exec \"$0\" code -o '" + path("new.c").string() + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(ModeOf(path("new.c")) & 07777, mode_t{0640});
}

TEST_F(CliFiles, ASymbolicLinkWritesItsTarget) {
  fs::create_directory(path("src"));
  Write(path("src/real.c"), "old");
  fs::create_symlink("src/real.c", path("link.c"));  // relative to the link's folder
  // The target does not exist yet and is named relative to src, so the new file has to appear
  // there and not in the folder the program runs from.
  fs::create_symlink("missing.c", path("src/dangling.c"));
  EXPECT_EQ(RunCli({"code", "-o", path("link.c")}).status, 0);
  EXPECT_EQ(RunCli({"code", "-o", path("src/dangling.c")}).status, 0);
  // Renaming a new file over the link would have left a plain file under the link's name.
  EXPECT_TRUE(S_ISLNK(ModeOf(path("link.c"))));
  EXPECT_TRUE(S_ISLNK(ModeOf(path("src/dangling.c"))));
  EXPECT_EQ(Read(path("src/real.c")).rfind(kFirstLineUtf8, 0), 0U);
  EXPECT_EQ(Read(path("src/missing.c")).rfind(kFirstLineUtf8, 0), 0U);
}

TEST_F(CliFiles, AFifoIsWrittenNotReplaced) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  ProcessRun read;
  // Opening a FIFO blocks until the other end is opened too, so the reader must run beside the
  // program; started after it, neither would get going.
  std::thread reader([&] { read = support::RunProgram("cat", {path("pipe")}); });
  const ProcessRun run = RunCli({"code", "--encoding", "gbk", "-o", path("pipe")});
  // The thread fills in read, so it may be looked at only after the join.
  reader.join();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.out.size(), kStartCodeSize);
  EXPECT_TRUE(S_ISFIFO(ModeOf(path("pipe"))));
  EXPECT_EQ(Entries(folder()), std::vector<std::string>{"pipe"});
}

// A copy of the null device made in the scratch folder, never the machine's own.
TEST_F(CliFiles, ADeviceIsWrittenNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
  ASSERT_EQ(::mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  EXPECT_EQ(RunCli({"code", "-o", path("null")}).status, 0);
  // A program that replaced its output by renaming would turn the node into a plain file and still
  // end with status 0.
  EXPECT_TRUE(S_ISCHR(ModeOf(path("null"))));
  EXPECT_EQ(Entries(folder()), std::vector<std::string>{"null"});
}

TEST_F(CliFiles, ADirectoryIsRefused) {
  fs::create_directory(path("folder"));
  const ProcessRun run = RunCli({"code", "-o", path("folder")});
  // Status 1 stands for output that could not be written, apart from the 2 of a refused command
  // line.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tolmira-cli: cannot write " + path("folder").string() + ": it is a directory\n");
  EXPECT_TRUE(Entries(path("folder")).empty());
}

TEST_F(CliFiles, AFolderItCannotWriteFailsCleanly) {
  const fs::path locked = path("locked");
  fs::create_directory(locked);
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  // mkdtemp left the scratch folder closed to others; without this the ordinary user below could
  // not reach the copy or the locked folder at all.
  ASSERT_EQ(::chmod(folder().c_str(), 0755), 0);
  const std::string target = (locked / "uart.c").string();
  ProcessRun run;
  if (::geteuid() == 0) {
    // Root writes anywhere: run a copy as an ordinary user so that the folder holds.
    const fs::path copy = path("tolmira-cli");
    // The copy sits in the scratch folder because the built program may lie where that user cannot
    // enter.
    fs::copy_file(TOLMIRA_CLI, copy);
    ASSERT_EQ(::chmod(copy.c_str(), 0755), 0);
    // The supplementary groups go as well, so that no group of root's can still grant access.
    run = support::RunProgram("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                          copy, "code", "-o", target});
  } else {
    run = RunCli({"code", "-o", target});
  }
  EXPECT_EQ(run.status, 1);
  // Only the text up to the reason is compared; the reason itself is left to the system.
  EXPECT_EQ(run.err.rfind("tolmira-cli: cannot write " + target + ": ", 0), 0U) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(Entries(locked).empty());
}

// -o naming one of the process's own descriptors writes where the descriptor stands, as the
// shell's > /dev/stdout would: through a pipe, and after what a file opened for appending holds.
TEST_F(CliFiles, OwnDescriptorsAreWrittenWhereTheyStand) {
  const std::string log = path("build.log").string();
  Write(log, "earlier line\n");
  struct Case {
    const char* name;
    std::string script;
  };
  const Case cases[] = {
      {"dev stdout, appended", "exec \"$0\" code --encoding gbk -o /dev/stdout >>'" + log + "'"},
      {"proc fd 1, appended", "exec \"$0\" code --encoding gbk -o /proc/self/fd/1 >>'" + log + "'"},
      {"dev fd 3, appended", "exec \"$0\" code --encoding gbk -o /dev/fd/3 3>>'" + log + "'"},
      {"dev stderr, appended", "exec \"$0\" code --encoding gbk -o /dev/stderr 2>>'" + log + "'"},
  };
  // The length of "earlier line" with its line feed. Each case adds 432 bytes to the same log, so
  // the sizes run 13, 445, 877, 1309, 1741.
  std::size_t size = 13;
  for (const Case& c : cases) {
    const ProcessRun run = RunCliInShell(c.script);
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    const std::string now = Read(log);
    EXPECT_EQ(now.rfind("earlier line\n", 0), 0U) << c.name;
    EXPECT_EQ(now.size(), size + kStartCodeSize) << c.name;
    // The new text must begin exactly where the old ended: neither written over the start of the
    // log nor set apart from it.
    EXPECT_EQ(now.find(kFirstLine, size), size) << c.name;
    size = now.size();
  }
  const std::string all = Read(log);
  EXPECT_EQ(Entries(folder()), std::vector<std::string>{"build.log"});

  // A pipeline's status is that of its last command, here cat, so the program's own success is
  // read from the size, the first line and the empty error text.
  const ProcessRun piped = RunCliInShell("\"$0\" code --encoding gbk -o /dev/stdout | cat");
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(piped.out.size(), kStartCodeSize);
  EXPECT_EQ(piped.out.rfind(kFirstLine, 0), 0U);
  EXPECT_EQ(piped.err, "");

  // A descriptor that is not open, or open only for reading, fails as a write to it would.
  const ProcessRun closed = RunCliInShell("exec \"$0\" code -o /dev/fd/7");
  EXPECT_EQ(closed.status, 1);
  EXPECT_EQ(closed.err, "tolmira-cli: cannot write /dev/fd/7: Bad file descriptor\n");
  // The descriptor is open, but only for reading, and a write to such a one gives the same error
  // as one that is not open.
  const ProcessRun readOnly = RunCliInShell("exec \"$0\" code -o /dev/fd/3 3<'" + log + "'");
  EXPECT_EQ(readOnly.status, 1);
  EXPECT_EQ(readOnly.err, "tolmira-cli: cannot write /dev/fd/3: Bad file descriptor\n");
  // Compared with the copy taken before the two failing runs, so a failure has to leave the log
  // untouched.
  EXPECT_EQ(Read(log), all);
}

// A file without a write bit is left as it is, whoever runs the program.
TEST_F(CliFiles, AReadOnlyFileIsRefused) {
  Write(path("locked.c"), "keep me");
  ASSERT_EQ(::chmod(path("locked.c").c_str(), 0444), 0);
  fs::create_symlink("locked.c", path("link.c"));
  // Directly and through a link: the refusal follows the target's mode, yet the message names the
  // path as typed. Root could write despite the mode, so a run as root also shows that the program
  // looks at the write bits itself.
  for (const char* name : {"locked.c", "link.c"}) {
    const ProcessRun run = RunCli({"code", "-o", path(name)});
    EXPECT_EQ(run.status, 1) << name;
    EXPECT_EQ(run.err, "tolmira-cli: cannot write " + path(name).string() + ": Permission denied\n");
  }
  EXPECT_EQ(Read(path("locked.c")), "keep me");
  EXPECT_EQ(ModeOf(path("locked.c")) & 07777, mode_t{0444});
  // The file and the link, with no temporary file left by the refused runs.
  EXPECT_EQ(Entries(folder()).size(), 2U);
}

// The name becomes part of the test's name unchanged, so it may hold only letters, digits and
// underscores and must not occur twice.
struct StandardOutputCase {
  const char* name;
  const char* script;
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name with it; otherwise
// it would show the struct's raw bytes.
void PrintTo(const StandardOutputCase& c, std::ostream* os) { *os << c.name; }

constexpr char kFull[] = "cannot write standard output: No space left on device\n";
constexpr char kClosed[] = "cannot write standard output: Bad file descriptor\n";
// Writing to /dev/full fails as on a full disk, and >&- starts the program with descriptor 1
// closed. The scripts leave standard error alone, since the message has to arrive there.
const StandardOutputCase kStandardOutputs[] = {
    {"TableFull", "exec \"$0\" table >/dev/full", kFull},
    {"SolveFull", "exec \"$0\" solve brg >/dev/full", kFull},
    {"CodeFull", "exec \"$0\" code >/dev/full", kFull},
    {"HelpFull", "exec \"$0\" --help >/dev/full", kFull},
    {"VersionFull", "exec \"$0\" --version >/dev/full", kFull},
    {"TableClosed", "exec \"$0\" table >&-", kClosed},
    {"SolveClosed", "exec \"$0\" solve brg >&-", kClosed},
    {"VersionClosed", "exec \"$0\" --version >&-", kClosed},
    {"CodeToStandardOutputClosed", "exec \"$0\" code -o - >&-", kClosed},
};

class FullOrClosedStandardOutput : public ::testing::TestWithParam<StandardOutputCase> {};

// Output as short as the version can wait in a buffer, where a failure shows only when it is
// flushed; each command must notice that before it chooses its status. The error text is compared
// whole, so a second message would fail too.
TEST_P(FullOrClosedStandardOutput, Fails) {
  const ProcessRun run = RunCliInShell(GetParam().script);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, std::string("tolmira-cli: ") + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, FullOrClosedStandardOutput, ::testing::ValuesIn(kStandardOutputs),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tolmira
