// The calculator's four commands as one cycle each against any host: read the fields, run one
// operation, show the result. The outcome of the reading is not consulted: after a rejected text
// the operation runs on whatever the record then holds.
#pragma once

#include <string>

#include "core/field_host.h"
#include "core/uart_settings.h"

namespace tolmira {

using Solver = void (*)(UartSettings&);

// ReadFields, `solve`, WriteFields.
void RunSolveCommand(FieldHost& host, UartSettings& settings, std::string& codeText, Solver solve);

// ReadFields, codeText replaced whole by a new generation, and the code box alone shows it; the
// four number boxes keep the texts as typed.
void RunGenerateCommand(FieldHost& host, UartSettings& settings, std::string& codeText);

}  // namespace tolmira
