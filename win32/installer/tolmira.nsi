; The Windows installer: Tolmira.exe and tolmira-cli.exe under Program Files, a Start-menu
; shortcut, an entry in the installed programs with its uninstaller; /S installs and uninstalls
; without a word. Built by makensis with VERSION, GUI_EXE, CLI_EXE and OUT_FILE defined.
; A 64-bit installer, for a 64-bit program (and Wine without its 32-bit part).
Target amd64-unicode

Name "Tolmira ${VERSION}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\Tolmira"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
LoadLanguageFile "${NSISDIR}\Contrib\Language files\SimpChinese.nlf"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolmira"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductName" "Tolmira"
VIAddVersionKey /LANG=2052 "FileDescription" "Tolmira ${VERSION} 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "© 2013 Nuvet"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tolmira"
  SetOutPath "$INSTDIR"
  File "${GUI_EXE}"
  File "${CLI_EXE}"
  File "${HELP_CHM}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateDirectory "$SMPROGRAMS\Tolmira"
  CreateShortcut "$SMPROGRAMS\Tolmira\Tolmira.lnk" "$INSTDIR\Tolmira.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Tolmira"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Nuvet"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Tolmira.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\Tolmira.exe"
  Delete "$INSTDIR\tolmira-cli.exe"
  Delete "$INSTDIR\Tolmira.chm"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Tolmira\Tolmira.lnk"
  RMDir "$SMPROGRAMS\Tolmira"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
