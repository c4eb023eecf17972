// tolmira-cli run as a process, the way scripts and build systems run it.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolmira::support {

struct CliRun {
  int status = -1;  // -1 when it did not end by itself within 30 seconds
  QByteArray out;
  QByteArray err;
};

inline CliRun RunProgram(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  CliRun run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

inline CliRun RunCli(const QStringList& args) { return RunProgram(QStringLiteral(TOLMIRA_CLI), args); }

// Through the shell, for redirections: "$0" is tolmira-cli.
inline CliRun RunCliInShell(const QString& script) {
  return RunProgram(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral(TOLMIRA_CLI)});
}

}  // namespace tolmira::support
