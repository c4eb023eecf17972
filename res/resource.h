// Numbers of the program's resources and controls. Templates, the string table and the code refer
// to each other through these names only.
#pragma once

namespace tolmira::res {

// Dialog templates, strings and the icon.
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDR_MAINFRAME = 128;

// The windows' templates and their controls, a name and a number each. The constants below and
// the names the page's scripts take them by (res/resource_names.h) are both made from these
// lists, so that the two cannot drift apart.
#define TOLMIRA_TEMPLATE_IDS(X) \
  X(IDD_ABOUTBOX, 100)          \
  X(IDD_CALCULATOR_DIALOG, 102) \
  X(IDD_BAUD_TABLE, 103)        \
  X(IDD_CRYSTAL_PLANNER, 104)   \
  X(IDD_FRAME_TIMING, 105)      \
  X(IDD_SELF_CHECK_TOLERANCE, 106)

#define TOLMIRA_CONTROL_IDS(X)                                                   \
  /* The calculator window. */                                                   \
  X(IDC_CRYSTAL, 1003)                                                           \
  X(IDC_BAUD, 1006)                                                              \
  X(IDC_SOLVE_BRG, 1007)                                                         \
  X(IDC_BRG, 1008)                                                               \
  X(IDC_CLKDIV, 1009)                                                            \
  X(IDC_SOLVE_BAUD, 1010)                                                        \
  X(IDC_SOLVE_CRYSTAL, 1011)                                                     \
  X(IDC_CODE, 1012)                                                              \
  X(IDC_GENERATE, 1013)                                                          \
  /* The bit-rate error table; 关闭 is IDCANCEL. */                              \
  X(IDC_TABLE_CRYSTAL, 1020)                                                     \
  X(IDC_TABLE_LIST, 1021)                                                        \
  X(IDC_TABLE_COPY, 1022)                                                        \
  X(IDC_TABLE_FRAME, 1023) /* the link budget's inputs */                        \
  X(IDC_TABLE_PPM, 1024)                                                         \
  X(IDC_TABLE_PEER, 1025)                                                        \
  X(IDC_TABLE_NOTE, 1026) /* what an input out of range accepts */               \
  X(IDC_TABLE_TIMING, 1027) /* 帧时序 of the chosen row's best setting */        \
  X(IDC_TABLE_CHIP, 1028) /* the far end and its receiver, chosen from lists */ \
  X(IDC_TABLE_SAMPLING, 1029)                                                    \
  /* The crystal planner; 关闭 is IDCANCEL, 使用 IDOK. */                        \
  X(IDC_PLAN_RATES, 1030)                                                        \
  X(IDC_PLAN_FRAME, 1031) /* the link budget's inputs, as in the table */        \
  X(IDC_PLAN_PPM, 1032)                                                          \
  X(IDC_PLAN_PEER, 1033)                                                         \
  X(IDC_PLAN_FROM, 1034) /* the range of frequencies */                          \
  X(IDC_PLAN_TO, 1035)                                                           \
  X(IDC_PLAN_NOTE, 1036) /* what an input it cannot read accepts */              \
  X(IDC_PLAN_LIST, 1037) /* the ranked crystals */                               \
  X(IDC_PLAN_EXACT, 1038) /* the exact frequencies */                            \
  X(IDC_PLAN_COPY, 1039)                                                         \
  X(IDC_PLAN_CHIP, 1050) /* the far end and its receiver, as in the table */    \
  X(IDC_PLAN_SAMPLING, 1051)                                                     \
  /* The frame's timing; 关闭 is IDCANCEL. */                                    \
  X(IDC_FRAME_SETTING, 1040) /* the setting drawn */                             \
  X(IDC_FRAME_FRAME, 1041) /* the link budget's inputs, as in the table */       \
  X(IDC_FRAME_PPM, 1042)                                                         \
  X(IDC_FRAME_PEER, 1043)                                                        \
  X(IDC_FRAME_NOTE, 1044)                                                        \
  X(IDC_FRAME_PICTURE, 1045) /* the drawing */                                   \
  X(IDC_FRAME_TIMES, 1046) /* a character's time and the Modbus silences */    \
  X(IDC_FRAME_CHIP, 1047) /* the far end and its receiver, as in the table */   \
  X(IDC_FRAME_SAMPLING, 1048)                                                    \
  /* The self-check's tolerance, asked for where no link is checked. */         \
  X(IDC_TOLERANCE, 1049)

#define TOLMIRA_DEFINE_ID(name, value) inline constexpr int name = value;
TOLMIRA_TEMPLATE_IDS(TOLMIRA_DEFINE_ID)
TOLMIRA_CONTROL_IDS(TOLMIRA_DEFINE_ID)
#undef TOLMIRA_DEFINE_ID

// Command of the window menu that opens the About box; 0x0010 to 0x001F all mean it.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
// Command of the window menu that opens the bit-rate error table; 0x0020 to 0x002F all mean it.
inline constexpr unsigned IDM_BAUD_TABLE = 0x0020;
// Command of the window menu that opens the crystal planner; 0x0030 to 0x003F all mean it.
inline constexpr unsigned IDM_CRYSTAL_PLANNER = 0x0030;
// Command of the window menu that opens the frame's timing; 0x0050 to 0x005F likewise.
inline constexpr unsigned IDM_FRAME_TIMING = 0x0050;
// Command of the window menu that copies the self-checking code; 0x0040 to 0x004F likewise.
inline constexpr unsigned IDM_COPY_SELF_CHECK = 0x0040;
// Commands of the window menu that save and open a board's record and export its review sheet.
inline constexpr unsigned IDM_SAVE_BOARD = 0x0060;
inline constexpr unsigned IDM_OPEN_BOARD = 0x0070;
inline constexpr unsigned IDM_EXPORT_REVIEW = 0x0080;
// The message where the boxes hold no setting the self-checking code can be written for.
inline constexpr int IDS_SELF_CHECK_SETTING = 110;
// The message where the self-checking code for the boxes would stop its own build (%1 why).
inline constexpr int IDS_SELF_CHECK_STOPS = 111;
// The notice that something is on the clipboard.
inline constexpr int IDS_COPIED = 112;
// The windows' messages of a board and of the self-check's tolerance (res/board_texts.h).
// A board's record that does not read (%1 the file, %2 what is wrong).
inline constexpr int IDS_BOARD_NOT_OPENED = 113;
// The question before a board not saved is replaced.
inline constexpr int IDS_BOARD_UNSAVED = 114;
// The board the windows hold that cannot be made a record (%1 why).
inline constexpr int IDS_BOARD_NOT_SAVED = 115;
// A file the user chose that could not be written (%1 the file, %2 why).
inline constexpr int IDS_FILE_NOT_WRITTEN = 116;
// A self-check's tolerance that does not read (%1 the most).
inline constexpr int IDS_TOLERANCE_RANGE = 117;

// Dialog results and the two standard command ids. windows.h names them already, as macros with
// the same values; where it has been included, those stand.
#ifndef IDOK
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
#endif

// Controls without an id of their own (labels, icons).
inline constexpr int IDC_STATIC = -1;

}  // namespace tolmira::res
