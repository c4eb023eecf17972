/*
 * Runs a calculator command on the caller's record: the fields are read first, so the solver or
 * the code generator starts from what ReadFields left there, and the result is shown last.
 */
#include "core/commands.h"

#include "core/field_exchange.h"
#include "core/uart_init_code.h"
#include "res/resource.h"

namespace tolmira {

void RunSolveCommand(FieldHost& host, UartSettings& settings, std::string& codeText, Solver solve) {
  FieldExchange::ReadFields(host, settings, codeText);
  solve(settings);
  FieldExchange::WriteFields(host, settings, codeText);
}

void RunGenerateCommand(FieldHost& host, UartSettings& settings, std::string& codeText) {
  FieldExchange::ReadFields(host, settings, codeText);
  codeText = GenerateUartInitCode(settings);
  host.SetFieldText(res::IDC_CODE, codeText);
}

}  // namespace tolmira
