// What every dialog of the program asks of the application, handed to it when it is made: the
// module its templates and icon come from, the caption of its message boxes, and F1.
#pragma once

#include <windows.h>

#include <string>

namespace tolmira::win32 {

class DialogHost {
 public:
  virtual ~DialogHost() = default;

  virtual HINSTANCE Instance() const = 0;
  // The executable's name without its extension: the caption of the message boxes.
  virtual const std::wstring& AppName() const = 0;
  // F1 in a dialog made from template `templateId`: a message box open over it hands its own
  // context to the request, the dialog answers with 0x20000 plus its template number otherwise.
  virtual void OnDialogHelp(HWND dialog, int templateId) = 0;
  // While a message box is open, F1 stands for `context` (0 when none is open); returns the
  // context it replaces, to be put back once the box closes.
  virtual unsigned SetMessageContext(unsigned context) = 0;
};

}  // namespace tolmira::win32
