// Numbers of the program's resources and controls. Templates, the string table and the code refer
// to each other through these names only.
#pragma once

namespace tolmira::res {

// Dialog templates, strings and the icon.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_CALCULATOR_DIALOG = 102;
inline constexpr int IDD_BAUD_TABLE = 103;
inline constexpr int IDD_CRYSTAL_PLANNER = 104;
inline constexpr int IDD_FRAME_TIMING = 105;
inline constexpr int IDR_MAINFRAME = 128;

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
// The message where the boxes hold no setting the self-checking code can be written for.
inline constexpr int IDS_SELF_CHECK_SETTING = 110;
// The message where the self-checking code for the boxes would stop its own build (%1 why).
inline constexpr int IDS_SELF_CHECK_STOPS = 111;
// The notice that something is on the clipboard.
inline constexpr int IDS_COPIED = 112;

// Dialog results and the two standard command ids. windows.h names them already, as macros with
// the same values; where it has been included, those stand.
#ifndef IDOK
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
#endif

// Controls of the calculator window.
inline constexpr int IDC_CRYSTAL = 1003;
inline constexpr int IDC_BAUD = 1006;
inline constexpr int IDC_SOLVE_BRG = 1007;
inline constexpr int IDC_BRG = 1008;
inline constexpr int IDC_CLKDIV = 1009;
inline constexpr int IDC_SOLVE_BAUD = 1010;
inline constexpr int IDC_SOLVE_CRYSTAL = 1011;
inline constexpr int IDC_CODE = 1012;
inline constexpr int IDC_GENERATE = 1013;

// Controls of the bit-rate error table; 关闭 is IDCANCEL.
inline constexpr int IDC_TABLE_CRYSTAL = 1020;
inline constexpr int IDC_TABLE_LIST = 1021;
inline constexpr int IDC_TABLE_COPY = 1022;
inline constexpr int IDC_TABLE_FRAME = 1023;  // the link budget's inputs
inline constexpr int IDC_TABLE_PPM = 1024;
inline constexpr int IDC_TABLE_PEER = 1025;
inline constexpr int IDC_TABLE_NOTE = 1026;   // what an input out of range accepts
inline constexpr int IDC_TABLE_TIMING = 1027;  // 帧时序 of the chosen row's best setting

// Controls of the crystal planner; 关闭 is IDCANCEL, 使用 IDOK.
inline constexpr int IDC_PLAN_RATES = 1030;
inline constexpr int IDC_PLAN_FRAME = 1031;  // the link budget's inputs, as in the table
inline constexpr int IDC_PLAN_PPM = 1032;
inline constexpr int IDC_PLAN_PEER = 1033;
inline constexpr int IDC_PLAN_FROM = 1034;   // the range of frequencies
inline constexpr int IDC_PLAN_TO = 1035;
inline constexpr int IDC_PLAN_NOTE = 1036;   // what an input it cannot read accepts
inline constexpr int IDC_PLAN_LIST = 1037;   // the ranked crystals
inline constexpr int IDC_PLAN_EXACT = 1038;  // the exact frequencies
inline constexpr int IDC_PLAN_COPY = 1039;

// Controls of the frame's timing; 关闭 is IDCANCEL.
inline constexpr int IDC_FRAME_SETTING = 1040;  // the setting drawn
inline constexpr int IDC_FRAME_FRAME = 1041;    // the link budget's inputs, as in the table
inline constexpr int IDC_FRAME_PPM = 1042;
inline constexpr int IDC_FRAME_PEER = 1043;
inline constexpr int IDC_FRAME_NOTE = 1044;
inline constexpr int IDC_FRAME_PICTURE = 1045;  // the drawing

// Controls without an id of their own (labels, icons).
inline constexpr int IDC_STATIC = -1;

}  // namespace tolmira::res
